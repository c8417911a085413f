/*
 * Searches an archive one record after another. Criteria and FieldHolds encode the typed text into
 * the archive's code page once, then test each record's stored bytes without decoding them.
 * collectLines runs a predicate over every record of an open file and appends each accepted line
 * with its 1-based position. loadRecordsAt and loadRecordsAlike work the other way, reading
 * records back at listed positions.
 */
#include "search/ArchiveSearch.h"

#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ShortText.h"
#include "storage/Windows1252.h"

#include <algorithm>
#include <array>

namespace ArchiveSearch {

Criteria::Criteria(const QList<Criterion> &typed)
{
    // Blank criteria are dropped here, so filled() counts only the others. A text that cannot be
    // encoded is kept with no bytes, which makes matches false for every record.
    for (const Criterion &criterion : typed)
        if (!trimmedText(criterion.typed).isEmpty())
            m_filled.append({ criterion.field, Windows1252::encodeExactly(smallLettersAtoZ(criterion.typed)) });
}

bool Criteria::matches(RecordView record) const
{
    // A field is at most 255 bytes: its letters A to Z are put in small
    // letters here, without a text of its own.
    std::array<char, 255> folded;
    for (const Filled &criterion : m_filled) {
        if (!criterion.stored)
            return false;
        const QByteArrayView stored = record.storedBytes(criterion.field);
        Q_ASSERT(size_t(stored.size()) <= folded.size());
        // Only the letters A to Z are lowered, as smallLettersAtoZ did to the criterion, e.g. a
        // stored "ROSSI" becomes "rossi" and contains "oss".
        std::transform(stored.begin(), stored.end(), folded.begin(),
            [](char byte) { return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte; });
        if (!QByteArrayView(folded.data(), stored.size()).contains(*criterion.stored))
            return false;
    }
    return true;
}

FieldHolds::FieldHolds(int field, QStringView text)
    : m_field(field)
    , m_stored(Windows1252::encodeExactly(text))
{
}

bool FieldHolds::operator()(RecordView record) const
{
    // The whole stored field must equal the encoded text, so a field holding more than "Sì" does
    // not match, and a text that cannot be encoded matches nothing.
    return m_stored && record.storedBytes(m_field) == *m_stored;
}

void collectLines(RecordFile &file, const RecordLayout &layout,
    const std::function<bool(RecordView)> &accepted, const ResultLines::LineFormat &format,
    ResultLines::Listing &listing)
{
    // Reading starts from the first record, whatever position the file was left at.
    file.seekRecord(0);
    while (!file.atEnd()) {
        // The position is taken before the read moves the index on, so the record at index 0 is
        // listed as position 1.
        const qint64 position = file.currentIndex() + 1;
        const RecordView record(layout, file.readNextInPlace());
        if (accepted(record))
            listing.append(format, record, position);
    }
}

int loadRecordsAt(RecordFile &file, const RecordLayout &layout, const QList<qint64> &positions,
                  const std::function<void(const Record &, qint64 position)> &load)
{
    // One Record is reused for every read, so load() must copy whatever it keeps beyond the call.
    Record record(layout);
    int loaded = 0;
    for (const qint64 position : positions) {
        // Positions outside 1 to recordCount are skipped and not counted, so the result can be
        // less than positions.size().
        if (position < 1 || position > file.recordCount())
            continue;
        file.seekRecord(position - 1);
        file.readNext(record);
        load(record, position);
        ++loaded;
    }
    return loaded;
}

void loadRecordsAlike(const QString &path, const RecordLayout &layout, const ResultLines::Listing &listing,
    qsizetype row, const std::function<void(const Record &, qint64 position)> &load)
{
    RecordFile file;
    file.openOrCreate(path, layout.recordSize());
    loadRecordsAt(file, layout, listing.positionsAlike(row), load);
    file.closeFile();
}

} // namespace ArchiveSearch
