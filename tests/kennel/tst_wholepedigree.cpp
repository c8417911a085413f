// The whole archive's pedigree, linked as the chart links names, every
// card's coefficient over all the generations it knows and every column of
// kinships the mating plan ranks males by, against a plain kinship matrix
// computed here, the chart's own coefficient and the values genetics
// textbooks give.

#include "kennel/Inbreeding.h"
#include "kennel/KennelGenetics.h"
#include "kennel/PedigreeTree.h"
#include "kennel/WholeInbreeding.h"
#include "kennel/WholePedigree.h"
#include "storage/DogRecord.h"
#include "storage/Record.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

using namespace Pedigree;
using namespace Qt::Literals::StringLiterals;
using CardNumber = WholePedigree::CardNumber;

namespace {

constexpr CardNumber unknown = WholePedigree::unknown;

// An archive written as "name: sire, dam" lines, one card each.
WholePedigree pedigreeOf(const QStringList &lines)
{
    WholePedigree::Builder builder;
    for (const QString &line : lines) {
        const QStringList nameAndParents = line.split(u':');
        const QStringList parents = nameAndParents.value(1).split(u',');
        builder.add(nameAndParents.first(), parents.value(0), parents.value(1));
    }
    return std::move(builder).link();
}

// Parents as card numbers, unknown for none.
struct Links
{
    std::vector<CardNumber> sire;
    std::vector<CardNumber> dam;
};

Links linksOf(const WholePedigree &pedigree)
{
    Links links;
    for (CardNumber card = 0; card < pedigree.cardCount(); ++card) {
        links.sire.push_back(pedigree.sireOf(card));
        links.dam.push_back(pedigree.damOf(card));
    }
    return links;
}

// The tabular method: the numerator relationship matrix (twice the kinship,
// 1 + F on the diagonal) filled row by row in an order where parents come
// first, then read by card number.
struct KinshipMatrix
{
    size_t n;
    std::vector<double> byCard; // n × n

    KinshipMatrix(const Links &links, const std::vector<CardNumber> &order)
        : n(order.size())
        , byCard(n * n, 0.0)
    {
        std::vector<size_t> rowOf(n);
        for (size_t row = 0; row < n; ++row)
            rowOf[size_t(order[row])] = row;
        std::vector<double> a(n * n, 0.0);
        const auto at = [&](size_t i, size_t j) -> double & { return a[i * n + j]; };
        for (size_t i = 0; i < n; ++i) {
            const CardNumber sire = links.sire[size_t(order[i])];
            const CardNumber dam = links.dam[size_t(order[i])];
            for (size_t j = 0; j < i; ++j) {
                double sum = 0;
                if (sire != unknown)
                    sum += at(j, rowOf[size_t(sire)]);
                if (dam != unknown)
                    sum += at(j, rowOf[size_t(dam)]);
                at(i, j) = at(j, i) = sum / 2;
            }
            at(i, i) = 1
                + (sire != unknown && dam != unknown ? at(rowOf[size_t(sire)], rowOf[size_t(dam)]) / 2 : 0);
        }
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                byCard[i * n + j] = at(rowOf[i], rowOf[j]);
    }

    double relationship(CardNumber a, CardNumber b) const { return byCard[size_t(a) * n + size_t(b)]; }
    double inbreeding(CardNumber card) const { return relationship(card, card) - 1; }
};

int deepestGeneration(const Links &links, CardNumber card)
{
    int deepest = 0;
    for (const CardNumber parent : { links.sire[size_t(card)], links.dam[size_t(card)] })
        if (parent != unknown)
            deepest = std::max(deepest, 1 + deepestGeneration(links, parent));
    return deepest;
}

// A closed kennel bred over ten generations from a few founders: a popular
// sire used far more than the others, full siblings, matings of a parent
// with its offspring, parents typed in other cases and spacing, some not
// known, some named by a name no card or several cards bear. The cards are
// written in a shuffled order, so that offspring often come before parents.
struct Kennel
{
    QStringList lines; // as the archive holds them
    Links expected; // the links the names should make, by card number

