// 100,000 dogs of a breeder's spreadsheet, as CSV and as .xlsx, read,
// mapped, checked row by row, looked up among the archive's cards and
// appended in one session, set against what the disk costs anyway in the
// same iteration: a raw read of the spreadsheet plus a synced write of as
// many records.

#include "RawReadYardstick.h"
#include "SampleArchives.h"
#include "WorkbookFiles.h"
#include "import/ImportAppend.h"
#include "import/SpreadsheetReader.h"
#include "storage/DogRecord.h"
#include "storage/RecordFile.h"
#include "storage/WholeFile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int rows = 100'000;

// The column titles, in the order row() fills its cells; they are the first row of both sheets,
// and importRows proposes the field mapping from that row.
const QStringList header { QStringLiteral("Nome"), QStringLiteral("Sesso"), QStringLiteral("Razza"),
    QStringLiteral("Colore mantello"), QStringLiteral("Microchip"), QStringLiteral("Data di nascita"),
    QStringLiteral("Padre"), QStringLiteral("Madre"), QStringLiteral("Proprietario"), QStringLiteral("Codice fiscale"),
    QStringLiteral("Note") };

// Row i of the sheet: names and microchips of their own, a few breeds and
// coats, a valid tax code, dates over twenty years.
QStringList row(int i)
{
    static const QString breeds[] = { QStringLiteral("Bracco italiano"), QStringLiteral("Spinone italiano"),
        QStringLiteral("Lagotto romagnolo"), QStringLiteral("Segugio italiano") };
    static const QString coats[] = { QStringLiteral("Bianco arancio"), QStringLiteral("Roano marrone"),
        QStringLiteral("Bianco") };
    // Eleven cells in header order. The sex alternates (odd i is M), breeds cycle every four rows
    // and coats every three, and microchips differ by i. The birth date wraps every 7300 days: i =
    // 7301 gives 02/01/2005.
    return { QStringLiteral("Cane %1 della Valle Verde").arg(i), i % 2 ? QStringLiteral("M") : QStringLiteral("F"),
        breeds[i % 4], coats[i % 3], QString::number(380260000000000LL + i),
        QDate(2005, 1, 1).addDays(i % 7300).toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("Brando %1").arg(i % 97),
        QStringLiteral("Luna %1").arg(i % 89), QStringLiteral("Allevamento %1").arg(i % 500),
        QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("Socievole con le persone e con gli altri cani.") };
}

