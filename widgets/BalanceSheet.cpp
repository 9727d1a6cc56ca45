#include "widgets/BalanceSheet.h"

#include "chemistry/BalanceSheetText.h"
#include "widgets/BalanceBars.h"
#include "widgets/BalanceMolecules.h"
#include "widgets/Controls.h"
#include "widgets/LargerBalanceView.h"
#include "widgets/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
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
// A pale note colour sets the hint apart from the verdict above it.
const QColor kHintBackground(255, 255, 225);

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
        const bool hide = !m_verdict->isHidden();
        setContentHidden(hide);
        m_settings.setHiddenByStudent(hide);
    });

    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("cboBalanceView"));
    m_chooser->setFont(m_toggle->font());
    m_chooser->addItems({QString(), QString(), QString()});
    m_chooser->setCurrentIndex(static_cast<int>(m_settings.view()));
    connect(m_chooser, &QComboBox::activated, this, [this](int index) {
        m_settings.setView(static_cast<BalanceSheetSettings::View>(index));
        setContentHidden(false);
        if (m_larger)
            m_larger->close();
        fillView();
    });

    m_rows = new QTreeWidget(this);
    m_rows->setObjectName(QStringLiteral("lstBalanceRows"));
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
    header->setDefaultAlignment(Qt::AlignCenter);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("lblBalanceVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setFont(Twips::font(kSansSerif, 9.75, true));

    m_bars = new BalanceBars(this);
    m_bars->setFont(Twips::font(kSansSerif, 9.75));
    m_molecules = new BalanceMolecules(this);
    for (PaintedRows *pictures : paintedViews())
        connect(pictures, &PaintedRows::largerViewAsked, this, &BalanceSheet::openLargerView);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("lblBalanceHint"));
    m_hint->setWordWrap(true);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setFont(Twips::font(kSansSerif, 9.75));
    m_hint->setFrameShape(QFrame::StyledPanel);
    m_hint->setMargin(Twips::px(60));
    m_hint->setAutoFillBackground(true);
    QPalette hintColours = m_hint->palette();
    hintColours.setColor(QPalette::Window, kHintBackground);
    hintColours.setColor(QPalette::WindowText, Qt::black);
    m_hint->setPalette(hintColours);
    m_hint->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_toggle);
    buttons->addWidget(m_chooser, 1);
    layout->addLayout(buttons);
    for (QWidget *view : shownViews())
        layout->addWidget(view);
    layout->addWidget(m_verdict);
    layout->addWidget(m_hint);
    layout->addStretch(1);

    showTexts();
    setContentHidden(m_settings.hiddenByStudent());
    hide();
}

QList<PaintedRows *> BalanceSheet::paintedViews() const {
    return {m_bars, m_molecules};
}

void BalanceSheet::showTexts() {
    m_chooser->setAccessibleName(tr("Show the counts as"));
    const QStringList views{tr("Numbers"), tr("Bars"), tr("Molecules")};
    for (int view = 0; view < views.size(); ++view)
        m_chooser->setItemText(view, views[view]);
    m_rows->setAccessibleName(tr("Balance sheet"));
    m_rows->setHeaderLabels({QString(), tr("Left"), tr("Right"), QString()});
    // The counts and the mark keep their widths whatever the rows hold; the names take the rest.
    const QFontMetrics metrics(m_rows->font());
    const int countWidth =
        qMax(metrics.horizontalAdvance(tr("Left")), metrics.horizontalAdvance(tr("Right")));
    for (Column count : {Left, Right})
        m_rows->header()->resizeSection(count, countWidth + metrics.height() / 2);
    m_rows->header()->resizeSection(Mark, metrics.height() + metrics.height() / 4);
    for (PaintedRows *pictures : paintedViews())
        pictures->setToolTip(tr("Enter or a double click opens a larger view"));
    m_bars->setAccessibleName(BalanceBars::tr("Balance bars"));
    m_molecules->setAccessibleName(BalanceMolecules::tr("Balance molecules"));
}

void BalanceSheet::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    showTexts();
    setContentHidden(m_verdict->isHidden());
    if (m_judgement) {
        showVerdict();
        fillView();
    }
}

