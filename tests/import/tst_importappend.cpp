/*
 * Tests how ImportAppend picks which planned cards go into an archive, how it appends them to the
 * record file, and the text of the summary report. Each append test writes a small dog archive as
 * raw record bytes and builds an ImportPlan over a sheet. Some tests also mark duplicates through
 * ArchiveKeys. Each then calls choose and append and compares the file's bytes afterwards. The
 * failure cases use a RecordFile that cuts one write short or fails one flush, or a tiny mounted
 * disk; each must end in a RecordFileError, with the archive byte for byte as before and no other
 * file beside it.
 */
#include "import/ImportAppend.h"
#include "storage/DogRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include "SmallDisk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A record file on a disk that fails the records' write number failingWrite
// (counted from 1) after letting half of it through, or the flush.
class FailingRecordFile : public RecordFile
{
public:
    // Counted from 1 among writes to files other than the journal. 0 never matches, because the
    // counter is incremented before the comparison, so with 0 no write fails.
    int failingWrite = 0;
    // When set, the first sync of a file other than the journal fails. The flag is then cleared,
    // so later syncs go through.
    bool failingFlush = false;

protected:
    qint64 writeAt(QFile &file, qint64 offset, const char *data, qint64 size) override
    {
        // Journal writes are neither counted nor failed, so only the archive's own writes are hit.
        // For example, failingWrite 3 lets writes 1 and 2 through whole.
        if (file.fileName().endsWith(".journal"_L1) || ++m_writes != failingWrite)
            return RecordFile::writeAt(file, offset, data, size);
        // Half the bytes really land in the file before the short count is returned, so the
        // archive is left holding partial data.
        RecordFile::writeAt(file, offset, data, size / 2);
        return size / 2;
    }
    bool syncData(QFile &file) override
    {
        // std::exchange clears the flag and the comma operator then yields false, so exactly one
        // flush fails.
        if (failingFlush && !file.fileName().endsWith(".journal"_L1))
            return std::exchange(failingFlush, false), false;
        return RecordFile::syncData(file);
    }

private:
    // Never reset, so once past failingWrite the count cannot match again, and an instance fails
    // one write at most.
    int m_writes = 0;
};

const ImportArchive &dogs()
{
    return ImportFields::archive(ImportKind::Dogs);
}

// Gives an empty array when the file cannot be opened, so a missing file never equals a non-empty
// expectation.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestImportAppend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void chosenCards_areAppendedAfterTheArchive();
    void duplicates_goInOnlyWhenChosen();
    void failureHalfWay_leavesTheArchiveAsItWas_data();
    void failureHalfWay_leavesTheArchiveAsItWas();
    void fullDisk_leavesTheArchiveAsItWas();
    void report_tellsWhatWasImportedAndSkipped();

private:
    // One sheet named Cani with a header row and five dog rows. Rex's date 31/02/2020 makes his
    // row faulty.
    SpreadsheetContent m_sheet;
    // Sheet columns to dog fields, as proposed from the header row.
    QList<int> m_mapping;
    // Raw bytes of the existing archive: a card for Pippo followed by one for Argo, so the
    // duplicate is not the first record.
    QByteArray m_archive;
};

void TestImportAppend::init()
{
    m_sheet = { { u"Cani"_s },
        { { u"Nome"_s, u"Microchip"_s, u"Data di nascita"_s }, { u"Fido"_s, u"111"_s },
            { u"Rex"_s, u"222"_s, u"31/02/2020"_s }, { u"Argo"_s, u"333"_s }, { u"Bobi"_s, u"444"_s },
            { u"Lilli"_s, u"555"_s } } };
    m_mapping = ImportFields::propose(dogs(), m_sheet.rows.first());
    // The archive already holds Argo with his microchip.
    Record argo(DogRecord::layout());
    argo.setValue(DogRecord::Nome, u"ARGO"_s);
    argo.setValue(DogRecord::Microchip, u"333"_s);
    Record other(DogRecord::layout());
    other.setValue(DogRecord::Nome, u"Pippo"_s);
    m_archive = other.bytes() + argo.bytes();
}

void TestImportAppend::chosenCards_areAppendedAfterTheArchive()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(DogRecord::fileName);
    QFile archive(path);
    // The archive is written directly as bytes, not through RecordFile, so the test controls every
    // byte it compares later.
    QVERIFY(archive.open(QIODevice::WriteOnly) && archive.write(m_archive) == m_archive.size());
    archive.close();

    ImportPlan plan(dogs(), m_sheet, m_mapping);
    ArchiveKeys keys(dogs());
    keys.readArchive(path);
    // Argo's row matches the archive's ARGO card on name and microchip, even though the letter
    // case differs.
    plan.findDuplicates(keys);
    ImportSummary summary;
    // false leaves duplicates out. Fido, Bobi and Lilli are chosen; Rex is faulty and Argo is a
    // duplicate.
    const QList<int> cards = ImportAppend::choose(plan, false, summary);
    RecordFile file;
    ImportAppend::append(file, path, plan, cards);

    // The old bytes must stay unchanged, followed by the new cards in sheet order, each holding
    // only a name and a microchip.
    QByteArray expected = m_archive;
    Record card(DogRecord::layout());
    for (const auto &[name, chip] : { std::pair(u"Fido"_s, u"111"_s), { u"Bobi"_s, u"444"_s }, { u"Lilli"_s, u"555"_s } }) {
        card = Record(DogRecord::layout());
        card.setValue(DogRecord::Nome, name);
        card.setValue(DogRecord::Microchip, chip);
        expected += card.bytes();
    }
    QCOMPARE(readAll(path), expected);
    QCOMPARE(summary.imported, 3);
    QCOMPARE(summary.skipped.size(), 2);
    // Skipped rows are numbered from 1 with the header as row 1, so Rex is row 3 and Argo is row
    // 4.
    QCOMPARE(summary.skipped[0].row, 3);
    QCOMPARE(summary.skipped[1].row, 4);
    // QDir::Hidden also lists hidden files, so a journal left behind would show up here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { DogRecord::fileName });
}

