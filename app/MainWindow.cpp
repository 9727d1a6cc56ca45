#include "app/MainWindow.h"

#include "app/ChildFrame.h"
#include "app/LanguageSwitch.h"
#include "platform/ProgramInfo.h"
#include "widgets/ChildWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {
const QString kWelcome = QStringLiteral("frmWelcome");
}

MainWindow::MainWindow(ProgramState &state, const LibraryFolder &folder, Messages &messages)
    : m_context{state, folder, messages, *this}, m_area(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(kApplicationTitle);
    m_area->setBackground(palette().brush(QPalette::Dark));
    // Windows that open at their own size keep it above maximised ones.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);

    addMainMenu(QStringLiteral("mnuHelp"), QT_TR_NOOP("Help"), QStringLiteral("frmhelp"));
    addMainMenu(QStringLiteral("mnuSample"), QT_TR_NOOP("Sample Problem"), QStringLiteral("Form7"));
    addMainMenu(QStringLiteral("mnuPractice"), QT_TR_NOOP("Practice"), QStringLiteral("Form3"));
    addMainMenu(QStringLiteral("mnuTest"), QT_TR_NOOP("Self Test"), QStringLiteral("Form4"));
    addMainMenu(QStringLiteral("mnuRes"), QT_TR_NOOP("Resources"), QStringLiteral("Form6"));
    addMainMenu(QStringLiteral("mnuabout"), QT_TR_NOOP("About"), QStringLiteral("frmAbout"));
    QAction *make =
        addMainMenu(QStringLiteral("mnuMake"), QT_TR_NOOP("Make CHEM Files"), QStringLiteral("Form2"));
    connect(addMainMenu(QStringLiteral("mnuExit"), QT_TR_NOOP("Exit"), QString()), &QAction::triggered, this,
            [this] { close(); });
    QAction *utilities =
        addMainMenu(QStringLiteral("mnuUtilities"), QT_TR_NOOP("Utilities"), QStringLiteral("Form5"));
    // The author tools' entries ship hidden and disabled; nothing shows or enables them.
    for (QAction *hidden : {make, utilities}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
        m_mainMenu.removeOne(hidden);
    }
    // The author's way into the editor and the utility window.
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F2")), this), &QShortcut::activated, this,
            [this] { open(QStringLiteral("Form2")); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F3")), this), &QShortcut::activated, this,
            [this] { open(QStringLiteral("Form5")); });

    connect(m_area, &QMdiArea::subWindowActivated, this, &MainWindow::onActivated);
}

MainWindow::~MainWindow() {
    // Children go while this window's members still exist: their frames report their end to it.
    m_ending = true;
    delete m_area;
}

QAction *MainWindow::addMainMenu(const QString &objectName, const char *caption, const QString &opens) {
    auto *action = new QAction(tr(caption), this);
    action->setObjectName(objectName);
    m_captions.insert(action, caption);
    menuBar()->addAction(action);
    m_mainMenu.append(action);
    if (!opens.isEmpty())
        connect(action, &QAction::triggered, this, [this, opens] { open(opens); });
    return action;
}

void MainWindow::addLanguageMenu(LanguageSwitch &languages) {
    m_languages = &languages;
    m_languageMenu = new QMenu(this);
    m_languageMenu->menuAction()->setObjectName(QStringLiteral("mnuLanguage"));
    m_languageGroup = new QActionGroup(this);
    for (const QString &language : languages.languages()) {
        QAction *entry = m_languageMenu->addAction(languages.nativeName(language));
        entry->setObjectName(QStringLiteral("mnuLanguage_") + language);
        entry->setData(language);
        entry->setCheckable(true);
        entry->setChecked(language == languages.shown());
        m_languageGroup->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, language] {
            m_languages->choose(language);
            for (QAction *other : m_languageGroup->actions())
                other->setChecked(other->data().toString() == m_languages->shown());
        });
    }
    menuBar()->addAction(m_languageMenu->menuAction());
    m_mainMenu.append(m_languageMenu->menuAction());
    showCaptions();
    showActive(m_area->activeSubWindow());
}

void MainWindow::showCaptions() {
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it)
        it.key()->setText(tr(it.value()));
    if (m_languageMenu)
        m_languageMenu->setTitle(tr("Language"));
}

void MainWindow::registerWindow(const QString &name, Factory factory) {
    m_factories.insert(name, std::move(factory));
}

