#include "kennel/KennelGenetics.h"

#include "core/DateText.h"
#include "kennel/BoxKinship.h"
#include "storage/DogRecord.h"
#include "storage/Record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Pedigree {

namespace {

constexpr CardNumber unknown = WholePedigree::unknown;

// A box of a chart drawn from the whole pedigree: a card, or nobody.
struct CardBox
{
    CardNumber card = unknown;

    bool isSomebody() const { return card != unknown; }
    bool sameAs(const CardBox &other) const { return isSomebody() && card == other.card; }
};

// The variance of a card's Mendelian sampling, relative to a founder's: 1
// with no parent known, 3/4 - F/4 with one, 1/2 - (Fs + Fd)/4 with both.
double samplingVariance(const WholePedigree &pedigree, const std::vector<double> &inbreeding, CardNumber card)
{
    double variance = 1;
    for (const CardNumber parent : { pedigree.sireOf(card), pedigree.damOf(card) })
        if (parent != unknown)
            variance -= 0.25 * (1 + inbreeding[size_t(parent)]);
    return variance;
}

// Whether a card stands in the chart both on the sire's side and on the
// dam's: only then can the litter be inbred within the chart.
bool sidesShareACard(const BoxKinship<CardBox>::Identities &boxes)
{
    std::array<CardNumber, boxCount / 2> sireSide;
    size_t onSireSide = 0;
    for (int generation = 1; generation <= generations; ++generation) {
        const int first = 1 << generation;
        for (int box = first; box < first + first / 2; ++box)
            if (boxes[size_t(box)].isSomebody())
                sireSide[onSireSide++] = boxes[size_t(box)].card;
    }
    const auto onSire = std::span(sireSide).first(onSireSide);
    for (int generation = 1; generation <= generations; ++generation) {
        const int first = 1 << generation;
        for (int box = first + first / 2; box < 2 * first; ++box)
            if (boxes[size_t(box)].isSomebody() && std::ranges::find(onSire, boxes[size_t(box)].card) != onSire.end())
                return true;
    }
    return false;
}

bool allows(const SireChoice &choice, const Breeder &male, const QString &femaleBreed)
{
    // A female whose breed the card does not tell leaves every breed open.
    if (choice.sameBreed && !femaleBreed.isEmpty() && comparable(male.breed) != femaleBreed)
        return false;
    if (choice.youngerThanYears <= 0)
        return true;
    // A male whose birth the card does not tell cannot be shown to be young enough.
    const QDate born = DateText::parse(male.born);
    return born.isValid() && born > choice.today.addYears(-choice.youngerThanYears);
}

} // namespace

std::vector<double> relationshipsWith(
    const WholePedigree &pedigree, const std::vector<double> &inbreeding, CardNumber card)
{
    std::vector<double> column(size_t(pedigree.cardCount()), 0.0);
    if (card < 0 || card >= pedigree.cardCount())
        return column;
    const std::vector<CardNumber> &parentsFirst = pedigree.parentsFirst();
    // Down the factor's transpose: the card hands half of what it holds to
    // each parent, every offspring before its parents.
    column[size_t(card)] = 1;
    for (auto each = parentsFirst.rbegin(); each != parentsFirst.rend(); ++each) {
        const double held = column[size_t(*each)];
        if (held == 0)
            continue;
        for (const CardNumber parent : { pedigree.sireOf(*each), pedigree.damOf(*each) })
            if (parent != unknown)
                column[size_t(parent)] += 0.5 * held;
    }
    // Through the variances and back up the factor: each card's entry is its
    // own share and the mean of its parents', every parent before its offspring.
    for (const CardNumber each : parentsFirst) {
        double entry = samplingVariance(pedigree, inbreeding, each) * column[size_t(each)];
        for (const CardNumber parent : { pedigree.sireOf(each), pedigree.damOf(each) })
            if (parent != unknown)
                entry += 0.5 * column[size_t(parent)];
        column[size_t(each)] = entry;
    }
    return column;
}

double fiveGenerationCoefficient(const WholePedigree &pedigree, CardNumber sire, CardNumber dam)
{
    BoxKinship<CardBox>::Identities boxes {};
    boxes[2].card = sire;
    boxes[3].card = dam;
    for (int box = 2; 2 * box + 1 < boxCount; ++box) {
        const CardNumber card = boxes[size_t(box)].card;
        if (card == unknown)
            continue;
        boxes[size_t(2 * box)].card = pedigree.sireOf(card);
        boxes[size_t(2 * box + 1)].card = pedigree.damOf(card);
    }
    // Most males of a plan share no ancestor with the female within the
    // chart, and their litter's coefficient is 0 without working it out.
    if (!sidesShareACard(boxes))
        return 0;
    // The whole pedigree's loops are cut already: no box is cut here.
    return BoxKinship<CardBox>(boxes, {}).inbreedingOf(1);
}

