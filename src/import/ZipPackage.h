#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>

// The parts of a zip container (an .xlsx or .ods workbook) held in memory:
// only the parts named by wanted are unpacked. What they unpack to is
// counted as it comes, not taken from the headers, and refused beyond
// SpreadsheetLimits::unpackedBytes, so that a small file made to unpack into
// gigabytes stops early. Throws ImportError for a damaged container.
class ZipPackage
{
public:
    /// Reads every part whose name wanted(name) accepts.
    template<typename Wanted> ZipPackage(QByteArrayView bytes, Wanted &&wanted)
    {
        unpack(bytes, [&](const QString &name) { return bool(wanted(name)); });
    }

    bool contains(const QString &name) const { return m_parts.contains(name); }
    /// The part's bytes; empty when it is missing.
    QByteArray part(const QString &name) const { return m_parts.value(name); }
    /// Whether bytes begin as a zip container does.
    static bool looksLikeZip(QByteArrayView bytes);

private:
    void unpack(QByteArrayView bytes, const std::function<bool(const QString &)> &wanted);

    QHash<QString, QByteArray> m_parts;
};
