#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include "import/ImportError.h"

// What the workbook readers share about their XML parts.
namespace XmlParts {

/// A part the workbook cannot do without, missing or empty: damage.
inline void require(const QByteArray &part)
{
    if (part.isEmpty())
        throw ImportError::damaged();
}

/// Throws ImportError when the XML of a part was not well formed.
inline void finish(const QXmlStreamReader &xml)
{
    if (xml.hasError())
        throw ImportError::damaged();
}

/// The value of the attribute of that local name, whatever prefix names its
/// namespace ("office:value" and "value" alike); empty when absent.
inline QStringView attribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    for (const QXmlStreamAttribute &each : attributes) {
        if (each.name() == name)
            return each.value();
    }
    return {};
}

/// A whole number written in the XML (QStringView or QByteArrayView), within
/// [0, limit]; fallback when the text is null. Anything else is damage.
template<typename Text> qint64 boundedNumber(Text text, qint64 fallback, qint64 limit)
{
    if (text.isNull())
        return fallback;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < 0)
        throw ImportError::damaged();
    return std::min(value, limit);
}

/// The attribute's value as a whole number within [0, limit]; fallback when absent.
inline qint64 boundedNumber(const QXmlStreamAttributes &attributes, QLatin1StringView name, qint64 fallback, qint64 limit)
{
    return boundedNumber(attribute(attributes, name), fallback, limit);
}

} // namespace XmlParts