void BalanceSheet::showJudgement(const AnswerJudgement &judgement) {
    m_judgement = judgement;
    showVerdict();
    fillView();
    show();
}

void BalanceSheet::showVerdict() {
    const AnswerJudgement &judgement = *m_judgement;
    m_verdict->setText(
        (QStringList{BalanceSheetText::verdictLine(judgement)} + BalanceSheetText::readingNotes(judgement))
            .join(u'\n'));
    // The doubled answer, balanced in every row, reads as the mistake the message box calls it.
    QPalette verdictColours;
    if (!judgement.correct())
        verdictColours.setColor(QPalette::WindowText, warningColour(palette().color(QPalette::Window)));
    m_verdict->setPalette(verdictColours);
}

void BalanceSheet::fillView() {
    if (!m_judgement)
        return;
    const std::optional<EquationTally> &tally = m_judgement->tally();
    switch (m_settings.view()) {
    case BalanceSheetSettings::View::Numbers:
        m_rows->clear();
        if (tally) {
            for (const SideCounts &counts : tally->elements())
                m_rows->addTopLevelItem(rowItem(counts));
            if (tally->hasIons())
                m_rows->addTopLevelItem(rowItem(tally->charge()));
        }
        break;
    case BalanceSheetSettings::View::Bars:
        m_bars->showJudgement(*m_judgement);
        break;
    case BalanceSheetSettings::View::Molecules:
        m_molecules->showJudgement(*m_judgement);
        break;
    }
    if (m_larger)
        m_larger->follow(*m_judgement);
    fitRows();
}

void BalanceSheet::openLargerView() {
    if (!m_judgement)
        return;
    if (!m_larger)
        m_larger = new LargerBalanceView(this);
    m_larger->open(m_settings.view(), *m_judgement);
}

void BalanceSheet::showHint(const QString &hint) {
    m_hint->setText(hint);
    m_hint->show();
    fitRows();
}

void BalanceSheet::clearHint() {
    m_hint->hide();
    m_hint->clear();
    fitRows();
}

void BalanceSheet::clear() {
    hide();
    if (m_larger)
        m_larger->close();
    m_judgement.reset();
    m_rows->clear();
    m_bars->clear();
    m_molecules->clear();
    m_verdict->clear();
    clearHint();
}

void BalanceSheet::unhide() {
    setContentHidden(false);
    m_settings.setHiddenByStudent(false);
}

QList<QWidget *> BalanceSheet::tabStops() const {
    return shownViews() + QList<QWidget *>{m_chooser, m_toggle};
}

QWidget *BalanceSheet::shownView() const {
    return shownViews()[static_cast<int>(m_settings.view())];
}

QList<QWidget *> BalanceSheet::shownViews() const {
    return {m_rows, m_bars, m_molecules};
}

void BalanceSheet::setContentHidden(bool hidden) {
    for (QWidget *view : shownViews())
        view->setHidden(hidden || view != shownView());
    m_chooser->setHidden(hidden);
    m_chooser->setCurrentIndex(static_cast<int>(m_settings.view()));
    m_verdict->setHidden(hidden);
    m_toggle->setText(hidden ? tr("Show balance sheet") : tr("Hide balance sheet"));
}

void BalanceSheet::fitRows() {
    const int count = m_rows->topLevelItemCount();
    const int rowHeight = count > 0 ? m_rows->sizeHintForRow(0) : 0;
    m_rows->setMaximumHeight(m_rows->header()->sizeHint().height() + count * rowHeight +
                             2 * m_rows->frameWidth());
    // The pictures take what the buttons and the verdict leave.
    const int spacing = layout()->spacing();
    const int hint = m_hint->isHidden() ? 0 : m_hint->heightForWidth(width()) + spacing;
    const int left = height() - m_toggle->height() - m_verdict->heightForWidth(width()) - hint - 3 * spacing;
    m_bars->fitHeight(left);
    m_molecules->fitHeight(left);
    // At once, so that what shows next (a grab, the focus) finds the verdict under the counts.
    layout()->activate();
}
