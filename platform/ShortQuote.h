#pragma once

#include <QString>
#include <QStringView>

// What a message quotes of a file's text: its first line (up to a CR or LF) and no more than
// kShortQuoteLength characters of it, with "..." where it was cut. A line of a damaged file can run
// for megabytes, which a message box would lay out whole.
inline constexpr qsizetype kShortQuoteLength = 80;
QString shortQuote(QStringView text);
