#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "board/FormulaPicture.h"
#include "library/EquationLibrary.h"
#include "practice/PracticeWindow.h"
#include "tests/support/Accessibility.h"
#include "tests/support/BalanceSheetView.h"
#include "tests/support/IsolatedSettings.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/WindowControls.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

namespace {
const QString kCorrect = QStringLiteral("Your solution is correct.");
const QString kMistake = QStringLiteral("Check your coefficients, there is a mistake.");
const QString kNotFinished = QStringLiteral("Not finished: type a whole number in every box (1 counts too).");
const QString kPermanganate = QStringLiteral("I1  permanganate ion + hydrogen peroxide + hydrogen ion");

QMap<QString, QByteArray> practiceLibrary() {
    return {
        {"Synthesis.txt",
         "S2  sodium + chlorine ------> sodium chloride\r\nS1  hydrogen, twice + oxygen\r\n"},
        {"Decomposition.txt", "D1  water ------> hydrogen + oxygen\r\n"},
        {"Replacement.txt", ""},
        {"Ionic.txt", kPermanganate.toLatin1() + "\r\n"},
        {"Organic.txt", "C1  methane + oxygen ------> carbon dioxide + water\r\n"},
        {"S1  .dat", LibraryFixture::record("S1  hydrogen", {"2", "H2", "1", "O2", "", "", "2", "H2O"})},
        {"S2  .dat", LibraryFixture::record("S2  sodium", {"2", "Na", "1", "Cl2", "", "", "2", "NaCl"})},
        {"D1  .dat", LibraryFixture::record("D1  water", {"2", "H2O", "", "", "", "", "2", "H2", "1", "O2"})},
        // Balanced by 2, 5, 6 -> 2, 5, 8 as stored, and as well by 2, 7, 6 -> 2, 6, 10.
        {"I1  .dat", LibraryFixture::record(kPermanganate, {"2", "MnO4^-", "5", "H2O2", "6", "H^+", "2",
                                                            "Mn^2+", "5", "O2", "8", "H2O"})},
        {"names.txt", "Na\r\nsodium\r\nCl2\r\nchlorine\r\nNaCl\r\nsodium chloride\r\nH2O\r\nwater\r\n"
                      "H2\r\nhydrogen\r\nO2\r\noxygen\r\n"}};
}
} // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT

    LibraryFixture m_library{practiceLibrary()};
    IsolatedSettings m_settings;
    ProgramState m_state;
    RecordingMessages m_messages;
    RecordingNavigator m_navigator;
    std::unique_ptr<PracticeWindow> m_window;
    Qt::Key m_pressKey = Qt::Key_unknown;

    void open(const LibraryFolder &folder) {
        WindowContext context{m_state, folder, m_messages, m_navigator};
        m_window = std::make_unique<PracticeWindow>(context);
        m_window->resize(1100, 720);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    template <typename T = QWidget> T *find(const QString &name) const {
        return WindowControls::find<T>(m_window.get(), name);
    }
    QComboBox *list() const { return find<QComboBox>("Combo1"); }
    QStringList entries() const { return WindowControls::entries(list()); }
    // A click where a user clicks. A button is pressed with `m_pressKey` instead while one is set,
    // with the focus on it.
    void click(const QString &name) {
        QWidget *widget = find(name);
        if (m_pressKey != Qt::Key_unknown && qobject_cast<QPushButton *>(widget)) {
            widget->setFocus();
            QVERIFY(widget->hasFocus());
            QTest::keyClick(widget, m_pressKey);
            return;
        }
        WindowControls::click(widget);
    }
    void choose(const QString &title) {
        const int index = list()->findText(title);
        QVERIFY2(index >= 0, qPrintable(title));
        list()->setCurrentIndex(index);
    }
    void type(int slot, const QString &text) {
        QLineEdit *box = find<QLineEdit>(QStringLiteral("Text1(%1)").arg(slot));
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Every board control that shows (the bands always do), with its place and what it holds.
    QStringList board() const {
        QStringList shown;
        for (QWidget *widget : m_window->canvas()->findChildren<QWidget *>(QRegularExpression(R"(\(\d+\)$)")))
            if (widget->isVisible() && !widget->objectName().startsWith("Label1")) {
                QString holds;
                if (auto *box = qobject_cast<QLineEdit *>(widget))
                    holds = box->text();
                else if (auto *label = qobject_cast<QLabel *>(widget))
                    holds = label->text();
                else if (auto *picture = qobject_cast<PictureBox *>(widget))
                    holds = QFileInfo(picture->fileName()).fileName();
                shown << QStringLiteral("%1@%2=%3").arg(widget->objectName()).arg(widget->x()).arg(holds);
            }
        shown.sort();
        return shown;
    }
    bool boardShows(const QString &name) const { return find(name)->isVisible(); }
    // Practice opened from the menu of `main` at `size`, in place of the test's own window.
    PracticeWindow *openFromMenu(MainWindow &main, const QSize &size) {
        m_window.reset();
        registerWindows(main);
        main.resize(size);
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            return nullptr;
        main.findChild<QAction *>("mnuPractice")->trigger();
        return qobject_cast<PracticeWindow *>(main.openWindow("Form3"));
    }
    QWidget *sheet() const { return find("fraBalanceSheet"); }
    QStringList sheetSeen() const { return BalanceSheetView::seen(m_window.get()); }
    // Types the texts into the boxes of slots 1 to 6, one keystroke at a time; an empty text is
    // not typed.
    void typeAll(const QStringList &texts) {
        for (int slot = 0; slot < texts.size(); ++slot)
            if (!texts[slot].isEmpty())
                type(slot, texts[slot]);
    }

private slots:
    void initTestCase() {
        m_settings.install();
        installFontSubstitutions();
        for (const QString symbol : {"Na", "Cl2", "NaCl", "H2O", "H2", "O2"})
            QVERIFY(renderFormulaPicture(symbol).save(m_library.path(symbol + ".bmp"), "BMP"));
        for (int n : {1, 2})
            QVERIFY(renderNumberPicture(n).save(m_library.path(QString::number(n) + ".bmp"), "BMP"));
    }
    void init() {
        m_state = ProgramState();
        m_messages = RecordingMessages();
        m_navigator = RecordingNavigator();
        m_pressKey = Qt::Key_unknown;
        QSettings().clear();
        m_state.CurrentListFile = "Organic.txt";
        open(m_library.folder());
    }
    void cleanup() { m_window.reset(); }

    void opensReadyToChoose() {
        QCOMPARE(m_window->objectName(), QStringLiteral("Form3"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Practice  Module"));
        QVERIFY(m_window->opensMaximised());
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Synthesis.txt"));
        QVERIFY(list()->isEditable());
        QCOMPARE(entries(), (QStringList{"S1  hydrogen", "S2  sodium + chlorine ------> sodium chloride",
                                         "twice + oxygen"}));
        QCOMPARE(list()->currentText(), kSelectAnEquation);
        QVERIFY(find<QRadioButton>("Option1")->isChecked());
        for (const QString option : {"Option2", "Option3", "Option4", "Option5"})
            QVERIFY(!find<QRadioButton>(option)->isChecked());
        QCOMPARE(board(), QStringList());
        QVERIFY(m_messages.texts.isEmpty());

        const QList<std::pair<QString, QRect>> places{
            {"Label2", {5760, 600, 2175, 495}},      {"Label6", {5880, 4800, 2775, 375}},
            {"Combo1", {3240, 5280, 8295, 360}},     {"Frame1", {5640, 6240, 3375, 3975}},
            {"Option1", {360, 360, 2655, 495}},      {"Option5", {360, 3120, 2655, 495}},
            {"cmdDisplay", {3720, 7440, 1455, 615}}, {"cmdCheck", {9360, 6840, 1575, 615}},
            {"cmdDisplay2", {9480, 8760, 1455, 615}}};
        for (const auto &[name, twips] : places)
            QVERIFY2(find(name)->geometry() ==
                         Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()),
                     qPrintable(name));
        QCOMPARE(find<QLabel>("Label2")->text(), QStringLiteral("Practice Session"));
        QCOMPARE(find<QLabel>("Label6")->text(), kSelectAnEquation);
        QCOMPARE(find<QGroupBox>("Frame1")->title(), QStringLiteral("Equation Type"));
        QCOMPARE(find<QPushButton>("cmdDisplay2")->text(), QStringLiteral("Show Answer"));
        QCOMPARE(list()->font().pointSizeF(), 9.75);
    }

    void menusOpenDirectionsAndExit() {
        QStringList menu;
        for (QAction *action : m_window->menuActions())
            menu << action->objectName() + '=' + action->text();
        QCOMPARE(menu, (QStringList{"mnuDir=Directions", "mnuExit=Exit"}));
        m_window->findChild<QAction *>("mnuDir")->trigger();
        m_window->findChild<QAction *>("mnuExit")->trigger();
        QCOMPARE(m_navigator.opened, QStringList{"frmDirections"});
        QCOMPARE(m_navigator.closed, QStringList{"Form3"});
    }

    void typeRefillsTheListAndKeepsTheBoard() {
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        type(0, "2");
        const QStringList shown = board();
        click("Option5");
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Organic.txt"));
        QCOMPARE(entries(), QStringList{"C1  methane + oxygen ------> carbon dioxide + water"});
        QCOMPARE(list()->currentText(), kSelectAnEquation);
        QCOMPARE(board(), shown);
        click("Option1");
        QCOMPARE(entries(), (QStringList{"S1  hydrogen, twice + oxygen",
                                         "S2  sodium + chlorine ------> sodium chloride"}));
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Synthesis.txt"));
        QVERIFY(m_messages.texts.isEmpty());
    }

    void showProblemNeedsASelection() {
        click("cmdDisplay");
        QCOMPARE(m_messages.texts, QStringList{"You must select a problem."});
        QCOMPARE(board(), QStringList());
    }

    // The focused button does the same for Enter, keypad Enter and Space as for a click.
    void practiseOneEquation_data() { addPressKeyRows(); }
    void practiseOneEquation() {
        QFETCH(Qt::Key, pressKey);
        m_pressKey = pressKey;
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        const int px3000 = Twips::px(3000), px3480 = Twips::px(3480), px5400 = Twips::px(5400);
        const int px5880 = Twips::px(5880), px4800 = Twips::px(4800);
        QCOMPARE(board(), (QStringList{
                              QStringLiteral("Label3(0)@%1=sodium").arg(px3480),
                              QStringLiteral("Label3(1)@%1=chlorine").arg(px5400),
                              QStringLiteral("Label3(3)@%1=sodium chloride").arg(Twips::px(8880)),
                              QStringLiteral("Picture1(0)@%1=plus.png").arg(px4800),
                              QStringLiteral("Picture1(4)@%1=arrow.png").arg(Twips::px(7560)),
                              QStringLiteral("Picture3(0)@%1=Na.bmp").arg(px3480),
                              QStringLiteral("Picture3(1)@%1=Cl2.bmp").arg(px5880),
                              QStringLiteral("Picture3(3)@%1=NaCl.bmp").arg(Twips::px(9240)),
                              QStringLiteral("Text1(0)@%1=").arg(px3000),
                              QStringLiteral("Text1(1)@%1=").arg(px5400),
                              QStringLiteral("Text1(3)@%1=").arg(Twips::px(8760)),
                          }));
        type(0, "2");
        type(3, " 2");
        click("cmdCheck");
        type(1, "1");
        click("cmdCheck");
        QCOMPARE(m_messages.texts, (QStringList{kMistake, kCorrect}));

        const QStringList problem = board();
        click("cmdDisplay2");
        const QStringList both = board();
        for (const QString &shown : problem)
            QVERIFY2(both.contains(shown), qPrintable(shown));
        QVERIFY(both.contains(QStringLiteral("Picture2(0)@%1=2.bmp").arg(px3000)));
        QVERIFY(both.contains(QStringLiteral("Picture3(10)@%1=Cl2.bmp").arg(px5880)));
        QVERIFY(both.contains(QStringLiteral("Picture2(3)@%1=2.bmp").arg(Twips::px(8640))));
        type(1, "3");
        click("cmdCheck");
        QCOMPARE(m_messages.texts.last(), kMistake);
        // Only the bands lie beneath other controls.
        QCOMPARE(WindowControls::outOfReach(m_window.get()), (QStringList{"Label1(0)", "Label1(1)"}));
    }

    // After "Show Problem" Tab goes through the window in the order of use and starts again at the
    // type options; a screen reader hears what each control stands for.
    void keyboardAndScreenReaderAfterShowProblem() {
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        find("Option1")->setFocus();
        QStringList visited;
        for (int press = 0; press < 13; ++press) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"Option1", "Combo1", "Text1(0)", "Text1(1)", "Text1(3)",
                                       "lstBalanceRows", "cboBalanceView", "cmdHideBalanceSheet",
                                       "cmdDisplay", "cmdCheck", "cmdHint", "cmdDisplay2", "Option1"}));

        const QList<std::pair<QString, QString>> problem{{"Text1(0)", "coefficient for sodium | "},
                                                         {"Text1(1)", "coefficient for chlorine | "},
                                                         {"Text1(3)", "coefficient for sodium chloride | "},
                                                         {"Picture3(0)", "sodium | Na"},
                                                         {"Picture3(3)", "sodium chloride | NaCl"},
                                                         {"Picture1(0)", "plus | "},
                                                         {"Picture1(4)", "yields | "}};
        for (const auto &[name, expected] : problem)
            QCOMPARE(heard(find(name)), expected);
        const auto labels = QAccessible::queryAccessibleInterface(list())->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object()->objectName(), QStringLiteral("Label6"));

        click("cmdDisplay2");
        QCOMPARE(heard(find("Label1(1)")),
                 QStringLiteral("answer: 2 sodium plus 1 chlorine yields 2 sodium chloride | "));
    }

    // The sheet judges the boxes at every keystroke, and Check Answer's message agrees with it.
    void sheetFollowsTheTypedCoefficients_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QString>("message");
        const QString sodium = "S2  sodium + chlorine ------> sodium chloride";
        QTest::newRow("while typing")
            << sodium << QStringList{"2"}
            << QStringList{"sodium (Na) 2 0 ✗", "chlorine (Cl) 0 0", kNotFinished} << kMistake;
        QTest::newRow("balanced") << sodium << QStringList{"2", "1", "", "2"}
                                  << QStringList{"sodium (Na) 2 2 ✓", "chlorine (Cl) 2 2 ✓",
                                                 "Balanced, in lowest terms: correct."}
                                  << kCorrect;
        QTest::newRow("not balanced")
            << sodium << QStringList{"2", "1", "", "1"}
            << QStringList{"sodium (Na) 2 1 ✗", "chlorine (Cl) 2 1 ✗",
                           "Not balanced: sodium and chlorine are not the same on both sides."}
            << kMistake;
        QTest::newRow("not in lowest terms")
            << sodium << QStringList{"4", "2", "", "4"}
            << QStringList{"sodium (Na) 4 4 ✓", "chlorine (Cl) 4 4 ✓",
                           "Balanced, but not in lowest terms: every number divides by 2."}
            << kMistake;
        QTest::newRow("a zero") << sodium << QStringList{"0", "1", "", "2"}
                                << QStringList{"sodium (Na) 0 2 ✗", "chlorine (Cl) 2 2 ✓",
                                               "Not finished: a coefficient is at least 1."}
                                << kMistake;
        QTest::newRow("twenty digits")
            << sodium << QStringList{"12345678901234567890", "1", "", "2"}
            << QStringList{"sodium (Na) 0 2 ✗", "chlorine (Cl) 2 2 ✓",
                           "Not finished: the largest coefficient a box takes is 999."}
            << kMistake;
        QTest::newRow("ions: nothing typed yet")
            << kPermanganate << QStringList{}
            << QStringList{"manganese (Mn) 0 0", "oxygen (O) 0 0", "hydrogen (H) 0 0", "charge 0 0",
                           kNotFinished}
            << kMistake;
        QTest::newRow("ions: the stored balance")
            << kPermanganate << QStringList{"2", "5", "6", "2", "5", "8"}
            << QStringList{"manganese (Mn) 2 2 ✓", "oxygen (O) 18 18 ✓", "hydrogen (H) 16 16 ✓",
                           "charge +4 +4 ✓", "Balanced, in lowest terms: correct."}
            << kCorrect;
        QTest::newRow("ions: another balance in lowest terms")
            << kPermanganate << QStringList{"2", "7", "6", "2", "6", "10"}
            << QStringList{"manganese (Mn) 2 2 ✓", "oxygen (O) 22 22 ✓", "hydrogen (H) 20 20 ✓",
                           "charge +4 +4 ✓",
                           "Balanced, in lowest terms: correct. Show Answer gives another correct balance."}
            << kCorrect;
        QTest::newRow("a half, counted as it is")
            << "S1  hydrogen" << QStringList{"1", "0.5", "", "1"}
            << QStringList{"hydrogen (H) 2 2 ✓", "oxygen (O) 1 1 ✓",
                           "Balanced with a fraction: multiply every number by 2 to make them whole."}
            << kMistake;
        QTest::newRow("text read as Check Answer reads it")
            << sodium << QStringList{"2x", "1", "", "two"}
            << QStringList{"sodium (Na) 2 0 ✗", "chlorine (Cl) 2 0 ✗",
                           kNotFinished + "\n“2x” counts as 2.\n“two” is no number."}
            << kMistake;
        QTest::newRow("ions: the charge off")
            << kPermanganate << QStringList{"2", "5", "5", "2", "5", "8"}
            << QStringList{"manganese (Mn) 2 2 ✓", "oxygen (O) 18 18 ✓", "hydrogen (H) 15 16 ✗",
                           "charge +3 +4 ✗",
                           "Not balanced: hydrogen and the charge are not the same on both sides."}
            << kMistake;
    }
    void sheetFollowsTheTypedCoefficients() {
        QFETCH(QString, title);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, seen);
        QFETCH(QString, message);
        click(title.startsWith('I') ? "Option4" : "Option1");
        choose(list()->itemText(list()->findText(title, Qt::MatchStartsWith)));
        click("cmdDisplay");
        typeAll(typed);
        QCOMPARE(sheetSeen(), seen);
        click("cmdCheck");
        QCOMPARE(m_messages.texts, QStringList{message});
        // Checking changes nothing on the sheet.
        QCOMPARE(sheetSeen(), seen);
    }

    // An answer that Check Answer calls a mistake, the doubled one balanced in every row included,
    // has its verdict in the colour of a warning, as readable as text must be (a contrast of at
    // least 4.5:1, on a light window and on a dark one); a right answer's verdict reads plain.
    void verdictOfAMistakeStandsOut_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("darkWindow");
        QTest::addColumn<bool>("warned");
        QTest::newRow("doubled") << QStringList{"4", "2", "", "4"} << false << true;
        QTest::newRow("doubled, dark window") << QStringList{"4", "2", "", "4"} << true << true;
        QTest::newRow("not finished") << QStringList{"2"} << false << true;
        QTest::newRow("right") << QStringList{"2", "1", "", "2"} << false << false;
        QTest::newRow("right, dark window") << QStringList{"2", "1", "", "2"} << true << false;
    }
    void verdictOfAMistakeStandsOut() {
        QFETCH(QStringList, typed);
        QFETCH(bool, darkWindow);
        QFETCH(bool, warned);
        if (darkWindow) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(53, 53, 53));
            dark.setColor(QPalette::WindowText, Qt::white);
            m_window->setPalette(dark);
        }
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        typeAll(typed);
        click("cmdCheck");
        QCOMPARE(m_messages.texts, QStringList{warned ? kMistake : kCorrect});
        const QPalette window = sheet()->palette();
        const QColor text = BalanceSheetView::verdict(m_window.get())->palette().color(QPalette::WindowText);
        QCOMPARE(text != window.color(QPalette::WindowText), warned);
        const auto luminance = [](const QColor &colour) {
            const auto linear = [](double c) {
                return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
                   0.0722 * linear(colour.blueF());
        };
        const double lighter = std::max(luminance(text), luminance(window.color(QPalette::Window)));
        const double darker = std::min(luminance(text), luminance(window.color(QPalette::Window)));
        QVERIFY2((lighter + 0.05) / (darker + 0.05) >= 4.5, qPrintable(text.name()));
    }

    // Each row reads as a sentence; the rows follow Tab out of the last box and the arrow keys.
    void screenReaderHearsTheRows() {
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        typeAll({"2", "1", "", "1"});
        QCOMPARE(BalanceSheetView::heard(m_window.get()),
                 (QStringList{"sodium: 2 on the left, 1 on the right, not balanced",
                              "chlorine: 2 on the left, 1 on the right, not balanced",
                              "Not balanced: sodium and chlorine are not the same on both sides."}));
        find("Text1(3)")->setFocus();
        QTest::keyClick(find("Text1(3)"), Qt::Key_Tab);
        QTreeWidget *rows = BalanceSheetView::rows(m_window.get());
        QCOMPARE(QApplication::focusWidget(), rows);
        QCOMPARE(rows->currentIndex().row(), 0);
        QTest::keyClick(rows, Qt::Key_Down);
        QCOMPARE(rows->currentIndex().row(), 1);
        QTest::keyClick(rows, Qt::Key_Up);
        QCOMPARE(rows->currentIndex().row(), 0);
    }

    // Nothing shows while the board is blank; a new problem starts a new sheet with empty boxes.
    void sheetShowsWithTheProblem() {
        QVERIFY(!sheet()->isVisible());
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay2");
        QVERIFY(!sheet()->isVisible());
        click("cmdDisplay");
        QCOMPARE(sheetSeen(), (QStringList{"sodium (Na) 0 0", "chlorine (Cl) 0 0", kNotFinished}));
        type(0, "2");
        type(3, "2");
        QCOMPARE(sheetSeen(), (QStringList{"sodium (Na) 2 2 ✓", "chlorine (Cl) 0 2 ✗", kNotFinished}));
        click("Option2");
        choose("D1  water ------> hydrogen + oxygen");
        click("cmdDisplay");
        QCOMPARE(sheetSeen(), (QStringList{"hydrogen (H) 0 0", "oxygen (O) 0 0", kNotFinished}));
        QVERIFY(m_messages.texts.isEmpty());
    }

    // Hint (or Alt+H) first says what to look at, then the number; it types nothing, goes with the
    // next keystroke, and its count starts afresh with the next problem.
    void hintStandsUnderTheVerdict() {
        auto *hint = find<QPushButton>("cmdHint");
        auto *count = find<QLabel>("lblHintCount");
        QLabel *shown = BalanceSheetView::hint(m_window.get());
        QVERIFY(!hint->isEnabled());
        QCOMPARE(QAccessible::queryAccessibleInterface(hint)->text(QAccessible::Name),
                 QStringLiteral("Hint"));
        QCOMPARE(hint->geometry(), Twips::rect(9480, 7560, 1455, 615));

        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        const QStringList before = board();
        QTest::keyClick(find("Text1(0)"), Qt::Key_H, Qt::AltModifier);
        // A shortcut presses its button as a click that shows, a moment later.
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(shown->text(),
                 QStringLiteral("Start with chlorine (Cl2): its chlorine stands in just one compound "
                                "on each side. Give it a 1 and work out the other numbers from it."));
        QCOMPARE(count->text(), QStringLiteral("1 hint so far"));
        click("cmdHint");
        QCOMPARE(shown->text(), QStringLiteral("Put 1 in front of Cl2."));
        QCOMPARE(count->text(), QStringLiteral("2 hints so far"));
        click("cmdHint");
        QCOMPARE(count->text(), QStringLiteral("2 hints so far"));
        QCOMPARE(board(), before);
        // Under the verdict, inside the panel.
        QVERIFY(shown->y() > BalanceSheetView::verdict(m_window.get())->geometry().bottom());
        QVERIFY(sheet()->rect().contains(shown->geometry()));

        type(1, "1");
        QVERIFY(!shown->isVisible());
        click("cmdHint");
        QVERIFY2(shown->text().startsWith("Look at chlorine: the left has 2 and the right has none so far."),
                 qPrintable(shown->text()));
        QCOMPARE(count->text(), QStringLiteral("3 hints so far"));
        click("cmdDisplay");
        QVERIFY(!shown->isVisible());
        QCOMPARE(count->text(), QString());
        QVERIFY(m_messages.texts.isEmpty());
    }

    // The student's choice to hide the sheet holds in the next window, and in the next run.
    void hidingTheSheetIsKept() {
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        auto *toggle = find<QPushButton>("cmdHideBalanceSheet");
        QCOMPARE(toggle->text(), QStringLiteral("Hide balance sheet"));
        click("cmdHideBalanceSheet");
        QCOMPARE(sheetSeen(), QStringList());
        QVERIFY(toggle->isVisible());
        QCOMPARE(toggle->text(), QStringLiteral("Show balance sheet"));
        QCOMPARE(QSettings().value("BalanceSheet/Hidden").toBool(), true);

        m_window.reset();
        open(m_library.folder());
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        type(0, "2");
        QCOMPARE(sheetSeen(), QStringList());
        click("cmdHideBalanceSheet");
        QCOMPARE(sheetSeen(), (QStringList{"sodium (Na) 2 0 ✗", "chlorine (Cl) 0 0", kNotFinished}));
        QCOMPARE(QSettings().value("BalanceSheet/Hidden").toBool(), false);
    }

    // In the main window on a 1024 x 768 screen the sheet shows whole without scrolling, in each
    // of its views, its longest verdict included, and it covers no control of the window.
    void sheetFitsBesideTheBoard_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("shown");
        QTest::newRow("numbers") << "Numbers"
                                 << "lstBalanceRows";
        QTest::newRow("bars") << "Bars"
                              << "lstBalanceBars";
        QTest::newRow("molecules") << "Molecules"
                                   << "lstBalanceMolecules";
    }
    void sheetFitsBesideTheBoard() {
        QFETCH(QString, view);
        QFETCH(QString, shown);
        QSettings().setValue("BalanceSheet/View", view);
        MainWindow main(m_state, m_library.folder(), m_messages);
        QWidget *practice = openFromMenu(main, {1024, 768});
        QVERIFY(practice);
        WindowControls::click(WindowControls::find(practice, "Option4"));
        auto *list = WindowControls::find<QComboBox>(practice, "Combo1");
        list->setCurrentIndex(list->findText(kPermanganate));
        WindowControls::click(WindowControls::find(practice, "cmdDisplay"));
        const QStringList typed{"3", "5", "5", "2", "5", "8"};
        for (int slot = 0; slot < typed.size(); ++slot)
            WindowControls::find<QLineEdit>(practice, QStringLiteral("Text1(%1)").arg(slot))
                ->setText(typed[slot]);
        QCoreApplication::processEvents();

        QWidget *panel = WindowControls::find(practice, "fraBalanceSheet");
        QVERIFY(panel->isVisible());
        QLabel *verdict = BalanceSheetView::verdict(practice);
        QVERIFY2(verdict->text().startsWith("Not balanced: manganese, oxygen, hydrogen and"),
                 qPrintable(verdict->text()));
        auto *counts = WindowControls::find<QAbstractItemView>(practice, shown);
        QVERIFY(counts->isVisible());
        QCOMPARE(counts->model()->rowCount(), view == "Molecules" ? 2 : 4);
        // A hint of several lines stands whole under the verdict as well.
        const QStringList started{"1", "", "", "1", "", ""};
        for (int slot = 0; slot < started.size(); ++slot)
            WindowControls::find<QLineEdit>(practice, QStringLiteral("Text1(%1)").arg(slot))
                ->setText(started[slot]);
        WindowControls::click(WindowControls::find(practice, "cmdHint"));
        QCoreApplication::processEvents();
        QLabel *hint = BalanceSheetView::hint(practice);
        QVERIFY2(hint->text().size() > 120, qPrintable(hint->text()));
        const QRect inPanel = panel->rect();
        for (QWidget *part :
             {static_cast<QWidget *>(counts), static_cast<QWidget *>(verdict), static_cast<QWidget *>(hint)})
            QVERIFY2(inPanel.contains(part->geometry()), qPrintable(part->objectName()));
        for (QLabel *label : {verdict, hint})
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(label->objectName()));
        QCOMPARE(counts->verticalScrollBar()->maximum(), 0);
        QWidget *viewport = practice->findChild<QScrollArea *>()->viewport();
        QVERIFY(viewport->rect().contains(QRect(panel->mapTo(viewport, QPoint(0, 0)), panel->size())));
        QCOMPARE(WindowControls::overlapping(practice, panel), QStringList());
    }

    // Enter in the last coefficient box checks the answer; in any other text it presses nothing.
    void enterInTheLastBoxChecksTheAnswer() {
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        QTest::keyClick(list()->lineEdit(), Qt::Key_Return);
        type(0, "2");
        QTest::keyClick(find("Text1(0)"), Qt::Key_Return);
        type(1, "1");
        QTest::keyClick(find("Text1(1)"), Qt::Key_Enter);
        QVERIFY(m_messages.texts.isEmpty());
        type(3, "2");
        QTest::keyClick(find("Text1(3)"), Qt::Key_Return);
        QCOMPARE(m_messages.texts, QStringList{kCorrect});
        type(3, "3");
        QTest::keyClick(find("Text1(3)"), Qt::Key_Enter);
        QCOMPARE(m_messages.texts, (QStringList{kCorrect, kMistake}));
    }

    // A title longer than the list's line shows its start, where its key stands: once chosen, and
    // when Tab comes back to the list (selecting the whole title).
    void longTitleShowsItsStart() {
        const QString title = "R1  " + QString("calcium hydrogencarbonate + ").repeated(6) + "water";
        m_library.write("Replacement.txt", title.toLatin1() + "\r\n");
        click("Option3");
        QLineEdit *line = list()->lineEdit();
        const auto shownFrom = [line] {
            line->grab(); // the line scrolls to its cursor as it is drawn
            return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() < line->width() / 4
                       ? QStringLiteral("start")
                       : QStringLiteral("elsewhere");
        };
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(title) > 2 * line->width());
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(list()->currentText(), title);
        QCOMPARE(shownFrom(), QStringLiteral("start"));
        find("Option3")->setFocus();
        QTest::keyClick(find("Option3"), Qt::Key_Tab);
        QVERIFY(line->hasFocus());
        QCOMPARE(line->selectedText(), title);
        QCOMPARE(shownFrom(), QStringLiteral("start"));
    }

    void typedTextShowsItsEquation() {
        list()->lineEdit()->clear();
        QTest::keyClicks(list()->lineEdit(), "D1  ");
        click("cmdDisplay");
        QVERIFY(m_messages.texts.isEmpty());
        QCOMPARE(find<QLabel>("Label3(0)")->text(), QStringLiteral("water"));
        QCOMPARE(find("Text1(0)")->x(), Twips::px(5400));
        QVERIFY(boardShows("Text1(4)") && !boardShows("Text1(1)"));
    }

    void showAnswerReadsTheNewSelection() {
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        click("Option2");
        choose("D1  water ------> hydrogen + oxygen");
        click("cmdDisplay2");
        QCOMPARE(find<PictureBox>("Picture3(11)")->fileName(), m_library.path("H2O.bmp"));
        QCOMPARE(find<QLabel>("Label3(0)")->text(), QStringLiteral("sodium"));
        type(0, "2");
        type(3, "2");
        type(4, "1");
        click("cmdCheck");
        QCOMPARE(m_messages.texts, QStringList{kCorrect});
    }

    // A text that names no record says so and leaves the board and the typed boxes as they are.
    void textNamingNoRecordChangesNothing() {
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        type(0, "7");
        const QStringList shown = board();
        list()->setEditText("S99 no such equation");
        click("cmdDisplay");
        click("Option4");
        click("cmdDisplay2");
        QCOMPARE(board(), shown);
        QCOMPARE(m_messages.texts.size(), 2);
        QVERIFY2(m_messages.texts[0].contains("S99 .dat"), qPrintable(m_messages.texts[0]));
        QVERIFY2(m_messages.texts[1].contains("Sele.dat"), qPrintable(m_messages.texts[1]));
    }

    // The names, the lists and the records are kept between clicks; a file that another program rewrites is
    // read afresh at the next click when its size or its modification time tells of the change.
    void filesChangedBetweenClicksAreSeen() {
        LibraryFixture library(practiceLibrary());
        m_window.reset();
        open(library.folder());
        choose("S2  sodium + chlorine ------> sodium chloride");
        click("cmdDisplay");
        QCOMPARE(find<QLabel>("Label3(0)")->text(), QStringLiteral("sodium"));

        const auto rewrite = [&](const QString &name, const QByteArray &from, const QByteArray &to,
                                 int seconds) {
            const QDateTime modified = QFileInfo(library.path(name)).lastModified();
            library.write(name, library.read(name).replace(from, to));
            QFile file(library.path(name));
            QVERIFY(file.open(QIODevice::Append) &&
                    file.setFileTime(modified.addSecs(seconds), QFileDevice::FileModificationTime));
        };
        rewrite("names.txt", "sodium\r\n", "natrium\r\n", 0);
        rewrite("Synthesis.txt", "S1  hydrogen", "S3  hydrogen", 2);
        click("cmdDisplay");
        QCOMPARE(find<QLabel>("Label3(0)")->text(), QStringLiteral("natrium"));
        rewrite("S2  .dat", "\r\nNa\r\n", "\r\nO2\r\n", 2);
        click("cmdDisplay");
        QCOMPARE(find<QLabel>("Label3(0)")->text(), QStringLiteral("oxygen"));
        click("Option1");
        QCOMPARE(entries(), (QStringList{"S2  sodium + chlorine ------> sodium chloride",
                                         "S3  hydrogen, twice + oxygen"}));
        QVERIFY(m_messages.texts.isEmpty());
    }

    // Each entry shows its equation's difficulty as an icon before the unchanged title, and says
    // it to a screen reader; an entry that names no record shows none.
    void entriesShowTheirDifficulty() {
        LibraryFixture library(practiceLibrary());
        m_window.reset();
        open(library.folder());
        const auto marks = [this] {
            QStringList shown;
            for (int row = 0; row < list()->count(); ++row)
                shown << (list()->itemIcon(row).isNull()
                              ? QString()
                              : list()->itemData(row, Qt::AccessibleDescriptionRole).toString());
            return shown;
        };
        const QString one = QStringLiteral("Difficulty: 1 of 3 marks");
        QCOMPARE(entries(), (QStringList{"S1  hydrogen", "S2  sodium + chlorine ------> sodium chloride",
                                         "twice + oxygen"}));
        QCOMPARE(marks(), (QStringList{one, one, QString()}));
        click("Option4");
        QCOMPARE(entries(), QStringList{kPermanganate});
        QCOMPARE(marks(), QStringList{"Difficulty: 3 of 3 marks"});

        // A record saved anew while the window is open shows its new marks once its list is
        // filled again.
        const QDateTime modified = QFileInfo(library.path("S2  .dat")).lastModified();
        library.write("S2  .dat", LibraryFixture::record("S2  propane", {"1", "C3H8", "5", "O2", "", "", "3",
                                                                         "CO2", "4", "H2O"}));
        QFile file(library.path("S2  .dat"));
        QVERIFY(file.open(QIODevice::Append) &&
                file.setFileTime(modified.addSecs(2), QFileDevice::FileModificationTime));
        click("Option1");
        QCOMPARE(entries(), (QStringList{"S1  hydrogen, twice + oxygen",
                                         "S2  sodium + chlorine ------> sodium chloride"}));
        QCOMPARE(marks(), (QStringList{one, "Difficulty: 2 of 3 marks"}));
        QVERIFY(m_messages.texts.isEmpty());
    }

    void missingLibraryFilesKeepTheWindowUsable() {
        LibraryFixture sparse(
            {{"Decomposition.txt", "D1  water\r\n"},
             {"D1  .dat", LibraryFixture::record("D1  water", {"2", "H2O", "", "", "", "", "2", "H2"})}});
        m_window.reset();
        open(sparse.folder());
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains("Synthesis.txt"), qPrintable(m_messages.texts[0]));
        QCOMPARE(entries(), QStringList());
        QCOMPARE(list()->currentText(), kSelectAnEquation);

        click("Option2");
        choose("D1  water");
        click("cmdDisplay");
        QCOMPARE(m_messages.texts.size(), 2);
        QVERIFY2(m_messages.texts[1].contains("names.txt"), qPrintable(m_messages.texts[1]));
        // Without its picture file a formula is drawn in the box.
        auto *formula = find<PictureBox>("Picture3(0)");
        QVERIFY(formula->isVisible() && !formula->picture().isNull());
        QVERIFY(boardShows("Text1(0)") && boardShows("Label3(0)"));
        click("cmdDisplay2");
        QVERIFY(!find<PictureBox>("Picture2(0)")->picture().isNull());
        QCOMPARE(m_messages.texts.size(), 2);
    }

    void mainWindowOpensPractice() {
        MainWindow main(m_state, m_library.folder(), m_messages);
        PracticeWindow *practice = openFromMenu(main, {1280, 800});
        QVERIFY(practice);
        QVERIFY(main.area()->activeSubWindow()->isMaximized());
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Synthesis.txt"));
        practice->findChild<QAction *>("mnuExit")->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!main.openWindow("Form3"));
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "tst_practice_window.moc"
