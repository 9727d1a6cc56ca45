#include "selftest/SelfTestWindow.h"
#include "tests/support/Accessibility.h"
#include "tests/support/BalanceSheetView.h"
#include "tests/support/IsolatedSettings.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/WindowControls.h"
#include "widgets/WindowContext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

namespace {
class FixedRandom : public RandomSource {
public:
    void seedFromClock() override { m_next = 0.05; }
    double next() override { return m_next = m_next + 0.37 - int(m_next + 0.37); }

private:
    double m_next = 0.05;
};

// Equation n is "n X -> 1 Y" (one compound each side) in the Synthesis list.
void fillLibrary(LibraryFixture &library, int count) {
    QByteArray synthesis;
    for (int n = 1; n <= count; ++n) {
        const QString title = QStringLiteral("S%1").arg(n).leftJustified(4) + " x ------> y";
        synthesis += title.toLatin1() + "\r\n";
        library.write(title.left(4) + ".dat",
                      LibraryFixture::record(title, {QByteArray::number(n), "X", "", "", "", "", "1", "Y"}));
    }
    library.write("Synthesis.txt", synthesis);
    for (const char *list : {"Decomposition.txt", "Replacement.txt", "Ionic.txt", "Organic.txt"})
        library.write(list, "");
    library.write("names.txt", "X\r\nex\r\nY\r\nwhy\r\n");
}
const QByteArrayList kWater{"2", "H2", "1", "O2", "", "", "2", "H2O"};
// Balanced by 2, 5, 6 -> 2, 5, 8 as stored, and as well by 2, 7, 6 -> 2, 6, 10.
const QByteArrayList kPermanganate{"2", "MnO4^-", "5", "H2O2", "6", "H^+",
                                   "2", "Mn^2+",  "5", "O2",   "8", "H2O"};
const QString kMistake = QStringLiteral("There is a mistake.");
const QString kCorrect = QStringLiteral("Your solution is correct.");

// A Synthesis list of `copies` questions, each the equation of `record` (coefficient and symbol
// of slots 1 to 6).
void fillLibraryWith(LibraryFixture &library, const QByteArrayList &record, int copies) {
    QByteArray synthesis;
    for (int n = 1; n <= copies; ++n) {
        const QString title = QStringLiteral("S%1").arg(n).leftJustified(4) + " a reaction";
        synthesis += title.toLatin1() + "\r\n";
        library.write(title.left(4) + ".dat", LibraryFixture::record(title, record));
    }
    library.write("Synthesis.txt", synthesis);
    for (const char *list : {"Decomposition.txt", "Replacement.txt", "Ionic.txt", "Organic.txt"})
        library.write(list, "");
    library.write("names.txt", "");
}

// The controls that take the focus, in turn.
class FocusTrail : public QObject {
public:
    FocusTrail() { qApp->installEventFilter(this); }
    QStringList taken;

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::FocusIn && object->isWidgetType())
            taken << object->objectName();
        return false;
    }
};
} // namespace

class SelfTestWindowTest : public QObject {
    Q_OBJECT

    LibraryFixture m_library;
    ProgramState m_state;
    RecordingMessages m_messages;
    RecordingNavigator m_navigator;
    WindowContext m_context{m_state, m_library.folder(), m_messages, m_navigator};
    std::unique_ptr<SelfTestWindow> m_window;
    Qt::Key m_pressKey = Qt::Key_unknown;
    IsolatedSettings m_settings;