QString csvFile()
{
    const QString path = SampleArchives::folder().filePath(QStringLiteral("cani.csv"));
    // A file already in the sample folder is reused as it stands, so the sheet is built only on
    // the first run.
    if (QFile::exists(path))
        return path;
    // Cells are joined with semicolons and rows end in CRLF.
    QByteArray bytes = header.join(u';').toUtf8() + "\r\n";
    for (int i = 0; i < rows; ++i)
        bytes += row(i).join(u';').toUtf8() + "\r\n";
    if (writeWholeFile(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// As a spreadsheet program saves it: every row and cell with its reference,
// texts among the shared strings, the microchip a number, the date a number
// in the short date's style.
QString xlsxFile()
{
    const QString path = SampleArchives::folder().filePath(QStringLiteral("cani.xlsx"));
    if (QFile::exists(path))
        return path;
    // Maps each text to its index among the shared strings, so a repeated text such as a breed is
    // stored once.
    QHash<QString, int> strings;
    QByteArray shared;
    const auto sharedIndex = [&](const QString &text) {
        const auto found = strings.constFind(text);
        if (found != strings.cend())
            return *found;
        shared += "<si><t>" + text.toHtmlEscaped().toUtf8() + "</t></si>";
        // Since C++17 the right side of an assignment is evaluated first, so the size is read
        // before the insertion: texts are numbered from 0 in order of first appearance.
        return strings[text] = int(strings.size());
    };
    QByteArray sheet;
    int rowNumber = 0;
    const auto addRow = [&](const QStringList &cells, bool typed) {
        // Row numbers start at 1, the header row.
        const QByteArray number = QByteArray::number(++rowNumber);
        sheet += "<row r=\"" + number + "\">";
        for (int column = 0; column < cells.size(); ++column) {
            // The reference is one letter plus the row number, which covers the eleven columns A
            // to K.
            sheet += "<c r=\"" + QByteArray(1, char('A' + column)) + number + '"';
            // Column 4, the microchip, is written as a bare number. Column 5, the date, is written
            // as days since 30/12/1899 with style 1: 01/01/2005 becomes 38353. Every other cell is
            // a shared-string index.
            if (typed && column == 4)
                sheet += "><v>" + cells[column].toLatin1() + "</v></c>";
            else if (typed && column == 5)
                sheet += " s=\"1\"><v>"
                    + QByteArray::number(QDate(1899, 12, 30).daysTo(QDate::fromString(cells[column], QStringLiteral("dd/MM/yyyy"))))
                    + "</v></c>";
            else
                sheet += " t=\"s\"><v>" + QByteArray::number(sharedIndex(cells[column])) + "</v></c>";
        }
        sheet += "</row>";
    };
    // The header is untyped, so its titles in columns 4 and 5 are shared strings like the rest.
    addRow(header, false);
    for (int i = 0; i < rows; ++i)
        addRow(row(i), true);
    if (writeWholeFile(path, WorkbookFiles::xlsx({ { QStringLiteral("Cani"), sheet } }, shared, { 0, 14 })))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A missing file is not an error; a file that exists but cannot be removed stops the run.
void removeFile(const QString &path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        qFatal("cannot remove %s", qPrintable(path));
}

// What the disk costs anyway: the records' bytes written in blocks of a
// megabyte and flushed to the disk.
void syncedWrite(const QString &path, const QByteArray &block, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot write %s", qPrintable(path));
    // The last block is cut to what remains: 2.5 MiB in 1 MiB blocks is written as 1, 1 and 0.5
    // MiB.
    for (qint64 done = 0; done < bytes; done += block.size()) {
        const qint64 size = std::min<qint64>(block.size(), bytes - done);
        if (file.write(block.constData(), size) != size)
            qFatal("cannot write %s", qPrintable(path));
    }
    // The data is flushed to the disk inside the timed span, as the import's append must reach it
    // too.
    if (::fdatasync(file.handle()) != 0)
        qFatal("cannot flush %s", qPrintable(path));
}

void importRows(benchmark::State &state, const QString &spreadsheet)
{
    using namespace RawReadYardstick;
    const ImportArchive &dogs = ImportFields::archive(ImportKind::Dogs);
    const QString archive = SampleArchives::folder().filePath(DogRecord::fileName);
    const QString yardstickFile = SampleArchives::folder().filePath(QStringLiteral("misura.pro"));
    // Whole records are concatenated until the block reaches a mebibyte, so the block may run
    // slightly past it.
    QByteArray block;
    while (block.size() < (1 << 20))
        block += SampleArchives::halfFull(DogRecord::layout()).bytes();
    // As many bytes as the import appends when every row becomes a card.
    const qint64 recordBytes = qint64(rows) * DogRecord::recordSize;

    double yardstickTotal = 0;
    double workTotal = 0;
    double yardstickCpu = 0;
    double workCpu = 0;
    qsizetype imported = 0;
    for (auto _ : state) {
        // The archive is emptied before each iteration. No row then finds a duplicate, and every
        // iteration appends all 100,000 rows.
        removeFile(archive);
        removeFile(yardstickFile);
        const double cpuStart = cpuSeconds();
        const auto start = Clock::now();
        rawRead(spreadsheet);
        syncedWrite(yardstickFile, block, recordBytes);
        const auto yardstickDone = Clock::now();
        const double cpuYardstickDone = cpuSeconds();
        // Each writes into a file system without the other's gigabyte.
        removeFile(yardstickFile);
        // The clock starts after the removal, so deleting the yardstick file counts toward neither
        // side.
        const auto workStart = Clock::now();
        const double cpuWorkStart = cpuSeconds();

        // The timed work runs in order: the sheet is read, the columns are mapped from its first
        // row, the archive's keys are loaded, and duplicates are found. Only then are cards chosen
        // and appended.
        const SpreadsheetContent content = SpreadsheetReader::readFile(spreadsheet);
        ImportPlan plan(dogs, content, ImportFields::propose(dogs, content.rows.value(0)));
        ArchiveKeys keys(dogs);
        keys.readArchive(archive);
        plan.findDuplicates(keys);
        ImportSummary summary;
        const QList<int> cards = ImportAppend::choose(plan, false, summary);
        RecordFile file;
        ImportAppend::append(file, archive, plan, cards);
        imported = cards.size();

        const auto workDone = Clock::now();
        workCpu += cpuSeconds() - cpuWorkStart;
        yardstickCpu += cpuYardstickDone - cpuStart;
        yardstickTotal += seconds(yardstickDone - start);
        workTotal += seconds(workDone - workStart);
        state.SetIterationTime(seconds(workDone - workStart));
    }
    // Only the last iteration's count is checked. A shortfall means rows were dropped, and the
    // ratio would then be meaningless.
    if (imported != rows)
        qFatal("imported %lld of %d rows", qint64(imported), rows);
    state.counters["raw_ms"] = 1000.0 * yardstickTotal / double(state.iterations());
    state.counters["ratio_to_raw"] = workTotal / yardstickTotal;
    state.counters["cpu_ratio_to_raw"] = workCpu / yardstickCpu;
    state.counters["max_rss_MiB"] = maxResidentMiB();
    removeFile(archive);
    removeFile(yardstickFile);
}

void importCsv(benchmark::State &state)
{
    importRows(state, csvFile());
}

void importXlsx(benchmark::State &state)
{
    importRows(state, xlsxFile());
}

} // namespace

// The iteration count is fixed at three, since each iteration reads a 100,000-row sheet and makes
// two synced writes of 100,000 records.
BENCHMARK(importCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(importXlsx)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