int knownAncestorsOf(const WholePedigree &pedigree, CardNumber card)
{
    std::array<CardNumber, boxCount> boxes;
    boxes.fill(unknown);
    boxes[1] = card;
    int known = 0;
    for (int box = 1; 2 * box < boxCount; ++box) {
        const CardNumber child = boxes[size_t(box)];
        if (child == unknown)
            continue;
        boxes[size_t(2 * box)] = pedigree.sireOf(child);
        boxes[size_t(2 * box + 1)] = pedigree.damOf(child);
        known += int(pedigree.namesSire(child)) + int(pedigree.namesDam(child));
    }
    return known;
}

QList<DogFigures> figuresOfEveryDog(const QString &path)
{
    QList<DogFigures> dogs;
    const WholePedigree pedigree = WholePedigree::fromArchive(path, [&dogs](const RecordView &dog, CardNumber card) {
        QString name = dog.value(DogRecord::Nome).trimmed();
        if (!name.isEmpty())
            dogs.append({ card, std::move(name), dog.value(DogRecord::Sesso).trimmed(),
                dog.value(DogRecord::Razza).trimmed() });
    });
    const WholeInbreeding inbreeding = wholeInbreedingOf(pedigree);
    for (DogFigures &dog : dogs) {
        const auto card = CardNumber(dog.position);
        dog.coefficient = inbreeding.coefficients[size_t(card)];
        dog.generations = inbreeding.generations[size_t(card)];
        dog.knownAncestors = knownAncestorsOf(pedigree, card);
    }
    return dogs;
}

KennelGenetics KennelGenetics::fromArchive(const QString &path)
{
    KennelGenetics genetics;
    BreedersCollector breeders;
    genetics.m_pedigree = WholePedigree::fromArchive(
        path, [&breeders](const RecordView &dog, CardNumber card) { breeders.add(dog, card); });
    genetics.m_breeders = std::move(breeders).sorted();
    genetics.m_inbreeding = wholeInbreedingOf(genetics.m_pedigree);
    return genetics;
}

LitterFigures KennelGenetics::litterFrom(
    const std::vector<double> &relationships, CardNumber sire, CardNumber dam) const
{
    const std::vector<double> &inbreeding = m_inbreeding.coefficients;
    const std::vector<std::int32_t> &generations = m_inbreeding.generations;
    const double kinshipDoubled = relationships[size_t(sire)];
    LitterFigures litter;
    // Rounding leaves a pair of no common ancestor a hair off zero.
    litter.coefficient = std::max(0.0, kinshipDoubled / 2);
    litter.generations = 1 + std::max(generations[size_t(sire)], generations[size_t(dam)]);
    litter.fiveGenerations = fiveGenerationCoefficient(m_pedigree, sire, dam);
    litter.relationship = std::max(0.0,
        kinshipDoubled / std::sqrt((1 + inbreeding[size_t(sire)]) * (1 + inbreeding[size_t(dam)])));
    return litter;
}

std::optional<LitterFigures> KennelGenetics::litterOf(CardNumber sire, CardNumber dam) const
{
    if (!isCard(sire) || !isCard(dam))
        return std::nullopt;
    return litterFrom(relationshipsWith(m_pedigree, m_inbreeding.coefficients, dam), sire, dam);
}

QList<RankedSire> KennelGenetics::rankSires(const Breeder &female, const SireChoice &choice) const
{
    if (!isCard(female.position))
        return {};
    const auto dam = CardNumber(female.position);
    const std::vector<double> column = relationshipsWith(m_pedigree, m_inbreeding.coefficients, dam);
    const QString breed = comparable(female.breed);
    QList<RankedSire> ranked;
    for (const Breeder &male : m_breeders.males)
        if (isCard(male.position) && allows(choice, male, breed))
            ranked.append({ male, litterFrom(column, CardNumber(male.position), dam) });
    // Coefficients equal but for rounding are equal; the males come in
    // alphabetical order, and a stable sort keeps it among equals.
    const auto rounded = [](double coefficient) { return std::round(coefficient * 1e12); };
    std::stable_sort(ranked.begin(), ranked.end(), [&rounded](const RankedSire &a, const RankedSire &b) {
        return std::pair(rounded(a.litter.coefficient), rounded(a.litter.fiveGenerations))
            < std::pair(rounded(b.litter.coefficient), rounded(b.litter.fiveGenerations));
    });
    return ranked;
}

} // namespace Pedigree
