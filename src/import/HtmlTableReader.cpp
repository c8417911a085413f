/*
 * Turns an HTML table, such as an exported ".xls" sheet, into SpreadsheetContent in one forward
 * scan of the decoded document. Tags are read only for their name: "tr" opens a row, "td" or "th"
 * opens a cell in it, the closing tags end the cell, and "br" adds a line break. Text and
 * character references go only into the open cell, so anything outside a cell is dropped. The row
 * and cell pointers are the scan's state; at the end every cell is trimmed and trailing empty
 * cells and rows are dropped.
 */
#include "import/HtmlTableReader.h"

#include "import/CellText.h"
#include "import/ImportError.h"
#include "import/TextBytes.h"
#include "storage/Windows1252.h"

using namespace Qt::Literals::StringLiterals;

namespace HtmlTableReader {

namespace {

    QString decodeDocument(QByteArrayView bytes)
    {
        // Only the first 2048 bytes are searched, lowercased. Any other declared charset, or none,
        // is left to TextBytes to work out from the bytes.
        const QByteArray head = bytes.first(std::min<qsizetype>(bytes.size(), 2048)).toByteArray().toLower();
        if (head.contains("charset=windows-1252"))
            return Windows1252::decode(bytes);
        return TextBytes::decode(bytes);
    }

    // "&amp;", "&#233;", "&#xE9;" and the few names a table of text uses.
    void appendReference(QString &text, QStringView reference)
    {
        static const std::pair<QLatin1StringView, char16_t> named[] = { { "amp"_L1, u'&' }, { "lt"_L1, u'<' },
            { "gt"_L1, u'>' }, { "quot"_L1, u'"' }, { "apos"_L1, u'\'' }, { "nbsp"_L1, u'\u00A0' } };
        if (reference.startsWith(u'#')) {
            bool ok = false;
            const bool hex = reference.size() > 1 && (reference[1] == u'x' || reference[1] == u'X');
            const uint code = reference.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // Zero, values beyond U+10FFFF and surrogates are not characters, so such a reference
            // falls through and is kept as written.
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t character = code;
                // fromUcs4 makes the surrogate pair a code point above U+FFFF needs.
                text += QStringView(QString::fromUcs4(&character, 1));
                return;
            }
        } else {
            for (const auto &[name, character] : named) {
                if (reference == name) {
                    text += QChar(character);
                    return;
                }
            }
        }
        // An unknown name or an unreadable number stays as it was written: "&copy;" stays
        // "&copy;".
        text += u'&' + reference.toString() + u';';
    }

    QString tagName(QStringView tag)
    {
        qsizetype end = 0;
        // The name runs over letters, digits, '/' and ':', so "/td" keeps its slash and "td
        // class=x" gives "td".
        while (end < tag.size() && (tag[end].isLetterOrNumber() || tag[end] == u'/' || tag[end] == u':'))
            ++end;
        return tag.first(end).toString().toLower();
    }

} // namespace

bool looksLikeHtml(QByteArrayView bytes)
{
    const QByteArray head = bytes.first(std::min<qsizetype>(bytes.size(), 512)).toByteArray().trimmed().toLower();
    // The UTF-8 byte order mark is skipped, together with any blanks after it.
    const QByteArray start = head.startsWith("\xEF\xBB\xBF") ? head.sliced(3).trimmed() : head;
    return start.startsWith("<html") || start.startsWith("<!doctype html") || start.startsWith("<table");
}

SpreadsheetContent read(QByteArrayView bytes)
{
    if (bytes.size() > SpreadsheetLimits::fileBytes)
        throw ImportError::tooLarge();
    const QString document = decodeDocument(bytes);
    SpreadsheetContent content;
    // Only the first <x:Name> and the first </x:Name> are looked at; 8 is the length of
    // "<x:Name>". Without both, in that order, the one sheet has no name.
    const qsizetype nameStart = document.indexOf("<x:Name>"_L1, 0, Qt::CaseInsensitive);
    const qsizetype nameEnd = document.indexOf("</x:Name>"_L1, 0, Qt::CaseInsensitive);
    content.sheetNames = { nameStart >= 0 && nameEnd > nameStart ? document.sliced(nameStart + 8, nameEnd - nameStart - 8)
                                                                 : QString() };
    QStringList *row = nullptr;
    QString *cell = nullptr;
    const qsizetype size = document.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = document[i];
        if (c == u'<') {
            // A '<' with no '>' anywhere after it means the markup stops short.
            qsizetype end = document.indexOf(u'>', i);
            if (end < 0)
                throw ImportError::damaged();
            // A comment is skipped up to its "-->", even when it holds '>' or tags.
            if (QStringView(document).sliced(i).startsWith("<!--"_L1)) {
                end = document.indexOf("-->"_L1, i);
                if (end < 0)
                    throw ImportError::damaged();
                i = end + 3;
                continue;
            }
            const QString name = tagName(QStringView(document).sliced(i + 1, end - i - 1));
            if (name == "tr"_L1) {
                // The limit is checked before the row is added, as for cells below.
                if (content.rows.size() >= SpreadsheetLimits::rows)
                    throw ImportError::tooLarge();
                // A new row also closes any open cell, so text up to its first cell is dropped.
                row = &content.rows.emplace_back();
                cell = nullptr;
            } else if ((name == "td"_L1 || name == "th"_L1) && row) {
                if (row->size() >= SpreadsheetLimits::columns)
                    throw ImportError::tooLarge();
                cell = &row->emplace_back();
            } else if (name == "/td"_L1 || name == "/th"_L1 || name == "/tr"_L1) {
                // After a closing tag, text up to the next cell is dropped.
                cell = nullptr;
            } else if (name == "br"_L1 && cell) {
                *cell += u'\n';
            }
            i = end + 1;
        } else if (c == u'&' && cell) {
            const qsizetype end = document.indexOf(u';', i);
            // The ';' must come within 12 characters of the '&', or the '&' is kept as a plain
            // character, as in "A & B".
            if (end < 0 || end - i > 12) {
                *cell += c;
                ++i;
                continue;
            }
            appendReference(*cell, QStringView(document).sliced(i + 1, end - i - 1));
            i = end + 1;
        } else {
            if (cell)
                *cell += c;
            ++i;
        }
    }
    for (QStringList &each : content.rows) {
        for (QString &text : each)
            text = text.trimmed();
        CellText::trimRow(each);
    }
    CellText::trimRows(content.rows);
    return content;
}

} // namespace HtmlTableReader
