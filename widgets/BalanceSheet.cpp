#include "widgets/BalanceSheet.h"

#include "chemistry/BalanceSheetText.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kSansSerif = QStringLiteral("MS Sans Serif");
enum Column { Caption, Left, Right, Mark };
const QColor kBalancedMark(0, 128, 0);
const QColor kUnbalancedMark(192, 0, 0);

// The verdict of an answer that Check Answer calls a mistake stands out in the colour of a warning:
// dark on a light window and light on a dark one, at a contrast of 5:1 or more against the window
// colours of the usual light and dark styles, as readable as black text needs to be (4.5:1).
QColor warningColour(const QColor &background) {
    return background.lightness() >= 128 ? QColor(160, 80, 0) : QColor(255, 184, 77);
}

QTreeWidgetItem *rowItem(const SideCounts &counts) {
    auto *item = new QTreeWidgetItem(
        {BalanceSheetText::rowCaption(counts), BalanceSheetText::countText(counts, counts.left),
         BalanceSheetText::countText(counts, counts.right), BalanceSheetText::mark(counts)});
    // A screen reader reads the row as one sentence.
    item->setData(Caption, Qt::AccessibleTextRole, BalanceSheetText::rowSentence(counts));
    for (Column column : {Left, Right, Mark})
        item->setTextAlignment(column, Qt::AlignCenter);
    item->setForeground(Mark, counts.balanced() ? kBalancedMark : kUnbalancedMark);
    return item;
}
} // namespace

BalanceSheet::BalanceSheet(QWidget *parent, const QRect &twips) : QWidget(parent) {
    setObjectName(QStringLiteral("fraBalanceSheet"));
    Twips::place(this, twips.x(), twips.y(), twips.width(), twips.height());
    setFont(Twips::font(kSansSerif, 12));

    m_toggle = Controls::button(this, QStringLiteral("cmdHideBalanceSheet"), QString(), {0, 0, 2175, 375});
    m_toggle->setFont(Twips::font(kSansSerif, 8.25));
    m_toggle->setFixedSize(m_toggle->size());
    connect(m_toggle, &QPushButton::clicked, this, [this] {
        const bool hide = !m_rows->isHidden();
        setContentHidden(hide);
        m_settings.setHiddenByStudent(hide);
    });

    m_rows = new QTreeWidget(this);
    m_rows->setObjectName(QStringLiteral("lstBalanceRows"));
    m_rows->setAccessibleName(tr("Balance sheet"));
    m_rows->setHeaderLabels({QString(), tr("Left"), tr("Right"), QString()});
    m_rows->setRootIsDecorated(false);
    m_rows->setUniformRowHeights(true);
    m_rows->setAllColumnsShowFocus(true);
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *header = m_rows->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // The counts and the mark keep their widths whatever the rows hold; the names take the rest.
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(Caption, QHeaderView::Stretch);
    const QFontMetrics metrics(m_rows->font());
    for (Column count : {Left, Right})
        header->resizeSection(count, metrics.horizontalAdvance(tr("Right")) + metrics.height() / 2);
    header->resizeSection(Mark, metrics.height() + metrics.height() / 4);
    header->setDefaultAlignment(Qt::AlignCenter);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("lblBalanceVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setFont(Twips::font(kSansSerif, 9.75, true));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toggle, 0, Qt::AlignLeft);
    layout->addWidget(m_rows);
    layout->addWidget(m_verdict);
    layout->addStretch(1);

    setContentHidden(m_settings.hiddenByStudent());
    hide();
}

void BalanceSheet::showJudgement(const AnswerJudgement &judgement) {
    m_rows->clear();
    if (const std::optional<EquationTally> &tally = judgement.tally()) {
        for (const SideCounts &counts : tally->elements())
            m_rows->addTopLevelItem(rowItem(counts));
        if (tally->hasIons())
            m_rows->addTopLevelItem(rowItem(tally->charge()));
    }
    m_verdict->setText(BalanceSheetText::verdictLine(judgement));
    // The doubled answer, balanced in every row, reads as the mistake the message box calls it.
    QPalette verdictColours;
    if (!judgement.correct())
        verdictColours.setColor(QPalette::WindowText, warningColour(palette().color(QPalette::Window)));
    m_verdict->setPalette(verdictColours);
    fitRows();
    show();
}

void BalanceSheet::clear() {
    hide();
    m_rows->clear();
    m_verdict->clear();
}

void BalanceSheet::unhide() {
    setContentHidden(false);
    m_settings.setHiddenByStudent(false);
}

QList<QWidget *> BalanceSheet::tabStops() const {
    return {m_rows, m_toggle};
}

QWidget *BalanceSheet::rows() const {
    return m_rows;
}

void BalanceSheet::setContentHidden(bool hidden) {
    m_rows->setHidden(hidden);
    m_verdict->setHidden(hidden);
    m_toggle->setText(hidden ? tr("Show balance sheet") : tr("Hide balance sheet"));
}

void BalanceSheet::fitRows() {
    const int count = m_rows->topLevelItemCount();
    const int rowHeight = count > 0 ? m_rows->sizeHintForRow(0) : 0;
    m_rows->setMaximumHeight(m_rows->header()->sizeHint().height() + count * rowHeight +
                             2 * m_rows->frameWidth());
}
