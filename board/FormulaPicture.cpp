#include "board/FormulaPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>

namespace {

constexpr QSize kFormulaSize(80, 33);
constexpr QSize kNumberSize(33, 33);
constexpr int kLargestPixelSize = 20;
constexpr int kSmallestPixelSize = 10;
constexpr qreal kSideBlank = 2;
// Long formulas are first set narrower, then in a smaller font; text that is too long even then
// loses its end to an ellipsis rather than turn into an unreadable smear.
constexpr qreal kNarrowest = 0.7;
// Even in the narrowest letters no picture holds half as many characters: longer text is cut
// here before it is measured, so that a symbol of any length draws at once.
constexpr qsizetype kMostCharacters = 120;

enum class Kind { Normal, Subscript, Superscript, Dot };

struct Run {
    QString text;
    Kind kind;
};

// Splits text the way a chemistry book sets it: digits after a letter, ')' or ']' are
// subscripts; everything after '^' is a superscript charge (its '-' a true minus sign); '.' is
// the centred hydrate dot; other digits (the 5 of 5H2O, a coefficient) stay full size.
QList<Run> formulaRuns(const QString &text) {
    QList<Run> runs;
    const auto append = [&runs](QChar c, Kind kind) {
        if (runs.isEmpty() || runs.last().kind != kind || kind == Kind::Dot)
            runs.append({QString(c), kind});
        else
            runs.last().text += c;
    };
    bool inCharge = false;
    QChar previous;
    for (const QChar c : text) {
        if (inCharge)
            append(c == u'-' ? QChar(0x2212) : c, Kind::Superscript);
        else if (c == u'^')
            inCharge = true;
        else if (c == u'.')
            append(QChar(0x00B7), Kind::Dot);
        else if (c.isDigit() && (previous.isLetter() || previous == u')' || previous == u']' ||
                                 (previous.isDigit() && runs.last().kind == Kind::Subscript)))
            append(c, Kind::Subscript);
        else
            append(c, Kind::Normal);
        previous = c;
    }
    return runs;
}

QFont fontOfSize(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

struct Piece {
    QString text;
    QFont font;
    QPointF origin; // left end of the piece's baseline, relative to the formula's baseline start
};

struct Layout {
    QList<Piece> pieces;
    qreal width = 0;
    QRectF ink; // the drawn pixels' bounds, relative to the baseline start
    qreal capHeight = 0;
};

Layout layOut(const QList<Run> &runs, int size) {
    const QFont normal = fontOfSize(size);
    const QFont small = fontOfSize(qMax(1, qRound(size * 0.7)));
    Layout layout;
    layout.capHeight = QFontMetricsF(normal).capHeight();
    qreal x = 0;
    Kind lastKind = Kind::Normal;
    qreal lastStart = 0;
    for (const Run &run : runs) {
        const bool isSmall = run.kind == Kind::Subscript || run.kind == Kind::Superscript;
        const QFont &font = isSmall ? small : normal;
        const QFontMetricsF metrics(font);
        const qreal advance = metrics.horizontalAdvance(run.text);
        qreal start = x;
        qreal rise = 0;
        qreal blankAfter = 0;
        switch (run.kind) {
        case Kind::Subscript:
            rise = -size * 0.25;
            break;
        case Kind::Superscript:
            rise = size * 0.42;
            if (lastKind == Kind::Subscript) // a charge stands above the subscript before it: SO4^2-
                start = lastStart;
            break;
        case Kind::Dot:
            start += size * 0.08;
            blankAfter = size * 0.08;
            break;
        case Kind::Normal:
            break;
        }
        x = qMax(x, start + advance + blankAfter);
        const QPointF origin(start, -rise);
        layout.pieces.append({run.text, font, origin});
        layout.ink |= metrics.tightBoundingRect(run.text).translated(origin);
        lastKind = run.kind;
        lastStart = start;
    }
    layout.width = qMax(x, layout.ink.right());
    return layout;
}

bool fits(const Layout &layout, QSizeF room) {
    return layout.width * kNarrowest <= room.width() && layout.ink.height() <= room.height();
}

// The first `count` characters of the runs.
QList<Run> firstCharacters(const QList<Run> &runs, qsizetype count) {
    QList<Run> kept;
    for (const Run &run : runs) {
        if (count <= 0)
            break;
        kept.append({run.text.left(count), run.kind});
        count -= run.text.size();
    }
    return kept;
}

// The longest start of the text that fits with an ellipsis after it, in the smallest size. A
// longer start never lays out narrower or lower, so halving finds it in a few layouts.
Layout elidedLayout(const QList<Run> &runs, QSizeF room) {
    const QList<Run> ellipsis{{QString(QChar(0x2026)), Kind::Normal}};
    const auto layOutStart = [&](qsizetype count) {
        return layOut(firstCharacters(runs, count) + ellipsis, kSmallestPixelSize);
    };
    qsizetype fitting = 0; // an ellipsis alone, should not even that fit
    qsizetype tooMany = 1;
    for (const Run &run : runs)
        tooMany += run.text.size();
    while (tooMany - fitting > 1) {
        const qsizetype middle = (fitting + tooMany) / 2;
        if (fits(layOutStart(middle), room))
            fitting = middle;
        else
            tooMany = middle;
    }
    return layOutStart(fitting);
}

// The largest size at which the whole text fits; text that does not fit even in the smallest
// size, or that was cut before it was measured, loses its end to an ellipsis.
Layout fittingLayout(const QList<Run> &runs, bool cut, QSizeF room) {
    if (cut)
        return elidedLayout(runs, room);
    const Layout smallest = layOut(runs, kSmallestPixelSize);
    if (!fits(smallest, room))
        return elidedLayout(runs, room);
    for (int pixels = kLargestPixelSize; pixels > kSmallestPixelSize; --pixels) {
        Layout layout = layOut(runs, pixels);
        if (fits(layout, room))
            return layout;
    }
    return smallest;
}

enum class Align { Left, Right };

// Draws text black on white, as large as fits up to the largest size, on one baseline for all
// formula and number pictures of ordinary height so that a row of them lines up.
QImage renderText(const QString &text, QSize size, Align align) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QList<Run> runs = formulaRuns(text.left(kMostCharacters));
    if (runs.isEmpty())
        return image;
    const qreal room = size.width() - 2 * kSideBlank;
    const Layout layout = fittingLayout(runs, text.size() > kMostCharacters, QSizeF(room, size.height() - 2));
    const qreal squeeze = qMin(1.0, room / layout.width);
    // Capitals centred, moved up or down where a charge or a subscript would leave the picture.
    const qreal baseline = qBound(1 - layout.ink.top(), (size.height() + layout.capHeight) / 2,
                                  size.height() - 1 - layout.ink.bottom());
    const qreal left = align == Align::Left ? kSideBlank : size.width() - kSideBlank - layout.width * squeeze;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    painter.translate(left, baseline);
    painter.scale(squeeze, 1);
    for (const Piece &piece : layout.pieces) {
        painter.setFont(piece.font);
        painter.drawText(piece.origin, piece.text);
    }
    return image;
}

} // namespace

QImage renderFormulaPicture(const QString &symbol) {
    return renderText(symbol, kFormulaSize, Align::Left);
}

QImage renderNumberPicture(int coefficient) {
    return renderText(coefficient == 1 ? QString() : QString::number(coefficient), kNumberSize, Align::Right);
}
