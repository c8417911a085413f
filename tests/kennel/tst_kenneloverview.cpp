// The kennel's overview: every female with her last and next heat, her
// latest mating and what came of it, and the litters of a year in figures.

#include "kennel/KennelOverview.h"
#include "storage/DogRecord.h"
#include "storage/HeatRecord.h"
#include "storage/LitterRecord.h"
#include "storage/MatingRecord.h"
#include "storage/ProgramFolder.h"
#include "storage/PuppyRecord.h"
#include "storage/Record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QDate day(const QString &text)
{
    return QDate::fromString(text, u"dd/MM/yyyy"_s);
}

// This builds one dog record in the DogRecord layout and returns its raw bytes, so cards can be
// concatenated into a dogs file.
QByteArray card(const QString &name, const QString &sex)
{
    Record record(DogRecord::layout());
    record.setValue(DogRecord::Nome, name);
    record.setValue(DogRecord::Sesso, sex);
    record.setValue(DogRecord::Razza, u"Bracco italiano"_s);
    return QByteArray(record.data(), record.size());
}

// Only the first date, the sire's name and the not-taken mark are set. No sire number is given.
HeatLog::Mating mating(qint64 dog, const QString &first, const QString &sire, bool notTaken = false)
{
    HeatLog::Mating mating;
    mating.dog = dog;
    mating.dates[0] = day(first);
    mating.sireName = sire;
    mating.notTaken = notTaken;
    return mating;
}

} // namespace

class tst_KennelOverview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a new temporary directory; emplace destroys the previous one along with its
    // files. The ProgramFolder is rebuilt on the new path.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_folder.emplace(m_dir->path());
    }

    void emptyKennel()
    {
        // The folder is empty. Both answers must still come, and the entry list below checks that
        // no file appears.
        QVERIFY(KennelOverview::females(*m_folder).isEmpty());
        QCOMPARE(KennelOverview::yearSummary(*m_folder, 2026), u"Nessuna cucciolata nel 2026."_s);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }

    // Ambra (1) whelped from her latest mating, Luna (3) waits for hers,
    // Zora (4) has heats but a mating that did not take, Brando is a male.
    void everyFemale()
    {
        // Zora's sex is written in lowercase, and she still appears among the females.
        writeDogs(card(u"Ambra"_s, u"F"_s) + card(u"Brando"_s, u"M"_s) + card(u"Luna"_s, u"F"_s)
                  + card(u"Zora"_s, u"f"_s));
        const QString heats = path(HeatRecord::fileName());
        const QString matings = path(MatingRecord::fileName());
        // Ambra's two heats are stored later first. Luna gets none.
        for (const auto &[dog, start] : { std::pair { 1, u"01/09/2025"_s }, { 1, u"01/03/2025"_s },
                                          { 4, u"10/01/2026"_s } }) {
            HeatLog::Heat heat;
            heat.dog = dog;
            heat.start = day(start);
            HeatLog::add(heats, heat);
        }
        HeatLog::add(matings, mating(1, u"11/03/2025"_s, u"Argo"_s));
        // This is the slot of Ambra's latest mating, which the litter then names.
        const qint64 whelped = HeatLog::add(matings, mating(1, u"12/09/2025"_s, u"Brando"_s));
        HeatLog::add(matings, mating(3, u"20/02/2026"_s, u"Zar"_s));
        HeatLog::add(matings, mating(4, u"12/01/2026"_s, u"Brando"_s, true));
        Litters::Litter litter;
        litter.dam = 1;
        litter.mating = whelped;
        litter.born = day(u"13/11/2025"_s);
        litter.sireName = u"Brando"_s;
        Litters::add(path(LitterRecord::fileName()), litter);

        QList<QStringList> rows;
        for (const KennelOverview::Female &female : KennelOverview::females(*m_folder))
            rows.append(KennelOverview::cells(female));
        // Ambra's heats are 184 days apart, so her next heat is 04/03/2026. Luna, with no heats,
        // leaves both heat cells empty and shows 20/02/2026 plus 63 days. Zora's single heat gives
        // six months on. Brando, a male, has no row.
        QCOMPARE(rows, QList<QStringList>({
            { u"Ambra"_s, u"Bracco italiano"_s, u"01/09/2025"_s, u"04/03/2026"_s, u"12/09/2025"_s,
              u"Brando (esterno)"_s, u"Nati il 13/11/2025"_s },
            { u"Luna"_s, u"Bracco italiano"_s, {}, {}, u"20/02/2026"_s, u"Zar (esterno)"_s, u"24/04/2026"_s },
            { u"Zora"_s, u"Bracco italiano"_s, u"10/01/2026"_s, u"10/07/2026"_s, u"12/01/2026"_s,
              u"Brando (esterno)"_s, u"Non riuscito"_s },
        }));
    }

    void yearSummary()
    {
        const QString litters = path(LitterRecord::fileName());
        const QString puppies = path(PuppyRecord::fileName());
        // add returns the litter's slot, which the puppies then name.
        const auto litterBorn = [&litters](const QString &born) {
            Litters::Litter litter;
            litter.dam = 1;
            litter.born = day(born);
            return Litters::add(litters, litter);
        };
        const auto puppy = [&puppies](qint64 litter, const QString &sex) {
            Litters::Puppy puppy;
            puppy.litter = litter;
            puppy.name = u"Cucciolo"_s;
            puppy.sex = sex;
            Litters::add(puppies, puppy);
        };
        const qint64 first = litterBorn(u"10/01/2026"_s);
        // Litters born on 10/01/2026 and 31/12/2026 both count for 2026. The litter of 31/12/2025
        // and its one male do not.
        const qint64 second = litterBorn(u"31/12/2026"_s);
        const qint64 earlier = litterBorn(u"31/12/2025"_s);
        for (const QString &sex : { u"M"_s, u"F"_s, u"F"_s })
            puppy(first, sex);
        for (const QString &sex : { u"M"_s, u"M"_s, u"M"_s, u"F"_s })
            puppy(second, sex);
        puppy(earlier, u"M"_s);

        // Three plus four puppies make 7, with 1 + 3 males and 2 + 1 females. 7 over 2 litters is
        // 3,5, written with a decimal comma.
        QCOMPARE(KennelOverview::yearSummary(*m_folder, 2026),
                 QString::fromUtf8("Cucciolate del 2026: 2 — cuccioli nati: 7 (4 maschi, 3 femmine), "
                                   "in media 3,5 per cucciolata"));
        QCOMPARE(KennelOverview::yearSummary(*m_folder, 2027), u"Nessuna cucciolata nel 2027."_s);
    }

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // This writes the raw records as the dogs file, and the write must take every byte.
    void writeDogs(const QByteArray &bytes)
    {
        QFile file(path(DogRecord::fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // These are kept in optionals so init can replace both before each test.
    std::optional<QTemporaryDir> m_dir;
    std::optional<ProgramFolder> m_folder;
};

QTEST_GUILESS_MAIN(tst_KennelOverview)
#include "tst_kenneloverview.moc"
