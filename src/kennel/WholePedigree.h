#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The whole dog archive as one pedigree, read once: every card's sire and
// dam as card numbers (the card's 0-based position in the archive), so that
// a computation over every generation the archive knows walks numbers, not
// names. A parent is linked exactly as the pedigree chart links it: by its
// name compared as pedigrees compare names, and only when exactly one card
// bears it. A name several cards bear, or none, is a parent not known.
class RecordView;

namespace Pedigree {

class WholePedigree
{
public:
    using CardNumber = std::int32_t;
    static constexpr CardNumber unknown = -1;

    // A card met again among its own ancestors through the names typed: the
    // link from last to first (its parent) is cut so that every line ends.
    struct Loop
    {
        /// The cards of the loop from the first met, each followed by one
        /// of its parents; the last one's link to the first, its parent,
        /// is the one cut.
        QList<CardNumber> cards;
        bool damCut = false; // the last card's dam link was cut, else its sire's
    };

    // Collects the cards in archive order, then links them all at once.
    class Builder
    {
    public:
        Builder();
        ~Builder();
        Builder(Builder &&) noexcept;
        Builder &operator=(Builder &&) noexcept;

        /// Makes room for this many cards.
        void reserve(qsizetype cards);
        /// The next card: its own name and the names typed as its parents.
        void add(QStringView name, QStringView sire, QStringView dam);
        WholePedigree link() &&;

    private:
        struct Names;
        std::unique_ptr<Names> m_names;
    };

    /// What else a reader of the archive takes from each card as it goes by,
    /// so that one scan serves both.
    using AlsoRead = std::function<void(const RecordView &dog, CardNumber card)>;

    /// The pedigree of the dog archive at path; a missing archive is an
    /// empty one. Throws RecordFileError.
    static WholePedigree fromArchive(const QString &path, const AlsoRead &alsoRead = {});

    CardNumber cardCount() const { return CardNumber(m_sire.size()); }
    /// The card's sire and dam, unknown when not linked or cut by a loop.
    CardNumber sireOf(CardNumber card) const { return m_sire[size_t(card)]; }
    CardNumber damOf(CardNumber card) const { return m_dam[size_t(card)]; }
    /// Whether the card names a sire, or a dam, linked or not: an ancestor
    /// known by name even where no single card bears it.
    bool namesSire(CardNumber card) const { return m_named[size_t(card)] & sireNamed; }
    bool namesDam(CardNumber card) const { return m_named[size_t(card)] & damNamed; }
    /// Every card once, each after its known parents.
    const std::vector<CardNumber> &parentsFirst() const { return m_parentsFirst; }
    /// The loops cut, in the order the cards were met.
    const QList<Loop> &loops() const { return m_loops; }

private:
    static constexpr std::uint8_t sireNamed = 1;
    static constexpr std::uint8_t damNamed = 2;

    std::vector<CardNumber> m_sire;
    std::vector<CardNumber> m_dam;
    std::vector<std::uint8_t> m_named;
    std::vector<CardNumber> m_parentsFirst;
    QList<Loop> m_loops;

    void cutLoopsAndOrder();
};

} // namespace Pedigree
