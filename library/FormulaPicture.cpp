#include "library/FormulaPicture.h"

#include <QPainter>

// Plain text for now; the formula layout comes with the sample library's pictures.
QImage renderFormulaPicture(const QString &symbol) {
    QImage image(80, 33, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, symbol);
    return image;
}

QImage renderNumberPicture(int coefficient) {
    QImage image(33, 33, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (coefficient != 1) {
        QPainter painter(&image);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(coefficient));
    }
    return image;
}
