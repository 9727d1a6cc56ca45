#pragma once

#include <QImage>
#include <QString>

// Pictures drawn from the library's own text: the build renders the shipped bitmaps with these,
// and the board draws one in place of a picture file that is missing.

// A compound's formula as a chemistry book writes it, 80 x 33 pixels (a 1200 x 500 twip box).
QImage renderFormulaPicture(const QString &symbol);

// A coefficient as the answer row shows it, 33 x 33 pixels; the picture of 1 is blank.
QImage renderNumberPicture(int coefficient);
