#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "widgets/ChildWindow.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QtTest>

namespace {
// A module window with the menu every module carries.
class ModuleWindow : public ChildWindow {
public:
    ModuleWindow(const QString &name, bool maximised, Navigator &navigator)
        : ChildWindow({name, name + " caption", maximised, {4680, 3090}, {15000, 9000}}) {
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

    const QStringList kMainMenu{"Help", "Sample Problem", "Practice", "Self Test", "Resources", "About", "Exit"};
    LibraryFixture m_library;
    ProgramState m_state;
    RecordingMessages m_messages;
    std::unique_ptr<MainWindow> m_main;

private slots:
    void init() {
        m_main = std::make_unique<MainWindow>(m_state, m_library.folder(), m_messages);
        registerWindows(*m_main);
        m_main->registerWindow("Form3", [](WindowContext &c) { return new ModuleWindow("Form3", true, c.navigator); });
        m_main->registerWindow("Form6", [](WindowContext &c) { return new ModuleWindow("Form6", false, c.navigator); });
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
        QCOMPARE(m_main->openWindow("frmWelcome")->findChild<QLabel *>("Label5")->text(), QStringLiteral("Version 4.0.0"));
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
        QVERIFY(!(frame->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                          Qt::WindowMaximizeButtonHint)));
        frame->close();
        QCoreApplication::processEvents();
        QVERIFY(m_main->openWindow("Form3"));
    }

    void windowNotMaximisedOpensAtItsOwnSize() {
        m_main->open("Form6");
        QMdiSubWindow *frame = m_main->area()->activeSubWindow();
        QVERIFY(!frame->isMaximized());
        QCOMPARE(frame->widget()->size(), QSize(312, 206));
    }

    void mainExitEndsEverything() {
        m_main->open("Form6");
        m_main->open("Form3");
        trigger(m_main->openWindow("Form3"), "mnuExit");
        trigger(m_main.get(), "mnuExit");
        QVERIFY(!m_main->isVisible());
        QTRY_VERIFY(m_main->area()->subWindowList().isEmpty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
