/*
 * Tests backup and restore of a program folder's data in a scratch folder rebuilt for each test
 * function: which entries count as data, the round trip, refusals of links, of damaged archives
 * and of held record files, and the undoing of a stopped, failed or crashed restore. Snapshot
 * compares whole folder trees byte for byte before and after each action, so any stray, missing or
 * changed entry fails a test. Failures are injected through the Rename hook and the progress
 * callback, and crashes through child processes that exit in the middle of the swap;
 * Backup::removeUnfinishedRestore then does what the next start does.
 */
#include "backup/Backup.h"
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/DiskWrites.h"
#include "storage/RecordFile.h"
#include "storage/RollbackJournal.h"
#include "storage/ScheduleRecord.h"

#include "ChildProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <archive.h>
#include <archive_entry.h>

#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>

namespace {

// Every restore gets this same moment, so the dated folder that keeps the data found has a name
// the tests can spell out.
const QDateTime restoreMoment(QDate(2025, 3, 5), QTime(10, 30, 15));

// A seeded generator: the same size and seed always give the same bytes, so a test can rebuild
// expected content instead of keeping it, as the photo flip and the aside checks do.
QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first, so a nested path such as an album photo is written in one
    // call.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything in a folder: each file's bytes, each folder as "<folder>", each
// link as where it points.
using Snapshot = QMap<QString, QByteArray>;
Snapshot snapshot(const QString &folder)
{
    Snapshot files;
    // Hidden and System make dot-entries such as journals and the staging folder show up; without
    // FollowSymlinks the walk does not descend into a linked folder.
    QDirIterator walk(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    const QDir root(folder);
    while (walk.hasNext()) {
        const QFileInfo info = walk.nextFileInfo();
        // Keys are relative to the root, so snapshots of two different folders compare equal when
        // their contents match.
        const QString name = root.relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            // A link is kept as its target behind a "-> " prefix, which onlyData uses to drop
            // links.
            files.insert(name, "-> " + info.symLinkTarget().toUtf8());
        } else if (info.isDir()) {
            files.insert(name, "<folder>");
        } else {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            files.insert(name, file.readAll());
        }
    }
    return files;
}

Snapshot onlyData(const Snapshot &all)
{
    Snapshot data;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // Keeps only entries whose first path part isTopLevelDataName accepts, and drops links:
        // what a restore moves aside or brings back.
        if (isTopLevelDataName(it.key().section(u'/', 0, 0)) && !it.value().startsWith("-> "))
            data.insert(it.key(), it.value());
    }
    return data;
}

// A ZIP written entry by entry, for archives the program would never write.
struct ZipEntry
{
    QByteArray name;
    QByteArray data;
    // Regular file unless a row sets a folder or link type; only links carry a target.
    mode_t type = AE_IFREG;
    QByteArray linkTarget = {};
};

void writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_format_option(a, "zip", "compression", "store");
    // Each libarchive step is checked with QCOMPARE, so a refusal fails the test at the step that
    // refused.
    QCOMPARE(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const ZipEntry &z : entries) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, z.name.constData());
        archive_entry_set_filetype(entry, z.type);
        archive_entry_set_perm(entry, 0644);
        // Regular files and folders leave linkTarget empty and get no symlink target.
        if (!z.linkTarget.isEmpty())
            archive_entry_set_symlink(entry, z.linkTarget.constData());
        archive_entry_set_size(entry, z.data.size());
        QCOMPARE(archive_write_header(a, entry), ARCHIVE_OK);
        // Folders and links carry no data, so nothing follows their header.
        if (!z.data.isEmpty())
            QCOMPARE(archive_write_data(a, z.data.constData(), z.data.size()), la_ssize_t(z.data.size()));
        archive_entry_free(entry);
    }
    QCOMPARE(archive_write_close(a), ARCHIVE_OK);
    archive_write_free(a);
}