void TestImportAppend::duplicates_goInOnlyWhenChosen()
{
    ImportPlan plan(dogs(), m_sheet, m_mapping);
    ArchiveKeys keys(dogs());
    Record argo(DogRecord::layout());
    argo.setValue(DogRecord::Nome, u"argo"_s);
    argo.setValue(DogRecord::Microchip, u"333"_s);
    keys.addOrFind(argo);
    plan.findDuplicates(keys);
    ImportSummary without;
    ImportSummary with;
    // choose returns card indices: 0 Fido, 1 Rex, 2 Argo, 3 Bobi, 4 Lilli. Argo (2) joins only
    // when true is passed; faulty Rex (1) never joins.
    QCOMPARE(ImportAppend::choose(plan, false, without), (QList<int> { 0, 3, 4 }));
    QCOMPARE(ImportAppend::choose(plan, true, with), (QList<int> { 0, 2, 3, 4 }));
    QCOMPARE(with.skipped.size(), 1); // the row in fault stays out all the same
}

void TestImportAppend::failureHalfWay_leavesTheArchiveAsItWas_data()
{
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<bool>("failingFlush");
    // The cards go in blocks of about a megabyte, 96 dog cards each.
    QTest::newRow("the first block's write") << 1 << false;
    // 254 cards in blocks of 96 make three writes of 96, 96 and 62 cards, so write 3 is the last
    // block.
    QTest::newRow("the third block's write, two already in") << 3 << false;
    // failingWrite 0 lets every write through, which leaves only the flush to fail.
    QTest::newRow("the flush after every card") << 0 << true;
}

void TestImportAppend::failureHalfWay_leavesTheArchiveAsItWas()
{
    QFETCH(int, failingWrite);
    QFETCH(bool, failingFlush);
    QTemporaryDir folder;
    const QString path = folder.filePath(DogRecord::fileName);
    QFile archive(path);
    QVERIFY(archive.open(QIODevice::WriteOnly) && archive.write(m_archive) == m_archive.size());
    archive.close();

    SpreadsheetContent many = m_sheet;
    for (int n = 0; n < 250; ++n)
        many.rows.append({ u"Cane %1"_s.arg(n), QString::number(1000 + n) });
    ImportPlan plan(dogs(), many, m_mapping);
    ImportSummary summary;
    // true takes every row that is not faulty. findDuplicates is not called here, so Argo is
    // chosen as well: four rows plus 250 make 254.
    const QList<int> cards = ImportAppend::choose(plan, true, summary);
    QCOMPARE(cards.size(), 254);
    FailingRecordFile file;
    file.failingWrite = failingWrite;
    file.failingFlush = failingFlush;
    // append must throw. closeFile then releases the file before its bytes are read back.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, ImportAppend::append(file, path, plan, cards));
    file.closeFile();
    QCOMPARE(readAll(path), m_archive);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { DogRecord::fileName });
}

void TestImportAppend::fullDisk_leavesTheArchiveAsItWas()
{
    // Room for the journal and a few cards, not for all of them.
    SmallDisk disk(256 * 1024);
    // Without root the disk cannot be mounted, so the test is skipped rather than failed.
    if (!disk.isMounted())
        QSKIP("mounting a small disk needs root");
    const QString path = disk.filePath(DogRecord::fileName);
    QFile archive(path);
    QVERIFY(archive.open(QIODevice::WriteOnly) && archive.write(m_archive) == m_archive.size());
    archive.close();
    SpreadsheetContent many = m_sheet;
    for (int n = 0; n < 40; ++n)
        many.rows.append({ u"Cane %1"_s.arg(n), QString::number(1000 + n) });
    ImportPlan plan(dogs(), many, m_mapping);
    ImportSummary summary;
    // Four sheet rows plus 40 make 44 cards.
    const QList<int> cards = ImportAppend::choose(plan, true, summary);
    RecordFile file;
    QVERIFY_THROWS_EXCEPTION(RecordFileError, ImportAppend::append(file, path, plan, cards));
    file.closeFile();
    QCOMPARE(readAll(path), m_archive);
    QCOMPARE(disk.entries(), QStringList { DogRecord::fileName });
}

void TestImportAppend::report_tellsWhatWasImportedAndSkipped()
{
    ImportSummary summary;
    summary.imported = 12;
    summary.skipped = { { 3, u"\u00ABNome\u00BB: troppo lungo."_s }, { 9, u"gi\u00E0 presente."_s } };
    // The report names the file without its folder, writes the date as dd/mm/yyyy and ends lines
    // with CR LF. It then lists each skipped row as "Riga N" followed by its message.
    QCOMPARE(summary.report(ImportKind::Owners, u"/home/a/clienti.xlsx"_s, QDate(2026, 3, 4)),
        u"Importazione di proprietari dal file \"clienti.xlsx\", 04/03/2026\r\n\r\n"
        "Schede importate: 12\r\nRighe saltate: 2\r\n\r\n"
        "Riga 3: \u00ABNome\u00BB: troppo lungo.\r\nRiga 9: gi\u00E0 presente.\r\n"_s);
}

QTEST_GUILESS_MAIN(TestImportAppend)
#include "tst_importappend.moc"
