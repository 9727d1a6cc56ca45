/*
 * Drives a real UtilityWindow through simulated clicks and keystrokes, then checks what reaches
 * the screen, the files on disk and the recorders. Before every test, init() builds two separate
 * folders, fresh recorders and a new window wired to them; cleanup() destroys that window
 * afterwards. A typical test writes an input file into one folder, presses buttons by object name,
 * and compares text boxes, output files and recorded messages. The last test drops that window and
 * opens the same form through MainWindow and a key chord instead.
 */
#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/RecordingPrinter.h"
#include "utilities/UtilityWindow.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Qt Test runs each private slot as a test, in declaration order, except initTestCase(), init(),
// cleanup() and layout_data(), which it calls around them. Helpers must stay outside the slots
// section, or they could be taken for tests.
class UtilityWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LibraryFixture> m_library;
    // Kept apart from m_library so a test can tell which folder a button uses: sorting reads and
    // writes m_library, while File Info and the viewers work on m_data.
    std::unique_ptr<LibraryFixture> m_data;
    // Not renewed by init(), so a change made to it in one test would still be there in the next.
    ProgramState m_state;
    RecordingMessages m_messages;
    RecordingNavigator m_navigator;
    RecordingPrinter m_printer;
    // Declared last so that it is destroyed before the recorders and folders it was built from.
    std::unique_ptr<UtilityWindow> m_window;

    // Searches the whole widget tree, so controls nested in a frame are found too. A missing name
    // or a wrong type T ends the entire run through qFatal, which is why callers use the result
    // unchecked. Needs a live m_window.
    template <typename T = QWidget> T *find(const QString &name) const {
        T *widget = m_window->findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    // A click where a user clicks: on a button, or on an option's round indicator.
    void click(const QString &name) {
        QWidget *widget = find(name);
        // A radio button reacts only over its indicator and caption, so the centre of a wide one
        // with a short caption could miss. Six pixels in from the left, at half height, lands on
        // the indicator.
        const QPoint at =
            qobject_cast<QRadioButton *>(widget) ? QPoint(6, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    void type(const QString &box, const QString &text) {
        // Keystrokes add to what the box holds. Text4 starts out as "names.txt", so without
        // clearing it, typing "pairs.txt" would give "names.txtpairs.txt".
        find<QLineEdit>(box)->clear();
        QTest::keyClicks(find<QLineEdit>(box), text);
    }
    QString shownList() const { return find<QPlainTextEdit>("Text3")->toPlainText(); }

private slots:
    void initTestCase() {
        // Points QStandardPaths at test locations, so the run leaves the user's real settings and
        // data folders alone.
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }
    void init() {
        m_library = std::make_unique<LibraryFixture>();
        m_data = std::make_unique<LibraryFixture>();
        // The recorders are assigned over in place, so their addresses stay the same while
        // messages, closings and print jobs from the previous test disappear.
        m_messages = RecordingMessages();
        m_navigator = RecordingNavigator();
        m_printer = RecordingPrinter();
        WindowContext context{m_state, m_library->folder(), m_messages, m_navigator};
        m_window =
            std::make_unique<UtilityWindow>(context, FixedDataFolder(m_data->folder().dir()), &m_printer);
        m_window->resize(1000, 720);
        m_window->show();
        // Mouse clicks and the isVisible() check in layout() need a window that is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    // Feeds layout() one row per control, each with its own init() and cleanup(). Values must be
    // streamed in the order and with the types of the columns. An empty "inside" means the control
    // sits directly on the canvas.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QRect>("twips");
        const auto row = [](const char *name, const char *kind, const char *text, const char *inside,
                            QRect twips) { QTest::newRow(name) << name << kind << text << inside << twips; };
        row("Frame2", "QGroupBox", "Backup/Restore Files", "", {120, 0, 2175, 1935});
        row("cmdBackup", "QPushButton", "Make Name BAK", "", {480, 360, 1215, 615});
        row("cmdRestore", "QPushButton", "Restore Name BAK", "", {480, 1200, 1215, 615});
        row("cmdPrintertest", "QPushButton", "Printer test", "", {720, 2520, 1695, 735});
        row("Frame1", "QGroupBox", "Add To File: names.txt", "", {360, 3480, 2535, 3615});
        // Positions are relative to the parent: inside Frame1 at (360, 3480), this label's (360,
        // 240) falls at (720, 3720) on the canvas.
        row("Label4", "QLabel", "Symbol", "Frame1", {360, 240, 1815, 255});
        row("Label5", "QLabel", "Name", "Frame1", {360, 1320, 1695, 255});
        // Lies within Frame1's area but is a child of the canvas, so its position is measured from
        // the canvas.
        row("Text1", "QLineEdit", "", "", {480, 4080, 2055, 495});
        row("Text2", "QLineEdit", "", "", {480, 5160, 1935, 615});
        row("cmdFileInfo", "QPushButton", "File Info", "", {720, 6000, 1815, 615});
        row("cmdMakeMaster", "QPushButton", "Make Master", "", {840, 7320, 1575, 735});
        row("cmdMake2", "QPushButton", "Make Master 2", "", {840, 8280, 1575, 615});
        row("cmdCheckFiles", "QPushButton", "Check File Existance", "", {840, 9240, 1575, 615});
        row("Frame5", "QGroupBox", "Sort Name File", "", {3240, 120, 2535, 2415});
        row("Option3", "QRadioButton", "Name", "Frame5", {480, 360, 1575, 495});
        row("Option4", "QRadioButton", "Symbol", "Frame5", {480, 1080, 1695, 375});
        row("cmdSort", "QPushButton", "Sort Name  File", "", {3840, 1680, 1455, 615});
        row("Frame4", "QGroupBox", "Find Duplicates In Name File", "", {3480, 3120, 2415, 2655});
        row("Option1", "QRadioButton", "Symbol", "Frame4", {360, 240, 1575, 255});
        row("Option2", "QRadioButton", "Name", "Frame4", {360, 840, 1575, 195});
        row("cmdFindDuplicates", "QPushButton", "Find Duplicates", "", {3840, 4560, 1575, 735});
        row("Frame3", "QGroupBox", "One or Two Items", "", {3600, 5880, 2415, 2775});
        row("Label1", "QLabel", "File Name", "Frame3", {240, 360, 1575, 255});
        row("Text4", "QLineEdit", "names.txt", "", {3960, 6600, 1695, 495});
        row("cmdView", "QPushButton", "View File 1 Item", "", {3960, 7200, 1575, 615});
        row("cmdView2", "QPushButton", "View File 2 Items", "", {3960, 7920, 1575, 615});
        row("cmdCheckSymbol", "QPushButton", "Check Symbols", "", {6360, 5880, 1575, 735});
        row("Command1", "QPushButton", "Sort/duplicates/symbol", "", {8400, 5880, 1575, 735});
        row("cmdPrintEquations", "QPushButton", "Print Equations", "", {6480, 6960, 1455, 615});
        row("cmdPrintNames", "QPushButton", "Print Chemical Names", "", {8520, 6960, 1575, 615});
        row("Text5", "QPlainTextEdit", "", "", {6960, 240, 3615, 5175});
        row("Text3", "QPlainTextEdit", "", "", {10920, 240, 3855, 5295});
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, inside);
        QFETCH(QRect, twips);
        QWidget *control = find(name);
        QVERIFY(control->inherits(kind.toLatin1()));
        // Checks the direct parent, which also fixes the origin for the geometry compared next.
        QCOMPARE(control->parentWidget(), inside.isEmpty() ? m_window->canvas() : find(inside));
        QCOMPARE(control->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
        QString shown;
        // QAbstractButton covers both push and radio buttons. A kind matching no branch leaves the
        // text empty.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            shown = button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(control))
            shown = frame->title();
        else if (auto *label = qobject_cast<QLabel *>(control))
            shown = label->text();
        else if (auto *box = qobject_cast<QLineEdit *>(control))
            shown = box->text();
        else if (auto *box = qobject_cast<QPlainTextEdit *>(control))
            shown = box->toPlainText();
        QCOMPARE(shown, text);
        QVERIFY(control->isVisible());
    }

    void opensAsTheUtilityModule() {
        QCOMPARE(m_window->objectName(), QStringLiteral("Form5"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Utility Module"));
        QVERIFY(m_window->opensMaximised());
        QCOMPARE(m_window->menuActions().size(), 1);
        QCOMPARE(m_window->menuActions()[0]->objectName(), QStringLiteral("mnuExit"));
        QCOMPARE(m_window->menuActions()[0]->text(), QStringLiteral("Exit"));
        // Both options can be checked at once because radio buttons exclude each other only within
        // the same parent, here Frame5 and Frame4.
        QVERIFY(find<QRadioButton>("Option3")->isChecked() && !find<QRadioButton>("Option4")->isChecked());
        QVERIFY(find<QRadioButton>("Option1")->isChecked() && !find<QRadioButton>("Option2")->isChecked());
        for (const char *report : {"Text3", "Text5"}) {
            auto *box = find<QPlainTextEdit>(report);
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
        m_window->findChild<QAction *>("mnuExit")->trigger();
        QCOMPARE(m_navigator.closed, QStringList{"Form5"});
    }

    void sortOptionChoosesTheKey() {
        // Each entry is two lines, symbol then name. The pairs order differently by key: H2O
        // before NaCl by symbol, but salt before water by name.
        m_library->write("names.txt", "NaCl\r\nsalt\r\nH2O\r\nwater\r\n");
        click("Option4");
        click("cmdSort");
        const QString eleven(11, u' ');
        // The chosen key comes first on each shown line, followed by eleven spaces and the other
        // item. The file keeps symbol before name on separate lines.
        QCOMPARE(shownList(), "H2O" + eleven + "water\nNaCl" + eleven + "salt\n");
        QCOMPARE(m_library->read("sorted.txt"), QByteArray("H2O\r\nwater\r\nNaCl\r\nsalt\r\n"));
        QVERIFY(m_messages.texts.isEmpty());
        click("Option3");
        click("cmdSort");
        // The list was empty after the symbol sort, so this message comes from the name sort
        // alone.
        QCOMPARE(m_messages.texts, QStringList{"2"});
        QCOMPARE(shownList(), "salt" + eleven + "NaCl\nwater" + eleven + "H2O\n");
    }

    void findingsShowInText5() {
        m_library->write("names.txt", "H2O\r\nwater\r\n");
        click("Command1");
        // The expected text has no line break between the end marker and the listing that follows
        // it.
        QCOMPARE(find<QPlainTextEdit>("Text5")->toPlainText(), QStringLiteral("end searchH2O\nwater\n"));
    }

    void fileInfoEmptiesBothBoxesOnceWritten() {
        type("Text1", "H2O");
        click("cmdFileInfo");
        // With Text2 still empty, the click only produces a message and keeps what was typed. The
        // boxes are emptied after a complete pair has been written.
        QCOMPARE(m_messages.texts, QStringList{"Input the information"});
        QCOMPARE(find<QLineEdit>("Text1")->text(), QStringLiteral("H2O"));
        type("Text2", "water");
        click("cmdFileInfo");
        QCOMPARE(m_data->read("names.txt"), QByteArray("H2O\r\nwater\r\n"));
        QCOMPARE(find<QLineEdit>("Text1")->text(), QString());
        QCOMPARE(find<QLineEdit>("Text2")->text(), QString());
    }

    void viewersShowTheFileNamedInText4() {
        m_data->write("pairs.txt", "H2O\r\nwater\r\n");
        type("Text4", "pairs.txt");
        click("cmdView");
        QCOMPARE(shownList(), QStringLiteral("H2O\nwater\n"));
        click("cmdView2");
        // The two-item view joins each pair of lines into one, with twenty spaces between.
        QCOMPARE(shownList(), "H2O" + QString(20, u' ') + "water\n");
        type("Text4", "../pairs.txt");
        click("cmdView");
        QCOMPARE(m_messages.texts, QStringList{"Check file name"});
        // A refused name also clears the earlier listing, so old contents are not left under the
        // new name.
        QCOMPARE(shownList(), QString());
    }

    void printButtonsPrint() {
        m_library->write("Master.txt", "");
        m_library->write("names.txt", "");
        // Queued replies for the questions asked along the way. The three buttons together must
        // use up all four, as the final check confirms.
        m_messages.answers = {true, true, true, true};
        QStringList printed;
        for (const char *button : {"cmdPrintertest", "cmdPrintEquations", "cmdPrintNames"}) {
            click(button);
            // The size before appending is the index of the job this button should have added: 0,
            // 1, then 2. If a button printed nothing, value() yields a default job and the title
            // comparison fails instead of reading out of range.
            printed << m_printer.printed.value(printed.size()).title;
        }
        QCOMPARE(printed, QStringList({"Printer test", "Chemical Equation List", "Chemical Names List"}));
        QVERIFY(m_messages.answers.isEmpty());
    }

    void authorChordOpensIt() {
        // The helpers find(), click() and type() cannot be used from here on, since they go
        // through m_window. The later reset in cleanup() does nothing on an empty pointer.
        m_window.reset();
        MainWindow main(m_state, m_library->folder(), m_messages);
        registerWindows(main);
        main.resize(1000, 700);
        main.show();
        // Key chords and keyboard focus depend on the main window being active.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.open("frmWelcome");
        QTest::keyClick(&main, Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
        QMdiSubWindow *active = main.area()->activeSubWindow();
        QVERIFY(active && active->widget()->objectName() == "Form5");
        QVERIFY(active->isMaximized());
        // Retries for a while, because focus may settle only after events have been processed.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdBackup"));
        QStringList menu;
        // Hidden actions remain in the menu bar's list, so only visible ones count as the menu the
        // user sees.
        for (QAction *action : main.menuBar()->actions())
            if (action->isVisible())
                menu << action->text();
        QCOMPARE(menu, QStringList{"Exit"});
        QAction *utilities = main.findChild<QAction *>("mnuUtilities");
        QVERIFY(!utilities->isVisible() && !utilities->isEnabled());
    }
};

// Supplies main() with a QApplication, which widgets require. The moc output is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(UtilityWindowTest)
#include "tst_utility_window.moc"
