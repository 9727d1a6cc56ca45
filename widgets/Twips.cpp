#include "widgets/Twips.h"

#include <QWidget>
#include <QtMath>

namespace Twips {

int px(int twips) {
    // Dividing by 15.0 keeps the fraction for rounding: 100 twips give 6.67, so 7 pixels, not 6.
    return qRound(twips / 15.0);
}

QRect rect(int left, int top, int width, int height) {
    // Position and size round separately, so an edge can shift a pixel: left 10 and width 10 end
    // at 1 + 1 = 2, while px(20) is 1.
    return QRect(px(left), px(top), px(width), px(height));
}

QRect rect(const QRect &twips) {
    return rect(twips.x(), twips.y(), twips.width(), twips.height());
}

void place(QWidget *widget, int left, int top, int width, int height) {
    widget->setGeometry(rect(left, top, width, height));
}

void move(QWidget *widget, int left, int top) {
    widget->move(px(left), px(top));
}

QFont font(const QString &family, qreal points, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace Twips

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    // The equation printout's face; fontconfig would give it a sans serif face.
    QFont::insertSubstitution(QStringLiteral("Time Roman"), QStringLiteral("Liberation Serif"));
}