// The manifest's line for a file, as a backup writes it.
QByteArray manifestLine(const QByteArray &name, const QByteArray &data)
{
    // For example the 13-byte "the year file" under 2025.sca gives "F", its 64 hex digits, " 13
    // 2025.sca" and a newline.
    return "F " + QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() + ' '
        + QByteArray::number(data.size()) + ' ' + name + '\n';
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so where existence matters a test checks it
    // separately, as the put-back test does for 2024.sca.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a test asks a backup or restore to stop.
enum class StopAt { Start, HalfTheBytes, AfterTheLastFile };

bool reached(StopAt stopAt, const Backup::Progress &progress)
{
    // Start stops at the first report; HalfTheBytes once twice the bytes done reach the total, so
    // 10 of 20 bytes stops it; AfterTheLastFile once every file is counted.
    switch (stopAt) {
    case StopAt::Start:
        return true;
    case StopAt::HalfTheBytes:
        return progress.done.bytes * 2 >= progress.total.bytes;
    case StopAt::AfterTheLastFile:
        return progress.done.files == progress.total.files;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

// The half-way row needs a file read in several pieces, which the tests using these rows add as a
// 3 MiB photo.
void addStopPoints()
{
    QTest::addColumn<StopAt>("stopAt");
    QTest::newRow("before the first file") << StopAt::Start;
    QTest::newRow("half-way through a large file") << StopAt::HalfTheBytes;
    QTest::newRow("after the last file") << StopAt::AfterTheLastFile;
}

// Every report, in order, each climbing from the one before to what the work
// says it did.
void checkClimbs(const QList<Backup::Progress> &reports, const Backup::Totals &did)
{
    QVERIFY(!reports.isEmpty());
    // Counts never go down from one report to the next.
    for (qsizetype i = 1; i < reports.size(); ++i) {
        QVERIFY(reports[i].done.files >= reports[i - 1].done.files);
        QVERIFY(reports[i].done.bytes >= reports[i - 1].done.bytes);
    }
    // Every report, the first included, already states the final totals.
    for (const Backup::Progress &report : reports) {
        QCOMPARE(report.total.files, did.files);
        QCOMPARE(report.total.bytes, did.bytes);
    }
    // The last report has done all the work counted.
    QCOMPARE(reports.constLast().done.files, did.files);
    QCOMPARE(reports.constLast().done.bytes, did.bytes);
}

} // namespace

// Lets StopAt be a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(StopAt)

class tst_Backup : public QObject
{
    Q_OBJECT

private:
    // One scratch directory for the whole test object; each test function works under a subfolder
    // named after it, so data rows of one function share it and must clear what the row before
    // left.
    QTemporaryDir m_work;
    QString m_folder;
    QString m_zip;

    // A program folder with every kind of data, and with what is not data
    // beside it: the program, its sound and manual, unrelated files, a link
    // that is not data.
    void fillFolder(const QString &folder)
    {
        // Every data file gets different seeded bytes, so a restore that put one file's bytes
        // under another's name differs in the snapshot.
        writeFile(folder + "/Anagrafica_Cani.pro", randomBytes(2 * 10857, 1));
        writeFile(folder + "/Proprietari.pro", randomBytes(3702 + 100, 2)); // with a trailing fragment
        writeFile(folder + "/2025.sca", randomBytes(3 * 1448, 3));
        // An empty year file still counts as data and must come back empty; the put-back test
        // later finds it in the dated folder.
        writeFile(folder + "/2024.sca", {});
        writeFile(folder + "/Costi_Cane_1.pro", randomBytes(122 * 4, 4));
        writeFile(folder + "/Pesi_Cane_1.pro", randomBytes(123 * 3, 7));
        writeFile(folder + "/Libretti_Sanitari.pro", randomBytes(319 * 5, 14));
        writeFile(folder + "/Calori.pro", randomBytes(238 * 4, 16));
        writeFile(folder + "/Accoppiamenti.pro", randomBytes(271 * 2, 17));
        // Counts as data despite its name: dataEntries lists it and backups carry it.
        writeFile(folder + "/unins000.dll", "[Password]\r\nValore=xyz\r\n");
        writeFile(folder + "/Album/Cane_1.jpg", randomBytes(300 * 1024, 5));
        // An empty folder among the data, which a backup must keep as a folder entry.
        QDir().mkpath(folder + "/Cartelle_Abbinate/Cane_1");
        writeFile(folder + "/Cartelle_Abbinate/Cane_2/Visita del 3 marzo.txt", "visita");
        // A name with a dash and accented letters, to check names keep their characters through
        // the archive.
        writeFile(folder + QString::fromUtf8("/Documenti_Allegati/Certificato – Fido è già vaccinato.pdf"),
            randomBytes(5000, 6));
        // From here on nothing is data: the program, its sound and manual, a year file with a
        // two-digit name and a note, with the link below; a restore must leave them where they
        // are.
        writeFile(folder + "/zampora", "program");
        writeFile(folder + "/Avviso.mp3", "sound");
        writeFile(folder + "/Guida.pdf", "manual");
        writeFile(folder + "/25.sca", "not a year file");
        writeFile(folder + "/Appunti.txt", "not data");
        // A link outside the data, which neither dataEntries nor a restore may touch.
        QFile::link(folder + "/Appunti.txt", folder + "/Collegamento.txt");
    }

    // A crash in the middle of saving the second dog card, as it leaves the
    // folder: the card half written, the journal with its earlier bytes.
    // Returns the archive as it was before the save.
    QByteArray interruptSaveOfTheSecondCard()
    {
        // The folder as a crash leaves it mid-save: the journal holding the file's size and the
        // second dog record, bytes 10857 to 21713, then part of that record overwritten.
        const QString archive = m_folder + "/Anagrafica_Cani.pro";
        const QByteArray earlier = readAll(archive);
        DiskWrites disk;
        RollbackJournal journal(archive, disk);
        // An empty return tells the caller the journal could not be written, and callers check for
        // it.
        if (!journal.begin(earlier.size(), 10857, QByteArrayView(earlier).sliced(10857, 10857)))
            return {};
        // The journal file stays on disk afterwards, as a crash leaves it; the journal test then
        // finds it among the data entries.
        journal.abandon();
        QFile file(archive);
        file.open(QIODevice::ReadWrite);
        file.seek(10857);
        // Only 5000 of the record's 10857 bytes change, a card half written.
        file.write(randomBytes(5000, 12));
        return earlier;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_work.isValid());
        // removeRecursively clears what an earlier data row of the same function left before the
        // folder is filled again.
        m_folder = m_work.filePath(QString::fromLatin1(QTest::currentTestFunction()) + "/cartella");
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        fillFolder(m_folder);
        // The archive sits beside the folder, not in it, so it is never among the data it holds.
        m_zip = m_work.filePath(QString::fromLatin1(QTest::currentTestFunction()) + "/copia.zip");
    }

    void dataEntries_listsTheDataAlone()
    {
        writeFile(m_folder + "/Cucciolate.pro", randomBytes(196 * 2, 16));
        writeFile(m_folder + "/Cuccioli.pro", randomBytes(340 * 6, 17));
        const QStringList expected = {
            "2024.sca", "2025.sca", "Accoppiamenti.pro", "Album/", "Album/Cane_1.jpg", "Anagrafica_Cani.pro",
            "Calori.pro", "Cartelle_Abbinate/",
            "Cartelle_Abbinate/Cane_1/", "Cartelle_Abbinate/Cane_2/", "Cartelle_Abbinate/Cane_2/Visita del 3 marzo.txt",
            "Costi_Cane_1.pro", "Cucciolate.pro", "Cuccioli.pro", "Documenti_Allegati/",
            QString::fromUtf8("Documenti_Allegati/Certificato – Fido è già vaccinato.pdf"), "Libretti_Sanitari.pro",
            "Pesi_Cane_1.pro", "Proprietari.pro", "unins000.dll",
        };
        // Folders end in a slash and the empty folder is listed; the program, sound, manual,
        // 25.sca, the note and its link are absent.
        QCOMPARE(Backup::dataEntries(m_folder), expected);
    }

    // The program reads and writes through a link among its data, but a
    // backup cannot hold what it points to: the backup is refused, naming the
    // link, and the earlier backup stays as it was.
    void linkAmongTheData_isRefusedAndKeepsTheEarlierBackup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toFolder");
        QTest::newRow("weight file") << "Pesi_Cane_2.pro" << false;
        QTest::newRow("dog archive") << "Anagrafica_Cani.pro" << false;
        QTest::newRow("album photo") << "Album/Cane_2.jpg" << false;
        QTest::newRow("a dog's folder") << "Cartelle_Abbinate/Cane_3" << true;
        QTest::newRow("the album itself") << "Album" << true;
    }

    void linkAmongTheData_isRefusedAndKeepsTheEarlierBackup()
    {
        QFETCH(QString, name);
        QFETCH(bool, toFolder);
        Backup::create(ProgramFolder(m_folder), m_zip);
        // The earlier archive's bytes, kept so that the refusal can be shown to leave them exactly
        // as they were.
        const QByteArray earlierBackup = snapshot(QFileInfo(m_zip).path()).value(QFileInfo(m_zip).fileName());
        const QString outside = m_work.filePath(QString::fromLatin1(QTest::currentDataTag()) + "/altrove");
        // The link's target is either a folder holding a photo or a file of random bytes, made
        // outside the program folder.
        if (toFolder)
            writeFile(outside + "/foto.jpg", "outside");
        else
            writeFile(outside, randomBytes(123, 8));
        const QString linkPath = m_folder + u'/' + name;
        QDir(linkPath).removeRecursively();
        QFile::remove(linkPath);
        // Whatever stood at the data name, folder or file, was removed just above, so the link
        // takes its place.
        QVERIFY(QFile::link(outside, linkPath));
        try {
            Backup::create(ProgramFolder(m_folder), m_zip);
            QFAIL("a backup without the linked data was written");
        } catch (const Backup::Error &error) {
            // The message names the link by its path relative to the program folder.
            QCOMPARE(error.message(),
                QString::fromUtf8("Attenzione: tra i dati del programma ci sono dei collegamenti ad altri file o "
                                  "cartelle, che la copia di sicurezza non può contenere: %1.\n\r\n\r"
                                  "Sostituire ogni collegamento con il file o la cartella a cui rimanda e ripetere "
                                  "la copia.\n\r\n\rLa copia di sicurezza non è stata creata.")
                    .arg(name));
        }
        QCOMPARE(snapshot(QFileInfo(m_zip).path()).value(QFileInfo(m_zip).fileName()), earlierBackup);
    }

    void roundTrip_restoresEveryByteAndKeepsWhatWasThere()
    {
        const Snapshot before = snapshot(m_folder);
        const Backup::Totals made = Backup::create(ProgramFolder(m_folder), m_zip);
        // 13 is the data files alone: the 18 entries dataEntries lists here, less its five
        // folders.
        QCOMPARE(made.files, 13);
        // verify reads the archive back and must count the same bytes that create wrote.
        QCOMPARE(Backup::verify(m_zip).bytes, made.bytes);

        // Work goes on after the backup: changed, removed and new data.
        writeFile(m_folder + "/2025.sca", randomBytes(4 * 1448, 9));
        // Work after the backup: 2025.sca and the booklets change, the costs file goes, 2026.sca
        // and a second photo arrive.
        writeFile(m_folder + "/Libretti_Sanitari.pro", randomBytes(319 * 6, 15));
        QVERIFY(QFile::remove(m_folder + "/Costi_Cane_1.pro"));
        writeFile(m_folder + "/2026.sca", randomBytes(1448, 10));
        writeFile(m_folder + "/Album/Cane_2.jpg", "new photo");
        const Snapshot afterwards = snapshot(m_folder);

        // The restore moves the data it finds into a folder named after restoreMoment and puts the
        // backup's data in place.
        const Backup::Restored restored = Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment);
        const QString asideName = "Dati_prima_del_ripristino_2025-03-05_10-30-15";
        QCOMPARE(restored.asideFolder, QDir(m_folder).filePath(asideName));
        QCOMPARE(restored.totals.files, made.files);

        Snapshot now = snapshot(m_folder);
        Snapshot aside;
        // Splits the folder into the dated folder's contents, keyed relative to it, and everything
        // else; the dated folder's own entry is dropped.
        for (auto it = now.begin(); it != now.end();) {
            if (it.key().startsWith(asideName)) {
                if (it.key() != asideName)
                    aside.insert(it.key().mid(asideName.size() + 1), it.value());
                it = now.erase(it);
            } else {
                ++it;
            }
        }
        // Data as at the backup; the rest of the folder untouched; the data
        // found before the restore whole in the dated folder.
        QCOMPARE(now, before);
        // The aside folder holds exactly the data found before the restore, with no program files
        // or links among it; beside it the folder must equal its state at the backup.
        QCOMPARE(aside, onlyData(afterwards));
    }

    // A backup made before dogs had weight logs or health booklets holds
    // none: it is restored whole, and the files of that kind found are kept
    // aside with the other data.
    void olderBackupWithoutALogFile_isRestored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("recordSize");
        QTest::addColumn<QString>("alsoNew"); // another file of the kind, made after the backup
        QTest::newRow("weight files") << "Pesi_Cane_1.pro" << 123 << "Pesi_Cane_2.pro";
        QTest::newRow("health booklets") << "Libretti_Sanitari.pro" << 319 << QString();
    }
    void olderBackupWithoutALogFile_isRestored()
    {
        QFETCH(QString, name);
        QFETCH(int, recordSize);
        QFETCH(QString, alsoNew);
        // Removed before the backup, so the archive holds no file of this kind.
        QVERIFY(QFile::remove(m_folder + '/' + name));
        const Snapshot before = snapshot(m_folder);
        Backup::create(ProgramFolder(m_folder), m_zip);
        writeFile(m_folder + '/' + name, randomBytes(recordSize, 11));
        if (!alsoNew.isEmpty())
            writeFile(m_folder + '/' + alsoNew, {});

        const Backup::Restored restored = Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment);
        // 12: the 13 data files less the one removed before the backup.
        QCOMPARE(restored.totals.files, 12);
        // A file of a kind the backup did not hold is not left in place beside the restored data.
        QVERIFY(!QFileInfo::exists(m_folder + '/' + name));
        QCOMPARE(readAll(restored.asideFolder + '/' + name), randomBytes(recordSize, 11));
        if (!alsoNew.isEmpty()) {
            QVERIFY(!QFileInfo::exists(m_folder + '/' + alsoNew));
            // The second weight file, made after the backup, goes aside too.
            QVERIFY(QFileInfo::exists(restored.asideFolder + '/' + alsoNew));
        }
        const QString asideName = QFileInfo(restored.asideFolder).fileName();
        Snapshot now = snapshot(m_folder);
        // Drops the dated folder so the rest can be compared with the folder at the backup.
        now.removeIf([&](Snapshot::iterator entry) { return entry.key().startsWith(asideName); });
        QCOMPARE(now, before);
    }

    void restore_intoAFolderWithoutData()
    {
        Backup::create(ProgramFolder(m_folder), m_zip);
        const QString empty = m_work.filePath("vuota");
        QDir().mkpath(empty);
        const Backup::Restored restored = Backup::restore(ProgramFolder(empty), m_zip, restoreMoment);
        // Nothing was found to move aside, so no dated folder is made and its path comes back
        // empty.
        QVERIFY(restored.asideFolder.isEmpty());
        QCOMPARE(snapshot(empty), onlyData(snapshot(m_folder)));
    }

    void backup_keptAmongTheData_leavesItselfOut()
    {
        const QString inside = m_folder + "/Documenti_Allegati/copia.zip";
        writeFile(inside, "an older backup");
        const Backup::Totals made = Backup::create(ProgramFolder(m_folder), inside);
        // Still 13: the older file at the backup's own path, among the attachments, is not copied
        // into the backup.
        QCOMPARE(made.files, 13);
        QCOMPARE(Backup::verify(inside).files, 13);
    }

    void damagedArchive_isRefusedAndChangesNothing_data()
    {
        QTest::addColumn<std::function<void(const QString &zip)>>("damage");
        QTest::addColumn<QString>("message");

        // Only the start of each message is fixed; each case's expected text is a prefix checked
        // with startsWith.
        const QString unreadable = "Attenzione: il file scelto non è una copia di sicurezza leggibile";
        const QString mismatch = QString::fromUtf8("Attenzione: la copia di sicurezza è danneggiata: il file ");
        const QString forbidden = "Attenzione: la copia di sicurezza contiene un percorso non ammesso";
        // cut(n) keeps the first n bytes, or drops -n bytes from the end when n is negative:
        // cut(-1) on a 2000-byte archive leaves 1999.
        const auto cut = [](qint64 bytesLeft) {
            return [bytesLeft](const QString &zip) {
                QFile file(zip);
                QVERIFY(file.resize(bytesLeft >= 0 ? bytesLeft : file.size() + bytesLeft));
            };
        };
        // Toggles bit 0x20 of the byte offset places after the first occurrence of marker; the
        // marker must be found.
        const auto flipAt = [](const QByteArray &marker, int offset) {
            return [marker, offset](const QString &zip) {
                QByteArray bytes = readAll(zip);
                const qsizetype at = bytes.indexOf(marker);
                QVERIFY(at >= 0);
                bytes[at + offset] = char(bytes[at + offset] ^ 0x20);
                writeFile(zip, bytes);
            };
        };
        const auto replaceWith = [](const QList<ZipEntry> &entries) {
            return [entries](const QString &zip) { writeZip(zip, entries); };
        };
        // The manifest's first line; the hand-made archives below start their manifest with it so
        // that only the lines after it are at fault.
        const QByteArray manifest = "Zampora copia di sicurezza 1\n";

        QTest::newRow("empty file") << std::function<void(const QString &)>(cut(0)) << unreadable;
        QTest::newRow("cut in half") << std::function<void(const QString &)>([cut](const QString &zip) {
            // Resizes to half the archive's size, whatever that is.
            cut(QFileInfo(zip).size() / 2)(zip);
        }) << unreadable;
        QTest::newRow("last byte missing") << std::function<void(const QString &)>(cut(-1)) << unreadable;
        QTest::newRow("flipped byte in a photo")
            << std::function<void(const QString &)>([](const QString &zip) {
                   QByteArray bytes = readAll(zip);
                   // The photo's bytes are rebuilt from its seed; its first 64 bytes found in the
                   // archive place the flip 150000 bytes into its data.
                   const QByteArray photo = randomBytes(300 * 1024, 5);
                   const qsizetype at = bytes.indexOf(photo.left(64));
                   QVERIFY(at > 0);
                   bytes[at + 150000] = char(bytes[at + 150000] ^ 1);
                   writeFile(zip, bytes);
               })
            << unreadable;
        // Offset 32 from the start of this marker falls inside the hash on the manifest's first
        // file line, just after "F ".
        QTest::newRow("flipped byte in the manifest")
            << std::function<void(const QString &)>(flipAt("Zampora copia di sicurezza 1\nF ", 32))
            << unreadable;
        // A few bytes of plain text where the archive should be.
        QTest::newRow("not a zip")
            << std::function<void(const QString &)>([](const QString &zip) { writeFile(zip, "Anagrafica\n"); })
            << unreadable;
        // A readable ZIP with no manifest in it gets a message of its own.
        QTest::newRow("no manifest") << std::function<void(const QString &)>(replaceWith({ { "2025.sca", "x" } }))
                                     << QString::fromUtf8("Attenzione: il file scelto non è una copia di sicurezza di Zampora");
        // An entry the manifest does not list, and a listed file with no entry, both name the
        // file.
        QTest::newRow("file not in the manifest")
            << std::function<void(const QString &)>(replaceWith({ { "2025.sca", "x" }, { "Manifesto_copia.txt", manifest } }))
            << mismatch + "2025.sca";
        QTest::newRow("file of the manifest missing")
            << std::function<void(const QString &)>(replaceWith({ { "Manifesto_copia.txt",
                   manifest + "F " + QByteArray(64, 'a') + " 1 2025.sca\n" } }))
            << mismatch + "2025.sca";
        // Paths that leave the folder: straight up, up past a data folder, absolute, with a drive
        // prefix, with backslashes; each is refused before anything is written.
        QTest::newRow("way up") << std::function<void(const QString &)>(replaceWith({ { "../fuori.sca", "x" } }))
                                << forbidden + " (../fuori.sca)";
        QTest::newRow("way up inside a data folder")
            << std::function<void(const QString &)>(replaceWith({ { "Album/../../fuori.jpg", "x" } }))
            << forbidden + " (Album/../../fuori.jpg)";
        QTest::newRow("absolute path")
            << std::function<void(const QString &)>(replaceWith({ { "/tmp/2025.sca", "x" } }))
            << forbidden + " (/tmp/2025.sca)";
        QTest::newRow("drive") << std::function<void(const QString &)>(replaceWith({ { "C:2025.sca", "x" } }))
                               << forbidden + " (C:2025.sca)";
        // The backslash row checks only the message's start, not the path shown after it.
        QTest::newRow("backslash")
            << std::function<void(const QString &)>(replaceWith({ { "Album\\..\\..\\x.jpg", "x" } }))
            << forbidden;
        // A name that is not program data is refused even without a way out of the folder.
        QTest::newRow("not program data")
            << std::function<void(const QString &)>(replaceWith({ { "zampora", "a program" } }))
            << forbidden + " (zampora)";
        // A link entry among the data is refused whatever it points to.
        QTest::newRow("link")
            << std::function<void(const QString &)>(replaceWith({ { "Album/Cane_1.jpg", {}, AE_IFLNK, "/etc/passwd" } }))
            << forbidden + " (Album/Cane_1.jpg)";
        // Archives that are self-consistent line by line but not as a whole.
        const QByteArray year = "the year file";
        // A duplicate entry or a second manifest is refused even though each manifest line matches
        // its entry.
        QTest::newRow("entry twice")
            << std::function<void(const QString &)>(replaceWith({ { "2025.sca", year }, { "2025.sca", year },
                   { "Manifesto_copia.txt", manifest + manifestLine("2025.sca", year) } }))
            << unreadable;
        QTest::newRow("manifest twice")
            << std::function<void(const QString &)>(replaceWith({ { "2025.sca", year },
                   { "Manifesto_copia.txt", manifest + manifestLine("2025.sca", year) },
                   { "Manifesto_copia.txt", manifest + manifestLine("2025.sca", year) } }))
            << unreadable;
        // The manifest lists a file where the archive holds a folder; the next row is the reverse.
        QTest::newRow("file turned into a folder")
            << std::function<void(const QString &)>(replaceWith({ { "Album/", {}, AE_IFDIR },
                   { "Album/Cane_1.jpg", {}, AE_IFDIR },
                   { "Manifesto_copia.txt", manifest + "D Album\n" + manifestLine("Album/Cane_1.jpg", year) } }))
            << mismatch + "Album/Cane_1.jpg";
        QTest::newRow("folder turned into a file")
            << std::function<void(const QString &)>(replaceWith({ { "Album/", {}, AE_IFDIR }, { "Album/Cane_1", year },
                   { "Manifesto_copia.txt", manifest + "D Album\nD Album/Cane_1\n" } }))
            << mismatch + "Album/Cane_1";
        // The line is built for year plus one byte and its size put back from 14 to 13, so the
        // listed size equals the entry's 13 bytes while the hash is that of 14 bytes; the file
        // must be named all the same.
        QTest::newRow("size listed wrong")
            << std::function<void(const QString &)>(replaceWith({ { "2025.sca", year },
                   { "Manifesto_copia.txt", manifest + manifestLine("2025.sca", year + "x").replace(" 14 ", " 13 ") } }))
            << mismatch + "2025.sca";
    }

    void damagedArchive_isRefusedAndChangesNothing()
    {
        QFETCH(std::function<void(const QString &)>, damage);
        QFETCH(QString, message);
        Backup::create(ProgramFolder(m_folder), m_zip);
        damage(m_zip);
        // Taken after the damage, before the restore, so any change the refusal made shows up in
        // the comparison below.
        const Snapshot before = snapshot(m_folder);
        try {
            Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment);
            QFAIL("the damaged archive was restored");
        } catch (const Backup::Error &error) {
            // Every refusal, whatever its cause, ends with the sentence that no data was changed.
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
            QVERIFY(error.message().endsWith(QString::fromUtf8("\n\r\n\rNessun dato è stato modificato.")));
        }
        QCOMPARE(snapshot(m_folder), before);
    }

    // Whatever byte is damaged, the restore either refuses or restores the
    // data exactly: it never puts wrong bytes in place.
    void anyFlippedByte_neverRestoresWrongData()
    {
        // A two-file folder keeps the archive small, since the loop runs a whole restore for every
        // seventh byte of it.
        const QString small = m_work.filePath("piccola");
        writeFile(small + "/2025.sca", randomBytes(1448, 20));
        writeFile(small + "/Album/Cane_1.jpg", randomBytes(700, 21));
        Backup::create(ProgramFolder(small), m_zip);
        const Snapshot original = snapshot(small);
        const QByteArray good = readAll(m_zip);
        const QString target = m_work.filePath("bersaglio");
        int refused = 0;
        // XOR with 0x41 always changes the byte, so each pass restores from a damaged archive.
        for (qsizetype at = 0; at < good.size(); at += 7) {
            QByteArray bad = good;
            bad[at] = char(bad[at] ^ 0x41);
            writeFile(m_zip, bad);
            QDir(target).removeRecursively();
            // The target holds one current file, so a refusal can be seen to leave it and a
            // success to move it aside.
            writeFile(target + "/2025.sca", "current");
            try {
                Backup::restore(ProgramFolder(target), m_zip, restoreMoment);
                Snapshot restored = snapshot(target);
                // The dated folder holding the current file is left out before comparing with the
                // original data.
                restored.removeIf([](auto it) { return it.key().startsWith("Dati_prima_del_ripristino"); });
                QVERIFY2(restored == original, qPrintable(QString::number(at)));
            } catch (const Backup::Error &) {
                ++refused;
                QCOMPARE(snapshot(target), (Snapshot { { "2025.sca", "current" } }));
            }
        }
        // At least one flip must be refused, showing that the checks do catch damage.
        QVERIFY(refused > 0);
    }

    void interruptedRestore_leavesTheDataAsItWas_data()
    {
        // Rows 0 to 17, one for each rename a restore of this folder makes.
        QTest::addColumn<int>("failingMove");
        // Nine data items move aside, nine move into place.
        for (int move = 0; move < 18; ++move)
            QTest::addRow("move %d fails", move) << move;
    }

    void interruptedRestore_leavesTheDataAsItWas()
    {
        QFETCH(int, failingMove);
        Backup::create(ProgramFolder(m_folder), m_zip);
        writeFile(m_folder + "/2025.sca", "changed after the backup");
        writeFile(m_folder + "/2026.sca", "new after the backup");
        // With the folder removed, the data found differs from the backup in content and in shape.
        QVERIFY(QDir(m_folder + "/Cartelle_Abbinate").removeRecursively());
        const Snapshot before = snapshot(m_folder);

        int moves = 0;
        // moves++ compares the 0-based count before counting, so row 0 fails the first rename;
        // every other call, put-backs included, does the real rename.
        const Backup::Rename failing = [&](const QString &from, const QString &to) {
            return moves++ != failingMove && Backup::renameEntry(from, to);
        };
        try {
            Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment, failing);
            QFAIL("the restore went through");
        } catch (const Backup::Error &error) {
            QVERIFY2(error.message().startsWith("Attenzione: il ripristino è stato interrotto"), qPrintable(error.message()));
        }
        // Proves the chosen rename was actually reached.
        QVERIFY(moves > failingMove);
        QCOMPARE(snapshot(m_folder), before);
    }

    void interruptedRestore_thatCannotPutBack_saysWhereTheDataIs()
    {
        Backup::create(ProgramFolder(m_folder), m_zip);
        int moves = 0;
        // The fourth move fails, and so does putting back the first.
        const Backup::Rename failing = [&](const QString &from, const QString &to) {
            ++moves;
            // The first item moved aside is 2024.sca, so a rename targeting it after the failure
            // is the put-back that fails.
            return moves != 4 && !(moves > 4 && to.endsWith("/2024.sca")) && Backup::renameEntry(from, to);
        };
        try {
            Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment, failing);
            QFAIL("the restore went through");
        } catch (const Backup::Error &error) {
            const QString aside = QDir(m_folder).filePath("Dati_prima_del_ripristino_2025-03-05_10-30-15");
            // The message ends with the dated folder's path and a full stop, telling where the
            // data was left.
            QVERIFY2(error.message().endsWith(aside + '.'), qPrintable(error.message()));
            // The stranded empty year file reads as empty, and the next check proves it exists
            // rather than being missing.
            QCOMPARE(readAll(aside + "/2024.sca"), QByteArray());
            QVERIFY(QFileInfo::exists(aside + "/2024.sca"));
        }
    }

    // A copy of the program saving while the backup runs holds the record
    // file exclusively: the backup waits and copies the file after the save.
    void backup_readsARecordFileBetweenTwoSaves()
    {
        // This thread holds the file open, and so locked, before the backup starts; the saver
        // thread appends after 300 ms and closes, which releases the lock within the backup's
        // wait.
        RecordFile saving;
        saving.openOrCreate(m_folder + "/2025.sca", ScheduleRecord::recordSize);
        Record entry(ScheduleRecord::layout());
        entry.setValue(ScheduleRecord::Dettagli, u"Vaccino");
        QThread *saver = QThread::create([&] {
            QThread::msleep(300);
            // Seeking to the record count puts the write after the last record: an append.
            saving.seekRecord(saving.recordCount());
            saving.writeNext(entry);
            saving.closeFile();
        });
        saver->start();
        Backup::create(ProgramFolder(m_folder), m_zip);
        saver->wait();
        delete saver;

        const QString copy = m_work.filePath("copia_letta");
        QDir().mkpath(copy);
        Backup::restore(ProgramFolder(copy), m_zip, restoreMoment);
        QCOMPARE(readAll(copy + "/2025.sca"), readAll(m_folder + "/2025.sca"));
        // The three records from fillFolder plus the appended one: the backup copied the file
        // after the save.
        QCOMPARE(readAll(copy + "/2025.sca").size(), 4 * 1448);
    }

    void backup_thatCannotReadAFile_leavesTheOldBackupAlone()
    {
        writeFile(m_zip, "the previous backup");
        // Open until the test returns, so the lock outlasts every wait the backup makes.
        RecordFile held; // held by another copy of the program beyond the wait
        held.openOrCreate(m_folder + "/Proprietari.pro", 3702);
        try {
            Backup::create(ProgramFolder(m_folder), m_zip);
            QFAIL("the backup went through");
        } catch (const Backup::Error &error) {
            QCOMPARE(error.message(),
                QString::fromUtf8("Attenzione: non è stato possibile leggere il file Proprietari.pro.\n\r\n\r"
                                  "La copia di sicurezza non è stata creata."));
        }
        QCOMPARE(readAll(m_zip), QByteArray("the previous backup"));
        // No temporary file is left beside the old backup.
        QCOMPARE(QDir(QFileInfo(m_zip).path()).entryList(QDir::Files), QStringList { "copia.zip" });
    }

    // Whatever stands at the staging folder's name is the program's to
    // clear, but only there: a link is removed as a link, never followed.
    void stagingFolderLinkedElsewhere_leavesTheOtherFolderAlone()
    {
        Backup::create(ProgramFolder(m_folder), m_zip);
        const QString elsewhere = m_work.filePath("altrove");
        writeFile(elsewhere + "/Tesi.odt", "the user's own work");
        // The staging folder's name is taken by a link to a folder of the user's.
        QVERIFY(QFile::link(elsewhere, m_folder + "/.zampora_ripristino"));

        Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment);
        QCOMPARE(snapshot(elsewhere), (Snapshot { { "Tesi.odt", "the user's own work" } }));
        // The link itself is gone, and nothing stands at the name afterwards.
        QVERIFY(!QFileInfo(m_folder + "/.zampora_ripristino").isSymLink());
        QVERIFY(!QFileInfo::exists(m_folder + "/.zampora_ripristino"));
    }

    void stagingFolderLeftByACrash_isRemovedAtTheNextStart()
    {
        // A staging folder left by a crash, with a photo and, inside it, a link to a folder
        // outside.
        writeFile(m_folder + "/.zampora_ripristino/Album/Cane_7.jpg", randomBytes(100 * 1024, 11));
        const QString elsewhere = m_work.filePath("altrove");
        writeFile(elsewhere + "/Tesi.odt", "the user's own work");
        QVERIFY(QFile::link(elsewhere, m_folder + "/.zampora_ripristino/Album/collegamento"));
        const Snapshot data = onlyData(snapshot(m_folder));

        Backup::removeUnfinishedRestore(m_folder);
        QVERIFY(!QFileInfo::exists(m_folder + "/.zampora_ripristino"));
        // The data outside the staging folder is untouched, and the linked folder keeps its file.
        QCOMPARE(onlyData(snapshot(m_folder)), data);
        QCOMPARE(snapshot(elsewhere), (Snapshot { { "Tesi.odt", "the user's own work" } }));
    }

    // Another copy of the program restoring into the same folder holds its
    // staging folder: a start leaves it be and a second restore refuses.
    void stagingFolderOfARunningRestore_isLeftAlone()
    {
        Backup::create(ProgramFolder(m_folder), m_zip);
        writeFile(m_folder + "/.zampora_ripristino/2025.sca", "being unpacked");
        // An exclusive flock on the staging folder, taken as a running restore would hold it; it
        // stays until close below.
        const int held = ::open(QFile::encodeName(m_folder + "/.zampora_ripristino").constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        const Snapshot before = snapshot(m_folder);

        // With the folder held, the start-up cleanup must leave it, and the restore must refuse.
        Backup::removeUnfinishedRestore(m_folder);
        try {
            Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment);
            QFAIL("a second restore went through");
        } catch (const Backup::Error &error) {
            QCOMPARE(error.message(),
                QString::fromUtf8("Attenzione: un altro ripristino è in corso nella cartella del programma.\n\r\n\r"
                                  "Nessun dato è stato modificato."));
        }
        ::close(held);
        QCOMPARE(snapshot(m_folder), before);
    }

    // A copy of the program saving into a record file holds it: a restore
    // that moved the file aside under it would lose that save.
    void recordFileHeldByAnotherCopy_refusesTheRestore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("recordSize");
        QTest::newRow("dog archive") << "Anagrafica_Cani.pro" << 10857;
        QTest::newRow("weight file") << "Pesi_Cane_1.pro" << 123;
        QTest::newRow("health booklets") << "Libretti_Sanitari.pro" << 319;
        QTest::newRow("heats") << "Calori.pro" << 238;
        QTest::newRow("matings") << "Accoppiamenti.pro" << 271;
    }
    void recordFileHeldByAnotherCopy_refusesTheRestore()
    {
        QFETCH(QString, name);
        QFETCH(int, recordSize);
        Backup::create(ProgramFolder(m_folder), m_zip);
        const Snapshot before = snapshot(m_folder);
        const QString locked = m_work.filePath("bloccato");
        QFile::remove(locked); // left by the row before
        // A child process takes the lock, so the hold is another process's, as another copy of the
        // program's would be.
        const pid_t other = startChild([&] {
            RecordFile held;
            held.openOrCreate(m_folder + '/' + name, recordSize);
            // Written only after the lock is taken, so the parent's wait on this file orders the
            // two.
            writeFile(locked, {});
            QThread::sleep(4); // beyond the two seconds a restore waits
            return 0;
        });
        // QTRY_VERIFY polls until the signal file exists, up to its default timeout of five
        // seconds.
        QTRY_VERIFY(QFileInfo::exists(locked));
        try {
            Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment);
            QFAIL("the restore went through");
        } catch (const Backup::Error &error) {
            QVERIFY2(error.message().startsWith(
                         QString::fromUtf8("Attenzione: il file %1 è in uso in un'altra copia").arg(name)),
                qPrintable(error.message()));
        }
        // The child slept its four seconds and exited normally, so the hold lasted through the
        // refused restore.
        QCOMPARE(waitChild(other), 0);
        QCOMPARE(snapshot(m_folder), before);
    }

    // However its path names it, no file the program keeps is replaced by a
    // backup.
    void backupOntoAKeptFile_isRefused_data()
    {
        // Rows reach kept files directly, through a linked folder and through a link to one file.
        QTest::addColumn<QString>("target"); // relative to the scratch folder
        QTest::addColumn<QString>("kept");   // relative to the program folder
        QTest::newRow("dog archive") << "cartella/Anagrafica_Cani.pro" << "Anagrafica_Cani.pro";
        QTest::newRow("year file through a linked folder") << "collegamento/2025.sca" << "2025.sca";
        QTest::newRow("settings file through a link") << "impostazioni.zip" << "unins000.dll";
        QTest::newRow("album photo") << "cartella/Album/Cane_1.jpg" << "Album/Cane_1.jpg";
        QTest::newRow("weight file") << "cartella/Pesi_Cane_1.pro" << "Pesi_Cane_1.pro";
    }
    void backupOntoAKeptFile_isRefused()
    {
        QFETCH(QString, target);
        QFETCH(QString, kept);
        const QString scratch = QFileInfo(m_folder).path();
        // init clears only the program folder, so the links from the row before are removed here
        // before being made again.
        QFile::remove(scratch + "/collegamento"); // left by the row before
        QFile::remove(scratch + "/impostazioni.zip");
        QVERIFY(QFile::link(m_folder, scratch + "/collegamento"));
        QVERIFY(QFile::link(m_folder + "/unins000.dll", scratch + "/impostazioni.zip"));
        const QByteArray before = readAll(m_folder + '/' + kept);
        try {
            Backup::create(ProgramFolder(m_folder), scratch + '/' + target);
            QFAIL("the backup replaced a file the program keeps");
        } catch (const Backup::Error &error) {
            // The message names the target as it was given, not the file it resolves to.
            QCOMPARE(error.message(), keptFileMessage(scratch + '/' + target));
        }
        QCOMPARE(readAll(m_folder + '/' + kept), before);
    }

    // Stopped anywhere before its rename, a backup leaves the earlier one byte
    // for byte and nothing beside it.
    void stoppedBackup_keepsTheEarlierOne_data() { addStopPoints(); }
    void stoppedBackup_keepsTheEarlierOne()
    {
        QFETCH(StopAt, stopAt);
        writeFile(m_folder + "/Album/Cane_2.jpg", randomBytes(3 << 20, 8)); // read in several pieces
        writeFile(m_zip, "the previous backup");
        std::optional<Backup::Progress> stoppedAt;
        try {
            // Returning false asks to stop; stoppedAt keeps the first report that reached the
            // point, and every later call also returns false.
            Backup::create(ProgramFolder(m_folder), m_zip, [&](const Backup::Progress &progress) {
                if (reached(stopAt, progress))
                    stoppedAt = progress;
                return !stoppedAt;
            });
            QFAIL("the backup went through");
        } catch (const Backup::Cancelled &) {
        }
        QVERIFY(stoppedAt);
        // Stopped while still copying: the rename that replaces the earlier backup never ran.
        QCOMPARE(stoppedAt->stage, Backup::Progress::Stage::Copying);
        // Half the bytes come before the last file is done, since the large photo is still being
        // read.
        if (stopAt == StopAt::HalfTheBytes)
            QVERIFY(stoppedAt->done.files < stoppedAt->total.files);
        QCOMPARE(readAll(m_zip), QByteArray("the previous backup"));
        // Hidden is included so that a hidden temporary file left beside the backup would show.
        QCOMPARE(QDir(QFileInfo(m_zip).path()).entryList(QDir::Files | QDir::Hidden), QStringList { "copia.zip" });
    }

    // Stopped anywhere before the swap, a restore leaves the folder as it was:
    // no staging folder, no dated folder, every record file free again.
    void stoppedRestore_leavesTheDataAsItWas_data() { addStopPoints(); }
    void stoppedRestore_leavesTheDataAsItWas()
    {
        QFETCH(StopAt, stopAt);
        writeFile(m_folder + "/Album/Cane_2.jpg", randomBytes(3 << 20, 8));
        Backup::create(ProgramFolder(m_folder), m_zip);
        writeFile(m_folder + "/2025.sca", "changed after the backup");
        // Changes after the backup, so a restore that went too far would show in the snapshot.
        QVERIFY(QFile::remove(m_folder + "/Album/Cane_2.jpg"));
        const Snapshot before = snapshot(m_folder);
        std::optional<Backup::Progress> stoppedAt;
        try {
            Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment, Backup::renameEntry,
                [&](const Backup::Progress &progress) {
                    if (reached(stopAt, progress))
                        stoppedAt = progress;
                    return !stoppedAt;
                });
            QFAIL("the restore went through");
        } catch (const Backup::Cancelled &) {
        }
        QVERIFY(stoppedAt);
        // Stopped while still unpacking, before any rename of the swap.
        QCOMPARE(stoppedAt->stage, Backup::Progress::Stage::Unpacking);
        QCOMPARE(snapshot(m_folder), before);
        // Opening and writing under the lock a save takes proves the restore let go of every
        // record file; a hold left behind would make this throw after the opener's wait.
        RecordFile year;
        year.openOrCreate(m_folder + "/2025.sca", ScheduleRecord::recordSize);
        year.seekRecord(0);
        year.writeNext(Record(ScheduleRecord::layout())); // under the lock a save takes
    }

    // The progress climbs to what the work did. Once the swap begins there is
    // no stopping: asked then, the restore goes on to its end.
    void progress_climbsToTheEnd_andTheSwapIsNeverStopped()
    {
        QList<Backup::Progress> copying;
        // The callback always returns true, so the backup runs to its end.
        const Backup::Totals written = Backup::create(ProgramFolder(m_folder), m_zip, [&](const Backup::Progress &p) {
            copying.append(p);
            return true;
        });
        checkClimbs(copying, written);

        writeFile(m_folder + "/2025.sca", "changed after the backup");
        QList<Backup::Progress> restoring;
        const Backup::Restored restored = Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment,
            Backup::renameEntry, [&](const Backup::Progress &p) {
                restoring.append(p);
                // Asks to stop at the first Swapping report; the restore must carry on regardless.
                return p.stage != Backup::Progress::Stage::Swapping;
            });
        // The report that asked to stop is the last one; it is removed before the climb is checked
        // against the totals.
        QCOMPARE(restoring.constLast().stage, Backup::Progress::Stage::Swapping);
        restoring.removeLast();
        checkClimbs(restoring, restored.totals);
        QCOMPARE(restored.totals.files, written.files);
        // 2025.sca is back to its three backed-up records.
        QCOMPARE(readAll(m_folder + "/2025.sca").size(), 3 * 1448);
    }

    // Named through a linked folder, the previous backup among the data is
    // still recognised and left out: backups do not grow one into the next.
    void backupKeptAmongTheDataThroughALinkedFolder_leavesItselfOut()
    {
        // A link to the program folder beside it, through which the backup is named.
        const QString linked = QFileInfo(m_folder).path() + "/collegamento";
        QVERIFY(QFile::link(m_folder, linked));
        const QString inside = linked + "/Documenti_Allegati/copia.zip";
        Backup::create(ProgramFolder(m_folder), inside);
        const qint64 first = QFileInfo(inside).size();
        QCOMPARE(Backup::create(ProgramFolder(m_folder), inside).files, 13);
        // Same size both times: the first backup, named through the link, is not among what the
        // second copies.
        QCOMPARE(QFileInfo(inside).size(), first);
    }

    // A restore ended by a crash or a power cut before any rename of its
    // swap, or after any: the next start puts the data found back in place
    // and removes what the restore had unpacked, so the folder is as before.
    void crashDuringTheSwap_leavesTheDataAsItWasAfterTheNextStart_data()
    {
        QTest::addColumn<int>("rename");
        QTest::addColumn<bool>("afterIt");
        // A whole restore runs in a throwaway folder at data time, to count how many renames its
        // swap makes.
        QTemporaryDir scratch;
        fillFolder(scratch.path());
        const QString zip = scratch.filePath("copia.zip");
        Backup::create(ProgramFolder(scratch.path()), zip);
        int renames = 0;
        Backup::restore(ProgramFolder(scratch.path()), zip, restoreMoment, [&](const QString &from, const QString &to) {
            ++renames;
            return Backup::renameEntry(from, to);
        });
        // One row ending before each rename, and a last one ending after the final rename.
        for (int k = 1; k <= renames; ++k)
            QTest::addRow("ended before rename %d of %d", k, renames) << k << false;
        QTest::addRow("ended after the last rename") << renames << true;
    }
    void crashDuringTheSwap_leavesTheDataAsItWasAfterTheNextStart()
    {
        QFETCH(int, rename);
        QFETCH(bool, afterIt);
        // An exit code the restore never returns, so it proves the child ended where the hook
        // chose.
        constexpr int crashed = 42;
        Backup::create(ProgramFolder(m_folder), m_zip);
        writeFile(m_folder + "/2025.sca", randomBytes(4 * 1448, 9));
        QVERIFY(QFile::remove(m_folder + "/Costi_Cane_1.pro"));
        writeFile(m_folder + "/2026.sca", randomBytes(1448, 10));
        const Snapshot before = snapshot(m_folder);
        // Runs the restore in a child process and returns its exit code.
        const int code = inChild([&] {
            int renames = 0;
            Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment, [&](const QString &from, const QString &to) {
                // _exit ends the process at once, without destructors or cleanup, as a crash does:
                // here before rename number rename.
                if (++renames == rename && !afterIt)
                    ::_exit(crashed);
                const bool renamed = Backup::renameEntry(from, to);
                // For the after-it row, the rename happens first and the process then ends.
                if (renames == rename)
                    ::_exit(crashed);
                return renamed;
            });
            return 0;
        });
        // The child ended at the chosen rename, not by finishing or failing.
        QCOMPARE(code, crashed);
        // Does what the next start does, and must bring the folder back to its state before the
        // restore.
        Backup::removeUnfinishedRestore(m_folder);
        QCOMPARE(snapshot(m_folder), before);
    }

    // A journal goes into a backup, with its record file under one hold, only
    // when it still has a change to undo: restored, the two give back the
    // archive as it was before the interrupted save.
    void journalLeftByACrash_isBackedUpAndUndoneAfterTheRestore()
    {
        // A journal holding no change to undo, which a backup must leave out.
        writeFile(m_folder + "/.Proprietari.pro.journal", "torn");
        const QByteArray earlier = interruptSaveOfTheSecondCard();
        QVERIFY(!earlier.isEmpty());
        // Only the journal with a change to undo counts as data.
        QVERIFY(Backup::dataEntries(m_folder).contains(".Anagrafica_Cani.pro.journal"));
        QVERIFY(!Backup::dataEntries(m_folder).contains(".Proprietari.pro.journal"));
        // 14: the 13 data files plus the dog archive's journal.
        QCOMPARE(Backup::create(ProgramFolder(m_folder), m_zip).files, 14);

        const QString empty = m_work.filePath("vuota");
        QDir(empty).removeRecursively();
        QDir().mkpath(empty);
        Backup::restore(ProgramFolder(empty), m_zip, restoreMoment);
        // The journal that held nothing is not restored.
        QVERIFY(!QFileInfo::exists(empty + "/.Proprietari.pro.journal"));
        RecordFile archive;
        // Opening the restored archive undoes the interrupted change through its restored journal.
        archive.openOrCreate(empty + "/Anagrafica_Cani.pro", 10857);
        archive.closeFile();
        QCOMPARE(readAll(empty + "/Anagrafica_Cani.pro"), earlier);
        // The journal is removed once its change has been undone.
        QVERIFY(!QFileInfo::exists(empty + "/.Anagrafica_Cani.pro.journal"));
    }

    // Moved aside with the data, a change a crash interrupted would never be
    // undone: the restore is refused, naming the file, until a start of the
    // program has undone it.
    void changeLeftByACrash_refusesTheRestoreUntilTheNextStart()
    {
        Backup::create(ProgramFolder(m_folder), m_zip);
        // The folder is left mid-save after the backup, so the restore meets a pending change.
        const QByteArray earlier = interruptSaveOfTheSecondCard();
        const Snapshot before = snapshot(m_folder);
        try {
            Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment);
            QFAIL("the restore went through");
        } catch (const Backup::Error &error) {
            // The refusal names the archive and asks for a restart, which undoes the change before
            // a restore is tried again.
            QCOMPARE(error.message(),
                QString::fromUtf8("Attenzione: il file Anagrafica_Cani.pro è rimasto a metà di un salvataggio "
                                  "interrotto (il programma si è chiuso o è mancata la corrente) e va prima riportato "
                                  "com'era. Chiudere il programma, riavviarlo e ripetere il ripristino.\n\r\n\r"
                                  "Nessun dato è stato modificato."));
        }
        QCOMPARE(snapshot(m_folder), before);

        // Puts the earlier bytes back from the journal, as a start of the program does.
        recoverInterruptedChanges(m_folder);
        QCOMPARE(readAll(m_folder + "/Anagrafica_Cani.pro"), earlier);
        const Backup::Restored restored = Backup::restore(ProgramFolder(m_folder), m_zip, restoreMoment);
        // With the change undone, the restore moves the archive aside as it was before the
        // interrupted save.
        QCOMPARE(readAll(restored.asideFolder + "/Anagrafica_Cani.pro"), earlier);
    }
};

QTEST_GUILESS_MAIN(tst_Backup)
#include "tst_backup.moc"
