#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "library/ChangeJournal.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "widgets/ChildWindow.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
// A module window with the menu every module carries.
class ModuleWindow : public ChildWindow {
public:
    ModuleWindow(const QString &name, bool maximised, Navigator &navigator)
        : ChildWindow({name, maximised, {4680, 3090}, {15000, 9000}}) {
        setWindowTitle(name + " caption");
        addMenuAction("mnuDir", "Directions");
        addExitMenu(navigator);
    }
};
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    QStringList visibleMenu() const {
        QStringList captions;
        for (QAction *action : m_main->menuBar()->actions())
            if (action->isVisible())
                captions << action->text();
        return captions;
    }
    QString activeName() const {
        QMdiSubWindow *active = m_main->area()->activeSubWindow();
        return active ? active->widget()->objectName() : QString();
    }
    void trigger(QObject *owner, const QString &actionName) {
        QAction *action = owner->findChild<QAction *>(actionName);
        QVERIFY2(action, qPrintable(actionName));
        action->trigger();
        QCoreApplication::processEvents();
    }

    QString focusName() const {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    bool focusIsIn(const QString &windowName) const {
        const QWidget *window = m_main->openWindow(windowName);
        return window && window->isAncestorOf(QApplication::focusWidget());
    }
    void activate(QWidget *window) {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void expectCaption(const QString &caption) {
        QCoreApplication::processEvents();
        QCOMPARE(m_main->windowTitle(), caption);
    }

    const QStringList kMainMenu{"Help",      "Sample Problem", "Practice", "Self Test",
                                "Resources", "About",          "Exit"};
    LibraryFixture m_library;
    ProgramState m_state;
    RecordingMessages m_messages;
    std::unique_ptr<MainWindow> m_main;

private slots:
    void init() {
        m_main = std::make_unique<MainWindow>(m_state, m_library.folder(), m_messages);
        registerWindows(*m_main);
        m_main->registerWindow(
            "Module", [](WindowContext &c) { return new ModuleWindow("Module", false, c.navigator); });
        m_main->resize(1000, 700);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        m_main->open("frmWelcome");
    }
    void cleanup() { m_main.reset(); }

    void startsWithWelcomeAndMainMenu() {
        QVERIFY(m_main->windowTitle().startsWith(QStringLiteral("Quorvane")));
        QCOMPARE(activeName(), QStringLiteral("frmWelcome"));
        QVERIFY(m_main->area()->activeSubWindow()->isMaximized());
        QCOMPARE(m_main->openWindow("frmWelcome")->findChild<QLabel *>("Label5")->text(),
                 QStringLiteral("Version 4.0.0"));
        QCOMPARE(visibleMenu(), kMainMenu);
    }

    void authorEntriesNeverShow() {
        for (const char *name : {"mnuMake", "mnuUtilities"}) {
            QAction *action = m_main->findChild<QAction *>(name);
            QVERIFY(action && !action->isVisible() && !action->isEnabled());
        }
        trigger(m_main.get(), "mnuPractice");
        trigger(m_main->openWindow("Form3"), "mnuExit");
        QCOMPARE(visibleMenu(), kMainMenu);
        QCOMPARE(m_main->area()->subWindowList().size(), 1);
    }

    // The author's chord opens the equation editor, maximised with its own menu; a second press
    // keeps the open editor as it is.
    void authorChordOpensTheEditor() {
        QTest::keyClick(m_main.get(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
        ChildWindow *editor = m_main->openWindow("Form2");
        QVERIFY(editor);
        QCOMPARE(activeName(), QStringLiteral("Form2"));
        QVERIFY(m_main->area()->activeSubWindow()->isMaximized());
        QCOMPARE(visibleMenu(), QStringList{"Exit"});
        QCOMPARE(QApplication::focusWidget(), editor->findChild<QWidget *>("Text2(0)"));
        QTest::keyClick(m_main.get(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_main->openWindow("Form2"), editor);
        QCOMPARE(m_main->area()->subWindowList().size(), 2);
        trigger(editor, "mnuExit");
        QVERIFY(!m_main->openWindow("Form2"));
        QCOMPARE(visibleMenu(), kMainMenu);
        for (const char *name : {"mnuMake", "mnuUtilities"})
            QVERIFY(!m_main->findChild<QAction *>(name)->isVisible());
    }

    void childMenuStandsInForMainMenu() {
        trigger(m_main.get(), "mnuPractice");
        QCOMPARE(activeName(), QStringLiteral("Form3"));
        QCOMPARE(visibleMenu(), (QStringList{"Directions", "Exit"}));
        trigger(m_main->openWindow("Form3"), "mnuExit");
        QVERIFY(!m_main->openWindow("Form3"));
        QCOMPARE(activeName(), QStringLiteral("frmWelcome"));
        QCOMPARE(visibleMenu(), kMainMenu);
    }

    void openingTwiceKeepsTheOpenWindow() {
        m_main->open("Form3");
        ChildWindow *first = m_main->openWindow("Form3");
        first->setProperty("typed", "2");
        m_main->open("Form3");
        QCOMPARE(m_main->openWindow("Form3"), first);
        QCOMPARE(first->property("typed").toString(), QStringLiteral("2"));
        QCOMPARE(m_main->area()->subWindowList().size(), 2);
    }

    void childrenCannotCloseThemselves() {
        m_main->open("Form3");
        QMdiSubWindow *frame = m_main->area()->activeSubWindow();
        QVERIFY(!(frame->windowFlags() &
                  (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        frame->close();
        QCoreApplication::processEvents();
        QVERIFY(m_main->openWindow("Form3"));
    }

    void windowNotMaximisedOpensAtItsOwnSize() {
        m_main->open("Module");
        QMdiSubWindow *frame = m_main->area()->activeSubWindow();
        QVERIFY(!frame->isMaximized());
        QCOMPARE(frame->widget()->size(), QSize(312, 206));
    }

    // An opened module holds the keyboard on its first control, also when it opened while another
    // program was active; Tab and Shift+Tab stay in it and keep its menu in the bar.
    void openedModuleHoldsTheKeyboard_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("firstControl");
        QTest::addColumn<bool>("mainActive");
        QTest::addColumn<QStringList>("entries");
        const QStringList practice{"Directions", "Exit"};
        const QStringList selfTest{"Directions", "Results", "Exit"};
        QTest::newRow("Practice") << "mnuPractice"
                                  << "Form3"
                                  << "Combo1" << true << practice;
        QTest::newRow("Practice, another program active") << "mnuPractice"
                                                          << "Form3"
                                                          << "Combo1" << false << practice;
        QTest::newRow("Self Test") << "mnuTest"
                                   << "Form4"
                                   << "cmdStart" << true << selfTest;
        QTest::newRow("Self Test, another program active") << "mnuTest"
                                                           << "Form4"
                                                           << "cmdStart" << false << selfTest;
    }
    void openedModuleHoldsTheKeyboard() {
        QFETCH(QString, menu);
        QFETCH(QString, window);
        QFETCH(QString, firstControl);
        QFETCH(bool, mainActive);
        QFETCH(QStringList, entries);
        QWidget otherProgram;
        otherProgram.show();
        activate(mainActive ? static_cast<QWidget *>(m_main.get()) : &otherProgram);
        trigger(m_main.get(), menu);
        activate(m_main.get());
        QCOMPARE(activeName(), window);
        QCOMPARE(focusName(), firstControl);
        for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier})
            for (int press = 0; press < 12; ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
                QVERIFY2(focusIsIn(window), qPrintable(focusName()));
                QCOMPARE(activeName(), window);
                QCOMPARE(visibleMenu(), entries);
            }
    }

    // A module brought forward from the main menu, or uncovered by the window above it, is the
    // active one and holds the keyboard again.
    void moduleTakesTheKeyboardAgain() {
        activate(m_main.get());
        trigger(m_main.get(), "mnuPractice");
        m_main->area()->setActiveSubWindow(m_main->area()->subWindowList().first());
        QCOMPARE(activeName(), QStringLiteral("frmWelcome"));
        QCOMPARE(visibleMenu(), kMainMenu);
        trigger(m_main.get(), "mnuPractice");
        QCOMPARE(activeName(), QStringLiteral("Form3"));
        QCOMPARE(focusName(), QStringLiteral("Combo1"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString left = focusName();
        trigger(m_main->openWindow("Form3"), "mnuDir");
        QCOMPARE(activeName(), QStringLiteral("frmDirections"));
        trigger(m_main->openWindow("frmDirections"), "mnuExit");
        QCOMPARE(activeName(), QStringLiteral("Form3"));
        QCOMPARE(focusName(), left);
    }

    // One rule for the caption: the active child's caption in brackets while that child is
    // maximised, the application title alone otherwise.
    void captionFollowsTheActiveChild() {
        activate(m_main.get());
        expectCaption("Quorvane - [Welcome]");
        m_main->open("Form3");
        expectCaption("Quorvane - [Practice  Module]");
        m_main->open("Module");
        expectCaption("Quorvane");
        trigger(m_main->openWindow("Module"), "mnuExit");
        expectCaption("Quorvane - [Practice  Module]");
        QWidget otherProgram;
        otherProgram.show();
        activate(&otherProgram);
        expectCaption("Quorvane - [Practice  Module]");
        activate(m_main.get());
        trigger(m_main->openWindow("Form3"), "mnuExit");
        expectCaption("Quorvane - [Welcome]");
        m_main->open("frmAbout");
        expectCaption("Quorvane");
        QTest::mouseClick(m_main->openWindow("frmAbout")->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
        expectCaption("Quorvane - [Welcome]");
    }

    // On a 1024 x 768 screen every window lies inside the main window, and what it cannot show
    // scrolls into view.
    void everyWindowScrollsAt1024x768_data() {
        QTest::addColumn<QString>("window");
        for (const char *window : {"frmWelcome", "frmhelp", "frmDirections", "Form6", "frmAbout", "Form7",
                                   "Form8", "Form3", "Form4", "Form2", "Form5"})
            QTest::newRow(window) << window;
    }
    void everyWindowScrollsAt1024x768() {
        QFETCH(QString, window);
        m_main->resize(1024, 768);
        m_main->open(window);
        QCoreApplication::processEvents();
        ChildWindow *child = m_main->openWindow(window);
        QVERIFY(m_main->area()->viewport()->rect().contains(m_main->area()->activeSubWindow()->geometry()));
        const QWidget *canvas = child->canvas();
        QRect controls;
        for (const QWidget *control : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            controls |= control->geometry();
        // (A band may start left of the window on purpose: only its background lies there.)
        QVERIFY(controls.right() < canvas->minimumWidth() && controls.bottom() < canvas->minimumHeight());
        const auto *scroll = child->findChild<QScrollArea *>();
        const QSize view = scroll->viewport()->size();
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), qMax(0, canvas->minimumWidth() - view.width()));
        QCOMPARE(scroll->verticalScrollBar()->maximum(), qMax(0, canvas->minimumHeight() - view.height()));
    }

    void mainExitEndsEverything() {
        m_main->open("Module");
        m_main->open("Form3");
        trigger(m_main->openWindow("Form3"), "mnuExit");
        trigger(m_main.get(), "mnuExit");
        QVERIFY(!m_main->isVisible());
        QTRY_VERIFY(m_main->area()->subWindowList().isEmpty());
    }

    // A save broken off in the last session is put back as the program starts, before any window
    // reads the library.
    void startPutsBackABrokenOffSave() {
        LibraryFixture library({{"names.txt", "H2O\r\nwater\r\n"}});
        QVERIFY(ChangeJournal::begin(library.folder(), {"names.txt"}).ok());
        library.write("names.txt", "H2O\r\nwat");
        Application program({library.folder().dir(), {}});
        program.start();
        QCOMPARE(library.read("names.txt"), QByteArray("H2O\r\nwater\r\n"));
        QVERIFY(!QFileInfo::exists(library.path(ChangeJournal::kFileName)));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
