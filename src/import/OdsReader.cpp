/*
 * Reads OpenDocument spreadsheets from a zip package. isSpreadsheet checks the mimetype part and
 * isNeededPart names the two parts read. read walks content.xml, listing the name of every table
 * but reading rows only from the chosen one. readTable drives a SheetBuilder with each cell's text
 * from cellText, which takes the stored value for dates, numbers and booleans, and the shown
 * paragraphs otherwise. SheetBuilder expands repeat counts, holds back empty cells and rows until
 * something follows them, so the padding at a sheet's end is never stored, and keeps the result
 * within SpreadsheetLimits.
 */
#include "import/OdsReader.h"

#include "import/CellText.h"
#include "import/ImportError.h"
#include "import/XmlParts.h"
#include "import/ZipPackage.h"

#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace OdsReader {

namespace {

    const QString contentPart = u"content.xml"_s;
    const QString mimetypePart = u"mimetype"_s;
    constexpr auto tableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"_L1;

    // The text of a cell's paragraphs, one line each; the reader ends on the
    // cell's end. Spaces, tabs and line breaks written as elements count,
    // notes attached to the cell do not.
    QString paragraphs(QXmlStreamReader &xml)
    {
        QString text;
        int paragraphCount = 0;
        // Depth 1 is the cell itself; characters directly inside it, outside any paragraph, are
        // left out.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::Characters && depth > 1) {
                text += xml.text();
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::StartElement) {
                const QStringView name = xml.name();
                if (name == "annotation"_L1) {
                    // The skip consumes the note's end as well, so depth stays as it was.
                    xml.skipCurrentElement();
                    continue;
                }
                ++depth;
                // The second and later paragraphs start on a new line.
                if (name == "p"_L1 && paragraphCount++ > 0)
                    text += u'\n';
                else if (name == "s"_L1)
                    text += QString(int(XmlParts::boundedNumber(xml.attributes(), "c"_L1, 1, 1000)), u' ');
                else if (name == "tab"_L1)
                    text += u'\t';
                else if (name == "line-break"_L1)
                    text += u'\n';
            }
        }
        return text;
    }

    QString cellText(QXmlStreamReader &xml)
    {
        // The attributes are read before paragraphs() moves the reader past the cell.
        const auto attributes = xml.attributes();
        const QStringView type = XmlParts::attribute(attributes, "value-type"_L1);
        QString value;
        if (type == "date"_L1)
            value = CellText::dateFromIso(XmlParts::attribute(attributes, "date-value"_L1));
        else if (type == "float"_L1 || type == "percentage"_L1 || type == "currency"_L1)
            value = CellText::number(XmlParts::attribute(attributes, "value"_L1).toString());
        else if (type == "boolean"_L1)
            value = XmlParts::attribute(attributes, "boolean-value"_L1) == "true"_L1 ? u"VERO"_s : u"FALSO"_s;
        const QString text = paragraphs(xml);
        // Strings, times and untyped cells give the shown text; the types read above give their
        // value; any other type gives empty text.
        return type.isEmpty() || type == "string"_L1 || type == "time"_L1 ? text : value;
    }

    // Rows and cells declared empty wait until something follows them.
    class SheetBuilder
    {
    public:
        void beginRow() { m_row.clear(), m_emptyCells = 0; }
        void addCell(const QString &text, qint64 repeated)
        {
            // Empty cells are only counted, so trailing ones are never stored.
            if (text.isEmpty()) {
                m_emptyCells += repeated;
                return;
            }
            // A cell that would fall beyond the last column is dropped along with the empties
            // before it.
            if (m_row.size() + m_emptyCells + 1 > SpreadsheetLimits::columns)
                return; // beyond the last column the import shows
            // The empty cells held back become empty texts before this one.
            m_row.resize(m_row.size() + m_emptyCells);
            m_emptyCells = 0;
            const qint64 room = SpreadsheetLimits::columns - m_row.size();
            // Repeats are cut at the column limit.
            for (qint64 i = 0; i < std::min(repeated, room); ++i)
                m_row.append(text);
        }
        void endRow(qint64 repeated)
        {
            // A row with no text only counts, and empty rows at the end are never stored.
            if (m_row.isEmpty()) {
                m_emptyRows += repeated;
                return;
            }
            // The empty rows held back count toward the limit, as they are about to be stored.
            if (m_rows.size() + m_emptyRows + repeated > SpreadsheetLimits::rows)
                throw ImportError::tooLarge();
            m_rows.resize(m_rows.size() + m_emptyRows);
            m_emptyRows = 0;
            // A repeated row is stored once per repeat.
            for (qint64 i = 0; i < repeated; ++i)
                m_rows.append(m_row);
        }
        QList<QStringList> take() { return std::move(m_rows); }

    private:
        QList<QStringList> m_rows;
        QStringList m_row;
        qint64 m_emptyRows = 0;
        qint64 m_emptyCells = 0;
    };

    QList<QStringList> readTable(QXmlStreamReader &xml)
    {
        SheetBuilder sheet;
        int depth = 1;
        // Read at the row's start and used at its end, where endRow needs it.
        qint64 rowRepeat = 1;
        while (depth > 0 && !xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
                if (xml.name() == "table-row"_L1)
                    sheet.endRow(rowRepeat);
            } else if (token == QXmlStreamReader::StartElement) {
                const QStringView name = xml.name();
                const auto attributes = xml.attributes();
                if (name == "table-row"_L1) {
                    ++depth;
                    // The bound lies one past the limit, so a larger count still trips endRow's
                    // size check.
                    rowRepeat = XmlParts::boundedNumber(attributes, "number-rows-repeated"_L1, 1,
                        SpreadsheetLimits::rows + 1);
                    sheet.beginRow();
                } else if (name == "table-cell"_L1 || name == "covered-table-cell"_L1) {
                    const qint64 repeat = XmlParts::boundedNumber(attributes, "number-columns-repeated"_L1, 1,
                        SpreadsheetLimits::columns + 1);
                    // cellText reads the cell through its end, so depth does not grow for it.
                    sheet.addCell(cellText(xml), repeat);
                } else if (name == "table-header-rows"_L1 || name == "table-rows"_L1 || name == "table-row-group"_L1) {
                    ++depth;
                } else {
                    // Anything else, such as column declarations, is skipped whole.
                    xml.skipCurrentElement();
                }
            }
        }
        return sheet.take();
    }

} // namespace

bool isSpreadsheet(const ZipPackage &package)
{
    // The mimetype part may carry surrounding whitespace.
    return package.part(mimetypePart).trimmed() == "application/vnd.oasis.opendocument.spreadsheet";
}

bool isNeededPart(const QString &name)
{
    return name == contentPart || name == mimetypePart;
}

SpreadsheetContent read(const ZipPackage &package, int sheet)
{
    const QByteArray bytes = package.part(contentPart);
    XmlParts::require(bytes);
    SpreadsheetContent content;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        // Only table elements of the table namespace count as sheets.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != "table"_L1
            || xml.namespaceUri() != tableNamespace)
            continue;
        content.sheetNames.append(XmlParts::attribute(xml.attributes(), "name"_L1).toString());
        // sheet counts the tables from 0; an index with no table leaves rows empty but still lists
        // every name.
        if (content.sheetNames.size() - 1 == sheet)
            content.rows = readTable(xml);
        else
            xml.skipCurrentElement();
    }
    XmlParts::finish(xml);
    // A content part without any table is refused as damaged.
    if (content.sheetNames.isEmpty())
        throw ImportError::damaged();
    CellText::trimRows(content.rows);
    return content;
}

} // namespace OdsReader
