// Registering a litter: the puppies' cards linked to their parents, each with
// its birth weight and its booklet's plan, and all or none: a failure at any
// write of the disk, or a puppy changed elsewhere meanwhile, leaves every
// file as it was.

#include "kennel/HealthBooklet.h"
#include "kennel/LitterRegistration.h"
#include "kennel/PedigreeTree.h"
#include "kennel/WeightLog.h"
#include "storage/DogRecord.h"
#include "storage/HealthRecord.h"
#include "storage/LitterRecord.h"
#include "storage/PuppyRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using LitterRegistration::Outcome;

Q_DECLARE_METATYPE(Outcome::Kind)

namespace {

QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd/MM/yyyy"_s);
}

// A disk whose step-th change (a write, a cut, a flush, a removal; from 1)
// fails, and with persistent every change from there on; it lists the steps.
class FailingDisk : public DiskWrites
{
public:
    int failAt = 0; // 0: none fails
    bool persistent = false;
    QStringList steps;

    qint64 writeAt(QFile &file, qint64 offset, const char *data, qint64 size) override
    {
        return fails(u"write"_s, file.fileName()) ? -1 : DiskWrites::writeAt(file, offset, data, size);
    }
    bool resize(QFile &file, qint64 size) override
    {
        return !fails(u"cut"_s, file.fileName()) && DiskWrites::resize(file, size);
    }
    bool syncData(QFile &file) override { return !fails(u"flush"_s, file.fileName()) && DiskWrites::syncData(file); }
    bool remove(const QString &path) override { return !fails(u"remove"_s, path) && DiskWrites::remove(path); }

private:
    bool fails(const QString &what, const QString &path)
    {
        steps.append(what + u' ' + QFileInfo(path).fileName());
        return failAt > 0 && (int(steps.size()) == failAt || (persistent && int(steps.size()) > failAt));
    }
};

struct PuppyRow
{
    const char *name;
    const char *sex;
    const char *colour;
    const char *markings;
    int grams;
};

const PuppyRow six[] = {
    { "Birba", "F", "fulvo", "stella bianca", 420 },
    { "Bruno", "M", "nero", "", 455 },
    { "Bice", "F", "fulvo", "calzini bianchi", 398 },
    { "Baldo", "M", "fulvo", "", 510 },
    { "Bianca", "F", "nero", "macchia sul petto", 402 },
    { "Brio", "M", "nero", "", 467 },
};

