#include "widgets/LinkLabel.h"

#include "platform/OpenLink.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &address, QWidget *parent) : QLabel(address, parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(p);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    adjustSize();
}

void LinkLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    // A new font (set by the page, or inherited) keeps the underline and resizes the label.
    if (event->type() == QEvent::FontChange) {
        if (!font().underline()) {
            QFont f = font();
            f.setUnderline(true);
            setFont(f);
        }
        adjustSize();
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenLink(text());
}
