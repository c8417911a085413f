#pragma once

#include "core/DateText.h"
#include "storage/Record.h"

#include <QByteArrayView>
#include <QDate>

#include <optional>

// The few fields a scan of a whole log archive reads straight from a
// record's bytes (a dog's position, a date, a number of days), without
// decoding its texts: the start-up checks judge every record of an archive.
namespace StoredFields {

/// A whole number of up to nine digits; nothing for blank or any other text.
inline std::optional<qint64> wholeNumber(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    qint64 number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

/// The short text field at field (its length byte first) as a whole number,
/// as wholeNumber reads its stored bytes: straight from its digits when it
/// holds nothing else, as a dog's position nearly always does.
inline std::optional<qint64> wholeNumberAt(const char *field, int capacity)
{
    const int length = static_cast<unsigned char>(field[0]);
    if (length >= 1 && length <= 9 && length <= capacity) {
        qint64 number = 0;
        int at = 1;
        for (; at <= length && field[at] >= '0' && field[at] <= '9'; ++at)
            number = number * 10 + (field[at] - '0');
        if (at > length)
            return number;
    }
    return wholeNumber(shortTextBytes(field, capacity));
}

/// The field as a whole number (see wholeNumber).
inline std::optional<qint64> wholeNumber(const RecordView &record, int field)
{
    const FieldSpec &stored = record.layout().field(field);
    return wholeNumberAt(record.data() + stored.offset, stored.capacity);
}

/// The field as a date written "dd/mm/yyyy"; invalid for any other text.
inline QDate date(const RecordView &record, int field)
{
    const QByteArrayView bytes = record.storedBytes(field);
    return DateText::parse(QLatin1StringView(bytes.data(), bytes.size()));
}

} // namespace StoredFields