    template <typename T> T *find(const QString &name) const { return m_window->findChild<T *>(name); }
    // A click, or with `m_pressKey` set that key on the button with the focus on it.
    void click(const QString &name) {
        QPushButton *button = find<QPushButton>(name);
        if (m_pressKey == Qt::Key_unknown)
            return QTest::mouseClick(button, Qt::LeftButton);
        button->setFocus();
        QVERIFY(button->hasFocus());
        QTest::keyClick(button, m_pressKey);
    }
    QString enabledButtons() const {
        QStringList names;
        for (const char *name : {"cmdStart", "cmdDisplay", "cmdCheck", "cmdDisplay2"})
            if (find<QPushButton>(name)->isEnabled())
                names << name;
        return names.join(' ');
    }
    QStringList results() const {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << find<QLabel>(QStringLiteral("Label8(%1)").arg(i))->text();
        return texts;
    }
    int visibleBoardControls() const {
        int visible = 0;
        for (QWidget *child : m_window->canvas()->findChildren<QWidget *>())
            if (child->objectName().contains('(') && child->isVisible() &&
                !child->objectName().startsWith("Label1(") && !child->objectName().startsWith("Label7(") &&
                !child->objectName().startsWith("Label8("))
                ++visible;
        return visible;
    }
    QWidget *sheet() const { return find<QWidget>("fraBalanceSheet"); }
    QWidget *why() const { return find<QWidget>("cmdWhy"); }
    // Shows the next question and types the texts into the boxes of slots 1 to 6 (an empty text is
    // not typed), then checks.
    void answerWith(const QStringList &typed) {
        click("cmdDisplay");
        for (int slot = 0; slot < typed.size(); ++slot)
            if (!typed[slot].isEmpty())
                QTest::keyClicks(find<QLineEdit>(QStringLiteral("Text1(%1)").arg(slot)), typed[slot]);
        QVERIFY(!sheet()->isVisible() && !why()->isVisible());
        click("cmdCheck");
    }
    void openWindow() {
        m_window = std::make_unique<SelfTestWindow>(m_context, std::make_unique<FixedRandom>());
        m_window->resize(1100, 750);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // Shows, answers (rightly or not) and reveals one question.
    void answerQuestion(bool rightly) {
        click("cmdDisplay");
        const double first = m_state.CurrentEquation.coefficient[0];
        find<QLineEdit>("Text1(0)")->setText(QString::number(rightly ? first : first + 1));
        find<QLineEdit>("Text1(3)")->setText("1");
        click("cmdCheck");
        click("cmdDisplay2");
    }

private slots:
    void initTestCase() { m_settings.install(); }
    void init() {
        m_messages.texts.clear();
        QSettings().clear();
        openWindow();
        m_pressKey = Qt::Key_unknown;
    }
    void cleanup() { m_window.reset(); }

    void opensIdle() {
        fillLibrary(m_library, 10);
        QCOMPARE(enabledButtons(), QStringLiteral("cmdStart"));
        QVERIFY(find<QRadioButton>("Option6")->isChecked());
        QCOMPARE(results(), QStringList(4, QString()));
        QCOMPARE(visibleBoardControls(), 0);
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Synthesis.txt"));
    }

    // The focused button does the same for Enter, keypad Enter and Space as for a click.
    void runsATestToItsEnd_data() { addPressKeyRows(); }
    void runsATestToItsEnd() {
        QFETCH(Qt::Key, pressKey);
        m_pressKey = pressKey;
        fillLibrary(m_library, 10);
        QTest::mouseClick(find<QRadioButton>("Option9"), Qt::LeftButton);
        QTest::mouseClick(find<QRadioButton>("Option6"), Qt::LeftButton);
        click("cmdStart");
        QCOMPARE(results(), (QStringList{"5", "0", "0", "0"}));
        QCOMPARE(enabledButtons(), QStringLiteral("cmdDisplay"));
        click("cmdDisplay");
        QCOMPARE(enabledButtons(), QStringLiteral("cmdCheck"));
        QVERIFY(find<QLineEdit>("Text1(0)")->isVisible() && !find<QWidget>("Picture2(0)")->isVisible());
        find<QLineEdit>("Text1(0)")->setText(QString::number(m_state.CurrentEquation.coefficient[0]));
        find<QLineEdit>("Text1(3)")->setText(" 1");
        click("cmdCheck");
        QCOMPARE(enabledButtons(), QStringLiteral("cmdDisplay2"));
        QCOMPARE(results(), (QStringList{"5", "1", "0", "20"}));
        click("cmdDisplay2");
        QCOMPARE(enabledButtons(), QStringLiteral("cmdDisplay"));
        QVERIFY(find<QWidget>("Picture2(0)")->isVisible());
        QCOMPARE(find<QLineEdit>("Text1(3)")->text(), QStringLiteral(" 1"));
        QCOMPARE(WindowControls::outOfReach(m_window.get()), (QStringList{"Label1(0)", "Label1(1)"}));
        for (int q = 2; q <= 5; ++q)
            answerQuestion(q % 2 == 0);
        QCOMPARE(results(), (QStringList{"5", "3", "2", "60"}));
        click("cmdDisplay");
        QCOMPARE(m_messages.texts.last(), QStringLiteral("The test is over."));
        QCOMPARE(m_messages.texts.count("Your solution is correct."), 3);
        QCOMPARE(m_messages.texts.count("There is a mistake."), 2);
        QCOMPARE(enabledButtons(), QStringLiteral("cmdStart"));
        QCOMPARE(results(), QStringList(4, QString()));
        QCOMPARE(visibleBoardControls(), 0);
    }

    // A question from the keyboard alone: each step hands the focus on to the next one, past no
    // other control (a screen reader would name each), Enter in the last coefficient box checks,
    // and a screen reader hears what the board shows.
    void keyboardAloneAnswersAQuestion() {
        fillLibrary(m_library, 10);
        m_window->focusFirstControl();
        const auto focus = [] { return QApplication::focusWidget()->objectName(); };
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        QCOMPARE(focus(), QStringLiteral("cmdStart"));
        FocusTrail trail;
        press(Qt::Key_Return);
        press(Qt::Key_Enter);
        QCOMPARE(trail.taken, (QStringList{"cmdDisplay", "Text1(0)"}));

        QStringList visited;
        for (int step = 0; step < 5; ++step) {
            if (step > 0)
                press(Qt::Key_Tab);
            visited << focus() + '=' + heard(QApplication::focusWidget());
        }
        QCOMPARE(visited,
                 (QStringList{"Text1(0)=coefficient for ex | ", "Text1(3)=coefficient for why | ",
                              "cmdCheck=Check Answer | ", "Option6=5 | ", "Text1(0)=coefficient for ex | "}));
        QCOMPARE(heard(find<QWidget>("Picture3(3)")), QStringLiteral("why | Y"));

        QTest::keyClicks(QApplication::focusWidget(),
                         QString::number(m_state.CurrentEquation.coefficient[0]));
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        press(Qt::Key_Return);
        QCOMPARE(m_messages.texts, QStringList{"Your solution is correct."});
        QCOMPARE(results(), (QStringList{"5", "1", "0", "20"}));
        press(Qt::Key_Return);
        QCOMPARE(m_messages.texts.size(), 1);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), QStringLiteral("cmdDisplay2"));
        press(Qt::Key_Space);
        QVERIFY(find<QWidget>("Picture2(0)")->isVisible());
        QCOMPARE(focus(), QStringLiteral("cmdDisplay"));
        // Brought forward again, the window starts at the step it waits for.
        find<QWidget>("Option7")->setFocus();
        m_window->focusFirstControl();
        QCOMPARE(focus(), QStringLiteral("cmdDisplay"));
    }

    // A check scores every balance in lowest terms right. Only after one that is not right does
    // "Why?" offer the sheet of that check, which stays until the next question.
    void whyExplainsAWrongAnswer_data() {
        QTest::addColumn<QByteArrayList>("record");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<QStringList>("seen");
        const QStringList wrong{"1", "0", "1", "0"};
        QTest::newRow("right as stored") << kWater << QStringList{"2", "1", "", "2"} << kCorrect
                                         << QStringList{"1", "1", "0", "100"} << QStringList{};
        QTest::newRow("another balance in lowest terms")
            << kPermanganate << QStringList{"2", "7", "6", "2", "6", "10"} << kCorrect
            << QStringList{"1", "1", "0", "100"} << QStringList{};
        QTest::newRow("not balanced")
            << kWater << QStringList{"2", "1", "", "1"} << kMistake << wrong
            << QStringList{"hydrogen (H) 4 2 ✗", "oxygen (O) 2 1 ✗",
                           "Not balanced: hydrogen and oxygen are not the same on both sides."};
        QTest::newRow("not in lowest terms")
            << kWater << QStringList{"4", "2", "", "4"} << kMistake << wrong
            << QStringList{"hydrogen (H) 8 8 ✓", "oxygen (O) 4 4 ✓",
                           "Balanced, but not in lowest terms: every number divides by 2."};
        QTest::newRow("a box left empty")
            << kWater << QStringList{"2", "", "", "2"} << kMistake << wrong
            << QStringList{"hydrogen (H) 4 4 ✓", "oxygen (O) 0 2 ✗",
                           "Not finished: type a whole number in every box (1 counts too)."};
        QTest::newRow("ions: the charge off")
            << kPermanganate << QStringList{"2", "5", "5", "2", "5", "8"} << kMistake << wrong
            << QStringList{"manganese (Mn) 2 2 ✓", "oxygen (O) 18 18 ✓", "hydrogen (H) 15 16 ✗",
                           "charge +3 +4 ✗",
                           "Not balanced: hydrogen and the charge are not the same on both sides."};
    }
    void whyExplainsAWrongAnswer() {
        QFETCH(QByteArrayList, record);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, scores);
        QFETCH(QStringList, seen);
        fillLibraryWith(m_library, record, 1);
        click("cmdStart");
        answerWith(typed);
        QCOMPARE(m_messages.texts, QStringList{message});
        QCOMPARE(results(), scores);
        QVERIFY(!sheet()->isVisible());
        QCOMPARE(why()->isVisible(), !seen.isEmpty());
        if (seen.isEmpty())
            return;

        click("cmdWhy");
        QCOMPARE(BalanceSheetView::seen(m_window.get()), seen);
        QCOMPARE(QApplication::focusWidget(), BalanceSheetView::rows(m_window.get()));
        // The sheet is the check's: typing afterwards changes nothing on it.
        QTest::keyClicks(find<QLineEdit>("Text1(0)"), "7");
        QCOMPARE(BalanceSheetView::seen(m_window.get()), seen);
        click("cmdDisplay2");
        QCOMPARE(BalanceSheetView::seen(m_window.get()), seen);
        QCOMPARE(WindowControls::outOfReach(m_window.get()), (QStringList{"Label1(0)", "Label1(1)"}));
        QCOMPARE(WindowControls::overlapping(m_window.get(), sheet()), QStringList());
        QCOMPARE(WindowControls::overlapping(m_window.get(), why()), QStringList());

        click("cmdDisplay");
        QCOMPARE(m_messages.texts.last(), QStringLiteral("The test is over."));
        QVERIFY(!sheet()->isVisible() && !why()->isVisible());
    }

    void whyGoesWithTheNextQuestion() {
        fillLibraryWith(m_library, kWater, 2);
        click("cmdStart");
        answerWith({"1", "1", "", "1"});
        click("cmdWhy");
        QVERIFY(sheet()->isVisible());
        click("cmdDisplay2");
        // answerWith checks that neither shows with the next question.
        answerWith({"2", "1", "", "2"});
        QVERIFY(!why()->isVisible() && !sheet()->isVisible());
        QCOMPARE(results(), (QStringList{"2", "1", "1", "50"}));
    }

    // "Why?" shows the sheet even when the student hid it in Practice, and that choice then holds.
    void whyShowsAHiddenSheet() {
        QSettings().setValue("BalanceSheet/Hidden", true);
        openWindow();
        fillLibraryWith(m_library, kWater, 1);
        click("cmdStart");
        answerWith({"2", "1", "", "1"});
        click("cmdWhy");
        QCOMPARE(BalanceSheetView::seen(m_window.get()).size(), 3);
        QCOMPARE(QSettings().value("BalanceSheet/Hidden").toBool(), false);
    }

    // A teacher turns the sheet off for Self Test in the machine-wide settings, for every user: the
    // system-wide settings file, on Windows a value under HKEY_LOCAL_MACHINE.
    void teacherTurnsTheSheetOff() {
        m_settings.setClassroomSetting("BalanceSheet/SelfTest", "false");
        openWindow();
        fillLibraryWith(m_library, kWater, 1);
        click("cmdStart");
        answerWith({"2", "1", "", "1"});
        QCOMPARE(m_messages.texts, QStringList{kMistake});
        QVERIFY(!why()->isVisible() && !sheet()->isVisible());
        m_settings.setClassroomSetting("BalanceSheet/SelfTest", "true");
    }

    void smallLibraryRunsAShorterTest() {
        fillLibrary(m_library, 3);
        click("cmdStart");
        QCOMPARE(results().first(), QStringLiteral("3"));
        for (int q = 0; q < 3; ++q)
            answerQuestion(true);
        QCOMPARE(results(), (QStringList{"3", "3", "0", "100"}));
        click("cmdDisplay");
        QCOMPARE(m_messages.texts.last(), QStringLiteral("The test is over."));
        QCOMPARE(m_messages.texts.size(), 4);
    }

    void missingRecordStopsTheTest() {
        fillLibrary(m_library, 10);
        for (int n = 1; n <= 10; ++n)
            QFile::remove(m_library.path(QStringLiteral("S%1").arg(n).leftJustified(4) + ".dat"));
        click("cmdStart");
        click("cmdDisplay");
        QVERIFY(m_messages.texts.last().contains(".dat"));
        QCOMPARE(enabledButtons(), QStringLiteral("cmdStart"));
        QCOMPARE(visibleBoardControls(), 0);
    }

    void directionsOpenTheDirectionsPage() {
        m_window->findChild<QAction *>("mnuDir")->trigger();
        QCOMPARE(m_navigator.opened, QStringList{"frmDirections"});
    }
};

QTEST_MAIN(SelfTestWindowTest)
#include "tst_self_test_window.moc"
