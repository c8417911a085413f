/*
 * Exercises RecordFile, the store of fixed-size records, on real files: opening or creating,
 * counting whole records past a trailing fragment, reading one or many, appending, replacing,
 * cutting, undoing failed writes through the rollback journal, and locking between processes.
 * FailingRecordFile injects faults by overriding the two disk calls, writeAt and syncData, so only
 * the records' file fails unless the journal is told to. Cases needing lowered privileges, a file
 * size limit or a second program run in child processes, whose exit codes carry the outcome.
 * Before each case, init gives a fresh temporary folder open to unprivileged children.
 */
#include "storage/CostRecord.h"
#include "storage/FileLock.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/RollbackJournal.h"

#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>

namespace {

// Every size and offset below is counted in CostRecord records; for example, two records and a
// 5-byte fragment make 2 * R + 5 bytes.
constexpr int R = CostRecord::recordSize;

// Exit codes of the children.
constexpr int threwRecordFileError = 0;
// Setup failures in children return other codes (98, 2, 3), so they never compare equal to either
// outcome.
constexpr int succeeded = 1;

// Maps a RecordFileError to threwRecordFileError and a normal return to succeeded; any other
// exception is not caught here.
template<typename Action> int outcome(Action action)
{
    try {
        action();
    } catch (const RecordFileError &) {
        return threwRecordFileError;
    }
    return succeeded;
}

/// Opens the file in a child that meets permission bits; the child's outcome.
int openWithoutPrivileges(const QString &file)
{
    // The lambda's value becomes the result; 98 means privileges could not be dropped, which
    // matches no expected outcome and so fails the caller's comparison.
    return inChild([&] {
        if (!dropPrivileges())
            return 98;
        return outcome([&] {
            RecordFile recordFile;
            recordFile.openOrCreate(file, R);
        });
    });
}

// Only Causale is set; every other field keeps what Record's constructor gives it, so two calls
// with the same reason give the same bytes.
Record costRecord(const QString &reason)
{
    Record record(CostRecord::layout());
    record.setValue(CostRecord::Causale, reason);
    return record;
}

QByteArray recordBytes(const QString &reason)
{
    return costRecord(reason).bytes();
}

/// A record file on a disk that fails when told to: the next flushes, the
/// next write after letting some of its bytes through, the writes after it.
class FailingRecordFile : public RecordFile
{
public:
    // How many flushes of the records' file report failure before flushes pass again.
    int failingFlushes = 0;
    // When set, the next write to the records' file stores only this many bytes and reports that
    // short count; it clears itself on use.
    std::optional<qint64> tearNextWriteAfter;
    // Counted only once no tear is pending: each following write to the records' file returns -1
    // without writing.
    int failingWritesAfterTheTear = 0;
    // While set, every write to the journal returns -1.
    bool journalFails = false;

protected:
    // Only the records' file fails, unless the journal is told to.
    qint64 writeAt(QFile &file, qint64 offset, const char *data, qint64 size) override
    {
        // Journal writes are sorted out first, so they never use up a tear or a failing-write
        // count.
        if (!isRecords(file))
            return journalFails ? -1 : RecordFile::writeAt(file, offset, data, size);
        if (!tearNextWriteAfter) {
            if (failingWritesAfterTheTear == 0)
                return RecordFile::writeAt(file, offset, data, size);
            --failingWritesAfterTheTear;
            return -1;
        }
        // Clearing the option before writing makes the tear happen once. With tearNextWriteAfter =
        // R / 2 and failingWritesAfterTheTear = 1: the first write stores R / 2 bytes and returns
        // R / 2, the second returns -1, later ones go through.
        const qint64 through = *std::exchange(tearNextWriteAfter, std::nullopt);
        RecordFile::writeAt(file, offset, data, through);
        // The short count, not the base call's own result, is what tells RecordFile the write was
        // torn.
        return through;
    }

    bool syncData(QFile &file) override
    {
        // Journal flushes always reach the base call; only the records' file uses up
        // failingFlushes.
        if (failingFlushes == 0 || !isRecords(file))
            return RecordFile::syncData(file);
        --failingFlushes;
        return false;
    }

private:
    // Files are told apart by name alone: any name ending in ".journal" counts as the journal.
    static bool isRecords(const QFile &file) { return !file.fileName().endsWith(QLatin1String(".journal")); }
};

// TornWrite cuts a write after half a record; TornWriteNotPutBack also fails the write after the
// tear; FailedFlush fails one flush; FailedFlushAndUndo fails two, so the undo too misses the
// disk.
enum class Fault { TornWrite, TornWriteNotPutBack, FailedFlush, FailedFlushAndUndo };

} // namespace

