#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QVarLengthArray>

#include <cstring>

// A small, strict pull reader of XML straight from its UTF-8 bytes, for the
// sheet and the shared strings of a workbook: QXmlStreamReader decodes every
// name and text into UTF-16 and was most of an import's time. It has
// QXmlStreamReader's shape for what those parts need (elements, attributes,
// an element's text) and reads without namespace processing: elements are
// told by their local names, and QXmlStreamReader's check that every prefix
// is declared is made on demand.
//
// It refuses, with ImportError::damaged(), what is not well formed: tags
// that do not match, attributes without quotes or twice, undeclared
// entities, references to no character, text outside the root, bytes that
// are not UTF-8, control characters. A document type declaration is refused
// too: the parts of an Office Open XML package may not hold one. A part in
// another encoding than UTF-8 is decoded and read as UTF-8.
class XmlScanner
{
public:
    enum TokenType { StartElement, EndElement, EndDocument };
    enum class Namespaces { Unchecked, Checked };

    explicit XmlScanner(const QByteArray &document, Namespaces namespaces = Namespaces::Unchecked);

    TokenType readNext();
    bool atEnd() const { return m_token == EndDocument; }
    /// The name of the element just started or ended without its prefix: a
    /// workbook may write "x:row" for "row".
    QLatin1StringView localName() const
    {
        const qsizetype colon = m_name.lastIndexOf(u':');
        return colon < 0 ? m_name : m_name.sliced(colon + 1);
    }
    /// The value of the element just started's attribute of that name (with
    /// its prefix), entities resolved; null when it has none.
    QByteArrayView attribute(QLatin1StringView name) const;
    /// The text of the element just started, its children's included, in
    /// UTF-8; the reader ends on the element's end. Valid until the next read.
    QByteArrayView readElementText();
    /// Passes over the element just started, to its end.
    void skipCurrentElement();

private:
    struct Prefix
    {
        QByteArrayView name;
        qsizetype depth; // of the element that declares it
    };

    struct Attribute
    {
        QByteArrayView name;
        qsizetype start; // in m_attributeText, or in the document when decoded is false
        qsizetype size;
        bool decoded;
    };

    void skipProlog();
    void skipMisc();
    void readTag();
    void readEndTag();
    void closeElement();
    void checkPrefixes(QByteArrayView element);
    void readAttributes();
    QByteArrayView readName();
    void readReference(QByteArray &to);
    void readText(QByteArray *to);
    bool skipCommentOrInstruction();
    void readCData(QByteArray *to);
    void skipSpace();
    // Over a literal, the comparison is a few instructions of its own
    // rather than a call to memcmp for every tag.
    template<qsizetype N> bool startsWith(const char (&text)[N]) const
    {
        return m_end - m_at >= N - 1 && std::memcmp(m_at, text, N - 1) == 0;
    }
    [[noreturn]] static void damaged();

    QByteArray m_document;
    const char *m_at = nullptr;
    const char *m_end = nullptr;
    TokenType m_token = StartElement;
    QLatin1StringView m_name;
    QVarLengthArray<QByteArrayView, 16> m_open;
    QVarLengthArray<Attribute, 8> m_attributes;
    Namespaces m_namespaces;
    QVarLengthArray<Prefix, 4> m_prefixes;
    QByteArray m_attributeText;
    QByteArray m_text;
    bool m_pendingEnd = false;
    bool m_rootClosed = false;
};
