// The litters' and puppies' archives: a dam's litters in order of birth, a
// litter's puppies, changes refused once another copy changed the record,
// the checks before a puppy is stored and the yearly summary.

#include "kennel/Litters.h"
#include "storage/LitterRecord.h"
#include "storage/PuppyRecord.h"
#include "storage/Record.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Litters::Litter;
using Litters::Puppy;
using Litters::Problem;

// Lets QTest::addColumn and QFETCH carry an optional problem box, so a row of the checkPuppy table
// can say which box is refused or that none is.
Q_DECLARE_METATYPE(std::optional<Litters::Problem::Box>)

namespace {

QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd/MM/yyyy"_s);
}

// Only the dam, birth date and sire name are set; the mating and sire card keep their defaults,
// which the round trip reads back as mating 0 and no sire card (an outside stud).
Litter litter(qint64 dam, const char *born)
{
    Litter litter;
    litter.dam = dam;
    litter.born = day(born);
    litter.sireName = u"Rex"_s;
    return litter;
}

// The other fields keep their defaults, read back as no birth weight and card 0.
Puppy puppy(qint64 litter, const QString &name, const QString &sex)
{
    Puppy puppy;
    puppy.litter = litter;
    puppy.name = name;
    puppy.sex = sex;
    return puppy;
}

// Keeps the order of the list, so a comparison with it also checks the order the archive gives.
QStringList names(const QList<Puppy> &puppies)
{
    QStringList names;
    for (const Puppy &puppy : puppies)
        names.append(puppy.name);
    return names;
}

} // namespace