// Needed for Fault to serve as a QTest data column.
Q_DECLARE_METATYPE(Fault)

class TestRecordFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each case and each data row, so no case sees another's files.
    void init();

    void accessMessage_isTheProgramsText();
    void missingFile_isCreatedEmpty();
    void missingFolder_fails();
    void recordCount_ignoresTrailingFragment_data();
    void recordCount_ignoresTrailingFragment();
    void scan_readsRecordsInPositionOrder();
    void readMany_givesWholeRecordsFromWhereverTheScanSeeks();
    void readPastTheEnd_fails();
    void seekPastTheEnd_fails();
    void appendOverTrailingFragment_keepsEarlierRecords();
    void appendRecords_writesAfterTheLastRecordOnly();
    void replace_leavesEveryOtherByteUnchanged();
    void cutTo_takesBackAppendedRecords_data();
    void cutTo_takesBackAppendedRecords();
    void cutTo_afterAWrite_failsAndCutsNothing();
    void readOnlyFile_failsAndIsNeverReplaced();
    void pathThatIsAFolder_fails();
    void readOnlyFolder_failsAndCreatesNothing();
    void fullDisk_appendFails_fileUnchanged_data();
    void fullDisk_appendFails_fileUnchanged();
    void failedWriteOrFlush_leavesTheFileAsItWas_data();
    void failedWriteOrFlush_leavesTheFileAsItWas();
    void failedJournalEntry_undoesTheWritesBeforeIt();
    void twoProgramsAppending_keepEveryRecord();
    void lockHeldLongerThanTheWait_secondOpenerFails();
    void lockReleasedWithinTheWait_secondOpenerGoesOn();
    void fileMovedAsideWhileWaiting_theOpenerWritesTheFileNowThere();

private:
    // The journal's path is derived from this name: a leading dot and ".journal" added, as the cut
    // case checks.
    QString path() const { return m_dir->filePath(QStringLiteral("Costi_Cane_1.pro")); }
    void writeFile(const QByteArray &bytes) const;
    QByteArray readFile() const;

    // Held by pointer so init can replace it; the replaced folder is removed with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecordFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Unprivileged children must reach the folder.
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
}

