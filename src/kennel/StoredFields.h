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

/// The field as a whole number (see wholeNumber).
inline std::optional<qint64> wholeNumber(const RecordView &record, int field)
{
    return wholeNumber(record.storedBytes(field));
}

/// The field as a date written "dd/mm/yyyy"; invalid for any other text.
inline QDate date(const RecordView &record, int field)
{
    const QByteArrayView bytes = record.storedBytes(field);
    return DateText::parse(QLatin1StringView(bytes.data(), bytes.size()));
}

} // namespace StoredFields
