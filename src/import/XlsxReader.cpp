/*
 * Reads one sheet of an .xlsx package into rows of cell text. read first resolves the workbook:
 * relationship ids from the rels part map to package paths, and each sheet element of the workbook
 * part takes its name and path through them, along with the 1904 date flag. It then loads the
 * shared strings and, from the styles part, a per-style list of which cell styles show dates;
 * SheetReader uses both to turn each cell into text. A sheet of splitBytes or more is cut into two
 * standalone documents, parsed on two threads and merged by row number.
 */
#include "import/XlsxReader.h"

#include "import/CellText.h"
#include "import/ImportError.h"
#include "import/XmlParts.h"
#include "import/XmlScanner.h"
#include "import/ZipPackage.h"

#include <QHash>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace XlsxReader {

namespace {

    const QString workbookPart = u"xl/workbook.xml"_s;
    const QString relationsPart = u"xl/_rels/workbook.xml.rels"_s;

    // A sheet as the workbook lists it: its shown name and the package path of its XML, empty when
    // its relationship id has no target.
    struct Sheet
    {
        QString name;
        QString part;
    };

    struct Workbook
    {
        QList<Sheet> sheets;
        bool epoch1904 = false;
    };

    // Example: the target "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", while
    // "/xl/worksheets/sheet1.xml" only loses its leading slash.
    QString partOf(QStringView target)
    {
        // Targets are relative to xl/, or absolute within the package.
        return target.startsWith(u'/') ? target.sliced(1).toString() : u"xl/"_s + target.toString();
    }