// Writes bytes straight to disk, bypassing RecordFile, to set up fragments and foreign bytes that
// RecordFile itself would not write.
void TestRecordFile::writeFile(const QByteArray &bytes) const
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray TestRecordFile::readFile() const
{
    QFile file(path());
    // A missing file reads as "<missing>", which differs from any expected content, even an empty
    // one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void TestRecordFile::accessMessage_isTheProgramsText()
{
    QCOMPARE(accessMessage(),
        QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                       "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                       "installazione del programma."));
}

void TestRecordFile::missingFile_isCreatedEmpty()
{
    RecordFile file;
    file.openOrCreate(path(), R);
    // A file just created has no records and is already at its end.
    QCOMPARE(file.recordCount(), 0);
    QVERIFY(file.atEnd());
    file.closeFile();
    QVERIFY(QFile::exists(path()));
    QCOMPARE(QFileInfo(path()).size(), 0);
}

void TestRecordFile::missingFolder_fails()
{
    // The folder "none" does not exist; openOrCreate creates no folders and throws instead.
    RecordFile file;
    QVERIFY_THROWS_EXCEPTION(
        RecordFileError, file.openOrCreate(m_dir->filePath(QStringLiteral("none/x.pro")), R));
}

void TestRecordFile::recordCount_ignoresTrailingFragment_data()
{
    // count is size divided by R, rounded down: 2 * R + 5 bytes give 2, R - 1 bytes give 0.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("fragment only") << R - 1 << 0;
    QTest::newRow("one record") << R << 1;
    QTest::newRow("two records and a fragment") << 2 * R + 5 << 2;
}

void TestRecordFile::recordCount_ignoresTrailingFragment()
{
    QFETCH(int, size);
    QFETCH(int, count);
    // Filler bytes: the count depends on the size only, never on what the bytes hold.
    writeFile(QByteArray(size, 'x'));
    RecordFile file;
    file.openOrCreate(path(), R);
    QCOMPARE(file.recordCount(), count);
}

void TestRecordFile::scan_readsRecordsInPositionOrder()
{
    writeFile(recordBytes(QStringLiteral("a")) + recordBytes(QStringLiteral("b"))
        + recordBytes(QStringLiteral("c")) + "frag");
    RecordFile file;
    file.openOrCreate(path(), R);
    Record record(CostRecord::layout());
    QStringList seen;
    // The trailing fragment is never read as a record: atEnd turns true after the third whole one.
    while (!file.atEnd()) {
        file.readNext(record);
        // After each readNext, currentIndex counts the records read so far, so it reads 1, 2, 3.
        seen << QStringLiteral("%1:%2").arg(file.currentIndex()).arg(record.value(CostRecord::Causale));
    }
    QCOMPARE(seen, QStringList({ QStringLiteral("1:a"), QStringLiteral("2:b"), QStringLiteral("3:c") }));

    // Seeking takes the 0-based index, so index 1 then a read gives the second record, b.
    file.seekRecord(1);
    file.readNext(record);
    QCOMPARE(record.value(CostRecord::Causale), QStringLiteral("b"));
}

// A scan that goes backwards a block at a time: each block's records, no
// record beyond the last whole one, and a read past the end refused.
void TestRecordFile::readMany_givesWholeRecordsFromWhereverTheScanSeeks()
{
    writeFile(recordBytes(QStringLiteral("a")) + recordBytes(QStringLiteral("b"))
        + recordBytes(QStringLiteral("c")) + "frag");
    RecordFile file;
    file.openOrCreate(path(), R);
    file.seekRecord(1);
    // Asked for 5 from index 1, only the 2 whole records left come back, and the position moves
    // past them to 3.
    QCOMPARE(file.readManyInPlace(5), recordBytes(QStringLiteral("b")) + recordBytes(QStringLiteral("c")));
    QCOMPARE(file.currentIndex(), 3);
    // At the end, even one record more is refused, not returned empty.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.readManyInPlace(1));
    file.seekRecord(0);
    QCOMPARE(file.readManyInPlace(1), recordBytes(QStringLiteral("a")));
    // Block reads go on from where the previous one stopped.
    QCOMPARE(file.readManyInPlace(2), recordBytes(QStringLiteral("b")) + recordBytes(QStringLiteral("c")));
}

void TestRecordFile::readPastTheEnd_fails()
{
    writeFile(recordBytes(QStringLiteral("a")) + "frag");
    RecordFile file;
    file.openOrCreate(path(), R);
    Record record(CostRecord::layout());
    file.readNext(record);
    // Only the fragment follows the first record, so the second read throws.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.readNext(record));
}

void TestRecordFile::seekPastTheEnd_fails()
{
    RecordFile file;
    file.openOrCreate(path(), R);
    file.seekRecord(0);
    // On an empty file the only valid position is 0, the end; 1 and -1 both throw.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.seekRecord(1));
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.seekRecord(-1));
}

void TestRecordFile::appendOverTrailingFragment_keepsEarlierRecords()
{
    const QByteArray first = recordBytes(QStringLiteral("first"));
    writeFile(first + "interrupted write");
    RecordFile file;
    file.openOrCreate(path(), R);
    // Positioning at recordCount means just after the last whole record, where the fragment
    // starts.
    file.seekRecord(file.recordCount());
    file.writeNext(costRecord(QStringLiteral("second")));
    QCOMPARE(file.currentIndex(), 2);
    file.closeFile();
    // The new record takes the fragment's place and the file ends right after it: no fragment
    // bytes remain.
    QCOMPARE(readFile(), first + recordBytes(QStringLiteral("second")));
}

void TestRecordFile::appendRecords_writesAfterTheLastRecordOnly()
{
    // Several records in one write, over a trailing fragment as writeNext
    // writes; anywhere but after the last record, or a part of one, is refused.
    const QByteArray first = recordBytes(QStringLiteral("first"));
    writeFile(first + "interrupted write");
    const QByteArray more = recordBytes(QStringLiteral("second")) + recordBytes(QStringLiteral("third"));
    RecordFile file;
    file.openOrCreate(path(), R);
    // Just after opening, the position is record 0, not the end, so the append is refused.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.appendRecords(more)); // at the first record
    file.seekRecord(file.recordCount());
    // R + 1 bytes are not a whole number of records and are refused.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.appendRecords(more.first(R + 1)));
    file.appendRecords(more);
    // The two records land at indexes 1 and 2, leaving the position at 3.
    QCOMPARE(file.currentIndex(), 3);
    QCOMPARE(file.recordCount(), 3);
    file.closeFile();
    QCOMPARE(readFile(), first + more);
}

void TestRecordFile::replace_leavesEveryOtherByteUnchanged()
{
    // Fields carrying bytes after their text, as files of other writers do.
    QByteArray before;
    // Each byte is i * 7 + 1, so neighbouring bytes differ and any shifted or touched byte shows;
    // the 7 extra bytes are a fragment.
    for (int i = 0; i < 3 * R + 7; ++i)
        before += char(i * 7 + 1);
    writeFile(before);

    RecordFile file;
    file.openOrCreate(path(), R);
    file.seekRecord(1);
    file.writeNext(costRecord(QStringLiteral("new")));
    file.closeFile();

    QByteArray expected = before;
    // Only bytes R to 2 * R - 1 may change.
    expected.replace(R, R, recordBytes(QStringLiteral("new")));
    QCOMPARE(readFile(), expected);
}

void TestRecordFile::cutTo_takesBackAppendedRecords_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("fragment");
    QTest::addColumn<int>("cutTo");
    QTest::newRow("the last two") << 4 << 0 << 2;
    QTest::newRow("all of them") << 3 << 0 << 0;
    QTest::newRow("none") << 3 << 0 << 3;
    // Cutting 3 records to 3 still drops the 5 fragment bytes.
    QTest::newRow("a fragment goes too") << 3 << 5 << 3;
}

