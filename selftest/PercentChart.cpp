#include "selftest/PercentChart.h"

#include <QPainter>
#include <QPainterPath>

PercentChart::PercentChart(const QList<int> &percents, QWidget *parent)
    : QWidget(parent), m_percents(percents) {
    setObjectName(QStringLiteral("chtPercent"));
    setMinimumSize(320, 140);
    setAccessibleName(tr("Percent of your tests, oldest first"));
    QStringList texts;
    for (int percent : m_percents)
        texts.append(QString::number(percent));
    setAccessibleDescription(texts.join(QStringLiteral(", ")));
}

void PercentChart::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics = fontMetrics();
    const int scaleWidth = metrics.horizontalAdvance(QStringLiteral("100")) + 8;
    const QRectF plot =
        QRectF(rect()).adjusted(scaleWidth, metrics.height() / 2.0 + 4, -12, -metrics.height() / 2.0 - 4);
    const auto yOf = [&](int percent) { return plot.bottom() - plot.height() * percent / 100.0; };

    for (int percent = 0; percent <= 100; percent += 25) {
        painter.setPen(QPen(palette().mid().color(), 0, percent == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), yOf(percent)), QPointF(plot.right(), yOf(percent)));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, yOf(percent) - metrics.height() / 2.0, scaleWidth - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(percent));
    }
    if (m_percents.isEmpty())
        return;
    const qsizetype count = m_percents.size();
    const auto xOf = [&](qsizetype index) {
        return count == 1 ? plot.center().x() : plot.left() + plot.width() * index / (count - 1);
    };
    QPainterPath line;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF point(xOf(i), yOf(m_percents[i]));
        i == 0 ? line.moveTo(point) : line.lineTo(point);
    }
    painter.setPen(QPen(palette().highlight().color(), 2));
    painter.drawPath(line);
    painter.setBrush(palette().highlight());
    // Points only where they stand apart; many tests make a line.
    if (count <= plot.width() / 8)
        for (qsizetype i = 0; i < count; ++i)
            painter.drawEllipse(QPointF(xOf(i), yOf(m_percents[i])), 3, 3);
}
