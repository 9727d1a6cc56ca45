/*
 * Paints a push button in the usual way while its caption fits on one line, and otherwise draws
 * the bare button first and the wrapped caption over it.
 */
#include "widgets/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void CaptionButton::paintEvent(QPaintEvent *event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect captionArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (fontMetrics().horizontalAdvance(text()) <= captionArea.width())
        return QPushButton::paintEvent(event);
    // Made only after the base class had its chance to paint, since two painters cannot be active
    // on one widget.
    QStylePainter painter(this);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionArea, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}
