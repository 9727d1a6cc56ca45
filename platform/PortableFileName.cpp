#include "platform/PortableFileName.h"

#include <string_view>

namespace {
bool isPortNumber(QChar c) {
    return (c >= u'1' && c <= u'9') || c == u'\u00B9' || c == u'\u00B2' || c == u'\u00B3';
}

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 in any letter case: names Windows keeps for
// devices, whatever extension follows them. The superscript digits 1, 2 and 3 count as port numbers
// too (COM¹, LPT²).
bool isDeviceName(QStringView stem) {
    if (stem.size() != 3 && stem.size() != 4)
        return false;
    for (const char *device : {"CON", "PRN", "AUX", "NUL"})
        if (stem.compare(QLatin1String(device), Qt::CaseInsensitive) == 0)
            return true;
    if (stem.size() != 4 || !isPortNumber(stem[3]))
        return false;
    const QStringView word = stem.first(3);
    return word.compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool isPortableFileName(const QString &name) {
    if (name.isEmpty() || name.endsWith(u'.') || name.endsWith(u' '))
        return false;
    const std::u16string_view forbidden = u"/\\:*?\"<>|";
    for (const QChar c : name)
        if (c.unicode() < 0x20 || forbidden.find(c.unicode()) != forbidden.npos)
            return false;
    // Windows drops blanks at the end of a name's stem, so "CON .dat" opens the console too.
    const qsizetype dot = name.indexOf(u'.');
    QStringView stem = QStringView(name).first(dot < 0 ? name.size() : dot);
    while (stem.endsWith(u' '))
        stem.chop(1);
    return !isDeviceName(stem);
}
