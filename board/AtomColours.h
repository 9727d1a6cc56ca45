#pragma once

#include <QColor>
#include <QString>

// The colours of the molecule and bar views. Atoms take the colours of a molecular model kit
// (hydrogen white, carbon dark grey, oxygen red, nitrogen blue, ...), every other element a pink
// of its own; the symbol on an atom is black or white, whichever stands out more, and every mark
// keeps at least the contrast the accessibility guidelines ask for (4.5 : 1 for text, 3 : 1 for
// other marks) against what it stands on.
namespace AtomColours {
QColor fill(const QString &element);
// The colour of text written on `background`: black or white, whichever contrasts more.
QColor textOn(const QColor &background);
// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor &a, const QColor &b);

// The views' background, every atom's outline, and the bars of the left and the right side.
const QColor kBackground(255, 255, 255);
const QColor kOutline(48, 48, 48);
const QColor kLeftBar(31, 95, 191);
const QColor kRightBar(163, 74, 0);
} // namespace AtomColours