    Workbook readWorkbook(const ZipPackage &package)
    {
        // Relationship id to package path, read before the workbook part because each sheet
        // element names its part only by id.
        QHash<QString, QString> targets;
        const QByteArray relationBytes = package.part(relationsPart);
        XmlParts::require(relationBytes);
        QXmlStreamReader relations(relationBytes);
        while (!relations.atEnd()) {
            if (relations.readNext() == QXmlStreamReader::StartElement && relations.name() == "Relationship"_L1) {
                const auto attributes = relations.attributes();
                // A repeated Id replaces the earlier entry, so the last relationship with that id
                // wins.
                targets.insert(attributes.value("Id"_L1).toString(), partOf(attributes.value("Target"_L1)));
            }
        }
        XmlParts::finish(relations);

        Workbook workbook;
        const QByteArray bytes = package.part(workbookPart);
        XmlParts::require(bytes);
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto attributes = xml.attributes();
            if (xml.name() == "workbookPr"_L1) {
                const QStringView value = attributes.value("date1904"_L1);
                // Only "1" and "true" set the 1904 epoch; a missing attribute leaves it false.
                workbook.epoch1904 = value == "1"_L1 || value == "true"_L1;
            } else if (xml.name() == "sheet"_L1) {
                // The id carries a namespace prefix, so it is found by local name; an id absent
                // from targets gives an empty path.
                const QString id = XmlParts::attribute(attributes, "id"_L1).toString(); // r:id
                workbook.sheets.append({ attributes.value("name"_L1).toString(), targets.value(id) });
            }
        }
        XmlParts::finish(xml);
        // A workbook listing no sheet is treated as damaged.
        if (workbook.sheets.isEmpty())
            throw ImportError::damaged();
        return workbook;
    }

    // Whether a number format shows a date: it holds a day or a year, once
    // quoted text, bracketed colours and escaped characters are left out.
    bool isDateFormat(QStringView code)
    {
        // Example: "dd/mm/yyyy" returns true at its first d; "[Red]0.00" skips the bracketed
        // colour, whose d does not count; "0 \"days\"" skips the quoted d and returns false.
        bool quoted = false;
        int bracket = 0;
        for (qsizetype i = 0; i < code.size(); ++i) {
            const QChar c = code[i];
            // Each of backslash, _ and * is followed by one character that the ++i skips, so "\\d"
            // shows a literal d and is no day.
            if (c == u'"')
                quoted = !quoted;
            else if (quoted)
                continue;
            else if (c == u'\\' || c == u'_' || c == u'*')
                ++i;
            else if (c == u'[')
                ++bracket;
            else if (c == u']')
                bracket = std::max(0, bracket - 1);
            else if (bracket == 0 && (c == u'd' || c == u'D' || c == u'y' || c == u'Y'))
                return true;
        }
        return false;
    }

    bool isBuiltInDateFormat(int id)
    {
        // Only these built-in ids count as dates; any other id without a custom format reads as a
        // number.
        return (id >= 14 && id <= 17) || id == 22;
    }

    // For each cell style (the "s" of a cell), whether it shows a date.
    QList<bool> readDateStyles(const QByteArray &bytes)
    {
        // Indexed by position among the xf elements of cellXfs, which is what a cell's s attribute
        // counts.
        QList<bool> dateStyles;
        // An empty styles part gives an empty list, so every style index falls outside it and
        // numbers stay numbers.
        if (bytes.isEmpty())
            return dateStyles;
        QHash<int, bool> customDates;
        bool inCellStyles = false;
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            // The flag limits counting to xf elements inside cellXfs; xf elements elsewhere in the
            // part are not counted.
            if (token == QXmlStreamReader::EndElement && xml.name() == "cellXfs"_L1)
                inCellStyles = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const auto attributes = xml.attributes();
            // A numFmt must come before the xf that uses it, since each xf is looked up as it is
            // read.
            if (xml.name() == "numFmt"_L1) {
                customDates.insert(attributes.value("numFmtId"_L1).toInt(),
                    isDateFormat(attributes.value("formatCode"_L1)));
            } else if (xml.name() == "cellXfs"_L1) {
                inCellStyles = true;
            } else if (inCellStyles && xml.name() == "xf"_L1) {
                const int id = attributes.value("numFmtId"_L1).toInt();
                // A custom format declared with a built-in id overrides the built-in rule for that
                // id.
                dateStyles.append(customDates.contains(id) ? customDates.value(id) : isBuiltInDateFormat(id));
            }
        }
        XmlParts::finish(xml);
        return dateStyles;
    }

    // The text of the "t" elements inside the current element, phonetic
    // guides ("rPh") left out; the reader ends on the element's end.
    QString richText(XmlScanner &xml)
    {
        // Text from every t element outside rPh is concatenated, so a run split into formatted
        // pieces reads as one string.
        QString text;
        int depth = 1;
        // phonetic counts the open rPh elements, so a t nested in one is skipped; it drops again
        // at each rPh end.
        int phonetic = 0;
        while (depth > 0 && !xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == XmlScanner::StartElement) {
                ++depth;
                if (xml.localName() == "rPh"_L1)
                    ++phonetic;
                else if (xml.localName() == "t"_L1 && phonetic == 0) {
                    text += QString::fromUtf8(xml.readElementText());
                    // readElementText has already consumed the t element's end tag, so the depth
                    // counted for its start is taken back here.
                    --depth;
                }
            } else if (token == XmlScanner::EndElement) {
                --depth;
                if (xml.localName() == "rPh"_L1)
                    --phonetic;
            }
        }
        return text;
    }

    QStringList readSharedStrings(const QByteArray &bytes)
    {
        // Each si element becomes the string at its position, which is the index a cell of type s
        // gives.
        QStringList strings;
        if (bytes.isEmpty())
            return strings; // a workbook of numbers alone has no shared strings
        // As QXmlStreamReader read them, every prefix must be declared.
        XmlScanner xml(bytes, XmlScanner::Namespaces::Checked);
        while (!xml.atEnd()) {
            if (xml.readNext() == XmlScanner::StartElement && xml.localName() == "si"_L1)
                strings.append(richText(xml));
        }
        return strings;
    }

    // "BC12" -> 54 (0-based column); -1 when the reference holds no column.
    int columnOf(QStringView reference)
    {
        // Base 26 with A as 1: "BC" gives 2*26+3 = 55, returned as 54. The check on every letter
        // stops a long run of letters before it can overflow.
        qint64 column = 0;
        qsizetype i = 0;
        for (; i < reference.size() && reference[i].isLetter(); ++i) {
            column = column * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
            if (column > SpreadsheetLimits::columns)
                throw ImportError::tooLarge();
        }
        // A reference that starts with a digit yields -1, and the caller places the cell after the
        // row's current end.
        return i == 0 ? -1 : int(column - 1);
    }

    int columnOf(QByteArrayView reference)
    {
        // Letters beyond ASCII count as they counted when the sheet was read
        // as UTF-16.
        if (!std::all_of(reference.begin(), reference.end(), [](char c) { return uchar(c) < 0x80; }))
            return columnOf(QString::fromUtf8(reference));
        // Clearing bit 0x20 turns lowercase ASCII letters into capitals; digits land outside A to
        // Z and end the letters.
        const auto capital = [](char c) { return char(c & ~0x20); };
        qint64 column = 0;
        qsizetype i = 0;
        for (; i < reference.size() && capital(reference[i]) >= 'A' && capital(reference[i]) <= 'Z'; ++i) {
            column = column * 26 + (capital(reference[i]) - 'A' + 1);
            if (column > SpreadsheetLimits::columns)
                throw ImportError::tooLarge();
        }
        return i == 0 ? -1 : int(column - 1);
    }

    // What a cell's "t" says its value is.
    enum class CellType { Number, Shared, Inline, Text, Boolean, IsoDate };

    // Any value not listed, an absent t included, is a number.
    CellType cellType(QByteArrayView type)
    {
        if (type == "s")
            return CellType::Shared;
        if (type == "inlineStr")
            return CellType::Inline;
        // Formula strings and error values are both shown as their written text.
        if (type == "str" || type == "e")
            return CellType::Text;
        if (type == "b")
            return CellType::Boolean;
        if (type == "d")
            return CellType::IsoDate;
        return CellType::Number;
    }

    // Holds references to the shared strings and date styles that read keeps alive for the whole
    // call; its methods are const and change no member, so sheetRows can run rows on two threads
    // with one instance.
    struct SheetReader
    {
        const QStringList &sharedStrings;
        const QList<bool> &dateStyles;
        bool epoch1904;

        QString cellText(XmlScanner &xml) const
        {
            // The attributes go with the next element read: taken first.
            const CellType type = cellType(xml.attribute("t"_L1));
            // A missing or non-numeric s gives 0, the first cell style.
            const int style = xml.attribute("s"_L1).toInt();
            // The view readElementText returns may point into the scanner's own text buffer, which
            // a later read refills, so the v text is copied out here.
            QVarLengthArray<char, 64> value;
            QString inlineText;
            // depth starts at 1 for the c element itself. A later v replaces an earlier one. Other
            // children are skipped whole, and richText stops at the end of is, so neither changes
            // depth.
            int depth = 1;
            while (depth > 0 && !xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == XmlScanner::EndElement) {
                    --depth;
                } else if (token == XmlScanner::StartElement) {
                    if (xml.localName() == "v"_L1) {
                        const QByteArrayView text = xml.readElementText();
                        value.clear();
                        value.append(text.data(), text.size());
                    } else if (xml.localName() == "is"_L1) {
                        inlineText = richText(xml);
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            }
            const QByteArrayView bytes(value.data(), value.size());
            switch (type) {
            case CellType::Shared: {
                bool ok = false;
                const int index = bytes.toInt(&ok);
                // An index that is not a number, or lies outside the shared strings, is damage
                // rather than an empty cell; so is any s cell when the shared strings part was
                // empty.
                if (!ok || index < 0 || index >= sharedStrings.size())
                    throw ImportError::damaged();
                return sharedStrings[index];
            }
            case CellType::Inline:
                return inlineText;
            case CellType::Text:
                return QString::fromUtf8(bytes);
            case CellType::Boolean:
                // Only "1" is true; any other value, an empty one included, shows as FALSO.
                return bytes == "1" ? u"VERO"_s : u"FALSO"_s;
            case CellType::IsoDate:
                return CellText::dateFromIso(QString::fromUtf8(bytes));
            case CellType::Number:
                break;
            }
            const QString number = QString::fromUtf8(bytes);
            // A cell with no v, such as a styled empty cell, stays empty and takes no place in its
            // row.
            if (number.isEmpty())
                return number;
            // A negative style, or one beyond the styles list, is a plain number; a serial that
            // CellText cannot turn into a date is shown as a number.
            if (style >= 0 && style < dateStyles.size() && dateStyles[style]) {
                const QString date = CellText::dateFromSerial(number, epoch1904);
                return date.isEmpty() ? CellText::number(number) : date;
            }
            return CellText::number(number);
        }

        // The rows of a sheet's XML, and whether every row says its number.
        struct Rows
        {
            QList<QStringList> rows;
            bool numbered = true;
        };

        Rows rows(const QByteArray &bytes) const
        {
            Rows read;
            QList<QStringList> &rows = read.rows;
            XmlScanner xml(bytes);
            QStringList *row = nullptr;
            while (!xml.atEnd()) {
                if (xml.readNext() != XmlScanner::StartElement)
                    continue;
                if (xml.localName() == "row"_L1) {
                    const QByteArrayView given = xml.attribute("r"_L1);
                    // Once any row lacks r, numbered stays false for the rest of the sheet.
                    read.numbered = read.numbered && !given.isNull();
                    // A row without r takes the number one past the rows so far, and a given
                    // number is capped at one past the limit so the check below catches it.
                    // Example: after 3 rows, a row without r becomes row 4, while r="3" throws,
                    // since each number must exceed the last.
                    const qint64 number = XmlParts::boundedNumber(given, rows.size() + 1, SpreadsheetLimits::rows + 1);
                    if (number > SpreadsheetLimits::rows)
                        throw ImportError::tooLarge();
                    if (number < rows.size() + 1)
                        throw ImportError::damaged(); // rows come in order
                    // A row is most often as wide as the one before it.
                    const qsizetype width = row ? row->size() : 0;
                    // resize pads skipped numbers with empty rows, so rows[i] is row i+1: a first
                    // row with r="5" leaves four empty rows before it. row is taken after the
                    // resize because resizing can move the list's elements.
                    rows.resize(number);
                    row = &rows.last();
                    row->reserve(width);
                } else if (xml.localName() == "c"_L1 && row) {
                    const int given = columnOf(xml.attribute("r"_L1));
                    // A cell without a usable reference goes right after the row's current last
                    // stored cell.
                    const int column = given >= 0 ? given : int(row->size());
                    if (column >= SpreadsheetLimits::columns)
                        throw ImportError::tooLarge();
                    const QString text = cellText(xml);
                    // Empty cells are not stored, so a row grows only as far as its last non-empty
                    // cell; a later cell in the same column overwrites an earlier one.
                    if (text.isEmpty())
                        continue;
                    if (row->size() <= column)
                        row->resize(column + 1);
                    (*row)[column] = text;
                }
            }
            for (QStringList &each : rows)
                CellText::trimRow(each);
            return read;
        }

        // A large sheet is read in two halves at once, one on a thread of its
        // own: reading the XML is most of an import's work. The halves are
        // whole documents, each with the sheet's head and tail around half of
        // its rows; rows that do not say their number are read in one piece.
        QList<QStringList> sheetRows(const QByteArray &bytes) const
        {
            // A sheet under splitBytes, or one where halves finds no place to cut, is read in a
            // single pass.
            std::optional<std::pair<QByteArray, QByteArray>> parts;
            if (bytes.size() >= splitBytes)
                parts = halves(bytes);
            if (!parts) {
                QList<QStringList> all = rows(bytes).rows;
                CellText::trimRows(all);
                return all;
            }
            Rows second;
            std::exception_ptr secondFailure;
            // The worker catches its own exception, since one leaving a std::thread would end the
            // program; the failure is rethrown here after the join.
            std::thread worker([&] {
                try {
                    second = rows(parts->second);
                } catch (...) {
                    secondFailure = std::current_exception();
                }
            });
            Rows first;
            try {
                first = rows(parts->first);
            } catch (...) {
                // The worker is joined before rethrowing, because destroying a joinable
                // std::thread ends the program and the worker still refers to locals of this
                // frame.
                worker.join();
                throw;
            }
            worker.join();
            if (secondFailure)
                std::rethrow_exception(secondFailure);
            // A second half with a row lacking r numbered that row from its own start, not the
            // sheet's, so the whole sheet is read again in one pass. The first half starts where
            // the sheet does, so its numbering matches a single pass.
            if (!second.numbered) {
                QList<QStringList> all = rows(bytes).rows;
                CellText::trimRows(all);
                return all;
            }
            // The second half's rows stand at their numbers; the first half's
            // come before them.
            QList<QStringList> all = std::move(second.rows);
            // The second half, parsed with its real row numbers, already holds empty rows for
            // every place of the first half. Example: rows 1-500 in the first half and 501-1000 in
            // the second give a list of 1000 whose first 500 are filled in below.
            if (all.size() < first.rows.size())
                all.resize(first.rows.size());
            // Empty rows of the first half are skipped, so they never overwrite rows that the
            // second half put at the same index.
            for (qsizetype i = 0; i < first.rows.size(); ++i) {
                if (first.rows[i].isEmpty())
                    continue;
                if (!all[i].isEmpty())
                    throw ImportError::damaged(); // a row number twice
                all[i] = std::move(first.rows[i]);
            }
            CellText::trimRows(all);
            return all;
        }

        // 8 MiB: a sheet smaller than this is read in one pass.
        static constexpr qsizetype splitBytes = 8 << 20;

        // The sheet as two documents, split between two rows near the middle;
        // nothing when its rows cannot be found.
        static std::optional<std::pair<QByteArray, QByteArray>> halves(const QByteArray &bytes)
        {
            // Found by plain byte search, not by parsing: contentStart is just past the '>' of the
            // first sheetData tag, contentEnd at the '<' of the last closing one, "</sheetData>"
            // or a prefixed form.
            const qsizetype open = bytes.indexOf("sheetData");
            const qsizetype contentStart = open < 0 ? -1 : bytes.indexOf('>', open) + 1;
            const qsizetype closing = bytes.lastIndexOf("sheetData>");
            const qsizetype contentEnd = closing < 0 ? -1 : bytes.lastIndexOf('<', closing);
            // No sheetData, a self-closed one (the byte before its '>' is '/'), or nothing between
            // the tags gives no split.
            if (contentStart <= 0 || bytes[contentStart - 2] == '/' || contentEnd <= contentStart)
                return std::nullopt;
            // The rows' tag as the sheet writes it: "row", or with a prefix.
            const qsizetype firstRow = bytes.indexOf('<', contentStart);
            // nameEnd walks to the end of the first tag's name. The name must be row or end in
            // ":row": "<x:row" is accepted, "<arrow" is not, since its fourth byte from the end is
            // no colon.
            qsizetype nameEnd = firstRow + 1;
            while (nameEnd < contentEnd && bytes[nameEnd] != ' ' && bytes[nameEnd] != '>' && bytes[nameEnd] != '/')
                ++nameEnd;
            const QByteArray rowTag = bytes.sliced(firstRow, nameEnd - firstRow);
            if (!rowTag.endsWith("row") || (rowTag.size() > 4 && rowTag[rowTag.size() - 4] != ':'))
                return std::nullopt;
            // The search starts at the middle of the content and moves to the next row tag
            // followed by a space or '>'. Names such as "<rows" are passed over, and the '<' in
            // rowTag keeps end tags from matching.
            qsizetype split = contentStart + (contentEnd - contentStart) / 2;
            for (;;) {
                split = bytes.indexOf(rowTag, split);
                if (split < 0 || split >= contentEnd)
                    return std::nullopt;
                const char after = bytes[split + rowTag.size()];
                if (after == ' ' || after == '>')
                    break;
                ++split;
            }
            // Only rows that say their number can be read apart.
            const qsizetype tagEnd = bytes.indexOf('>', split);
            // Only the row where the cut falls is checked for r here; the rest of the second half
            // is checked through numbered once parsed.
            if (tagEnd < 0 || !QByteArrayView(bytes).sliced(split, tagEnd - split).contains(" r=\""))
                return std::nullopt;
            // Both halves get everything before and after the content, so each parses as a whole
            // document with the root's namespace declarations.
            const QByteArrayView head = QByteArrayView(bytes).first(contentStart);
            const QByteArrayView tail = QByteArrayView(bytes).sliced(contentEnd);
            const auto document = [&](QByteArrayView rows) {
                QByteArray whole;
                whole.reserve(head.size() + rows.size() + tail.size());
                return whole.append(head).append(rows).append(tail);
            };
            return std::pair { document(QByteArrayView(bytes).sliced(contentStart, split - contentStart)),
                document(QByteArrayView(bytes).sliced(split, contentEnd - split)) };
        }
    };

} // namespace

