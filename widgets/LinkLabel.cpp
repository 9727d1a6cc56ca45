/*
 * The caption doubles as the address: the mouse and key handlers both pass text() to OpenLink. The
 * constructor sets the look, changeEvent keeps it through font changes, and painting adds a focus
 * frame over the base label's output.
 */
#include "widgets/LinkLabel.h"

#include "platform/OpenLink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

LinkLabel::LinkLabel(const QString &address, QWidget *parent) : QLabel(address, parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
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
        // setFont sends another FontChange back into this handler; by then the font is underlined,
        // so this check ends the recursion.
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
    // The label still gets the release when the mouse was dragged off it after the press; the rect
    // test makes that cancel the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenLink(text());
}

void LinkLabel::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        OpenLink(text());
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
