#pragma once

#include <QImage>
#include <QString>

// Reads a picture file: null when it cannot be read or is no picture. The library's formula and
// number pictures are uncompressed 24-bit bitmaps nearly always, and a question shows several that
// were not shown before: those are read here directly, with a third of the work Qt's bitmap reader
// does for them, and give the same image. Every other file is read by Qt's readers.
QImage readPictureFile(const QString &path);
