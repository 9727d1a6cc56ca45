/*
 * Outlines the box after its picture is painted, pulled in one pixel so the right and bottom edges
 * show.
 */
#include "widgets/FramedPictureBox.h"

#include <QPainter>

void FramedPictureBox::paintEvent(QPaintEvent *event) {
    PictureBox::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
