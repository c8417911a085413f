#pragma once

// Workbooks written by hand, as a spreadsheet program would save them, for
// the import's tests and benchmark: the parts of an .xlsx or .ods zipped
// with libarchive. Each builder takes the XML of the sheets' rows, so that a
// test writes exactly the cells it means (shared or inline strings, styles,
// repeated rows). Header-only; link PkgConfig::LIBARCHIVE.

#include <QByteArray>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <utility>

namespace WorkbookFiles {

using Parts = QList<std::pair<QString, QByteArray>>;

/// The parts zipped and deflated, in order, into one container.
inline QByteArray zip(const Parts &parts)
{
    // Deflate never grows data by more than a few bytes a block.
    qsizetype room = 64 * 1024;
    for (const auto &part : parts)
        room += part.second.size() + part.first.size() * 2 + 1024;
    QByteArray bytes(room, '\0');
    size_t used = 0;
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_memory(a, bytes.data(), size_t(bytes.size()), &used);
    for (const auto &[name, data] : parts) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.toUtf8().constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, data.size());
        archive_write_header(a, entry);
        archive_write_data(a, data.constData(), size_t(data.size()));
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
    bytes.resize(qsizetype(used));
    return bytes;
}

struct XlsxSheet
{
    QString name;
    QByteArray sheetData; // the "row" elements
};

/// A worksheet part around the "row" elements of its sheetData.
inline QByteArray sheetPart(const QByteArray &sheetData)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        + sheetData + "</sheetData></worksheet>";
}

/// An .xlsx workbook. cellFormats lists the number format of each cell style
/// (a cell's "s"); customFormats the "numFmt" elements; sharedStrings the
/// "si" elements.
inline QByteArray xlsx(const QList<XlsxSheet> &sheets, const QByteArray &sharedStrings = {},
    const QList<int> &cellFormats = { 0 }, const QByteArray &customFormats = {}, bool epoch1904 = false)
{
    QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
                          "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    workbook += epoch1904 ? "<workbookPr date1904=\"1\"/>" : "<workbookPr/>";
    workbook += "<sheets>";
    QByteArray relations = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    Parts parts;
    for (int i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        workbook += "<sheet name=\"" + sheets[i].name.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        relations += "<Relationship Id=\"rId" + n
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
              "Target=\"worksheets/sheet"
            + n + ".xml\"/>";
        parts.append({ QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), sheetPart(sheets[i].sheetData) });
    }
    workbook += "</sheets></workbook>";
    relations += "</Relationships>";
    QByteArray styles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet "
                        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!customFormats.isEmpty())
        styles += "<numFmts>" + customFormats + "</numFmts>";
    styles += "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs>";
    for (const int format : cellFormats)
        styles += "<xf numFmtId=\"" + QByteArray::number(format) + "\" applyNumberFormat=\"1\"/>";
    styles += "</cellXfs></styleSheet>";
    parts.prepend({ QStringLiteral("xl/_rels/workbook.xml.rels"), relations });
    parts.prepend({ QStringLiteral("xl/workbook.xml"), workbook });
    parts.prepend({ QStringLiteral("[Content_Types].xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>" });
    parts.append({ QStringLiteral("xl/styles.xml"), styles });
    if (!sharedStrings.isEmpty())
        parts.append({ QStringLiteral("xl/sharedStrings.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
            "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                + sharedStrings + "</sst>" });
    return zip(parts);
}

/// An .ods document whose sheets are name and the "table:table-row"
/// elements of each.
inline QByteArray ods(const QList<std::pair<QString, QByteArray>> &sheets)
{
    QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                         "office:version=\"1.3\"><office:body><office:spreadsheet>";
    for (const auto &[name, rows] : sheets)
        content += "<table:table table:name=\"" + name.toUtf8() + "\"><table:table-column/>" + rows
            + "</table:table>";
    content += "</office:spreadsheet></office:body></office:document-content>";
    return zip({ { QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet" },
        { QStringLiteral("content.xml"), content } });
}

} // namespace WorkbookFiles