ChildWindow *MainWindow::openWindow(const QString &windowName) const {
    QMdiSubWindow *frame = m_open.value(windowName);
    return frame ? qobject_cast<ChildWindow *>(frame->widget()) : nullptr;
}

void MainWindow::open(const QString &windowName) {
    if (m_ending)
        return;
    if (QMdiSubWindow *frame = m_open.value(windowName)) {
        m_area->setActiveSubWindow(frame);
        if (auto *child = qobject_cast<ChildWindow *>(frame->widget())) {
            child->broughtForward();
            child->focusFirstControl();
        }
        return;
    }
    const Factory factory = m_factories.value(windowName);
    if (!factory)
        return;
    ChildWindow *child = factory(m_context);
    // The child's menu must be in the bar before it is added: activation fires on adding.
    for (QAction *action : child->menuActions()) {
        action->setVisible(false);
        menuBar()->addAction(action);
    }
    auto *frame = new ChildFrame;
    frame->setWidget(child);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    frame->setSystemMenu(nullptr);
    m_area->addSubWindow(frame);
    m_open.insert(windowName, frame);
    connect(frame, &QObject::destroyed, this, [this, windowName, frame] {
        if (m_open.value(windowName) == frame)
            m_open.remove(windowName);
    });
    if (child->opensMaximised()) {
        frame->showMaximized();
    } else {
        // A window larger than the area shrinks to fit it; its contents then scroll.
        const QSize area = m_area->viewport()->size();
        frame->resize(frame->sizeHint()
                          .expandedTo(child->clientSize() + (frame->size() - frame->contentsRect().size()))
                          .boundedTo(area));
        frame->show();
        frame->move(qBound(0, frame->x(), qMax(0, area.width() - frame->width())),
                    qBound(0, frame->y(), qMax(0, area.height() - frame->height())));
        // A dialog frame keeps the size it opened at.
        if (child->fixedSize())
            frame->setFixedSize(frame->size());
    }
    m_area->setActiveSubWindow(frame);
    // Set also while the program's window is not active: the focus goes there when it becomes so.
    child->focusFirstControl();
    showActive(m_area->activeSubWindow());
}

void MainWindow::close(const QString &windowName) {
    auto *frame = qobject_cast<ChildFrame *>(m_open.take(windowName));
    if (!frame)
        return;
    if (ChildWindow *child = qobject_cast<ChildWindow *>(frame->widget()))
        for (QAction *action : child->menuActions())
            menuBar()->removeAction(action);
    // The window beneath becomes the active one, not whichever window the focus happens to reach.
    QList<QMdiSubWindow *> beneath = m_area->subWindowList(QMdiArea::StackingOrder);
    beneath.removeOne(frame);
    const bool wasActive = m_area->activeSubWindow() == frame;
    frame->closeForReal();
    if (wasActive && !beneath.isEmpty())
        m_area->setActiveSubWindow(beneath.last());
    showActive(m_area->activeSubWindow());
}

void MainWindow::onActivated(QMdiSubWindow *window) {
    // Null arrives while the application loses focus or the window hides: keep the menus.
    if (!window || m_ending)
        return;
    // The welcome page stays beneath every module window, even while it is active.
    if (window == m_open.value(kWelcome))
        window->lower();
    showActive(window);
}

void MainWindow::showActive(QMdiSubWindow *active) {
    ChildWindow *child = active ? qobject_cast<ChildWindow *>(active->widget()) : nullptr;
    const QString caption = child && active->isMaximized()
                                ? QStringLiteral("%1 - [%2]").arg(kApplicationTitle, child->windowTitle())
                                : kApplicationTitle;
    if (windowTitle() != caption)
        setWindowTitle(caption);
    const bool childMenu = child && !child->menuActions().isEmpty();
    for (QAction *action : m_mainMenu)
        action->setVisible(!childMenu);
    for (QMdiSubWindow *frame : m_area->subWindowList())
        if (const ChildWindow *other = qobject_cast<ChildWindow *>(frame->widget()))
            for (QAction *action : other->menuActions())
                action->setVisible(other == child);
}

void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // A maximised child writes its own caption into this window's; the one rule above holds instead.
    if (event->type() == QEvent::WindowTitleChange && !m_ending)
        showActive(m_area->currentSubWindow());
    if (event->type() == QEvent::LanguageChange)
        showCaptions();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    m_ending = true;
    for (QMdiSubWindow *frame : m_area->subWindowList())
        if (auto *child = qobject_cast<ChildFrame *>(frame))
            child->closeForReal();
    m_open.clear();
    event->accept();
}
