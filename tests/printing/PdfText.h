#pragma once

#include <QByteArray>
#include <QStringList>

// The text of a PDF file as this program's Qt writes it, read back without other programs, so that
// the printing tests read their PDF the same way on every system: each page's lines from top to
// bottom, the glyphs of a line from left to right through the fonts' ToUnicode maps, and one blank
// where a gap between two glyphs is wider than a glyph (a new column). Compressed streams are
// inflated; other PDF files are not its business.
class PdfText {
public:
    explicit PdfText(const QByteArray &pdf);
    // Empty when the file is no PDF of that shape.
    const QList<QStringList> &pages() const { return m_pages; }
    QString page(int number) const { return m_pages.value(number - 1).join(u'\n'); }
    QString all() const;

private:
    QList<QStringList> m_pages;
};
