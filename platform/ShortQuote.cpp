/*
 * Cuts a text down to a short quote for a message.
 */
#include "platform/ShortQuote.h"

#include <algorithm>

QString shortQuote(QStringView text) {
    const auto lineEnd =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    const QStringView line = text.first(lineEnd - text.begin());
    // Only a text quoted whole goes without dots: "ab" followed by a line feed gives "ab...".
    if (line.size() == text.size() && line.size() <= kShortQuoteLength)
        return line.toString();
    return line.first(std::min(line.size(), kShortQuoteLength)).toString() + QStringLiteral("...");
}
