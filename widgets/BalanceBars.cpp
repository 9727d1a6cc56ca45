#include "widgets/BalanceBars.h"

#include "board/AtomColours.h"
#include "chemistry/AnswerJudgement.h"
#include "chemistry/BalanceSheetText.h"

#include <QPainter>

namespace {
const QColor kBalancedMark(0, 122, 0);
const QColor kUnbalancedMark(192, 0, 0);
constexpr int kPadding = 2;

// The element's symbol, or "charge".
QString caption(const SideCounts &counts) {
    return counts.element.isEmpty() ? BalanceSheetText::rowName(counts) : counts.element;
}
} // namespace

BalanceBars::BalanceBars(QWidget *parent)
    : PaintedRows(parent, QStringLiteral("lstBalanceBars"), tr("Balance bars")) {}

void BalanceBars::showJudgement(const AnswerJudgement &judgement) {
    clear();
    m_counts.clear();
    if (const std::optional<EquationTally> &tally = judgement.tally()) {
        m_counts = QList<SideCounts>(tally->elements().begin(), tally->elements().end());
        if (tally->hasIons())
            m_counts.append(tally->charge());
    }
    m_scale = 1;
    m_captionWidth = 0;
    for (const SideCounts &counts : m_counts) {
        m_scale = std::max({m_scale, std::abs(counts.left.toDouble()), std::abs(counts.right.toDouble())});
        m_captionWidth =
            std::max(m_captionWidth, fontMetrics().horizontalAdvance(caption(counts)) + kPadding);
    }
    for (qsizetype at = 0; at < m_counts.size(); ++at)
        addRow(BalanceSheetText::rowSentence(m_counts[at]), rowHeight())->setData(Qt::UserRole, at);
}

int BalanceBars::rowHeight() const {
    // Two bars of one line of text each.
    return 2 * (fontMetrics().height() + 1) + 2 * kPadding;
}

void BalanceBars::fitHeight(int height) {
    // Where the rows would not fit, the bars grow thinner, down to the height of their digits.
    const int rows = std::max(1, count());
    const int thinnest = 2 * (fontMetrics().ascent() + 1) + 2;
    const int fitting = std::clamp((height - 2 * frameWidth()) / rows, thinnest, rowHeight());
    for (int at = 0; at < count(); ++at)
        item(at)->setSizeHint(QSize(0, fitting));
    PaintedRows::fitHeight(height);
}

void BalanceBars::paintRow(QPainter &painter, const QListWidgetItem &row, const QRect &rect) const {
    const SideCounts &counts = m_counts[row.data(Qt::UserRole).toInt()];
    const QFontMetrics metrics(font());
    const int padding = std::clamp((rect.height() - 2 * (metrics.ascent() + 1)) / 2, 1, kPadding);
    const QRect inner = rect.adjusted(kPadding, padding, -kPadding, -padding);
    const int captionWidth = m_captionWidth;
    const int sideWidth = metrics.horizontalAdvance(tr("right")) + kPadding;
    const int markWidth = metrics.height();
    const int barLeft = inner.left() + captionWidth + sideWidth;
    const int fullBar =
        inner.right() - markWidth - barLeft - metrics.horizontalAdvance(QStringLiteral("000"));
    const int barHeight = inner.height() / 2 - 1;

    painter.setPen(Qt::black);
    painter.drawText(QRect(inner.left(), inner.top(), captionWidth, inner.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption(counts));
    int ends[2] = {};
    const Fraction values[2] = {counts.left, counts.right};
    const QString sides[2] = {tr("left"), tr("right")};
    const QColor colours[2] = {AtomColours::kLeftBar, AtomColours::kRightBar};
    for (int side = 0; side < 2; ++side) {
        const int top = inner.top() + side * (barHeight + 2);
        painter.setPen(Qt::black);
        painter.drawText(QRect(inner.left() + captionWidth, top, sideWidth, barHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, sides[side]);
        const QString text = BalanceSheetText::countText(counts, values[side]);
        const int length = static_cast<int>(fullBar * std::abs(values[side].toDouble()) / m_scale);
        const QRect bar(barLeft, top, length, barHeight);
        painter.fillRect(bar, colours[side]);
        ends[side] = bar.left() + length;
        // The count on the bar when it fits there, else just after its end.
        const int textWidth = metrics.horizontalAdvance(text) + 2 * kPadding;
        if (textWidth <= length) {
            painter.setPen(AtomColours::textOn(colours[side]));
            painter.drawText(bar, Qt::AlignCenter, text);
        } else {
            painter.setPen(Qt::black);
            painter.drawText(QRect(ends[side] + kPadding, top, textWidth, barHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
    const QString mark = BalanceSheetText::mark(counts);
    if (mark.isEmpty())
        return;
    const QColor markColour = counts.balanced() ? kBalancedMark : kUnbalancedMark;
    if (counts.balanced() && ends[0] > barLeft) {
        painter.setPen(QPen(markColour, 2));
        painter.drawLine(ends[0], inner.top(), ends[0], inner.bottom());
    }
    painter.setPen(markColour);
    painter.drawText(QRect(inner.right() - markWidth, inner.top(), markWidth, inner.height()),
                     Qt::AlignCenter, mark);
}
