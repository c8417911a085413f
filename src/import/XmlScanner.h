#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QVarLengthArray>

// A small, strict pull reader of XML straight from its UTF-8 bytes, for the
// sheet of a workbook: QXmlStreamReader decodes every name and text into
// UTF-16 and was most of an import's time. It has QXmlStreamReader's shape
// for what the sheet needs (elements, attributes, an element's text) and
// reads without namespace processing: names keep their prefixes.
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

    explicit XmlScanner(const QByteArray &document);

    TokenType readNext();
    bool atEnd() const { return m_token == EndDocument; }
    /// The name of the element just started or ended, with its prefix.
    QLatin1StringView name() const { return m_name; }
    /// The value of the element just started's attribute of that name (with
    /// its prefix), entities resolved; null when it has none.
    QByteArrayView attribute(QLatin1StringView name) const;
    /// The text of the element just started, its children's included, in
    /// UTF-8; the reader ends on the element's end. Valid until the next read.
    QByteArrayView readElementText();
    /// Passes over the element just started, to its end.
    void skipCurrentElement();

private:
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
    void readAttributes();
    QByteArrayView readName();
    void readReference(QByteArray &to);
    void readText(QByteArray *to);
    bool skipCommentOrInstruction();
    void readCData(QByteArray *to);
    void skipSpace();
    bool startsWith(QByteArrayView text) const;
    [[noreturn]] static void damaged();

    QByteArray m_document;
    const char *m_at = nullptr;
    const char *m_end = nullptr;
    TokenType m_token = StartElement;
    QLatin1StringView m_name;
    QVarLengthArray<QByteArrayView, 16> m_open;
    QVarLengthArray<Attribute, 8> m_attributes;
    QByteArray m_attributeText;
    QByteArray m_text;
    bool m_pendingEnd = false;
    bool m_rootClosed = false;
};