// Taking back an append: a write after the cut starts from the shorter file,
// and closing keeps it there.
void TestRecordFile::cutTo_takesBackAppendedRecords()
{
    QFETCH(int, records);
    QFETCH(int, fragment);
    QFETCH(int, cutTo);
    QByteArray before;
    for (int i = 0; i < records; ++i)
        before += recordBytes(QString::number(i));
    writeFile(before + QByteArray(fragment, 'x'));

    RecordFile file;
    file.openOrCreate(path(), R);
    file.cutTo(cutTo);
    QCOMPARE(file.recordCount(), cutTo);
    file.seekRecord(cutTo);
    file.writeNext(costRecord(QStringLiteral("after")));
    file.closeFile();
    // For the first row: 4 records cut to 2, then a write at index 2, leave records 0 and 1
    // followed by after.
    QCOMPARE(readFile(), before.left(qsizetype(cutTo) * R) + recordBytes(QStringLiteral("after")));
    // After closing, no journal file is left beside the cut file.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral(".Costi_Cane_1.pro.journal"))));
}

// A cut is not journalled, so it may not follow a write of the same opening,
// which the journal would then restore over the cut.
void TestRecordFile::cutTo_afterAWrite_failsAndCutsNothing()
{
    const QByteArray before = recordBytes(QStringLiteral("a")) + recordBytes(QStringLiteral("b"));
    writeFile(before);
    RecordFile file;
    file.openOrCreate(path(), R);
    file.seekRecord(0);
    file.writeNext(costRecord(QStringLiteral("c")));
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.cutTo(1));
    // A cut past the end (3 of 2 records) is refused too, and the write before it stays.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.cutTo(3));
    file.closeFile();
    QCOMPARE(readFile(), recordBytes(QStringLiteral("c")) + recordBytes(QStringLiteral("b")));
}

void TestRecordFile::readOnlyFile_failsAndIsNeverReplaced()
{
    const QByteArray bytes = recordBytes(QStringLiteral("kept"));
    writeFile(bytes);
    // Only read bits; the child drops privileges so that these bits apply to it.
    QVERIFY(QFile::setPermissions(
        path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QString file = path();
    const int result = openWithoutPrivileges(file);
    QCOMPARE(result, threwRecordFileError);
    QCOMPARE(readFile(), bytes);
}

void TestRecordFile::pathThatIsAFolder_fails()
{
    RecordFile file;
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.openOrCreate(m_dir->path(), R));
}

void TestRecordFile::readOnlyFolder_failsAndCreatesNothing()
{
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0555) == 0);
    const QString file = path();
    const int result = openWithoutPrivileges(file);
    // Restored before the comparisons, since a failed QCOMPARE returns at once and would leave the
    // folder unwritable for cleanup.
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
    QCOMPARE(result, threwRecordFileError);
    QVERIFY(!QFile::exists(file));
}

