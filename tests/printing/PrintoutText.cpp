/*
 * Pads each line to the blank before a piece's column; longer text is never cut, so pieces run on.
 */
#include "tests/printing/PrintoutText.h"

QStringList pageLines(const PrintPage &page) {
    QStringList lines;
    for (const PrintLine &line : page) {
        QString text;
        for (const PrintPiece &piece : line.pieces)
            text = text.leftJustified(piece.column - 1) + piece.text;
        lines.append(text);
    }
    return lines;
}