    explicit Kennel(unsigned seed)
    {
        std::mt19937 random(seed);
        const auto chance = [&random](int percent) { return int(random() % 100) < percent; };
        struct Dog
        {
            int sire = -1;
            int dam = -1;
            bool male = false;
        };
        std::vector<Dog> dogs;
        const int founders = 2 + int(random() % 5);
        for (int i = 0; i < founders; ++i)
            dogs.push_back({ -1, -1, i % 2 == 0 });
        int firstOfGeneration = 0;
        for (int generation = 1; generation <= 10; ++generation) {
            std::vector<int> males;
            std::vector<int> females;
            for (int i = 0; i < int(dogs.size()); ++i)
                (dogs[size_t(i)].male ? males : females).push_back(i);
            const int popular = males[random() % males.size()];
            const int litters = 1 + int(random() % 4);
            const int end = int(dogs.size());
            for (int litter = 0; litter < litters; ++litter) {
                // Parents mostly from the latest generations.
                const auto recent = [&](const std::vector<int> &among) {
                    const auto from = std::lower_bound(among.begin(), among.end(), firstOfGeneration);
                    const auto pool = chance(80) && from != among.end() ? from : among.begin();
                    return *(pool + std::ptrdiff_t(random() % size_t(among.end() - pool)));
                };
                int sire = chance(40) ? popular : recent(males);
                int dam = recent(females);
                if (chance(10) && dogs[size_t(dam)].sire >= 0)
                    sire = dogs[size_t(dam)].sire; // a sire with his daughter
                else if (chance(10) && dogs[size_t(sire)].dam >= 0)
                    dam = dogs[size_t(sire)].dam; // a dam with her son
                const int puppies = 1 + int(random() % 4); // full siblings
                for (int puppy = 0; puppy < puppies; ++puppy)
                    dogs.push_back({ chance(5) ? -1 : sire, chance(5) ? -1 : dam, chance(50) });
            }
            firstOfGeneration = end;
        }

        std::vector<CardNumber> cardOf(dogs.size());
        for (size_t i = 0; i < dogs.size(); ++i)
            cardOf[i] = CardNumber(i);
        std::shuffle(cardOf.begin(), cardOf.end(), random);
        // Two cards that bear one name: a parent named so is not known.
        const int twins = int(random() % dogs.size());

        QStringList byCard(int(dogs.size()));
        expected.sire.assign(dogs.size(), unknown);
        expected.dam.assign(dogs.size(), unknown);
        const auto nameOf = [&](int dog) { return dog == twins ? u"Gemello"_s : u"Cane %1"_s.arg(dog); };
        const auto typed = [&](int parent) {
            if (parent < 0)
                return chance(30) ? u"Mai registrato"_s : QString();
            const QString name = nameOf(parent);
            return chance(50) ? u"  "_s + name.toUpper() : name.toLower();
        };
        for (size_t i = 0; i < dogs.size(); ++i) {
            const Dog &dog = dogs[i];
            byCard[cardOf[i]] = nameOf(int(i)) + u": "_s + typed(dog.sire) + u", "_s + typed(dog.dam);
            const auto linked = [&](int parent) {
                return parent < 0 || parent == twins ? unknown : cardOf[size_t(parent)];
            };
            expected.sire[size_t(cardOf[i])] = linked(dog.sire);
            expected.dam[size_t(cardOf[i])] = linked(dog.dam);
        }
        lines = byCard;
        lines.append(u"gemello : Cane 0, Cane 1"_s); // the twin's namesake, in another case
        expected.sire.push_back(cardOf[0] == cardOf[size_t(twins)] ? unknown : cardOf[0]);
        expected.dam.push_back(cardOf[1] == cardOf[size_t(twins)] ? unknown : cardOf[1]);
    }
};

bool isParentsFirst(const WholePedigree &pedigree)
{
    std::vector<bool> placed(size_t(pedigree.cardCount()), false);
    for (const CardNumber card : pedigree.parentsFirst()) {
        for (const CardNumber parent : { pedigree.sireOf(card), pedigree.damOf(card) })
            if (parent != unknown && !placed[size_t(parent)])
                return false;
        if (placed[size_t(card)])
            return false;
        placed[size_t(card)] = true;
    }
    return std::all_of(placed.begin(), placed.end(), [](bool b) { return b; });
}

// A dog card of the archive files written here.
struct StoredCard
{
    QString name;
    QString sex = {};
    QString breed = {};
    QString born = {};
    QString sire = {};
    QString dam = {};
};

void writeArchive(const QString &path, const QList<StoredCard> &cards)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const StoredCard &card : cards) {
        Record dog(DogRecord::layout());
        dog.setValue(DogRecord::Nome, card.name);
        dog.setValue(DogRecord::Sesso, card.sex);
        dog.setValue(DogRecord::Razza, card.breed);
        dog.setValue(DogRecord::DataNasc, card.born);
        dog.setValue(DogRecord::Padre, card.sire);
        dog.setValue(DogRecord::Madre, card.dam);
        QCOMPARE(file.write(dog.bytes()), qint64(dog.bytes().size()));
    }
}