// The kennel a litter of six is born in: the grandparents, the sire and the
// dam on their cards (the dam's grandparents only named), an earlier
// booklet with a deleted entry's slot, a weight file left by an old card at
// a position the puppies take, and a puppy of another litter.
class Kennel
{
public:
    explicit Kennel(const QString &folder) : m_folder(folder)
    {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        card(u"Argo"_s, u"M"_s, {}, {}, u"Labrador Retriever"_s, u"8"_s);
        card(u"Bea"_s, u"F"_s, {}, {}, u"Labrador Retriever"_s, u"8"_s);
        card(u"Rex"_s, u"M"_s, u"Argo"_s, u"Bea"_s, u"Labrador Retriever"_s, u"8"_s);
        card(u"Lola"_s, u"F"_s, u"Tito"_s, u"Nina"_s, u"Labrador Retriever"_s, {});
        HealthBooklet::Entry earlier;
        earlier.dog = 1;
        earlier.date = day("01/02/2025");
        earlier.what = u"rabbia"_s;
        HealthBooklet::add(path(HealthRecord::fileName()), earlier);
        const qint64 deleted = HealthBooklet::add(path(HealthRecord::fileName()), earlier);
        HealthBooklet::remove(path(HealthRecord::fileName()),
                              HealthBooklet::read(path(HealthRecord::fileName()), 1).entries.at(int(deleted) - 1));
        WeightLog::add(path(u"Pesi_Cane_7.pro"_s), WeightLog::Weighing { day("01/01/2020"), 30'000, {} });

        litter.dam = 4;
        litter.sireCard = 3;
        litter.sireName = u"Rex"_s;
        litter.born = day("10/03/2025");
        litter.mating = 2;
        Litters::add(path(LitterRecord::fileName()), litter);
        Litters::Litter other = litter;
        other.born = day("10/03/2024");
        Litters::add(path(LitterRecord::fileName()), other);
        Litters::Puppy elsewhere;
        elsewhere.litter = 2;
        elsewhere.name = u"Altro"_s;
        elsewhere.sex = u"M"_s;
        Litters::add(path(PuppyRecord::fileName()), elsewhere);
        for (const PuppyRow &row : six) {
            Litters::Puppy puppy;
            puppy.litter = 1;
            puppy.name = QString::fromUtf8(row.name);
            puppy.sex = QString::fromUtf8(row.sex);
            puppy.colour = QString::fromUtf8(row.colour);
            puppy.markings = QString::fromUtf8(row.markings);
            puppy.birthGrams = row.grams;
            Litters::add(path(PuppyRecord::fileName()), puppy);
        }
        litter = Litters::litterAt(path(LitterRecord::fileName()), 1).value();
    }

    QString path(const QString &name) const { return QDir(m_folder).filePath(name); }

    // Every file of the folder with its bytes, hidden ones too.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(m_folder);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(dir.filePath(name));
            files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
        return files;
    }

    Litters::Litter litter;

private:
    void card(const QString &name, const QString &sex, const QString &sire, const QString &dam, const QString &breed,
              const QString &group)
    {
        Record record(DogRecord::layout());
        record.setValue(DogRecord::Nome, name);
        record.setValue(DogRecord::Sesso, sex);
        record.setValue(DogRecord::Padre, sire);
        record.setValue(DogRecord::Madre, dam);
        record.setValue(DogRecord::Razza, breed);
        record.setValue(DogRecord::Gruppo, group);
        QFile file(path(DogRecord::fileName));
        QVERIFY(file.open(QIODevice::Append));
        file.write(record.bytes());
    }

    QString m_folder;
};

// The files that differ between two states of the folder, each with its
// sizes then: a readable failure, where whole files would not be.
QStringList differences(const QMap<QString, QByteArray> &now, const QMap<QString, QByteArray> &expected)
{
    QStringList differing;
    QStringList names = now.keys() + expected.keys();
    names.removeDuplicates();
    for (const QString &name : std::as_const(names)) {
        if (now.value(name, "<none>") != expected.value(name, "<none>"))
            differing.append(u"%1: %2 bytes, expected %3"_s.arg(name)
                                 .arg(now.contains(name) ? now.value(name).size() : -1)
                                 .arg(expected.contains(name) ? expected.value(name).size() : -1));
    }
    return differing;
}

} // namespace

