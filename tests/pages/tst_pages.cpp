#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "widgets/ChildWindow.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
// Stands in for Practice and Self Test: both open the Directions page from their menu.
class ModuleWindow : public ChildWindow {
public:
    ModuleWindow(const QString &name, Navigator &navigator)
        : ChildWindow({name, true, {}, {15000, 9000}}) {
        setWindowTitle(name);
        connect(addMenuAction("mnuDir", "Directions"), &QAction::triggered, this,
                [&navigator] { navigator.open("frmDirections"); });
        addExitMenu(navigator);
    }
};

// Receives the addresses that the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

struct LabelText {
    QString name;
    QString text;
    QRect twips;
};
} // namespace

class PagesTest : public QObject {
    Q_OBJECT

    LibraryFixture m_library;
    ProgramState m_state;
    RecordingMessages m_messages;
    UrlRecorder m_urls;
    std::unique_ptr<MainWindow> m_main;

    ChildWindow *openPage(const QString &name) {
        m_main->open(name);
        QCoreApplication::processEvents();
        return m_main->openWindow(name);
    }
    QString activeName() const {
        QMdiSubWindow *active = m_main->area()->activeSubWindow();
        return active ? active->widget()->objectName() : QString();
    }
    static void trigger(QObject *owner, const QString &actionName) {
        QAction *action = owner->findChild<QAction *>(actionName);
        QVERIFY2(action, qPrintable(actionName));
        action->trigger();
        QCoreApplication::processEvents();
    }
    static QStringList menuOf(const ChildWindow *window) {
        QStringList captions;
        for (const QAction *action : window->menuActions())
            captions << action->text();
        return captions;
    }
    static void checkLabels(ChildWindow *page, const QList<LabelText> &labels) {
        for (const LabelText &expected : labels) {
            auto *label = page->findChild<QLabel *>(expected.name);
            QVERIFY2(label, qPrintable(expected.name));
            QCOMPARE(label->text(), expected.text);
            QCOMPARE(label->geometry(), Twips::rect(expected.twips.x(), expected.twips.y(),
                                                    expected.twips.width(), expected.twips.height()));
        }
    }

private slots:
    void initTestCase() {
        installFontSubstitutions();
        QDesktopServices::setUrlHandler("https", &m_urls, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    void init() {
        m_urls.opened.clear();
        m_messages.texts.clear();
        m_messages.titles.clear();
        m_main = std::make_unique<MainWindow>(m_state, m_library.folder(), m_messages);
        registerWindows(*m_main);
        for (const char *module : {"Form3", "Form4"})
            m_main->registerWindow(
                module, [module](WindowContext &c) { return new ModuleWindow(module, c.navigator); });
        m_main->resize(1024, 700);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        m_main->open("frmWelcome");
    }
    void cleanup() { m_main.reset(); }

    void pagesOpenAsChildWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("help") << "frmhelp"
                              << "Help - General Information" << true << QStringList{"Exit"};
        QTest::newRow("directions") << "frmDirections"
                                    << "Directions" << true << QStringList{"Exit"};
        QTest::newRow("resources") << "Form6"
                                   << "Resource Module" << false << QStringList{"Exit"};
        QTest::newRow("about") << "frmAbout"
                               << "About Quorvane" << false << QStringList{};
    }
    void pagesOpenAsChildWindows() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, maximised);
        QFETCH(QStringList, menu);
        ChildWindow *page = openPage(window);
        QVERIFY(page);
        QCOMPARE(activeName(), window);
        QCOMPARE(page->windowTitle(), caption);
        QCOMPARE(m_main->area()->activeSubWindow()->isMaximized(), maximised);
        QCOMPARE(menuOf(page), menu);
        if (!menu.isEmpty()) {
            trigger(page, "mnuExit");
            QVERIFY(!m_main->openWindow(window));
            QCOMPARE(activeName(), QStringLiteral("frmWelcome"));
        }
    }

    void helpPageTexts() {
        ChildWindow *page = openPage("frmhelp");
        checkLabels(
            page,
            {
                {"Label1", "", {4560, 3120, 7455, 615}},
                {"Label3", "2. Other software is available at:  ", {4560, 3960, 4215, 375}},
                {"Label4", "3. This program was designed by Quorvane Learning", {4560, 4560, 8055, 375}},
                {"Label5", "4. Direct all questions to:", {4560, 5160, 5415, 255}},
                {"Label6", "Quorvane Learning", {6600, 6240, 4215, 255}},
                {"Label7", "12 Example Street", {6600, 6600, 3015, 495}},
                {"Label8", "Anytown", {6600, 6960, 1575, 375}},
                {"Label9", "555-0142", {6600, 7320, 1935, 375}},
            });
        const QFont text = page->findChild<QLabel *>("Label3")->font();
        QCOMPARE(text.pointSizeF(), 12.0);
        QVERIFY(text.bold() && !text.italic());
        const QFont contact = page->findChild<QLabel *>("Label9")->font();
        QVERIFY(contact.bold() && contact.italic());
        QCOMPARE(page->findChild<QLabel *>("lblLink")->pos(), QPoint(Twips::px(8760), Twips::px(3960)));
    }

    // Practice and Self Test both open one Directions page; its Exit returns to the module.
    void directionsFromPracticeAndSelfTest_data() {
        QTest::addColumn<QString>("module");
        QTest::newRow("practice") << "Form3";
        QTest::newRow("self test") << "Form4";
    }
    void directionsFromPracticeAndSelfTest() {
        QFETCH(QString, module);
        ChildWindow *moduleWindow = openPage(module);
        trigger(moduleWindow, "mnuDir");
        QCOMPARE(activeName(), QStringLiteral("frmDirections"));
        ChildWindow *page = m_main->openWindow("frmDirections");
        checkLabels(
            page,
            {
                {"Label10", "Directions", {5640, 360, 2895, 615}},
                {"Label2",
                 QStringLiteral(
                     "1. The Practice module is designed to permit you to select one of five types of "
                     "equations") +
                     " to explore. Select the type of equation you would like to use. Select an equation "
                     "from the" +
                     " pull down menu. Click on SHOW PROBLEM. Try to balance the equation by putting numbers "
                     "in the" +
                     " box before the chemical compounds. If a one is required to balance the equation, you "
                     "must "
                     "put that one in the box. ",
                 {1800, 1200, 11175, 1095}},
                {"Label3",
                 "2. You can check your answer with the CHECK ANSWER button. ",
                 {1800, 2520, 11175, 495}},
                {"Label4",
                 QStringLiteral(
                     "3. To see the correct answer click the SHOW ANSWER button. You will notice that if a "
                     "one was required to balance the compound, it does") +
                     " not appear in the answer. However, it is understood to be there.",
                 {1800, 3240, 11175, 735}},
                {"Label5",
                 QStringLiteral(
                     "4. The Self Test module permits you to check on your skill in balancing chemical "
                     "euqations. You may select as many questions as you like.") +
                     " The problems will appear in random order from the various types of equations.",
                 {1800, 4200, 11175, 855}},
                {"Label6",
                 QStringLiteral(
                     "5. The Resource module gives links to various place on the web where you can obtain "
                     "help in balancing chemical euqations, or increasing") +
                     " your knowledge of chemistry.",
                 {1800, 5280, 11175, 735}},
            });
        QCOMPARE(page->findChild<QLabel *>("Label10")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(page->findChild<QLabel *>("Label2")->font().pointSizeF(), 9.75);
        QVERIFY(page->findChild<QLabel *>("Label2")->font().bold());
        trigger(page, "mnuExit");
        QCOMPARE(activeName(), module);
    }

    void resourcesHeadings() {
        ChildWindow *page = openPage("Form6");
        const QList<std::pair<QString, QString>> headings{
            {"Label1", "Resources"},
            {"Label2", "1.Quorvane"},
            {"Label3", "2.Chemical Equations--Ohio State University"},
            {"Label4", "3.Oxidation - Reduction"},
            {"Label5", "4.On Line Balancing of Equations"}};
        for (const auto &[name, text] : headings)
            QCOMPARE(page->findChild<QLabel *>(name)->text(), text);
        const QList<std::pair<QString, int>> tops{{"Label2", 1560},   {"lbllink", 2400}, {"Label3", 3000},
                                                  {"lbllink2", 3720}, {"Label4", 4320},  {"lbllink4", 4920},
                                                  {"Label5", 5760},   {"lbllink5", 6600}};
        for (const auto &[name, top] : tops)
            QCOMPARE(page->findChild<QLabel *>(name)->pos(), QPoint(Twips::px(3120), Twips::px(top)));
    }

    void linkLabelsOpenTheirAddress_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::newRow("help: other programs") << "frmhelp"
                                              << "lblLink";
        QTest::newRow("resources: balancing") << "Form6"
                                              << "lbllink";
        QTest::newRow("resources: Ohio State") << "Form6"
                                               << "lbllink2";
        QTest::newRow("resources: redox") << "Form6"
                                          << "lbllink4";
        QTest::newRow("resources: balancer") << "Form6"
                                             << "lbllink5";
        QTest::newRow("about: web site") << "frmAbout"
                                         << "lblLink";
    }
    void linkLabelsOpenTheirAddress() {
        QFETCH(QString, window);
        QFETCH(QString, link);
        ChildWindow *page = openPage(window);
        auto *label = page->findChild<QLabel *>(link);
        QVERIFY(label);
        QVERIFY(label->text().startsWith("https://"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->size(), label->sizeHint());
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(label->text())});
        QCOMPARE(m_urls.opened.first().toString(), label->text());

        // Tab reaches the link; Enter and Space open it and leave the page open.
        QApplication::setActiveWindow(m_main.get());
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        page->focusFirstControl();
        for (int press = 0; press < 4 && !label->hasFocus(); ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(label->hasFocus());
        QTest::keyClick(label, Qt::Key_Return);
        QTest::keyClick(label, Qt::Key_Space);
        QCOMPARE(m_urls.opened, QList<QUrl>(3, QUrl(label->text())));
        QCOMPARE(m_main->openWindow(window), page);
    }

    void aboutBoxFillsItsTexts() {
        ChildWindow *about = openPage("frmAbout");
        QCOMPARE(about->findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Quorvane"));
        QCOMPARE(about->findChild<QLabel *>("lblVersion")->text(), QStringLiteral("Version 4.0.0"));
        QVERIFY(about->findChild<QLabel *>("lblDescription")->text().contains(u'\n'));
        QVERIFY(!about->findChild<QLabel *>("lblDisclaimer")->text().isEmpty());
        QCOMPARE(about->findChild<QPushButton *>("cmdOK")->geometry(), Twips::rect(4245, 2880, 1467, 345));
        auto *systemInfo = about->findChild<QPushButton *>("cmdSysInfo");
        QCOMPARE(systemInfo->text(), QStringLiteral("&System Info..."));
        QCOMPARE(systemInfo->geometry(), Twips::rect(4260, 3315, 1452, 345));
        QVERIFY(!about->findChild<QWidget *>("picIcon")->grab().toImage().isNull());
    }

    // A fixed dialog frame: a drag on its corner leaves the About box as it opened.
    void aboutBoxKeepsItsSize() {
        openPage("frmAbout");
        QMdiSubWindow *frame = m_main->area()->activeSubWindow();
        const QSize opened = frame->size();
        const QPoint corner = frame->rect().bottomRight() - QPoint(2, 2);
        QTest::mouseMove(frame, corner);
        QTest::mousePress(frame, Qt::LeftButton, {}, corner);
        QTest::mouseMove(frame, corner - QPoint(140, 90));
        QTest::mouseRelease(frame, Qt::LeftButton, {}, corner - QPoint(140, 90));
        QCOMPARE(frame->size(), opened);
        QCOMPARE(frame->widget()->size(), Twips::rect(0, 0, 5865, 4125).size());
    }

    // Opening the About box takes the welcome page away; OK, Enter or Escape bring it back.
    void aboutBoxAndWelcomePage_data() {
        QTest::addColumn<int>("key"); // 0: click OK
        QTest::newRow("OK") << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void aboutBoxAndWelcomePage() {
        QFETCH(int, key);
        QPointer<ChildWindow> welcome = m_main->openWindow("frmWelcome");
        ChildWindow *about = openPage("frmAbout");
        QVERIFY(!m_main->openWindow("frmWelcome"));
        QTRY_VERIFY(welcome.isNull());
        QCOMPARE(m_main->area()->subWindowList().size(), 1);
        QTRY_VERIFY(about->findChild<QPushButton *>("cmdOK")->hasFocus());

        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            QTest::mouseClick(about->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
        QCoreApplication::processEvents();

        QVERIFY(!m_main->openWindow("frmAbout"));
        ChildWindow *again = m_main->openWindow("frmWelcome");
        QVERIFY(again);
        QCOMPARE(again->findChild<QLabel *>("Label5")->text(), QStringLiteral("Version 4.0.0"));
        QCOMPARE(m_main->area()->subWindowList().size(), 1);
        QVERIFY(m_messages.texts.isEmpty());
    }

    // Escape acts as OK wherever the focus is; Enter on the other button presses that button.
    void aboutBoxKeysWithFocusOnSystemInfo() {
        ChildWindow *about = openPage("frmAbout");
        auto *systemInfo = about->findChild<QPushButton *>("cmdSysInfo");
        systemInfo->setFocus();
        QTest::keyClick(systemInfo, Qt::Key_Return);
        QCOMPARE(m_messages.texts, QStringList{"System Information Is Unavailable At This Time"});
        QVERIFY(m_main->openWindow("frmAbout"));
        QTest::keyClick(systemInfo, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!m_main->openWindow("frmAbout"));
        QVERIFY(m_main->openWindow("frmWelcome"));
    }

    void systemInfoWithoutTheProgramSaysSo() {
        ChildWindow *about = openPage("frmAbout");
        QTest::mouseClick(about->findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(m_messages.texts, QStringList{"System Information Is Unavailable At This Time"});
        QCOMPARE(m_messages.titles, QStringList{QString()});
        QVERIFY(m_main->openWindow("frmAbout"));
    }

    // In a main window smaller than a page, every control can still be scrolled into view.
    void pagesScrollInASmallMainWindow_data() {
        QTest::addColumn<QString>("window");
        for (const char *window : {"frmhelp", "frmDirections", "Form6", "frmAbout"})
            QTest::newRow(window) << window;
    }
    void pagesScrollInASmallMainWindow() {
        QFETCH(QString, window);
        m_main->resize(320, 240);
        QCoreApplication::processEvents();
        ChildWindow *page = openPage(window);
        QWidget *canvas = page->canvas();
        QVERIFY(QRect(QPoint(0, 0), canvas->minimumSize()).contains(canvas->childrenRect()));
        const QRect area = m_main->area()->viewport()->rect();
        QVERIFY(area.contains(m_main->area()->activeSubWindow()->geometry()));
        QTRY_VERIFY(page->findChild<QScrollArea *>()->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
