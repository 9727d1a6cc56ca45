#include "widgets/LargerBalanceView.h"

#include "widgets/BalanceBars.h"
#include "widgets/BalanceMolecules.h"
#include "widgets/Twips.h"

#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const QSize kSize(560, 480);
// Atoms twice as large as the sheet's largest.
constexpr double kLargestRadius = 28;
} // namespace

LargerBalanceView::LargerBalanceView(QWidget *sheet) : QWidget(sheet, Qt::Tool) {
    setObjectName(QStringLiteral("frmLargerBalanceView"));
    setFont(Twips::font(QStringLiteral("MS Sans Serif"), 14));
    m_bars = new BalanceBars(this);
    m_bars->setObjectName(QStringLiteral("lstLargerBalanceBars"));
    m_molecules = new BalanceMolecules(this, kLargestRadius);
    m_molecules->setObjectName(QStringLiteral("lstLargerBalanceMolecules"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bars);
    layout->addWidget(m_molecules);
    layout->addStretch(1);
    resize(kSize);
}

void LargerBalanceView::open(BalanceSheetSettings::View view, const AnswerJudgement &judgement) {
    m_shown = view == BalanceSheetSettings::View::Bars ? static_cast<PaintedRows *>(m_bars) : m_molecules;
    m_bars->setVisible(m_shown == m_bars);
    m_molecules->setVisible(m_shown == m_molecules);
    setWindowTitle(view == BalanceSheetSettings::View::Bars ? tr("Balance sheet: bars")
                                                            : tr("Balance sheet: molecules"));
    if (!isVisible())
        placeBesideTheBoard();
    show();
    follow(judgement);
    raise();
    activateWindow();
    m_shown->setFocus();
}

void LargerBalanceView::follow(const AnswerJudgement &judgement) {
    if (!isVisible() || !m_shown)
        return;
    m_shown->showJudgement(judgement);
    fitShown();
}

void LargerBalanceView::fitShown() {
    const QMargins margins = layout()->contentsMargins();
    m_shown->fitHeight(contentsRect().height() - margins.top() - margins.bottom());
    layout()->activate();
}

void LargerBalanceView::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void LargerBalanceView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_shown)
        fitShown();
}

void LargerBalanceView::placeBesideTheBoard() {
    const QWidget *board = parentWidget()->window();
    const QRect screen = board->screen()->availableGeometry();
    const QRect frame = board->frameGeometry();
    const int x = std::min(frame.right() + 1, screen.right() + 1 - width());
    const int y =
        std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - height()));
    move(std::max(x, screen.left()), y);
}