// A package counts as a workbook when it holds the workbook part; the relations part is looked at
// only when read runs.
bool isWorkbook(const ZipPackage &package)
{
    return package.contains(workbookPart);
}

// Keeps every .xml and .rels part under xl/, covering the workbook, relations, sheets, shared
// strings and styles.
bool isNeededPart(const QString &name)
{
    return name.startsWith("xl/"_L1) && (name.endsWith(".xml"_L1) || name.endsWith(".rels"_L1));
}

SpreadsheetContent read(const ZipPackage &package, int sheet)
{
    const Workbook workbook = readWorkbook(package);
    SpreadsheetContent content;
    for (const Sheet &each : workbook.sheets)
        content.sheetNames.append(each.name);
    // value() gives a default Sheet for an index out of range, so this line does not fail; its
    // empty path is passed on to package.part.
    const QString part = workbook.sheets.value(sheet).part;
    const QByteArray sheetBytes = package.part(part);
    XmlParts::require(sheetBytes);
    // Shared strings and styles may be empty: that yields no strings and no date styles rather
    // than damage.
    const QStringList sharedStrings = readSharedStrings(package.part(u"xl/sharedStrings.xml"_s));
    const QList<bool> dateStyles = readDateStyles(package.part(u"xl/styles.xml"_s));
    content.rows = SheetReader { sharedStrings, dateStyles, workbook.epoch1904 }.sheetRows(sheetBytes);
    return content;
}

} // namespace XlsxReader
