#include "import/TextBytes.h"

#include "storage/Windows1252.h"

#include <QStringDecoder>

namespace TextBytes {

QString decode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return utf16.decode(bytes.sliced(2));
    }
    // Windows-1252 text with an accented letter is almost never valid UTF-8:
    // a letter such as "è" (E8) would have to be followed by two bytes from
    // 80 to BF.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Windows1252::decode(bytes);
}

} // namespace TextBytes
