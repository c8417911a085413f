#pragma once

#include "kennel/PedigreeTree.h"
#include "kennel/WholeInbreeding.h"
#include "kennel/WholePedigree.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// What the whole archive's pedigree answers a breeder: how inbred a litter
// of two cards would be over every generation the archive knows and over the
// five of a chart, and which of all the males gives a female's litter the
// lowest coefficient. The archive is read once; every answer after that is
// computed from the pedigree in memory.
namespace Pedigree {

using CardNumber = WholePedigree::CardNumber;

// A litter of two cards, as the whole pedigree tells it.
struct LitterFigures
{
    /// Wright's coefficient over every generation known, as a fraction.
    double coefficient = 0;
    /// The deepest generation of the litter's known ancestors (1 for its parents).
    int generations = 0;
    /// The same coefficient over the five generations of a chart: the
    /// litter, its parents and three generations above each.
    double fiveGenerations = 0;
    /// Wright's coefficient of relationship of the two parents, as a fraction.
    double relationship = 0;
};

// A male of the archive, with the litter he would give the female.
struct RankedSire
{
    Breeder male;
    LitterFigures litter;
};

// Which males a plan considers.
struct SireChoice
{
    bool sameBreed = false; // only the female's breed, compared without regard to case
    int youngerThanYears = 0; // 0: any age; otherwise born less than this many years before today
    QDate today;
};

// A dog of the archive with its figures, as the kennel's list shows them.
struct DogFigures
{
    qint64 position = -1; // of its card
    QString name;
    QString sex;
    QString breed;
    double coefficient = 0; // over every generation known
    int generations = 0; // the deepest generation of its known ancestors
    int knownAncestors = 0; // of the 30 places of its five generations
};

/// Every card with a name, in archive order, from one scan of the dog
/// archive at path; a missing archive has none. Throws RecordFileError.
QList<DogFigures> figuresOfEveryDog(const QString &path);

/// The kinship of every card with one card, doubled: that card's column of
/// the pedigree's relationship matrix (2 × kinship, 1 + F on the diagonal),
/// by Colleau's indirect method - the matrix is the product of the
/// pedigree's triangular factor, the diagonal of Mendelian sampling
/// variances and the factor transposed, so one pass down from the card to
/// its ancestors and one pass back up to every descendant give the whole
/// column at once. inbreeding: every card's coefficient, as computed for
/// the pedigree.
std::vector<double> relationshipsWith(
    const WholePedigree &pedigree, const std::vector<double> &inbreeding, CardNumber card);

/// The coefficient of a litter of sire and dam over the five generations a
/// chart shows, computed box by box as the chart computes it, over the
/// cards the archive links.
double fiveGenerationCoefficient(const WholePedigree &pedigree, CardNumber sire, CardNumber dam);

/// How many of the 30 places above a card over five generations hold an
/// ancestor the archive knows: a card it links, or a parent a card names.
int knownAncestorsOf(const WholePedigree &pedigree, CardNumber card);

class KennelGenetics
{
public:
    /// Reads the dog archive at path once, and computes every card's
    /// coefficient; a missing archive is an empty one. Throws RecordFileError.
    static KennelGenetics fromArchive(const QString &path);

    const WholePedigree &pedigree() const { return m_pedigree; }
    const WholeInbreeding &inbreeding() const { return m_inbreeding; }
    /// The archive's males and females, as the test mating lists them.
    const Breeders &breeders() const { return m_breeders; }

    /// The litter of two cards; nothing for a number that is no card.
    std::optional<LitterFigures> litterOf(CardNumber sire, CardNumber dam) const;

    /// Every male the choice allows, ranked for the female: the lowest
    /// coefficient over every generation first, then the lowest over five,
    /// then by name. Nothing for a female that is no card.
    QList<RankedSire> rankSires(const Breeder &female, const SireChoice &choice) const;

private:
    bool isCard(qint64 position) const { return position >= 0 && position < m_pedigree.cardCount(); }
    LitterFigures litterFrom(const std::vector<double> &relationships, CardNumber sire, CardNumber dam) const;

    WholePedigree m_pedigree;
    WholeInbreeding m_inbreeding;
    Breeders m_breeders;
};

} // namespace Pedigree
