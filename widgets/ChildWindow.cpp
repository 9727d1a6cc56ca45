#include "widgets/ChildWindow.h"

#include "widgets/Navigator.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

ChildWindow::ChildWindow(const Frame &frame, QWidget *parent)
    : QWidget(parent), m_canvas(new QWidget), m_scroll(new QScrollArea(this)), m_maximised(frame.maximised),
      m_fixedSize(frame.fixedSize),
      m_clientSize(Twips::px(frame.clientTwips.width()), Twips::px(frame.clientTwips.height())) {
    setObjectName(frame.name);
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

void ChildWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    for (const KeptText &text : std::as_const(m_texts))
        showKept(text);
    languageChanged();
}

// The context is the window's own class, as lupdate names it for the texts marked in its members.
void ChildWindow::keepCaption(const char *source, const QStringList &arguments) {
    keep(this, "windowTitle", metaObject()->className(), source, arguments);
}

void ChildWindow::keepTextOf(QObject *control, const char *context, const char *source,
                             const QStringList &arguments) {
    keep(control, qobject_cast<QGroupBox *>(control) ? "title" : "text", context, source, arguments);
}

void ChildWindow::keep(QObject *control, const char *property, const char *context, const char *source,
                       const QStringList &arguments) {
    m_texts.append({control, property, context, source, arguments});
    showKept(m_texts.last());
}

void ChildWindow::showKept(const KeptText &text) {
    if (!text.control)
        return;
    QString shown = QCoreApplication::translate(text.context, text.source);
    for (const QString &argument : text.arguments)
        shown = shown.arg(argument);
    text.control->setProperty(text.property, shown);
}

QAction *ChildWindow::menuAction(const QString &objectName) {
    auto *action = new QAction(this);
    action->setObjectName(objectName);
    m_menuActions.append(action);
    return action;
}

QAction *ChildWindow::addMenuAction(const QString &objectName, const char *caption) {
    QAction *action = menuAction(objectName);
    keepText(action, caption);
    return action;
}

void ChildWindow::addExitMenu(Navigator &navigator) {
    QAction *action = menuAction(QStringLiteral("mnuExit"));
    keep(action, "text", "ChildWindow", QT_TRANSLATE_NOOP("ChildWindow", "Exit"));
    connect(action, &QAction::triggered, this, [this, &navigator] { navigator.close(objectName()); });
}

void ChildWindow::setCanvasColour(const QColor &colour) {
    QPalette p = m_canvas->palette();
    p.setColor(QPalette::Window, colour);
    m_canvas->setPalette(p);
}