void TestRecordFile::fullDisk_appendFails_fileUnchanged_data()
{
    // Bytes the size limit allows beyond the current file: none, or half a record, so a write may
    // get partly through.
    QTest::addColumn<int>("room");
    QTest::newRow("no room at all") << 0;
    QTest::newRow("room for half a record") << R / 2;
}

void TestRecordFile::fullDisk_appendFails_fileUnchanged()
{
    QFETCH(int, room);
    const QByteArray bytes = recordBytes(QStringLiteral("a")) + recordBytes(QStringLiteral("b"));
    writeFile(bytes);
    const QString file = path();
    const int result = inChild([&] {
        // A file size limit fails writes the way a full disk does; the signal
        // it would raise is ignored so that the write reports the error.
        std::signal(SIGXFSZ, SIG_IGN);
        // With two records and room R / 2, the file may reach 2 * R + R / 2 bytes, so at most half
        // of the third record can be written.
        const rlimit limit { rlim_t(bytes.size() + room), rlim_t(bytes.size() + room) };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 98;
        RecordFile recordFile;
        recordFile.openOrCreate(file, R);
        recordFile.seekRecord(recordFile.recordCount());
        return outcome([&] { recordFile.writeNext(costRecord(QStringLiteral("c"))); });
    });
    QCOMPARE(result, threwRecordFileError);
    // Any bytes the failed write did store have been taken back.
    QCOMPARE(readFile(), bytes);
}

void TestRecordFile::failedWriteOrFlush_leavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<qint64>>("indexes"); // written in order, as one opening
    QTest::addColumn<Fault>("fault");
    QByteArray three;
    for (int i = 0; i < 3 * R; ++i)
        three += char(i * 7 + 1);
    // Two whole records plus 9 bytes of the third.
    const QByteArray fragment = three.left(2 * R + 9);
    QTest::newRow("append, flush fails") << three << QList<qint64> { 3 } << Fault::FailedFlush;
    QTest::newRow("append over a fragment, flush fails")
        << fragment << QList<qint64> { 2 } << Fault::FailedFlush;
    QTest::newRow("append to an empty file, flush fails")
        << QByteArray() << QList<qint64> { 0 } << Fault::FailedFlush;
    QTest::newRow("replace, flush fails") << three << QList<qint64> { 1 } << Fault::FailedFlush;
    // Replaces, appends over the fragment, replaces record 1 again and, at 3 and 2, writes records
    // appended in the same opening; the file must still come back to its first bytes.
    QTest::newRow("replaces and appends, flush fails")
        << fragment << QList<qint64> { 1, 2, 1, 0, 3, 2 } << Fault::FailedFlush;
    QTest::newRow("replace torn half-way") << three << QList<qint64> { 1 } << Fault::TornWrite;
    QTest::newRow("last replace torn") << three << QList<qint64> { 2 } << Fault::TornWrite;
    QTest::newRow("append over a fragment torn") << fragment << QList<qint64> { 2 } << Fault::TornWrite;
    // The write to 0 goes through, the one to 1 is torn, and the write after the tear fails too,
    // so the torn record is not put back at once; closing undoes both and throws.
    QTest::newRow("replace torn, earlier bytes not put back at once")
        << three << QList<qint64> { 0, 1 } << Fault::TornWriteNotPutBack;
    QTest::newRow("replaces and appends, flush and undo fail")
        << fragment << QList<qint64> { 1, 2, 0 } << Fault::FailedFlushAndUndo;
}