// A female, her father, her full and half brothers and two males unrelated
// to her, one of another breed and one whose birth is not told.
QList<StoredCard> breedingKennel()
{
    return { { u"Argo"_s, u"M"_s, u"Bracco italiano"_s, u"01/01/2015"_s },
        { u"Bea"_s, u"F"_s, u"Bracco italiano"_s }, { u"Zeta"_s, u"F"_s, u"Bracco italiano"_s },
        { u"Dora"_s, u"F"_s, u"Bracco italiano"_s, u"01/03/2020"_s, u"Argo"_s, u"Bea"_s },
        { u"Ettore"_s, u"M"_s, u"Bracco italiano"_s, u"01/03/2020"_s, u"Argo"_s, u"Bea"_s },
        { u"Fulmine"_s, u"M"_s, u" BRACCO ITALIANO"_s, u"12/06/2021"_s, u"argo"_s, u"Zeta"_s },
        { u"Gino"_s, u"M"_s, u"Setter inglese"_s, u"05/05/2022"_s }, { u"Ugo"_s, u"M"_s, u"Bracco italiano"_s },
        { u"Cucciolo"_s, {}, {}, {}, u"Ettore"_s, u"Dora"_s }, { {}, u"M"_s } };
}

} // namespace

class TestWholePedigree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The proof: on every kennel the links are the ones the names make, and
    // every card's coefficient is the kinship matrix's.
    void generatedKennels_matchTheKinshipMatrix()
    {
        for (unsigned seed = 1; seed <= 300; ++seed) {
            const Kennel kennel(seed);
            const WholePedigree pedigree = pedigreeOf(kennel.lines);
            const Links links = linksOf(pedigree);
            QVERIFY2(links.sire == kennel.expected.sire && links.dam == kennel.expected.dam,
                qPrintable(u"seed %1"_s.arg(seed)));
            QVERIFY(pedigree.loops().isEmpty());
            QVERIFY(isParentsFirst(pedigree));

            const WholeInbreeding result = wholeInbreedingOf(pedigree);
            const KinshipMatrix tabular(links, pedigree.parentsFirst());
            for (CardNumber card = 0; card < pedigree.cardCount(); ++card) {
                const double fast = result.coefficients[size_t(card)];
                if (std::abs(fast - tabular.inbreeding(card)) > 1e-12)
                    QFAIL(qPrintable(u"seed %1, card %2: %3 against %4"_s.arg(seed)
                                         .arg(card)
                                         .arg(fast, 0, 'g', 17)
                                         .arg(tabular.inbreeding(card), 0, 'g', 17)));
                QCOMPARE(result.generations[size_t(card)], deepestGeneration(links, card));
            }
            // Every column of the matrix at once, as the mating plan computes it.
            for (CardNumber card = 0; card < pedigree.cardCount(); ++card) {
                const std::vector<double> column = relationshipsWith(pedigree, result.coefficients, card);
                for (CardNumber other = 0; other < pedigree.cardCount(); ++other)
                    if (std::abs(column[size_t(other)] - tabular.relationship(other, card)) > 1e-12)
                        QFAIL(qPrintable(u"seed %1, cards %2 and %3"_s.arg(seed).arg(card).arg(other)));
            }
        }
    }

    void textbookValues_data()
    {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<double>("inbreeding");
        QTest::addColumn<int>("generations");

        const QStringList founders { u"A:"_s, u"B:"_s, u"Z:"_s };
        QTest::newRow("unrelated parents") << founders + QStringList { u"X: A, B"_s } << 0.0 << 1;
        QTest::newRow("half siblings' offspring")
            << founders + QStringList { u"C: A, B"_s, u"D: A, Z"_s, u"X: C, D"_s } << 0.125 << 2;
        QTest::newRow("father with daughter")
            << founders + QStringList { u"C: A, B"_s, u"X: A, C"_s } << 0.25 << 2;
        // Successive full-sibling matings: each pair the offspring of the last.
        const double series[] = { 0.25, 0.375, 0.5, 0.59375, 0.671875 };
        QStringList cards = founders;
        QString sire = u"A"_s;
        QString dam = u"B"_s;
        for (int generation = 1; generation <= 5; ++generation) {
            const QString brother = u"M%1"_s.arg(generation);
            const QString sister = u"F%1"_s.arg(generation);
            cards << brother + u": "_s + sire + u", "_s + dam << sister + u": "_s + sire + u", "_s + dam;
            sire = brother;
            dam = sister;
            QTest::addRow("full siblings, mating %d", generation)
                << cards + QStringList { u"X: "_s + sire + u", "_s + dam } << series[generation - 1]
                << generation + 1;
        }
    }

    void textbookValues()
    {
        QFETCH(QStringList, cards);
        QFETCH(double, inbreeding);
        QFETCH(int, generations);
        std::reverse(cards.begin(), cards.end()); // offspring before parents, as an archive may hold them
        const WholePedigree pedigree = pedigreeOf(cards);
        const WholeInbreeding result = wholeInbreedingOf(pedigree);
        QCOMPARE(result.coefficients[0], inbreeding);
        QCOMPARE(result.generations[0], generations);
        // A chart's five generations (the litter and four of ancestors) count
        // all of it until the pedigree is deeper.
        const double five = fiveGenerationCoefficient(pedigree, pedigree.sireOf(0), pedigree.damOf(0));
        if (generations <= Pedigree::generations)
            QCOMPARE(five, inbreeding);
        else
            QVERIFY(five < inbreeding);
    }

    // The coefficient over five generations is the chart's own for any two
    // cards, once the chart's names that link no single card are left out,
    // as the whole pedigree leaves them out.
    void fiveGenerations_matchTheChart()
    {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            const Kennel kennel(seed);
            const WholePedigree pedigree = pedigreeOf(kennel.lines);
            std::vector<Card> cards;
            CardIndex index;
            for (const QString &line : kennel.lines) {
                const QStringList nameAndParents = line.split(u':');
                const QStringList parents = nameAndParents.value(1).split(u',');
                Card &card = cards.emplace_back();
                card.position = qint64(cards.size() - 1);
                card.name = nameAndParents.first();
                card.sire = parents.value(0);
                card.dam = parents.value(1);
                index.add(cards.back().name, cards.back().position);
            }
            const CardReader read = [&cards](qint64 position) { return std::optional(cards[size_t(position)]); };
            std::mt19937 random(seed);
            for (int pair = 0; pair < 30; ++pair) {
                const auto sire = CardNumber(random() % cards.size());
                const auto dam = CardNumber(random() % cards.size());
                if (sire == dam)
                    continue;
                Tree tree = build(Root::testMating({ sire, cards[size_t(sire)].name, {}, {} },
                                      { dam, cards[size_t(dam)].name, {}, {} }),
                    index, read);
                for (Box &box : tree.boxes)
                    if (box.link == Box::Link::Named || box.link == Box::Link::Ambiguous)
                        box.link = Box::Link::Unknown;
                const double chart = coefficientsOf(tree).inbreeding;
                if (std::abs(fiveGenerationCoefficient(pedigree, sire, dam) - chart) > 1e-12)
                    QFAIL(qPrintable(u"seed %1, %2 × %3"_s.arg(seed).arg(sire).arg(dam)));
            }
        }
    }

    void linkingByName_data()
    {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<CardNumber>("sire");
        QTest::addColumn<CardNumber>("dam");

        QTest::newRow("other case and spaces")
            << QStringList { u"x: REX , lola "_s, u"Rex:"_s, u"Lola:"_s } << 1 << 2;
        QTest::newRow("several cards bear it")
            << QStringList { u"x: Rex, Lola"_s, u"Rex:"_s, u"rex:"_s, u"Lola:"_s } << unknown << 3;
        QTest::newRow("no card bears it") << QStringList { u"x: Rex, Lola"_s, u"Lola:"_s } << unknown << 1;
        QTest::newRow("a card without a name is nobody's parent")
            << QStringList { u"x: , Lola"_s, u":"_s, u"Lola:"_s } << unknown << 2;
        QTest::newRow("a number typed is a name")
            << QStringList { u"x: 0, #1"_s, u"Lola:"_s } << unknown << unknown;
    }

    void linkingByName()
    {
        QFETCH(QStringList, cards);
        const WholePedigree pedigree = pedigreeOf(cards);
        QTEST(pedigree.sireOf(0), "sire");
        QTEST(pedigree.damOf(0), "dam");
    }

    // A card its own ancestor through the names typed: the link that closes
    // the loop is cut and reported, and every other coefficient is still the
    // kinship matrix's over the links left.
    void loops_areCutAndReported_data()
    {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QList<CardNumber>>("loopCards");

        QTest::newRow("own sire") << QStringList { u"Rex: rex, Lola"_s, u"Lola:"_s }
                                  << QList<CardNumber> { 0 };
        QTest::newRow("grandsire") << QStringList { u"Rex: Argo, Lola"_s, u"Argo: Bruno, Lola"_s,
            u"Bruno: Rex, Lola"_s, u"Lola:"_s, u"Figlio: Rex, Lola"_s }
                                   << QList<CardNumber> { 0, 1, 2 };
    }

    void loops_areCutAndReported()
    {
        QFETCH(QStringList, cards);
        QFETCH(QList<CardNumber>, loopCards);
        const WholePedigree pedigree = pedigreeOf(cards);
        QCOMPARE(pedigree.loops().size(), 1);
        const WholePedigree::Loop &loop = pedigree.loops().first();
        QCOMPARE(loop.cards, loopCards);
        QVERIFY(!loop.damCut);
        QCOMPARE(pedigree.sireOf(loop.cards.last()), unknown);
        QVERIFY(isParentsFirst(pedigree));

        const WholeInbreeding result = wholeInbreedingOf(pedigree);
        const KinshipMatrix tabular(linksOf(pedigree), pedigree.parentsFirst());
        for (CardNumber card = 0; card < pedigree.cardCount(); ++card)
            QVERIFY(std::abs(result.coefficients[size_t(card)] - tabular.inbreeding(card)) <= 1e-12);
    }

    // Every male of the archive ranked for a female, as the choice allows.
    void matingPlan_ranksTheMales_data()
    {
        QTest::addColumn<bool>("sameBreed");
        QTest::addColumn<int>("youngerThanYears");
        QTest::addColumn<QStringList>("ranked");

        // Unrelated first, alphabetically; then her half brother; then her
        // father and her full brother, whose litters are as inbred.
        QTest::newRow("every male") << false << 0
                                    << QStringList { u"Gino"_s, u"Ugo"_s, u"Fulmine"_s, u"Argo"_s, u"Ettore"_s };
        QTest::newRow("her breed, in any case") << true << 0
                                                << QStringList { u"Ugo"_s, u"Fulmine"_s, u"Argo"_s, u"Ettore"_s };
        QTest::newRow("younger than five years: a birth not told is not young")
            << false << 5 << QStringList { u"Gino"_s };
        QTest::newRow("younger than six years, her breed") << true << 6 << QStringList { u"Fulmine"_s };
    }

    void matingPlan_ranksTheMales()
    {
        QFETCH(bool, sameBreed);
        QFETCH(int, youngerThanYears);
        QTemporaryDir folder;
        const QString path = folder.filePath(DogRecord::fileName);
        writeArchive(path, breedingKennel());

        const KennelGenetics genetics = KennelGenetics::fromArchive(path);
        const Breeder dora = genetics.breeders().females.at(1);
        QCOMPARE(dora.name, u"Dora"_s);
        const QList<RankedSire> ranked
            = genetics.rankSires(dora, { sameBreed, youngerThanYears, QDate(2026, 12, 13) });
        QStringList names;
        for (const RankedSire &sire : ranked)
            names.append(sire.male.name);
        QTEST(names, "ranked");

        const std::optional<LitterFigures> brother = genetics.litterOf(4, 3);
        QVERIFY(brother);
        QCOMPARE(brother->coefficient, 0.25);
        QCOMPARE(brother->fiveGenerations, 0.25);
        QCOMPARE(brother->relationship, 0.5);
        QCOMPARE(brother->generations, 2);
        const std::optional<LitterFigures> halfBrother = genetics.litterOf(5, 3);
        QCOMPARE(halfBrother->coefficient, 0.125);
        QCOMPARE(halfBrother->relationship, 0.25);
        QVERIFY(!genetics.litterOf(4, 10));
    }

    // The kennel's list: every card with a name, with its figures.
    void kennelFigures()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(DogRecord::fileName);
        QVERIFY(figuresOfEveryDog(path).isEmpty());
        writeArchive(path, breedingKennel());
        const QList<DogFigures> dogs = figuresOfEveryDog(path);
        QCOMPARE(dogs.size(), 9);
        const DogFigures &puppy = dogs.last();
        QCOMPARE(puppy.position, 8);
        QCOMPARE(puppy.name, u"Cucciolo"_s);
        QCOMPARE(puppy.coefficient, 0.25);
        QCOMPARE(puppy.generations, 2);
        QCOMPARE(puppy.knownAncestors, 2 + 4);
        QCOMPARE(dogs.at(5).breed, u"BRACCO ITALIANO"_s);
    }

    // Over five generations, a parent a card names counts as known even when
    // no single card bears its name, and nothing is known above it.
    void knownAncestors()
    {
        const WholePedigree pedigree = pedigreeOf({ u"X: Rex, Lola"_s, u"Rex: Argo, Nessuno"_s,
            u"Lola: , Bea"_s, u"Argo: Mai visto, "_s, u"Bea:"_s });
        QCOMPARE(knownAncestorsOf(pedigree, 0), 2 + 3 + 1);
        QCOMPARE(knownAncestorsOf(pedigree, 3), 1);
        QCOMPARE(knownAncestorsOf(pedigree, 4), 0);
    }

    // From a real archive file, one scan; a missing archive is an empty one.
    void pedigreeFromTheArchiveFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(DogRecord::fileName);
        QCOMPARE(WholePedigree::fromArchive(path).cardCount(), 0);
        writeArchive(path,
            { { u"Perla"_s, {}, {}, {}, u"Argo"_s, u"Bea"_s }, { u"Bea"_s, {}, {}, {}, u"Argo"_s, u"Dora"_s },
                { u"ARGO"_s }, { u"Dora"_s } });

        const WholePedigree pedigree = WholePedigree::fromArchive(path);
        QCOMPARE(pedigree.cardCount(), 4);
        QCOMPARE(pedigree.sireOf(0), 2);
        QCOMPARE(pedigree.damOf(0), 1);
        QCOMPARE(pedigree.sireOf(1), 2);
        QCOMPARE(wholeInbreedingOf(pedigree).coefficients[0], 0.25);
    }
};

QTEST_GUILESS_MAIN(TestWholePedigree)
#include "tst_wholepedigree.moc"
