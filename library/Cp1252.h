#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The library's text files are single-byte Windows-1252; these convert without relying on the
// platform's codecs. Characters outside the code page are written as '?'.
namespace Cp1252 {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
// Whether the code page has the character, so that encode keeps it.
bool holds(char16_t c);
// Writes text.size() bytes at `out` and gives the position after them.
char *encodeInto(QStringView text, char *out);
// Lines as the library's text files hold them: encoded, each followed by CR LF.
QByteArray encodeLines(const QStringList &lines);
} // namespace Cp1252
