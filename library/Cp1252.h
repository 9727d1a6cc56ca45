#pragma once

#include <QByteArray>
#include <QString>

// The library's text files are single-byte Windows-1252; these convert without relying on the
// platform's codecs. Characters outside the code page are written as '?'.
namespace Cp1252 {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
} // namespace Cp1252