class tst_LitterRegistration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_work.isValid()); }

    void registeringALitterOfSix_linksEveryCardWithItsWeightAndPlan()
    {
        Kennel kennel(m_work.filePath(u"six"_s));
        const Outcome outcome
            = LitterRegistration::registerPuppies(ProgramFolder(m_work.filePath(u"six"_s)), kennel.litter, true);
        QCOMPARE(outcome.kind, Outcome::Registered);
        QCOMPARE(outcome.cards, 6);
        QCOMPARE(outcome.firstCard, 5);
        QCOMPARE(outcome.message(), u"Sono state create le schede di 6 cuccioli."_s);

        const QString archive = kennel.path(DogRecord::fileName);
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 10 * DogRecord::recordSize);
        const QList<Litters::Puppy> puppies = Litters::puppiesOf(kennel.path(PuppyRecord::fileName()), 1);
        for (int i = 0; i < 6; ++i) {
            const qint64 position = 5 + i;
            const RecordView card(DogRecord::layout(), bytes.constData() + (position - 1) * DogRecord::recordSize);
            QCOMPARE(card.value(DogRecord::Nome), QString::fromUtf8(six[i].name));
            QCOMPARE(card.value(DogRecord::Sesso), QString::fromUtf8(six[i].sex));
            QCOMPARE(card.value(DogRecord::Mantello), QString::fromUtf8(six[i].colour));
            QCOMPARE(card.value(DogRecord::Segni), QString::fromUtf8(six[i].markings));
            QCOMPARE(card.value(DogRecord::DataNasc), u"10/03/2025"_s);
            QCOMPARE(card.value(DogRecord::Razza), u"Labrador Retriever"_s); // the dam's
            QCOMPARE(card.value(DogRecord::Gruppo), u"8"_s);                 // the sire's, hers blank
            QCOMPARE(card.value(DogRecord::Allevatore), QString());

            // The pedigree links both parents, and through them their ancestors.
            const Pedigree::Tree tree = Pedigree::buildFromArchive(archive, Pedigree::Root::of(card, position - 1));
            QCOMPARE(tree.boxes[2].link, Pedigree::Box::Link::Linked);
            QCOMPARE(tree.boxes[2].card->position, 2);
            QCOMPARE(tree.boxes[3].card->position, 3);
            QCOMPARE(tree.boxes[4].card->name, u"Argo"_s);
            QCOMPARE(tree.boxes[5].card->name, u"Bea"_s);
            QCOMPARE(tree.boxes[6].name, u"Tito"_s);
            QCOMPARE(tree.boxes[7].name, u"Nina"_s);

            const QList<WeightLog::Weighing> weighings
                = WeightLog::read(kennel.path(WeightLog::format.fileNameForDog(int(position)))).weighings;
            QCOMPARE(weighings.constLast().date, day("10/03/2025"));
            QCOMPARE(weighings.constLast().grams, six[i].grams);
            QCOMPARE(weighings.size(), position == 7 ? 2 : 1); // the old card's log kept

            const QList<HealthBooklet::Entry> plan
                = HealthBooklet::read(kennel.path(HealthRecord::fileName()), position).entries;
            QCOMPARE(plan.size(), 2);
            QCOMPARE(plan[0].kind, HealthDue::Kind::Sverminazione);
            QCOMPARE(plan[0].due, day("24/03/2025"));
            QCOMPARE(plan[1].kind, HealthDue::Kind::Vaccinazione);
            QCOMPARE(plan[1].what, u"cimurro, epatite, parvovirosi"_s);
            QCOMPARE(plan[1].due, day("21/04/2025"));
            QCOMPARE(plan[1].date, day("10/03/2025"));

            QCOMPARE(puppies[i].card, position);
        }
        // The first plan entry took the deleted entry's slot; the earlier one stays.
        QCOMPARE(HealthBooklet::read(kennel.path(HealthRecord::fileName()), 5).entries[0].position, 2);
        QCOMPARE(HealthBooklet::read(kennel.path(HealthRecord::fileName()), 1).entries.size(), 1);
        QCOMPARE(Litters::puppiesOf(kennel.path(PuppyRecord::fileName()), 2).constFirst().card, 0);

        const Outcome again
            = LitterRegistration::registerPuppies(ProgramFolder(m_work.filePath(u"six"_s)), kennel.litter, true);
        QCOMPARE(again.kind, Outcome::NoPuppies);
        QCOMPARE(QFileInfo(archive).size(), 10 * DogRecord::recordSize);
    }

    void withoutThePlan_theBookletIsUntouched()
    {
        Kennel kennel(m_work.filePath(u"noplan"_s));
        const QByteArray booklet = kennel.files().value(HealthRecord::fileName());
        const Outcome outcome
            = LitterRegistration::registerPuppies(ProgramFolder(m_work.filePath(u"noplan"_s)), kennel.litter, false);
        QCOMPARE(outcome.kind, Outcome::Registered);
        QCOMPARE(kennel.files().value(HealthRecord::fileName()), booklet);
    }

    // Every change the registration makes to the disk, listed by a first run,
    // fails in turn: nothing may stay of it once the folder is opened again
    // (a journal left by a failed flush or removal is undone then, as at start-up).
    void failureAtAnyStep_leavesEveryFileAsItWas_data()
    {
        QTest::addColumn<int>("step");
        Kennel kennel(m_work.filePath(u"steps"_s));
        FailingDisk disk;
        LitterRegistration::registerPuppies(ProgramFolder(m_work.filePath(u"steps"_s)), kennel.litter, true, disk);
        m_registered = kennel.files();
        QVERIFY(disk.steps.size() > 40);
        for (int step = 1; step <= disk.steps.size(); ++step)
            QTest::addRow("%d %s", step, qPrintable(disk.steps[step - 1])) << step;
    }
    void failureAtAnyStep_leavesEveryFileAsItWas()
    {
        QFETCH(int, step);
        const QString folder = m_work.filePath(u"step"_s);
        Kennel kennel(folder);
        const QMap<QString, QByteArray> before = kennel.files();
        FailingDisk disk;
        disk.failAt = step;
        const Outcome outcome = LitterRegistration::registerPuppies(ProgramFolder(folder), kennel.litter, true, disk);
        recoverInterruptedChanges(folder);
        // A journal that cannot be removed is emptied instead, and the save
        // it served stands: that failure is no failure of the registration.
        if (disk.steps[step - 1].startsWith(u"remove ."_s)) {
            QCOMPARE(outcome.kind, Outcome::Registered);
            const QStringList differing = differences(kennel.files(), m_registered);
            QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u"; "_s)));
            return;
        }
        QCOMPARE(outcome.kind, Outcome::NotRegistered);
        QVERIFY(outcome.message().contains(u"Nessuna scheda è stata creata"_s));
        const QStringList differing = differences(kennel.files(), before);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u"; "_s)));
    }

    // A disk that refuses everything from some step on cannot take back
    // what it let through: the message names the cards left, and says so.
    void diskFailingForGood_saysWhatIsLeft()
    {
        const QString folder = m_work.filePath(u"forgood"_s);
        FailingDisk counting;
        LitterRegistration::registerPuppies(ProgramFolder(folder), Kennel(folder).litter, true, counting);
        Kennel kennel(folder);
        FailingDisk disk;
        disk.failAt = int(counting.steps.indexOf(u"write Pesi_Cane_5.pro"_s)) + 1; // the first weighing
        disk.persistent = true;
        const Outcome outcome = LitterRegistration::registerPuppies(ProgramFolder(folder), kennel.litter, true, disk);
        QCOMPARE(outcome.kind, Outcome::LeftBehind);
        QCOMPARE(outcome.cards, 6);
        QVERIFY2(outcome.message().contains(u"dalla posizione 5 alla 10"_s), qPrintable(outcome.message()));
    }

    // Another copy of the program changed a puppy between the reading and
    // the writing of its record: nothing is registered.
    void puppyChangedElsewhere_registersNothing()
    {
        const QString folder = m_work.filePath(u"elsewhere"_s);
        Kennel kennel(folder);
        const QMap<QString, QByteArray> before = kennel.files();
        struct ChangingDisk : FailingDisk
        {
            QString puppies;
            bool syncData(QFile &file) override
            {
                // Once the first weighing is stored, another copy renames a puppy.
                if (file.fileName().endsWith(u"Pesi_Cane_5.pro"_s) && !puppies.isEmpty()) {
                    Litters::Puppy shown = Litters::puppiesOf(puppies, 1).constLast();
                    Litters::Puppy renamed = shown;
                    renamed.name = u"Brio II"_s;
                    Litters::replace(puppies, shown, renamed);
                    puppies.clear();
                }
                return FailingDisk::syncData(file);
            }
        } disk;
        disk.puppies = kennel.path(PuppyRecord::fileName());
        const Outcome outcome = LitterRegistration::registerPuppies(ProgramFolder(folder), kennel.litter, true, disk);
        QCOMPARE(outcome.kind, Outcome::ChangedElsewhere);
        QMap<QString, QByteArray> now = kennel.files();
        QVERIFY(now.value(PuppyRecord::fileName()) != before.value(PuppyRecord::fileName()));
        now.remove(PuppyRecord::fileName());
        QMap<QString, QByteArray> expected = before;
        expected.remove(PuppyRecord::fileName());
        QCOMPARE(now, expected);
    }

private:
    QTemporaryDir m_work;
    QMap<QString, QByteArray> m_registered; // the folder once registered without a failure
};

QTEST_GUILESS_MAIN(tst_LitterRegistration)
#include "tst_litterregistration.moc"
