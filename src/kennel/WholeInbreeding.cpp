#include "kennel/WholeInbreeding.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace Pedigree {

namespace {

using CardNumber = WholePedigree::CardNumber;
constexpr CardNumber unknown = WholePedigree::unknown;

// The pedigree renumbered so that a parent's number is below its
// offspring's: the youngest ancestor left to visit is then the largest
// number, and one heap orders the walk up a card's ancestry.
class Ranked
{
public:
    explicit Ranked(const WholePedigree &pedigree)
        : m_cards(pedigree.parentsFirst())
    {
        std::vector<CardNumber> rankOf(m_cards.size());
        for (size_t rank = 0; rank < m_cards.size(); ++rank)
            rankOf[size_t(m_cards[rank])] = CardNumber(rank);
        m_sire.reserve(m_cards.size());
        m_dam.reserve(m_cards.size());
        for (const CardNumber card : m_cards) {
            const CardNumber sire = pedigree.sireOf(card);
            const CardNumber dam = pedigree.damOf(card);
            m_sire.push_back(sire == unknown ? unknown : rankOf[size_t(sire)]);
            m_dam.push_back(dam == unknown ? unknown : rankOf[size_t(dam)]);
        }
    }

    CardNumber count() const { return CardNumber(m_cards.size()); }
    CardNumber cardAt(CardNumber rank) const { return m_cards[size_t(rank)]; }
    CardNumber sireOf(CardNumber rank) const { return m_sire[size_t(rank)]; }
    CardNumber damOf(CardNumber rank) const { return m_dam[size_t(rank)]; }

private:
    const std::vector<CardNumber> &m_cards;
    std::vector<CardNumber> m_sire;
    std::vector<CardNumber> m_dam;
};

class MeuwissenLuo
{
public:
    explicit MeuwissenLuo(const Ranked &ranked)
        : m_ranked(ranked)
        , m_inbreeding(size_t(ranked.count()))
        , m_variance(size_t(ranked.count()))
        , m_factor(size_t(ranked.count()))
    {
    }

    /// The coefficient of each card by rank, every parent's before its offspring's.
    std::vector<double> run()
    {
        for (CardNumber rank = 0; rank < m_ranked.count(); ++rank) {
            const CardNumber sire = m_ranked.sireOf(rank);
            const CardNumber dam = m_ranked.damOf(rank);
            m_variance[size_t(rank)]
                = 0.5 - 0.25 * (inbreedingOrUnknown(sire) + inbreedingOrUnknown(dam));
            // Full siblings, often next to each other, share their coefficient.
            const bool sameParents
                = rank > 0 && sire == m_ranked.sireOf(rank - 1) && dam == m_ranked.damOf(rank - 1);
            m_inbreeding[size_t(rank)] = sameParents ? m_inbreeding[size_t(rank - 1)] : walkUpFrom(rank);
        }
        return std::move(m_inbreeding);
    }

private:
    // An unknown parent counts as -1, so that the variance of a card comes
    // out as 1 with no parent known, 3/4 - F/4 with one, 1/2 - (Fs + Fd)/4
    // with both.
    double inbreedingOrUnknown(CardNumber rank) const
    {
        return rank == unknown ? -1.0 : m_inbreeding[size_t(rank)];
    }

    // The card's row of the Cholesky factor, built from the card up: each
    // ancestor hands half its entry to each parent, and is taken once every
    // younger card has handed it its share.
    double walkUpFrom(CardNumber rank)
    {
        double sum = 0;
        m_factor[size_t(rank)] = 1;
        CardNumber current = rank;
        for (;;) {
            const double entry = m_factor[size_t(current)];
            for (const CardNumber parent : { m_ranked.sireOf(current), m_ranked.damOf(current) }) {
                if (parent == unknown)
                    continue;
                if (m_factor[size_t(parent)] == 0)
                    m_waiting.push(parent);
                m_factor[size_t(parent)] += 0.5 * entry;
            }
            sum += entry * entry * m_variance[size_t(current)];
            m_factor[size_t(current)] = 0;
            if (m_waiting.empty())
                break;
            current = m_waiting.top();
            m_waiting.pop();
        }
        return sum - 1;
    }

    const Ranked &m_ranked;
    std::vector<double> m_inbreeding;
    std::vector<double> m_variance; // of each card's Mendelian sampling
    std::vector<double> m_factor; // the row being built, zero outside it
    std::priority_queue<CardNumber> m_waiting;
};

} // namespace

WholeInbreeding wholeInbreedingOf(const WholePedigree &pedigree)
{
    const Ranked ranked(pedigree);
    const std::vector<double> byRank = MeuwissenLuo(ranked).run();
    WholeInbreeding result;
    result.coefficients.resize(size_t(ranked.count()));
    result.generations.resize(size_t(ranked.count()));
    for (CardNumber rank = 0; rank < ranked.count(); ++rank) {
        const CardNumber card = ranked.cardAt(rank);
        // Rounding leaves a card of no common ancestor a hair off zero.
        result.coefficients[size_t(card)] = std::max(0.0, byRank[size_t(rank)]);
        std::int32_t deepest = 0;
        for (const CardNumber parent : { pedigree.sireOf(card), pedigree.damOf(card) })
            if (parent != unknown)
                deepest
                    = std::max<std::int32_t>(deepest, std::int32_t(result.generations[size_t(parent)] + 1));
        result.generations[size_t(card)] = deepest;
    }
    return result;
}

} // namespace Pedigree
