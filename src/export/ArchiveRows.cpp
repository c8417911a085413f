#include "export/ArchiveRows.h"

#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/Windows1252.h"

#include <QMutexLocker>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// A block of a whole archive's rows: its records lie one after the other,
// read at once.
constexpr int blockBytes = 1 << 20;
// A block of a list's rows, whose records lie anywhere in the file, each one
// read on its own: about what a window shows at once.
constexpr int placedBlockRows = 64;

// The cells of an archive's export: each a field trimmed, or two joined.
ArchiveRows::RecordCells cellsOf(const SpreadsheetExports::ArchiveExport &archive)
{
    return [&archive](const RecordView &record, QByteArray &bytes, std::vector<quint32> &ends) {
        for (const SpreadsheetExports::CellSource &source : archive.cells) {
            const QByteArrayView field = record.storedBytes(source.field);
            bytes += field;
            if (source.joinedField >= 0) {
                // Two trimmed fields joined by one blank, trimmed as a whole.
                const QByteArrayView second = record.storedBytes(source.joinedField);
                if (!field.isEmpty() && !second.isEmpty())
                    bytes += ' ';
                bytes += second;
            }
            ends.push_back(quint32(bytes.size()));
        }
    };
}

} // namespace

ArchiveRows::ArchiveRows(QString path, const SpreadsheetExports::ArchiveExport &archive)
    : ArchiveRows({ std::move(path) }, archive.layout, int(archive.cells.size()), cellsOf(archive), {},
        ExportRows(int(archive.cells.size())))
{
    try {
        RecordFile file;
        file.openOrCreate(m_paths.first(), m_layout.recordSize());
        m_rowCount = int(std::min<qint64>(file.recordCount(), std::numeric_limits<int>::max()));
        file.closeFile();
    } catch (const RecordFileError &) {
        // No rows; the export window says nothing.
    }
}

ArchiveRows::ArchiveRows(QStringList paths, const RecordLayout &layout, int columns, RecordCells cells,
    std::vector<Place> places, ExportRows given)
    : m_paths(std::move(paths))
    , m_layout(layout)
    , m_columns(columns)
    , m_cells(std::move(cells))
    , m_places(std::move(places))
    , m_given(std::move(given))
    , m_rowCount(int(m_places.size()))
    , m_blockRows(m_places.empty() ? std::max(16, blockBytes / layout.recordSize()) : placedBlockRows)
{
}

void ArchiveRows::readRow(int row, const CellUse &use) const
{
    const Place place = placeOf(row);
    if (place.file == Place::givenRow) {
        m_given.readRow(int(place.index), use);
        return;
    }
    const QMutexLocker locker(&m_blockLock);
    const quint32 *ends = cellEnds(row);
    // The row's cells lie one after the other: they are decoded at once.
    const quint32 rowBegin = cellBegin(row, ends, 0);
    m_decoded.resize(0);
    Windows1252::appendDecoded(
        m_decoded, QByteArrayView(m_bytes).sliced(rowBegin, ends[columnCount() - 1] - rowBegin));
    for (int column = 0; column < columnCount(); ++column) {
        const quint32 begin = cellBegin(row, ends, column);
        use(column, QStringView(m_decoded).sliced(begin - rowBegin, ends[column] - begin));
    }
}

bool ArchiveRows::readStoredRow(int row, const StoredCellUse &use) const
{
    if (placeOf(row).file == Place::givenRow)
        return false;
    const QMutexLocker locker(&m_blockLock);
    const quint32 *ends = cellEnds(row);
    for (int column = 0; column < columnCount(); ++column)
        use(column, storedCell(row, ends, column));
    return true;
}

QString ArchiveRows::cellText(int row, int column) const
{
    const Place place = placeOf(row);
    if (place.file == Place::givenRow)
        return m_given.cellText(int(place.index), column);
    const QMutexLocker locker(&m_blockLock);
    return Windows1252::decode(storedCell(row, cellEnds(row), column));
}

const quint32 *ArchiveRows::cellEnds(int row) const
{
    if (m_blockFirst < 0 || row < m_blockFirst || row >= m_blockFirst + m_blockRows)
        readBlock(row - row % m_blockRows);
    if (row - m_blockFirst >= m_blockRead)
        throw RecordFileError("record not read: " + m_paths.join(u' ').toStdString());
    return m_ends.data() + size_t(row - m_blockFirst) * size_t(columnCount());
}

quint32 ArchiveRows::cellBegin(int row, const quint32 *ends, int column) const
{
    // A cell begins where the one before ends, the row's first where the
    // row before in the block ends.
    return column > 0 ? ends[column - 1] : row == m_blockFirst ? 0 : ends[-1];
}

int ArchiveRows::followingRecords(int row, int last) const
{
    const Place place = placeOf(row);
    if (m_places.empty())
        return last - row;
    int run = 1;
    while (row + run < last && m_places[size_t(row + run)].file == place.file
        && m_places[size_t(row + run)].index == place.index + quint32(run))
        ++run;
    return run;
}

void ArchiveRows::readBlock(int first) const
{
    m_blockFirst = first;
    m_blockRead = 0;
    m_bytes.resize(0);
    m_ends.clear();
    // Room for the most the rows can hold (a cell is no longer than its
    // fields and their length bytes), made at once: growing a block as it
    // fills copies it again and again.
    const int last = std::min(first + m_blockRows, m_rowCount);
    const int rows = std::max(0, last - first);
    m_bytes.reserve(qsizetype(rows) * m_layout.recordSize());
    m_ends.reserve(size_t(rows) * size_t(columnCount()));
    try {
        // Each file is opened when the block first needs it, and held until
        // the block is read.
        std::vector<std::optional<RecordFile>> files(size_t(m_paths.size()));
        for (int row = first; row < last;) {
            const Place place = placeOf(row);
            if (place.file == Place::givenRow) {
                m_ends.insert(m_ends.end(), size_t(columnCount()), quint32(m_bytes.size()));
                ++m_blockRead;
                ++row;
                continue;
            }
            std::optional<RecordFile> &file = files[size_t(place.file)];
            if (!file) {
                file.emplace();
                file->openOrCreate(m_paths[place.file], m_layout.recordSize());
            }
            const int run = followingRecords(row, last);
            file->seekRecord(place.index);
            for (int left = run; left > 0;) {
                const QByteArrayView records = file->readManyInPlace(left);
                for (qsizetype at = 0; at < records.size(); at += m_layout.recordSize()) {
                    m_cells(RecordView(m_layout, records.data() + at), m_bytes, m_ends);
                    ++m_blockRead;
                }
                left -= int(records.size() / m_layout.recordSize());
            }
            row += run;
        }
        for (std::optional<RecordFile> &file : files) {
            if (file)
                file->closeFile();
        }
    } catch (const RecordFileError &) {
        // The rows read before the failure stay; the others are not there.
    }
}