// Reported as failed means not stored: the file keeps every byte it had, and
// saving again stores each record once.
void TestRecordFile::failedWriteOrFlush_leavesTheFileAsItWas()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<qint64>, indexes);
    QFETCH(Fault, fault);
    writeFile(before);
    // The same sequence serves the failing opening and the retry: record i reads "new i" and goes
    // to indexes[i].
    const auto writeAll = [&](RecordFile &file) {
        for (int i = 0; i < indexes.size(); ++i) {
            file.seekRecord(indexes[i]);
            file.writeNext(costRecord(QStringLiteral("new %1").arg(i)));
        }
    };

    FailingRecordFile failing;
    failing.openOrCreate(path(), R);
    if (fault == Fault::TornWrite || fault == Fault::TornWriteNotPutBack) {
        failing.tearNextWriteAfter = R / 2;
        failing.failingWritesAfterTheTear = fault == Fault::TornWriteNotPutBack ? 1 : 0;
        // A tear is reported by the write itself, from inside writeAll.
        QVERIFY_THROWS_EXCEPTION(RecordFileError, writeAll(failing));
        if (fault == Fault::TornWrite)
            failing.closeFile();
        else // closing undoes every write since opening, and reports it
            QVERIFY_THROWS_EXCEPTION(RecordFileError, failing.closeFile());
    } else {
        failing.failingFlushes = fault == Fault::FailedFlushAndUndo ? 2 : 1;
        // With flushes failing, the writes all return normally; the failure comes only at
        // closeFile.
        writeAll(failing);
        QVERIFY_THROWS_EXCEPTION(RecordFileError, failing.closeFile());
        // The count is back to the whole records first on disk: 2 * R + 9 bytes give 2.
        QCOMPARE(failing.recordCount(), before.size() / R);
    }
    // An undo that did not reach the disk leaves the journal to the next opening.
    QCOMPARE(QFile::exists(RollbackJournal::pathFor(path())), fault == Fault::FailedFlushAndUndo);
    QCOMPARE(readFile(), before);

    RecordFile retry;
    retry.openOrCreate(path(), R);
    // Opening removes any journal left behind, so the retry starts from the bytes on disk.
    QVERIFY(!QFile::exists(RollbackJournal::pathFor(path())));
    writeAll(retry);
    retry.closeFile();
    QByteArray expected = before;
    for (int i = 0; i < indexes.size(); ++i) {
        const qint64 at = indexes[i] * R;
        // Applies each write to the previous result; an append at index 2 of 2 * R + 9 bytes keeps
        // the first 2 * R, adds the record, and mid(3 * R) is empty, so the fragment goes.
        expected = expected.left(at) + recordBytes(QStringLiteral("new %1").arg(i)) + expected.mid(at + R);
    }
    QCOMPARE(readFile(), expected);
}

// A replace whose earlier bytes cannot go into the journal is not made, and
// the writes before it in the same opening are undone: all or none.
void TestRecordFile::failedJournalEntry_undoesTheWritesBeforeIt()
{
    const QByteArray before = recordBytes(QStringLiteral("a")) + recordBytes(QStringLiteral("b"));
    writeFile(before);
    FailingRecordFile failing;
    failing.openOrCreate(path(), R);
    // The position after opening is 0, so this replaces a and moves on to record 1.
    failing.writeNext(costRecord(QStringLiteral("new a")));
    failing.journalFails = true;
    // Replacing b needs a journal entry first; that fails, so b is never written.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, failing.writeNext(costRecord(QStringLiteral("new b"))));
    failing.journalFails = false;
    // With the journal working again, closing undoes new a as well.
    failing.closeFile();
    QCOMPARE(readFile(), before);
    QVERIFY(!QFile::exists(RollbackJournal::pathFor(path())));
}

void TestRecordFile::twoProgramsAppending_keepEveryRecord()
{
    constexpr int perProgram = 1000;
    // One record per opening, so every append takes and releases the lock.
    constexpr int perAction = 1;
    const QString file = path();
    // Each action opens, appends and closes, as the windows do, back to back.
    // The lock is not fair, so an action may give up waiting for it; like a
    // user after the access message, the program then tries again.
    const auto appendAll = [&](const QString &program) {
        // program is copied, since the returned lambda outlives appendAll's parameter.
        return [&, program] {
            // i grows only after closeFile succeeds; a failed opening retries the same values,
            // which is right only because a failed save stores nothing, as the cases above check.
            for (int i = 0; i < perProgram;) {
                try {
                    RecordFile recordFile;
                    recordFile.openOrCreate(file, R);
                    recordFile.seekRecord(recordFile.recordCount());
                    for (int k = 0; k < perAction; ++k) {
                        Record record = costRecord(program);
                        // Importo carries each program's running count, so reading back can find a
                        // record missing, doubled or out of order.
                        record.setValue(CostRecord::Importo, QString::number(i + k));
                        recordFile.writeNext(record);
                    }
                    recordFile.closeFile();
                    i += perAction;
                } catch (const RecordFileError &) {
                }
            }
            return succeeded;
        };
    };
    const pid_t first = startChild(appendAll(QStringLiteral("A")));
    const pid_t second = startChild(appendAll(QStringLiteral("B")));
    QCOMPARE(waitChild(first), succeeded);
    QCOMPARE(waitChild(second), succeeded);

    RecordFile recordFile;
    recordFile.openOrCreate(file, R);
    // Exactly 2000 records and no fragment: no append was lost, doubled or torn.
    QCOMPARE(QFileInfo(file).size(), 2 * perProgram * R);
    QHash<QString, int> next;
    Record record(CostRecord::layout());
    while (!recordFile.atEnd()) {
        recordFile.readNext(record);
        const QString program = record.value(CostRecord::Causale);
        // next starts at 0 for each program; each record's Importo must equal how many records of
        // its program came before it.
        QCOMPARE(record.value(CostRecord::Importo), QString::number(next[program]++));
    }
    QCOMPARE(next.value(QStringLiteral("A")), perProgram);
    QCOMPARE(next.value(QStringLiteral("B")), perProgram);
}

