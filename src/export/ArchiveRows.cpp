#include "export/ArchiveRows.h"

#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/Windows1252.h"

#include <QMutexLocker>

#include <algorithm>
#include <limits>

namespace {

constexpr int blockBytes = 1 << 20;

} // namespace

ArchiveRows::ArchiveRows(QString path, const SpreadsheetExports::ArchiveExport &archive)
    : m_path(std::move(path))
    , m_archive(archive)
    , m_blockRows(std::max(16, blockBytes / archive.layout.recordSize()))
{
    try {
        RecordFile file;
        file.openOrCreate(m_path, archive.layout.recordSize());
        m_rowCount = int(std::min<qint64>(file.recordCount(), std::numeric_limits<int>::max()));
        file.closeFile();
    } catch (const RecordFileError &) {
        // No rows; the export window says nothing.
    }
}

void ArchiveRows::readRow(int row, const CellUse &use) const
{
    const QMutexLocker locker(&m_blockLock);
    const quint32 *ends = cellEnds(row);
    for (int column = 0; column < columnCount(); ++column) {
        const quint32 begin = cellBegin(row, ends, column);
        use(column, QStringView(m_text).sliced(begin, ends[column] - begin));
    }
}

QString ArchiveRows::cellText(int row, int column) const
{
    const QMutexLocker locker(&m_blockLock);
    const quint32 *ends = cellEnds(row);
    const quint32 begin = cellBegin(row, ends, column);
    return QStringView(m_text).sliced(begin, ends[column] - begin).toString();
}

const quint32 *ArchiveRows::cellEnds(int row) const
{
    if (m_blockFirst < 0 || row < m_blockFirst || row >= m_blockFirst + m_blockRows)
        readBlock(row - row % m_blockRows);
    if (row - m_blockFirst >= m_blockRead)
        throw RecordFileError("record not read: " + m_path.toStdString());
    return m_ends.data() + size_t(row - m_blockFirst) * size_t(columnCount());
}

quint32 ArchiveRows::cellBegin(int row, const quint32 *ends, int column) const
{
    // A cell begins where the one before ends, the row's first where the
    // row before in the block ends.
    return column > 0 ? ends[column - 1] : row == m_blockFirst ? 0 : ends[-1];
}

void ArchiveRows::readBlock(int first) const
{
    m_blockFirst = first;
    m_blockRead = 0;
    m_text.resize(0);
    m_ends.clear();
    try {
        RecordFile file;
        file.openOrCreate(m_path, m_archive.layout.recordSize());
        const int last = int(std::min<qint64>({ first + m_blockRows, m_rowCount, file.recordCount() }));
        if (first < last)
            file.seekRecord(first);
        for (int row = first; row < last; ++row) {
            const RecordView record(m_archive.layout, file.readNextInPlace());
            for (const SpreadsheetExports::CellSource &source : m_archive.cells) {
                const QByteArrayView field = record.storedBytes(source.field);
                Windows1252::appendDecoded(m_text, field);
                if (source.joinedField >= 0) {
                    // Two trimmed fields joined by one blank, trimmed as a whole.
                    const QByteArrayView second = record.storedBytes(source.joinedField);
                    if (!field.isEmpty() && !second.isEmpty())
                        m_text += u' ';
                    Windows1252::appendDecoded(m_text, second);
                }
                m_ends.push_back(quint32(m_text.size()));
            }
            ++m_blockRead;
        }
        file.closeFile();
    } catch (const RecordFileError &) {
        // The rows read before the failure stay; the others are not there.
    }
}
