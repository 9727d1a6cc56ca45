#include "widgets/ChildWindow.h"

#include "widgets/Navigator.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QScrollArea>
#include <QVBoxLayout>

ChildWindow::ChildWindow(const Frame &frame, QWidget *parent)
    : QWidget(parent), m_canvas(new QWidget), m_scroll(new QScrollArea(this)), m_maximised(frame.maximised),
      m_fixedSize(frame.fixedSize),
      m_clientSize(Twips::px(frame.clientTwips.width()), Twips::px(frame.clientTwips.height())) {
    setObjectName(frame.name);
    setWindowTitle(frame.caption);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // The focus goes to the window's first control, not to the scroll area around them.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_canvas->setMinimumSize(Twips::px(frame.canvasTwips.width()), Twips::px(frame.canvasTwips.height()));
    m_canvas->setAutoFillBackground(true);
    m_scroll->setWidget(m_canvas);
}

namespace {
// A control of `window` that is shown (once the window is), enabled, and reached by Tab.
bool takesTabFocus(const QWidget *control, const QWidget *window) {
    return control && window->isAncestorOf(control) && control->isVisibleTo(window) && control->isEnabled() &&
           (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !control->focusProxy();
}
} // namespace

void ChildWindow::focusFirstControl() {
    QWidget *first = takesTabFocus(m_startControl, this) ? m_startControl : nullptr;
    // The focus chain is a ring through the whole main window; this window's controls lie on it.
    for (QWidget *control = nextInFocusChain(); !first && control != this;
         control = control->nextInFocusChain())
        if (takesTabFocus(control, this))
            first = control;
    if (first)
        first->setFocus(Qt::TabFocusReason);
}

void ChildWindow::setTabSequence(const QList<QWidget *> &controls) {
    for (qsizetype i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
}

void ChildWindow::showEvent(QShowEvent *event) {
    // A control that outgrows the design size (a link label sized to its text) still scrolls into view.
    const QRect controls = m_canvas->childrenRect();
    m_canvas->setMinimumSize(
        m_canvas->minimumSize().expandedTo({controls.right() + 1, controls.bottom() + 1}));
    QWidget::showEvent(event);
}

QAction *ChildWindow::addMenuAction(const QString &objectName, const QString &caption) {
    auto *action = new QAction(caption, this);
    action->setObjectName(objectName);
    m_menuActions.append(action);
    return action;
}

void ChildWindow::addExitMenu(Navigator &navigator) {
    connect(addMenuAction(QStringLiteral("mnuExit"), tr("Exit")), &QAction::triggered, this,
            [this, &navigator] { navigator.close(objectName()); });
}

void ChildWindow::setCanvasColour(const QColor &colour) {
    QPalette p = m_canvas->palette();
    p.setColor(QPalette::Window, colour);
    m_canvas->setPalette(p);
}