void TestRecordFile::lockHeldLongerThanTheWait_secondOpenerFails()
{
    RecordFile holder;
    // The holder keeps the file open, and so locked, for the whole of the child's attempt.
    holder.openOrCreate(path(), R);
    const QString file = path();
    QElapsedTimer waited;
    waited.start();
    const int result = inChild([&] {
        return outcome([&] {
            RecordFile second;
            second.openOrCreate(file, R);
        });
    });
    QCOMPARE(result, threwRecordFileError);
    // The refusal came only after at least 1500 ms, so the opener waited before giving up.
    QVERIFY(waited.elapsed() >= 1500);
}

void TestRecordFile::lockReleasedWithinTheWait_secondOpenerGoesOn()
{
    const QString file = path();
    const pid_t holder = startChild([&] {
        RecordFile recordFile;
        recordFile.openOrCreate(file, R);
        // The file reaching R bytes is the sign, read by the parent, that the lock is taken.
        recordFile.writeNext(costRecord(QStringLiteral("held")));
        QThread::msleep(300);
        recordFile.closeFile();
        return succeeded;
    });
    // Let the holder take the lock first.
    QTRY_VERIFY(QFileInfo(file).size() == R);

    RecordFile second;
    // This open waits until the holder closes after about 300 ms, then sees the holder's record.
    second.openOrCreate(file, R);
    QCOMPARE(second.recordCount(), 1);
    second.closeFile();
    QCOMPARE(waitChild(holder), succeeded);
}

// A restore holds the file, moves it aside and puts another in its place:
// a save that waited for the lock meanwhile must land in the file now at
// the path, not in the one moved aside.
void TestRecordFile::fileMovedAsideWhileWaiting_theOpenerWritesTheFileNowThere()
{
    const QString file = path();
    const QString aside = file + QStringLiteral(".aside");
    writeFile(recordBytes(QStringLiteral("before the restore")));
    const pid_t restore = startChild([&] {
        QFile held(file);
        // The restore takes the lock straight through lockOpenFile, outside RecordFile; codes 1, 2
        // and 3 mark which step failed.
        if (!held.open(QIODevice::ReadOnly) || lockOpenFile(held, FileLockKind::Exclusive) != 0)
            return 1;
        QThread::msleep(300);
        QFile restored(file + QStringLiteral(".new"));
        if (!restored.open(QIODevice::WriteOnly) || restored.write(recordBytes(QStringLiteral("restored"))) != R)
            return 2;
        restored.close();
        // Both renames happen while the old file is still locked, so the waiting opener gets the
        // lock only once the new file is in place.
        return QFile::rename(file, aside) && QFile::rename(restored.fileName(), file) ? succeeded : 3;
    });
    QThread::msleep(100); // the restore holds the file first

    RecordFile saving;
    // This open starts while the restore holds the lock and must end up on the file at the path
    // after the renames.
    saving.openOrCreate(file, R);
    saving.seekRecord(saving.recordCount());
    saving.writeNext(costRecord(QStringLiteral("saved while waiting")));
    saving.closeFile();
    QCOMPARE(waitChild(restore), succeeded);

    // The file now at the path holds the restored record with the save appended after it.
    QCOMPARE(readFile(), recordBytes(QStringLiteral("restored")) + recordBytes(QStringLiteral("saved while waiting")));
    QFile movedAside(aside);
    QVERIFY(movedAside.open(QIODevice::ReadOnly));
    // The file moved aside kept only its bytes from before the restore.
    QCOMPARE(movedAside.readAll(), recordBytes(QStringLiteral("before the restore")));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