class tst_Litters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test: the temporary folder is shared by all of them, so both archives are
    // removed to let each test start with none.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_litters = m_dir.filePath(LitterRecord::fileName());
        m_puppies = m_dir.filePath(PuppyRecord::fileName());
        QFile::remove(m_litters);
        QFile::remove(m_puppies);
    }

    void litters_roundTripInBirthOrderPerDam()
    {
        Litter withEverything = litter(3, "14/02/2025");
        withEverything.mating = 12;
        withEverything.sireCard = 8;
        withEverything.sireName = u"Argo dei Colli"_s;
        withEverything.note = u"Parto naturale, tutto bene"_s;
        // Each add returns the record's position, counted from 1 in the order added.
        QCOMPARE(Litters::add(m_litters, litter(3, "01/06/2025")), 1);
        QCOMPARE(Litters::add(m_litters, litter(4, "01/01/2025")), 2);
        QCOMPARE(Litters::add(m_litters, withEverything), 3);

        // Dam 3's litters in birth order: the one born 14/02/2025 comes first although it was
        // added third, so its position is 3.
        const QList<Litter> read = Litters::littersOf(m_litters, 3);
        QCOMPARE(read.size(), 2);
        const Litter &first = read[0];
        QCOMPARE(first.position, 3);
        QCOMPARE(first.born, day("14/02/2025"));
        QCOMPARE(first.mating, 12);
        QCOMPARE(first.sireCard, std::optional<qint64>(8));
        QCOMPARE(first.sireName, u"Argo dei Colli"_s);
        QCOMPARE(first.note, u"Parto naturale, tutto bene"_s);
        QCOMPARE(read[1].sireCard, std::nullopt); // an outside stud
        QCOMPARE(read[1].mating, 0);
        QCOMPARE(Litters::litterAt(m_litters, 2)->dam, 4);
        // A position past the last record gives no litter.
        QVERIFY(!Litters::litterAt(m_litters, 9));
    }

    // A deleted litter leaves a slot the next one takes; a change made over
    // a record another copy changed since writes nothing.
    void changesAndDeletions_keepSlotsAndRefuseWhatChangedElsewhere()
    {
        Litters::add(m_litters, litter(3, "01/06/2025"));
        Litters::add(m_litters, litter(3, "01/07/2025"));
        const QList<Litter> read = Litters::littersOf(m_litters, 3);
        // The removed litter's slot stays empty, so position 1 reads as nothing.
        QVERIFY(Litters::remove(m_litters, read[0]));
        QVERIFY(!Litters::litterAt(m_litters, 1));
        // A replace over a record removed since it was read writes nothing.
        QVERIFY(!Litters::replace(m_litters, read[0], litter(3, "02/06/2025")));
        // The next litter takes the freed slot 1 instead of being appended as 3.
        QCOMPARE(Litters::add(m_litters, litter(5, "03/03/2025")), 1);

        Litter changed = read[1];
        changed.note = u"ricontrollato"_s;
        QVERIFY(Litters::replace(m_litters, read[1], changed));
        // read[1] still holds the record without the note, so it no longer matches what is stored
        // and the change is refused.
        QVERIFY(!Litters::replace(m_litters, read[1], changed)); // read before the change
        QCOMPARE(Litters::littersOf(m_litters, 3).constFirst().note, u"ricontrollato"_s);
    }

    void puppies_roundTripPerLitter()
    {
        Puppy full = puppy(2, u"Birba"_s, u"F"_s);
        full.colour = u"fulvo"_s;
        full.markings = u"stella bianca"_s;
        full.birthGrams = 420;
        full.note = u"la più vivace"_s;
        full.card = 17;
        full.owner = u"Rossi Maria"_s;
        // A puppy of litter 1 before them, which puppiesOf(…, 2) must leave out.
        Litters::add(m_puppies, puppy(1, u"Altro"_s, u"M"_s));
        Litters::add(m_puppies, full);
        Litters::add(m_puppies, puppy(2, u"Zorro"_s, u"M"_s));

        const QList<Puppy> read = Litters::puppiesOf(m_puppies, 2);
        QCOMPARE(names(read), (QStringList { u"Birba"_s, u"Zorro"_s }));
        QCOMPARE(read[0].colour, u"fulvo"_s);
        QCOMPARE(read[0].markings, u"stella bianca"_s);
        QCOMPARE(read[0].birthGrams, std::optional<int>(420));
        QCOMPARE(read[0].note, u"la più vivace"_s);
        QCOMPARE(read[0].card, 17);
        QCOMPARE(read[0].owner, u"Rossi Maria"_s);
        QCOMPARE(read[1].birthGrams, std::nullopt);
        QCOMPARE(read[1].card, 0);
        // The birth weight is stored in kilograms with a decimal comma: 420 g becomes "0,42".
        QCOMPARE(Record(Litters::recordOf(full)).value(PuppyRecord::PesoNascita), u"0,42"_s);

        QVERIFY(Litters::remove(m_puppies, read[0]));
        // The same puppy removed twice: the second time there is nothing left to remove.
        QVERIFY(!Litters::remove(m_puppies, read[0]));
        QCOMPARE(names(Litters::puppiesOf(m_puppies, 2)), QStringList { u"Zorro"_s });
        // The new puppy takes Birba's freed slot 2.
        QCOMPARE(Litters::add(m_puppies, puppy(2, u"Nuovo"_s, u"M"_s)), 2);
    }

    void checkPuppy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<std::optional<Problem::Box>>("problem");
        QTest::newRow("all given") << u"Birba"_s << u"F"_s << u"0,42"_s << std::optional<Problem::Box>();
        // The sex is trimmed and taken in either case, and a blank weight is allowed.
        QTest::newRow("small letter, no weight") << u"Birba"_s << u" m "_s << u""_s << std::optional<Problem::Box>();
        QTest::newRow("no name") << u"  "_s << u"F"_s << u"0,42"_s << std::optional(Problem::Name);
        QTest::newRow("sex not M or F") << u"Birba"_s << u"X"_s << u"0,42"_s << std::optional(Problem::Sex);
        QTest::newRow("sex blank") << u"Birba"_s << u""_s << u""_s << std::optional(Problem::Sex);
        // Only a comma separates the decimals, so "0.42" is refused.
        QTest::newRow("weight with a point") << u"Birba"_s << u"F"_s << u"0.42"_s << std::optional(Problem::Weight);
        QTest::newRow("weight not a number") << u"Birba"_s << u"F"_s << u"mezzo"_s << std::optional(Problem::Weight);
    }
    void checkPuppy()
    {
        QFETCH(QString, name);
        QFETCH(QString, sex);
        QFETCH(QString, weight);
        QFETCH(std::optional<Problem::Box>, problem);
        const std::optional<Problem> found = Litters::checkPuppy(name, sex, weight);
        // Only the box a problem points to is compared, not its text.
        QCOMPARE(found ? std::optional(found->box) : std::nullopt, problem);
    }

    void checkBorn_data()
    {
        QTest::addColumn<QString>("born");
        QTest::addColumn<bool>("accepted");
        // 2024 is a leap year, so 29/02 exists there and not in 2025.
        QTest::newRow("a day") << u"29/02/2024"_s << true;
        QTest::newRow("no such day") << u"29/02/2025"_s << false;
        QTest::newRow("blank") << u""_s << false;
    }
    void checkBorn()
    {
        QFETCH(QString, born);
        QFETCH(bool, accepted);
        // An empty result from checkBorn means the date is accepted.
        QCOMPARE(!Litters::checkBorn(born), accepted);
    }

    // Over the whole archive: only the year's litters count, a deleted litter
    // or puppy is no litter or puppy, and the sex is told in either case.
    void summaryOf_countsTheYearsLittersAndPuppies()
    {
        const qint64 first = Litters::add(m_litters, litter(3, "31/12/2024"));
        const qint64 second = Litters::add(m_litters, litter(3, "01/01/2025"));
        const qint64 third = Litters::add(m_litters, litter(4, "15/06/2025"));
        const qint64 deleted = Litters::add(m_litters, litter(5, "15/07/2025"));
        // Litter 5 is removed, so the year 2025 keeps two litters: the second and the third.
        Litters::remove(m_litters, *Litters::litterAt(m_litters, deleted));
        for (const QString &sex : { u"M"_s, u"F"_s })
            Litters::add(m_puppies, puppy(first, u"x"_s, sex));
        for (const QString &sex : { u"M"_s, u"m"_s, u"F"_s, u"M"_s, u"?"_s })
            Litters::add(m_puppies, puppy(second, u"x"_s, sex));
        Litters::add(m_puppies, puppy(third, u"x"_s, u"f"_s));
        Litters::add(m_puppies, puppy(third, u"x"_s, u"M"_s));
        // The third litter's male is removed, leaving its female "f" alone.
        Litters::remove(m_puppies, Litters::puppiesOf(m_puppies, third).constLast());

        // For 2025: 5 puppies of the second litter plus 1 of the third make 6; "M", "m", "M" are 3
        // males, "F" and "f" are 2 females, and "?" counts only in the total; 6 puppies over 2
        // litters average 3.0.
        const Litters::Summary summary = Litters::summaryOf(m_litters, m_puppies, 2025);
        QCOMPARE(summary, (Litters::Summary { 2, 6, 3, 2 }));
        QCOMPARE(summary.averageSize(), 3.0);
        // The litter born 31/12/2024 counts for 2024 alone, with its one male and one female.
        QCOMPARE(Litters::summaryOf(m_litters, m_puppies, 2024), (Litters::Summary { 1, 2, 1, 1 }));
        // A year with no litters averages 0.0 rather than dividing by zero.
        QCOMPARE(Litters::summaryOf(m_litters, m_puppies, 2023).averageSize(), 0.0);
    }

    void summaryOf_withoutArchives_isEmptyAndCreatesNothing()
    {
        // Missing archives read as empty ones, and reading them must not create the files.
        QCOMPARE(Litters::summaryOf(m_litters, m_puppies, 2025), Litters::Summary {});
        QVERIFY(!QFile::exists(m_litters));
        QVERIFY(!QFile::exists(m_puppies));
    }

private:
    QTemporaryDir m_dir;
    QString m_litters;
    QString m_puppies;
};

QTEST_GUILESS_MAIN(tst_Litters)
#include "tst_litters.moc"
