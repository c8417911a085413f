/*
 * Pulls start and end element tokens from XML bytes without building a tree, refusing malformed
 * input through damaged, which throws ImportError. The constructor turns the document into UTF-8,
 * checks its characters and skips the prolog. readNext then walks m_at forward, keeping open
 * element names in m_open, the last tag's attribute spans in m_attributes and declared prefixes
 * with their depth in m_prefixes. Names are views into the document; decoded attribute values and
 * gathered element text live in buffers that the next tag or text read refills.
 */
#include "import/XmlScanner.h"

#include "import/ImportError.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStartByte(char c)
{
    // Bytes beyond ASCII are taken here, as parts of letters: the name is
    // judged once it is whole.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || uchar(c) >= 0x80;
}

bool isNameByte(char c)
{
    return isNameStartByte(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A name beyond ASCII, judged as QXmlStreamReader judged it: by its own
// tables of letters, for elements' names and attributes' apart. Such names
// are rare enough for a small document each.
enum class NameOf { Element, Attribute };

bool isNameBeyondAscii(QByteArrayView name, NameOf kind)
{
    // The name is wrapped in a one-element document, as an element name or as an attribute name,
    // and parsed with namespace processing off, so that only its characters are judged.
    QXmlStreamReader xml(
        kind == NameOf::Element ? "<" + name.toByteArray() + "/>" : "<a " + name.toByteArray() + "=\"\"/>");
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

bool isName(QByteArrayView name, NameOf kind)
{
    // At most one colon, neither first nor last: "a:b" passes, while ":b", "a:" and "a:b:c" fail.
    const qsizetype colon = name.indexOf(':');
    const bool qualified
        = colon < 0 || (colon > 0 && colon + 1 < name.size() && name.indexOf(':', colon + 1) < 0);
    // An element's local name starts as a name does; an attribute's may not.
    const bool localStart = colon < 0 || kind == NameOf::Attribute || isNameStartByte(name[colon + 1]);
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; });
    return qualified && localStart && (ascii || isNameBeyondAscii(name, kind));
}

// The encoding a document's declaration names, empty when it names none.
QByteArray declaredEncoding(const QByteArray &bytes)
{
    // Example: for encoding = 'ISO-8859-1' the spaces after '=' are skipped, the quote found there
    // is used as the closing one too, and ISO-8859-1 is returned.
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    // A declaration without "?>" is taken as empty, so no encoding is found in it.
    const QByteArrayView declaration = QByteArrayView(bytes).first(end < 0 ? 0 : end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    const qsizetype open = declaration.indexOf('=', at) + 1;
    qsizetype start = open;
    while (start < declaration.size() && isSpace(declaration[start]))
        ++start;
    // open is 0 when no '=' follows "encoding", since indexOf's -1 plus one is 0.
    if (open <= 0 || start >= declaration.size())
        return {};
    const qsizetype close = declaration.indexOf(declaration[start], start + 1);
    return close < 0 ? QByteArray() : declaration.sliced(start + 1, close - start - 1).toByteArray();
}

// The document in UTF-8, decoded as QXmlStreamReader would decode it when
// its bytes or its declaration say another encoding.
QByteArray utf8Document(const QByteArray &bytes)
{
    std::optional<QStringDecoder> decoder;
    // UTF-16 is recognised by its byte order mark or by '<' paired with a zero byte; otherwise a
    // declared encoding other than UTF-8 picks the decoder by name.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArrayView("<\0", 2)))
        decoder.emplace(QStringDecoder::Utf16LE);
    else if (bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0<", 2)))
        decoder.emplace(QStringDecoder::Utf16BE);
    else if (const QByteArray name = declaredEncoding(bytes);
             !name.isEmpty() && name.compare("UTF-8", Qt::CaseInsensitive) != 0)
        decoder.emplace(name.constData());
    if (!decoder)
        return bytes;
    // An encoding name Qt does not know, or bytes that are invalid in it, count as damage.
    if (!decoder->isValid())
        throw ImportError::damaged();
    const QString text = decoder->decode(bytes);
    if (decoder->hasError())
        throw ImportError::damaged();
    return text.toUtf8();
}

// XML holds no control character but tab and line breaks, and neither
// U+FFFE nor U+FFFF.
bool holdsOnlyXmlCharacters(QByteArrayView bytes)
{
    bool control = false;
    for (const char c : bytes)
        control |= uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    // In UTF-8, U+FFFE and U+FFFF are EF BF BE and EF BF BF, so each EF BF pair is checked for
    // those third bytes.
    for (qsizetype at = bytes.indexOf("\xEF\xBF"); at >= 0 && !control;
         at = bytes.indexOf("\xEF\xBF", at + 1))
        control = at + 2 < bytes.size() && (bytes[at + 2] == '\xBE' || bytes[at + 2] == '\xBF');
    return !control && bytes.isValidUtf8();
}

void appendUtf8(QByteArray &to, char32_t c)
{
    const QString text = QString::fromUcs4(&c, 1);
    to += text.toUtf8();
}

// Text with its line ends as XML reads them: CR LF and CR alone are LF.
void appendLines(QByteArray &to, QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            to += text[i];
        else if (i + 1 == text.size() || text[i + 1] != '\n')
            to += '\n';
    }
}

bool isXmlCharacter(qint64 c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

// m_at and m_end point into m_document, so they are set only once it is built; views into it live
// as long as the scanner.
XmlScanner::XmlScanner(const QByteArray &document, Namespaces namespaces)
    : m_document(utf8Document(document))
    , m_namespaces(namespaces)
{
    if (!holdsOnlyXmlCharacters(m_document))
        damaged();
    m_at = m_document.constData();
    m_end = m_at + m_document.size();
    // skipProlog leaves m_at on the '<' of the root element.
    skipProlog();
}

void XmlScanner::damaged()
{
    throw ImportError::damaged();
}

void XmlScanner::skipSpace()
{
    while (m_at < m_end && isSpace(*m_at))
        ++m_at;
}

void XmlScanner::skipProlog()
{
    if (startsWith("\xEF\xBB\xBF"))
        m_at += 3;
    // Whitespace must follow "<?xml", so "<?xml-stylesheet" is left for skipMisc as an ordinary
    // processing instruction.
    if (startsWith("<?xml") && m_end - m_at > 5 && isSpace(m_at[5])) {
        const char *end = static_cast<const char *>(memmem(m_at, size_t(m_end - m_at), "?>", 2));
        if (!end)
            damaged();
        m_at = end + 2;
    }
    skipMisc();
    // Reached when the document holds nothing but space, comments and instructions.
    if (m_at == m_end)
        damaged(); // no root element
}

void XmlScanner::skipMisc()
{
    for (;;) {
        skipSpace();
        // A document type declaration is refused, so no entity beyond the five that readReference
        // knows can be declared.
        if (startsWith("<!DOCTYPE"))
            damaged();
        if (m_at == m_end || !skipCommentOrInstruction())
            return;
    }
}

bool XmlScanner::skipCommentOrInstruction()
{
    // Returns false, with m_at untouched, when neither a comment nor an instruction starts here,
    // so callers can try other constructs.
    if (startsWith("<!--")) {
        const char *text = m_at + 4;
        const char *hyphens = static_cast<const char *>(memmem(text, size_t(m_end - text), "--", 2));
        if (!hyphens || hyphens + 2 >= m_end || hyphens[2] != '>')
            damaged(); // never closed, or "--" within
        m_at = hyphens + 3;
        return true;
    }
    if (startsWith("<?")) {
        m_at += 2;
        const QByteArrayView target = readName();
        if (target.compare("xml", Qt::CaseInsensitive) == 0)
            damaged(); // a declaration past the start
        const char *end = static_cast<const char *>(memmem(m_at, size_t(m_end - m_at), "?>", 2));
        // The target must be followed by whitespace or directly by "?>": "<?pi data?>" and
        // "<?pi?>" pass, "<?pi\"x\"?>" fails.
        if (!end || (end != m_at && !isSpace(*m_at)))
            damaged();
        m_at = end + 2;
        return true;
    }
    return false;
}

QByteArrayView XmlScanner::readName()
{
    // Takes only bytes that may belong to a name; whether the whole is a valid name is left to
    // isName.
    const char *start = m_at;
    if (m_at == m_end || !isNameStartByte(*m_at))
        damaged();
    while (m_at < m_end && isNameByte(*m_at))
        ++m_at;
    return { start, m_at - start };
}

XmlScanner::TokenType XmlScanner::readNext()
{
    // A self-closed element gives its StartElement first and, through the m_pendingEnd flag
    // readTag set, its EndElement on the next call.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        closeElement();
        m_rootClosed = m_open.isEmpty();
        return m_token = EndElement;
    }
    // After the root closes, only comments, instructions and space may remain.
    if (m_rootClosed) {
        skipMisc();
        if (m_at != m_end)
            damaged(); // anything but comments after the root
        return m_token = EndDocument;
    }
    if (m_open.isEmpty()) {
        readTag(); // the root, where the prolog ended
        return m_token;
    }
    for (;;) {
        // Text between tags is not kept here, but readText still resolves its references and
        // refuses "]]>".
        readText(nullptr);
        if (m_at == m_end)
            damaged(); // an element never closed
        if (startsWith("</")) {
            readEndTag();
            return m_token;
        }
        if (skipCommentOrInstruction())
            continue;
        if (startsWith("<![CDATA[")) {
            readCData(nullptr);
            continue;
        }
        readTag();
        return m_token;
    }
}

void XmlScanner::readTag()
{
    if (*m_at++ != '<')
        damaged();
    const QByteArrayView name = readName();
    if (!isName(name, NameOf::Element))
        damaged();
    // readAttributes stops at '>' or "/>" and leaves m_at on it.
    readAttributes();
    if (startsWith("/>")) {
        m_at += 2;
        m_pendingEnd = true;
    } else {
        ++m_at; // '>', as readAttributes found
    }
    // The name is pushed before checkPrefixes, so a prefix declared here is stored with a depth
    // that counts this element, is visible to the element's own name, and is dropped by
    // closeElement when the element closes.
    m_open.append(name);
    if (m_namespaces == Namespaces::Checked)
        checkPrefixes(name);
    // m_name points into m_document, so it stays valid while the scanner does.
    m_name = QLatin1StringView(name.data(), name.size());
    m_token = StartElement;
}

void XmlScanner::closeElement()
{
    m_open.removeLast();
    while (!m_prefixes.isEmpty() && m_prefixes.last().depth > m_open.size())
        m_prefixes.removeLast();
}

// The prefixes the element declares, then whether its name's and its
// attributes' prefixes are declared, here or around it.
void XmlScanner::checkPrefixes(QByteArrayView element)
{
    for (const Attribute &each : m_attributes) {
        if (!each.name.startsWith("xmlns:"))
            continue;
        if (each.size == 0)
            damaged(); // a prefix cannot be undeclared
        // The six bytes "xmlns:" are dropped, leaving the declared prefix.
        m_prefixes.append({ each.name.sliced(6), m_open.size() });
    }
    const auto declared = [this](QByteArrayView name) {
        const qsizetype colon = name.indexOf(':');
        if (colon < 0)
            return true;
        const QByteArrayView prefix = name.first(colon);
        // The xml and xmlns prefixes count as declared without any declaration.
        return prefix == "xml" || prefix == "xmlns"
            || std::any_of(m_prefixes.begin(), m_prefixes.end(),
                [&](const Prefix &each) { return each.name == prefix; });
    };
    if (!declared(element))
        damaged();
    for (const Attribute &each : m_attributes) {
        if (!declared(each.name))
            damaged();
    }
}

void XmlScanner::readEndTag()
{
    m_at += 2; // "</"
    const QByteArrayView name = readName();
    skipSpace();
    // The end tag must name the innermost open element exactly, prefix included.
    if (m_at == m_end || *m_at != '>' || m_open.isEmpty() || m_open.last() != name)
        damaged();
    ++m_at;
    closeElement();
    // Closing the root makes the next readNext accept only the document's end.
    m_rootClosed = m_open.isEmpty();
    m_name = QLatin1StringView(name.data(), name.size());
    m_token = EndElement;
}

void XmlScanner::readAttributes()
{
    // Rebuilt for each start tag, so attribute() answers for the last start tag read, until the
    // next one.
    m_attributes.clear();
    m_attributeText.clear();
    for (;;) {
        const char *before = m_at;
        skipSpace();
        if (m_at == m_end)
            damaged();
        if (*m_at == '>' || startsWith("/>"))
            return;
        if (m_at == before)
            damaged(); // attributes not apart
        const QByteArrayView name = readName();
        if (!isName(name, NameOf::Attribute))
            damaged();
        skipSpace();
        if (m_at == m_end || *m_at++ != '=')
            damaged();
        skipSpace();
        if (m_at == m_end || (*m_at != '"' && *m_at != '\''))
            damaged();
        const char quote = *m_at++;
        // The value runs to the next matching quote; the other quote character may appear inside
        // it.
        const char *close = static_cast<const char *>(std::memchr(m_at, quote, size_t(m_end - m_at)));
        if (!close)
            damaged();
        const QByteArrayView raw(m_at, close - m_at);
        for (const Attribute &each : m_attributes) {
            if (each.name == name)
                damaged(); // an attribute twice
        }
        if (raw.contains('<'))
            damaged();
        // A value with no '&' or whitespace is used as written, its entry an offset into
        // m_document. Others are normalised into m_attributeText, and decoded tells attribute()
        // which base to use. Offsets are kept, not pointers, since m_attributeText can reallocate
        // as later values are appended.
        const bool plain = std::none_of(raw.begin(), raw.end(), [](char c) { return c == '&' || isSpace(c); })
            || raw.isEmpty();
        if (plain) {
            m_attributes.append({ name, m_at - m_document.constData(), raw.size(), false });
            m_at = close + 1;
            continue;
        }
        // Values are normalised: references resolved, each line break or tab
        // a space (a CR LF pair one space).
        const qsizetype start = m_attributeText.size();
        while (m_at < close) {
            if (*m_at == '&') {
                readReference(m_attributeText);
                continue;
            }
            // Example: "a\r\nb" becomes "a b" and a tab becomes a space, while a character from a
            // reference is appended unchanged, so "&#10;" keeps its line break.
            if (*m_at == '\r' && m_at + 1 < close && m_at[1] == '\n')
                ++m_at;
            m_attributeText += isSpace(*m_at) ? ' ' : *m_at;
            ++m_at;
        }
        m_attributes.append({ name, start, m_attributeText.size() - start, true });
        m_at = close + 1;
    }
}

QByteArrayView XmlScanner::attribute(QLatin1StringView name) const
{
    for (const Attribute &each : m_attributes) {
        // Matched against the name as written, prefix included, so "t" does not find "x:t".
        if (each.name == QByteArrayView(name.data(), name.size())) {
            const char *base = each.decoded ? m_attributeText.constData() : m_document.constData();
            return { base + each.start, each.size };
        }
    }
    return {};
}

void XmlScanner::readReference(QByteArray &to)
{
    ++m_at; // '&'
    // Example: "&#x41;" has hex digits "41", giving code 65 and appending "A"; "&#;" leaves code
    // at -1, which isXmlCharacter refuses.
    const char *semicolon = static_cast<const char *>(std::memchr(m_at, ';', size_t(m_end - m_at)));
    if (!semicolon)
        damaged();
    const QByteArrayView body(m_at, semicolon - m_at);
    m_at = semicolon + 1;
    if (body.startsWith('#')) {
        const bool hex = body.startsWith("#x");
        const QByteArrayView digits = body.sliced(hex ? 2 : 1);
        qint64 code = digits.isEmpty() ? -1 : 0;
        for (const char c : digits) {
            const int value = c >= '0' && c <= '9'              ? c - '0'
                : hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                                : -1;
            // code is checked before each multiplication, so it stays far inside qint64 however
            // many digits follow.
            if (value < 0 || code > 0x10FFFF)
                damaged();
            code = code * (hex ? 16 : 10) + value;
        }
        if (!isXmlCharacter(code))
            damaged();
        appendUtf8(to, char32_t(code));
    } else if (body == "lt") {
        to += '<';
    } else if (body == "gt") {
        to += '>';
    } else if (body == "amp") {
        to += '&';
    } else if (body == "quot") {
        to += '"';
    } else if (body == "apos") {
        to += '\'';
    } else {
        damaged(); // no document type declares other entities
    }
}

void XmlScanner::readText(QByteArray *to)
{
    // Stops at the next '<' or the end; only '&', ']' and CR need handling, so the runs between
    // them are appended in one piece.
    const char *lt = static_cast<const char *>(std::memchr(m_at, '<', size_t(m_end - m_at)));
    const char *stop = lt ? lt : m_end;
    QByteArray discarded;
    // With no target, references and ']' go to a local buffer that is dropped, so they are still
    // checked.
    QByteArray &text = to ? *to : discarded;
    while (m_at < stop) {
        const char *special = m_at;
        while (special < stop && *special != '&' && *special != ']' && *special != '\r')
            ++special;
        if (to)
            to->append(m_at, special - m_at);
        m_at = special;
        if (m_at == stop)
            return;
        if (*m_at == '&') {
            readReference(text);
        } else if (*m_at == ']') {
            if (stop - m_at >= 3 && m_at[1] == ']' && m_at[2] == '>')
                damaged(); // the end of a CDATA section outside one
            text += *m_at++;
        } else {
            text += '\n'; // CR LF, or CR alone
            m_at += m_at + 1 < stop && m_at[1] == '\n' ? 2 : 1;
        }
    }
}

void XmlScanner::readCData(QByteArray *to)
{
    m_at += 9; // "<![CDATA["
    const char *end = static_cast<const char *>(memmem(m_at, size_t(m_end - m_at), "]]>", 3));
    if (!end)
        damaged();
    if (to)
        appendLines(*to, QByteArrayView(m_at, end - m_at));
    m_at = end + 3;
}

QByteArrayView XmlScanner::readElementText()
{
    // A self-closed element has no text: its pending end is consumed and a null view returned.
    if (m_pendingEnd) {
        readNext();
        return {};
    }
    // Most values are plain text straight followed by the element's end.
    const char *lt = static_cast<const char *>(std::memchr(m_at, '<', size_t(m_end - m_at)));
    // Text with no '&', ']' or CR that runs straight into an end tag is returned as a view into
    // the document, without a copy; readEndTag still checks that the tag matches.
    if (lt && lt + 1 < m_end && lt[1] == '/') {
        const QByteArrayView text(m_at, lt - m_at);
        if (std::none_of(
                text.begin(), text.end(), [](char c) { return c == '&' || c == ']' || c == '\r'; })) {
            m_at = lt;
            readEndTag();
            return text;
        }
    }
    m_text.clear();
    // Reads until an end tag drops the open count below its value here, so the text of nested
    // children is joined: <v>1<b>2</b>3</v> gives "123".
    const qsizetype depth = m_open.size();
    for (;;) {
        readText(&m_text);
        if (m_at == m_end)
            damaged();
        if (startsWith("</")) {
            readEndTag();
            if (m_open.size() < depth)
                return m_text;
        } else if (startsWith("<![CDATA[")) {
            readCData(&m_text);
        } else if (!skipCommentOrInstruction()) {
            readTag(); // a child's text counts too
            // A self-closed child is closed at once, since no readNext will take its pending end.
            if (m_pendingEnd) {
                m_pendingEnd = false;
                closeElement();
            }
        }
    }
}

// Reads through the end of the element whose start was read last, nested elements included; for a
// self-closed one, the first readNext returns its pending end.
void XmlScanner::skipCurrentElement()
{
    int depth = 1;
    while (depth > 0) {
        const TokenType token = readNext();
        if (token == StartElement)
            ++depth;
        else if (token == EndElement)
            --depth;
    }
}
