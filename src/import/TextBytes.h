#pragma once

#include <QByteArrayView>
#include <QString>

// Text files come from anywhere: a spreadsheet program saving "CSV UTF-8"
// writes the byte order mark, an older one writes Windows-1252 without a word
// about it. The bytes tell which.
namespace TextBytes {

/// The text of bytes: UTF-8 after its mark, UTF-16 after its own, UTF-8 when
/// every byte sequence is valid UTF-8, Windows-1252 otherwise.
QString decode(QByteArrayView bytes);

} // namespace TextBytes
