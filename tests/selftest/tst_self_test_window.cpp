#include "platform/LoginName.h"
#include "selftest/PercentChart.h"
#include "selftest/ResultsRecord.h"
#include "selftest/SelfTestWindow.h"
#include "tests/support/Accessibility.h"
#include "tests/support/BalanceSheetView.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/IsolatedSettings.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/WindowControls.h"
#include "widgets/WindowContext.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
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
    RecordingPrinter m_printer;
    QTemporaryDir m_data;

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
                !child->objectName().startsWith("Label8(") && !child->objectName().startsWith("chkType("))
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
        m_window = std::make_unique<SelfTestWindow>(m_context, std::make_unique<FixedRandom>(), &m_printer);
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

    // The teacher's settings for every user of the computer.
    void writeClassroomSettings(const QByteArray &lines) { m_settings.writeClassroomSettings(lines); }
    static QString ownRecord() {
        return QDir(ResultsRecord::userFolder()).filePath(ResultsRecord::kFileName);
    }
    static QByteArray bytesOf(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList tableRow(const QString &table, int row) const {
        auto *widget = find<QTableWidget>(table);
        QStringList texts;
        for (int column = 0; column < widget->columnCount(); ++column)
            texts << widget->item(row, column)->text();
        return texts;
    }
    // A test of 5 questions of which the second and fourth are answered wrong, "Why?" opened on
    // the second; ends with "The test is over." and the summary.
    void takeFiveQuestionTest() {
        fillLibraryWith(m_library, kWater, 5);
        click("cmdStart");
        for (int q = 0; q < 5; ++q) {
            answerWith(q % 2 == 1 ? QStringList{"2", "2", "", "2"} : QStringList{"2", "1", "", "2"});
            if (q == 1)
                click("cmdWhy");
            click("cmdDisplay2");
        }
        click("cmdDisplay");
    }

private slots:
    void initTestCase() {
        m_settings.install();
#ifndef Q_OS_WIN
        // The student's records go to a data folder of this run's own: ctest runs this test at two
        // scales at once, and the test mode's data folder is one for every test.
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
#endif
    }
    void init() {
        m_messages.texts.clear();
        m_messages.answers.clear();
        m_messages.whileShown = nullptr;
        QSettings().clear();
        m_settings.clearClassroomSettings();
        QFile::remove(ownRecord());
        openWindow();
        m_pressKey = Qt::Key_unknown;
    }
    void cleanup() {
        m_window.reset();
    }

    void opensIdle() {
        fillLibrary(m_library, 10);
        QCOMPARE(enabledButtons(), QStringLiteral("cmdStart"));
        QVERIFY(find<QRadioButton>("Option6")->isChecked());
        QCOMPARE(results(), QStringList(4, QString()));
        QCOMPARE(visibleBoardControls(), 0);
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Synthesis.txt"));
    }

    // The focused button does the same for Enter, keypad Enter and Space as for a click.
    void runsATestToItsEnd_data() {
        addPressKeyRows();
    }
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
        for (int step = 0; step < 11; ++step) {
            if (step > 0)
                press(Qt::Key_Tab);
            visited << focus() + '=' + heard(QApplication::focusWidget());
        }
        QCOMPARE(visited,
                 (QStringList{"Text1(0)=coefficient for ex | ", "Text1(3)=coefficient for why | ",
                              "cmdCheck=Check Answer | ", "txtName=Your name: | " + LoginName(),
                              "chkType(0)=Synthesis | ", "chkType(1)=Decomposition | ",
                              "chkType(2)=Replacement | ", "chkType(3)=Ionic | ", "chkType(4)=Complex | ",
                              "Option6=5 | ", "Text1(0)=coefficient for ex | "}));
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
        // A test tests: it offers no hint, and its sheet never shows one.
        QVERIFY(!m_window->findChild<QWidget *>("cmdHint"));
        QVERIFY(!BalanceSheetView::hint(m_window.get())->isVisible());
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

    // "Why?" shows the counts of the check in the view the student chose, with the focus on it.
    void whyShowsTheChosenView_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("bars") << "Bars"
                              << "lstBalanceBars"
                              << "hydrogen: 4 on the left, 2 on the right, not balanced";
        QTest::newRow("molecules") << "Molecules"
                                   << "lstBalanceMolecules"
                                   << "Left side: 2 H2, 1 O2; hydrogen 4, oxygen 2";
    }
    void whyShowsTheChosenView() {
        QFETCH(QString, view);
        QFETCH(QString, shown);
        QFETCH(QString, firstRow);
        QSettings().setValue("BalanceSheet/View", view);
        openWindow();
        fillLibraryWith(m_library, kWater, 1);
        click("cmdStart");
        answerWith({"2", "1", "", "1"});
        click("cmdWhy");
        auto *rows = find<QListWidget>(shown);
        QVERIFY(rows->isVisible());
        QCOMPARE(QApplication::focusWidget(), rows);
        QCOMPARE(rows->item(0)->data(Qt::AccessibleTextRole).toString(), firstRow);
    }

    // A teacher turns the sheet off for Self Test in the machine-wide settings, for every user: the
    // system-wide settings file, on Windows a value under HKEY_LOCAL_MACHINE.
    void teacherTurnsTheSheetOff() {
        writeClassroomSettings("[BalanceSheet]\nSelfTest=false\n");
        openWindow();
        fillLibraryWith(m_library, kWater, 1);
        click("cmdStart");
        answerWith({"2", "1", "", "1"});
        QCOMPARE(m_messages.texts, QStringList{kMistake});
        QVERIFY(!why()->isVisible() && !sheet()->isVisible());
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

    // Once checked, the boxes keep what was scored: typing changes nothing until the next question.
    void boxesRefuseTypingAfterTheCheck() {
        fillLibraryWith(m_library, kWater, 2);
        click("cmdStart");
        answerWith({"2", "1", "", "1"});
        auto *first = find<QLineEdit>("Text1(0)");
        QTest::keyClicks(first, "7");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Backspace);
        QCOMPARE(first->text(), QStringLiteral("2"));
        click("cmdDisplay2");
        QTest::keyClicks(find<QLineEdit>("Text1(3)"), "5");
        QCOMPARE(find<QLineEdit>("Text1(3)")->text(), QStringLiteral("1"));
        click("cmdDisplay");
        QTest::keyClicks(first, "4");
        QCOMPARE(first->text(), QStringLiteral("4"));
    }

    // After "The test is over." (the results still on view while it shows, and emptied after) the
    // summary shows each question as it was typed and scored, and the student's record has the
    // test's line with the same figures.
    void finishedTestShowsItsSummaryAndKeepsItsLine() {
        m_window->findChild<QLineEdit *>("txtName")->setText("Ann, \"B\"");
        QStringList shownAtTheEnd;
        bool summaryUnderTheMessage = true;
        m_messages.whileShown = [&](const QString &text) {
            if (text != "The test is over.")
                return;
            shownAtTheEnd = results();
            summaryUnderTheMessage = find<QDialog>("dlgSummary") != nullptr;
        };
        takeFiveQuestionTest();
        QCOMPARE(shownAtTheEnd, (QStringList{"5", "3", "2", "60"}));
        QVERIFY(!summaryUnderTheMessage);
        QCOMPARE(results(), QStringList(4, QString()));
        QCOMPARE(m_messages.texts.last(), QStringLiteral("The test is over."));

        QDialog *summary = find<QDialog>("dlgSummary");
        QVERIFY(summary && summary->isVisible());
        const QStringList heading = find<QLabel>("lblSummary")->text().split('\n');
        QCOMPARE(heading.mid(1), (QStringList{"Name: Ann, \"B\"    Computer: " + QSysInfo::machineHostName(),
                                              "Types: Synthesis, Decomposition, Replacement, Ionic, Complex",
                                              "Questions: 5    Correct: 3    Wrong: 2    Percent: 60"}));
        QCOMPARE(find<QTableWidget>("tblSummary")->rowCount(), 5);
        QCOMPARE(tableRow("tblSummary", 1).mid(2),
                 (QStringList{"2 H2 + 2 O2 -> 2 H2O", "2 H2 + 1 O2 -> 2 H2O", "wrong", "opened"}));
        QCOMPARE(tableRow("tblSummary", 2).mid(2),
                 (QStringList{"2 H2 + 1 O2 -> 2 H2O", "2 H2 + 1 O2 -> 2 H2O", "right", ""}));
        QCOMPARE(tableRow("tblSummary", 3).value(5), QString());
        QStringList wrongKeys;
        for (int row : {1, 3})
            wrongKeys << tableRow("tblSummary", row)[1].left(4).trimmed();

        const QList<ResultsRecord::PastTest> kept =
            ResultsRecord::read(ResultsRecord::userFolder()).value().tests;
        QCOMPARE(kept.size(), 1);
        const ResultsRecord::PastTest &line = kept.first();
        QCOMPARE(heading.first(), "Date and time: " + line.finished);
        QCOMPARE(QDateTime::fromString(line.finished, Qt::ISODate).isValid(), true);
        QCOMPARE(line.name, QStringLiteral("Ann, \"B\""));
        QCOMPARE(line.computer, QSysInfo::machineHostName());
        QCOMPARE((QList<int>{line.questions, line.correct, line.wrong, line.percent}),
                 (QList<int>{5, 3, 2, 60}));
        QCOMPARE(line.types, QStringLiteral("Synthesis; Decomposition; Replacement; Ionic; Complex"));
        QCOMPARE(line.wrongKeys, wrongKeys.join("; "));

        // The summary stays while the next test goes on, until the student closes it.
        click("cmdStart");
        QVERIFY(summary->isVisible());
        QTest::mouseClick(find<QPushButton>("cmdCloseSummary"), Qt::LeftButton);
        QTRY_VERIFY(!find<QDialog>("dlgSummary"));
    }

    // A test left before its end is no finished test: no summary, no line.
    void abandonedTestLeavesNoRecord() {
        fillLibraryWith(m_library, kWater, 5);
        click("cmdStart");
        answerWith({"2", "1", "", "2"});
        click("cmdDisplay2");
        m_window.reset();
        openWindow();
        QVERIFY(!QFileInfo::exists(ownRecord()));
    }

    // The summary goes to the printer, or where there is none to a PDF file the student names.
    void summaryPrintsOrSavesAPdf_data() {
        QTest::addColumn<bool>("printerInstalled");
        QTest::newRow("printer") << true;
        QTest::newRow("no printer, PDF") << false;
    }
    void summaryPrintsOrSavesAPdf() {
        QFETCH(bool, printerInstalled);
        m_printer = {};
        m_printer.installed = printerInstalled;
        m_printer.chosenFile = "/tmp/summary.pdf";
        m_messages.answers = {true};
        takeFiveQuestionTest();
        QTest::mouseClick(find<QPushButton>("cmdPrintSummary"), Qt::LeftButton);
        const QList<Printout> &sent = printerInstalled ? m_printer.printed : m_printer.saved;
        QCOMPARE(sent.size(), 1);
        QCOMPARE(m_printer.savedTo, printerInstalled ? QStringList() : QStringList{"/tmp/summary.pdf"});
        QVERIFY(sent.first().title.startsWith("Self Test summary "));
        QCOMPARE(sent.first().pages.first().size(), 7 + 2 * 6);
    }

    // A class's folder that cannot take the line costs the student nothing: the test ends, the
    // summary shows, their own record has the line and one message says where it could not go.
    void classFolderThatCannotTakeTheLine_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a file where its parent should be") << "file";
        QTest::newRow("full") << "full";
    }
    void classFolderThatCannotTakeTheLine() {
        QFETCH(QString, fault);
        QTemporaryDir server;
        QString folder = server.filePath("class");
        QByteArray before;
        if (fault == "file") {
            QFile file(server.filePath("share"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            folder = server.filePath("share/class");
        } else if (fault == "full") {
            if (!kFileSizeLimitWorks)
                QSKIP(kNoFileSizeLimit);
            QVERIFY(QDir().mkpath(folder));
            before = QByteArray(40000, 'x') + "\r\n";
            QFile file(QDir(folder).filePath(ResultsRecord::kFileName));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
        }
        writeClassroomSettings("[SelfTest]\nResultsFolder=" + folder.toUtf8() + "\n");
        {
            // Room for the student's own record, none for the class's larger one.
            std::optional<FileSizeLimit> limit;
            if (fault == "full")
                limit.emplace(20000);
            takeFiveQuestionTest();
        }
        QCOMPARE(m_messages.texts.size(), 7);
        const QString told = m_messages.texts.last();
        QVERIFY2(told.startsWith("This test could not be added to the class's record in " +
                                 QDir::toNativeSeparators(folder)) &&
                     told.contains("its summary is on screen"),
                 qPrintable(told));
        QVERIFY(find<QDialog>("dlgSummary"));
        QCOMPARE(results(), QStringList(4, QString()));
        QCOMPARE(ResultsRecord::read(ResultsRecord::userFolder()).value().tests.size(), 1);
        QCOMPARE(bytesOf(QDir(folder).filePath(ResultsRecord::kFileName)), before);
        QVERIFY(fault == "full" || !QFileInfo::exists(folder));
    }

    // Both records take the line when the class's folder is there.
    void classFolderGetsTheLineToo() {
        QTemporaryDir server;
        writeClassroomSettings("[SelfTest]\nResultsFolder=" + server.path().toUtf8() + "\n");
        takeFiveQuestionTest();
        QCOMPARE(m_messages.texts.size(), 6);
        const QByteArray own = bytesOf(ownRecord());
        QVERIFY(own.startsWith("\xEF\xBB\xBF"
                               "Date and time,"));
        QCOMPARE(bytesOf(server.filePath(ResultsRecord::kFileName)), own);
    }

    // A teacher sets and locks the types for every user: only those are ticked and the student
    // cannot change them; a test then draws from them alone, and says so when they hold nothing.
    void teacherLocksTheTypes_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("usersOwn"); // the types in the user's own settings
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<bool>("locked");
        QTest::newRow("all when nothing is set") << QByteArray() << ""
                                                 << "SDRIC" << false;
        QTest::newRow("set, unlocked") << QByteArray("Types=synthesis, Organic\n") << ""
                                       << "S---C" << false;
        QTest::newRow("set as one text, as the registry holds it")
            << QByteArray("Types=\"Ionic, Synthesis, Lab\"\n") << ""
            << "S--I-" << false;
        QTest::newRow("set and locked") << QByteArray("Types=Ionic\nLockTypes=true\n") << ""
                                        << "---I-" << true;
        QTest::newRow("locked, the user's own file set otherwise")
            << QByteArray("Types=Ionic\nLockTypes=true\n") << "Synthesis"
            << "---I-" << true;
        QTest::newRow("unlocked, the user's own file first") << QByteArray("Types=Ionic\n") << "Synthesis"
                                                             << "S----" << false;
    }
    void teacherLocksTheTypes() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, usersOwn);
        QFETCH(QString, ticked);
        QFETCH(bool, locked);
        writeClassroomSettings("[SelfTest]\n" + settings);
        if (!usersOwn.isEmpty()) {
            QSettings own;
            own.setValue("SelfTest/Types", usersOwn);
            own.setValue("SelfTest/LockTypes", false);
        }
        openWindow();
        QString seen;
        for (int i = 0; i < 5; ++i) {
            auto *box = find<QCheckBox>(QStringLiteral("chkType(%1)").arg(i));
            seen += box->isChecked() ? "SDRIC"[i] : '-';
            QCOMPARE(box->isEnabled(), !locked);
        }
        QCOMPARE(seen, ticked);
        fillLibrary(m_library, 10); // Synthesis equations only
        click("cmdStart");
        if (ticked.startsWith('S')) {
            QCOMPARE(enabledButtons(), QStringLiteral("cmdDisplay"));
            return;
        }
        QCOMPARE(enabledButtons(), QStringLiteral("cmdStart"));
        QVERIFY2(m_messages.texts.value(0).startsWith("The ticked types (Ionic) hold no equations"),
                 qPrintable(m_messages.texts.value(0)));
    }

    void noTickedTypeCannotStart() {
        fillLibrary(m_library, 10);
        for (int i = 0; i < 5; ++i)
            find<QCheckBox>(QStringLiteral("chkType(%1)").arg(i))->setChecked(false);
        click("cmdStart");
        QCOMPARE(enabledButtons(), QStringLiteral("cmdStart"));
        QVERIFY(m_messages.texts.value(0).startsWith("No type of equation is ticked"));
        find<QCheckBox>("chkType(0)")->setChecked(true);
        click("cmdStart");
        QCOMPARE(enabledButtons(), QStringLiteral("cmdDisplay"));
    }

    // The name typed is kept for the next time; left empty, the login name stands for it.
    void nameIsKeptForTheNextTime() {
        auto *name = find<QLineEdit>("txtName");
        QCOMPARE(name->placeholderText(), LoginName());
        name->setFocus();
        QTest::keyClicks(name, " Sam ");
        QTest::keyClick(name, Qt::Key_Tab);
        openWindow();
        QCOMPARE(find<QLineEdit>("txtName")->text(), QStringLiteral("Sam"));
    }

    // "Results" shows the student's own past tests, oldest first, and the chart their percent.
    void resultsShowThePastTestsOfTheStudent() {
        QVERIFY(QDir().mkpath(ResultsRecord::userFolder()));
        for (const auto &[name, correct] : {std::pair{"Sam", 1}, {"Kim", 5}, {"Sam", 4}, {"Sam", 2}}) {
            TestSummary test{QDateTime::currentDateTime(), name, "pc", {"Ionic"}, {}};
            for (int q = 0; q < 5; ++q)
                test.questions.append({"I1", "I1  x", "", "", q < correct, false});
            QVERIFY(ResultsRecord::add(ResultsRecord::userFolder(), test, false).ok());
        }
        find<QLineEdit>("txtName")->setText("Sam");
        m_window->findChild<QAction *>("mnuResults")->trigger();
        QVERIFY(find<QDialog>("dlgResults") && find<QDialog>("dlgResults")->isVisible());
        QCOMPARE(find<QTableWidget>("tblResults")->rowCount(), 3);
        QCOMPARE(tableRow("tblResults", 2).mid(1, 4), (QStringList{"5", "2", "3", "40"}));
        QCOMPARE(find<PercentChart>("chtPercent")->percents(), (QList<int>{20, 80, 40}));
    }

    void directionsOpenTheDirectionsPage() {
        m_window->findChild<QAction *>("mnuDir")->trigger();
        QCOMPARE(m_navigator.opened, QStringList{"frmDirections"});
    }
};

QTEST_MAIN(SelfTestWindowTest)
#include "tst_self_test_window.moc"
