#include "board/AtomColours.h"

#include <QHash>

#include <cmath>

namespace {

const QHash<QString, QRgb> &kitColours() {
    static const QHash<QString, QRgb> colours = {
        {"H", 0xFFFFFF},  {"C", 0x404040},  {"N", 0x3050F8},  {"O", 0xE8202A},  {"F", 0x90E050},
        {"Cl", 0x1FF01F}, {"Br", 0xA62929}, {"I", 0x940094},  {"S", 0xFFD020},  {"P", 0xFF8000},
        {"B", 0xFFB5B5},  {"Si", 0xF0C8A0}, {"Li", 0xAB5CF2}, {"Na", 0xAB5CF2}, {"K", 0xAB5CF2},
        {"Rb", 0xAB5CF2}, {"Cs", 0xAB5CF2}, {"Be", 0xC2FF00}, {"Mg", 0x8AFF00}, {"Ca", 0x3DFF00},
        {"Sr", 0x00FF00}, {"Ba", 0x00C900}, {"He", 0x80D1E3}, {"Ne", 0x80D1E3}, {"Ar", 0x80D1E3},
        {"Kr", 0x80D1E3}, {"Xe", 0x80D1E3}, {"Al", 0xBFA6A6}, {"Fe", 0xE06633}, {"Cu", 0xC88033},
        {"Zn", 0x7D80B0}, {"Mn", 0x9C7AC7}, {"Cr", 0x8A99C7}, {"Co", 0xF090A0}, {"Ni", 0x50D050},
        {"Ag", 0xC0C0C0}, {"Au", 0xFFD123}, {"Hg", 0xB8B8D0}, {"Pb", 0x575961}, {"Sn", 0x668080},
    };
    return colours;
}

constexpr QRgb kOther = 0xFF1493;

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour) {
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

} // namespace

QColor AtomColours::fill(const QString &element) {
    return QColor(kitColours().value(element, kOther));
}

QColor AtomColours::textOn(const QColor &background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(background, black) >= contrast(background, white) ? black : white;
}

double AtomColours::contrast(const QColor &a, const QColor &b) {
    const double first = luminance(a) + 0.05;
    const double second = luminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}
