/*
 * Drives the equation editor through its real controls and checks what it shows, what it writes to
 * the library files and what it reports. Before each test, init builds a fresh library folder,
 * program state and recorders, then a new window on top of them. The helpers address widgets by
 * object name: clicks and keystrokes go in through them, while texts, visibility and positions
 * come back. Effects outside the window are read from the recorders, the shared state and the
 * fixture's files.
 */
#include "authoring/EditorWindow.h"
#include "board/FormulaPicture.h"
#include "library/EquationLibrary.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// The starting files by name. A record file is named after the first four characters of its list
// line, so the line "S1  hydrogen..." goes with "S1  .dat", both spaces kept. The record's strings
// are pairs of coefficient and symbol, one pair per slot: 2 H2 in slot 0, 1 O2 in slot 1, nothing
// in slot 2 and 2 H2O in slot 3, where the products begin.
QMap<QString, QByteArray> editorLibrary() {
    return {{"Synthesis.txt", "S1  hydrogen + oxygen ------> water\r\n"},
            {"Decomposition.txt", ""},
            {"Replacement.txt", ""},
            {"Ionic.txt", ""},
            {"Organic.txt", "C1  methane + oxygen ------> carbon dioxide + water\r\nC2  ethane\r\n"},
            {"names.txt", "H2\r\nhydrogen\r\nO2\r\noxygen\r\nH2O\r\nwater\r\n"},
            {"S1  .dat", LibraryFixture::record("S1  hydrogen + oxygen ------> water",
                                                {"2", "H2", "1", "O2", "", "", "2", "H2O"})}};
}
} // namespace

// The window is declared last and so destroyed first, while the library, state and recorders it
// was built on still exist. Keep that order when adding members.
class EditorWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LibraryFixture> m_library;
    ProgramState m_state;
    RecordingMessages m_messages;
    RecordingNavigator m_navigator;
    std::unique_ptr<EditorWindow> m_window;

    template <typename T = QWidget> T *find(const QString &name) const {
        return WindowControls::find<T>(m_window.get(), name);
    }
    QComboBox *list() const { return find<QComboBox>("Combo1"); }
    QStringList entries() const { return WindowControls::entries(list()); }
    void click(const QString &name) { WindowControls::click(find(name)); }
    // Replaces the content through key events, as a user would. An empty text sends no keys and
    // just leaves the box cleared.
    void type(const QString &box, const QString &text) {
        QLineEdit *edit = find<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Where a control stands on the window, in twips rounded to pixels.
    QRect placeOf(const QString &name) const {
        QWidget *widget = find(name);
        return QRect(widget->mapTo(m_window->canvas(), QPoint(0, 0)), widget->size());
    }
    // Tries one widget kind after another; QAbstractButton covers push and radio buttons alike.
    // The final cast is used unchecked, so the name must belong to one of the kinds handled here.
    QString text(const QString &name) const {
        QWidget *widget = find(name);
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        if (auto *frame = qobject_cast<QGroupBox *>(widget))
            return frame->title();
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            return box->text();
        if (auto *report = qobject_cast<QPlainTextEdit *>(widget))
            return report->toPlainText();
        return qobject_cast<QComboBox *>(widget)->currentText();
    }
    bool shows(const QString &name) const { return find(name)->isVisible(); }
    // The lines drawn on the window's background.
    QString drawn() const {
        // The background text is a label without an object name directly on the canvas. If there
        // is none, the result is empty.
        for (QLabel *label : m_window->canvas()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->objectName().isEmpty())
                return label->text();
        return {};
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    // The window comes last because it reads the current list as it opens. cleanup has destroyed
    // the previous window by now, so replacing the library does not take the folder away from a
    // live one.
    void init() {
        m_library = std::make_unique<LibraryFixture>(editorLibrary());
        // Pictures exist only for H2, O2, H2O, 1 and 2, which is all the S1 record needs. Tests
        // count on other symbols and numbers having no file.
        for (const QString symbol : {"H2", "O2", "H2O"})
            QVERIFY(renderFormulaPicture(symbol).save(m_library->path(symbol + ".bmp"), "BMP"));
        for (int number : {1, 2})
            QVERIFY(renderNumberPicture(number).save(m_library->path(QStringLiteral("%1.bmp").arg(number)),
                                                     "BMP"));
        m_state = ProgramState();
        m_messages = RecordingMessages();
        m_navigator = RecordingNavigator();
        WindowContext context{m_state, m_library->folder(), m_messages, m_navigator};
        m_window = std::make_unique<EditorWindow>(context);
        m_window->resize(1100, 720);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void opensWithEveryControlInPlace() {
        QCOMPARE(m_window->objectName(), QStringLiteral("Form2"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Form2"));
        QVERIFY(m_window->opensMaximised());
        QCOMPARE(m_window->menuActions().size(), 1);
        QCOMPARE(m_window->menuActions()[0]->objectName(), QStringLiteral("mnuExit"));
        QCOMPARE(m_window->menuActions()[0]->text(), QStringLiteral("Exit"));

        // The QRect carries x, y, width and height in twips. A null text leaves the text
        // unchecked.
        struct Control {
            const char *name;
            QRect twips;
            const char *text;
        };
        // Controls inside Frame1 are written as sums because placeOf measures from the canvas:
        // Option1 is at 720 + 360 = 1080 across and 5400 + 360 = 5760 down.
        const Control controls[] = {
            {"Label2", {240, 240, 2295, 375}, "Make Files"},
            {"Label5", {3960, 120, 1575, 495}, "File In Use:"},
            {"Label4", {5760, 120, 3375, 615}, "Synthesis.txt"},
            {"Label1(1)", {-120, 1920, 15255, 735}, ""},
            {"Label1(0)", {120, 2880, 15015, 735}, ""},
            {"Label3(0)", {360, 1560, 2535, 375}, ""},
            {"Label3(2)", {5760, 1560, 2775, 375}, ""},
            {"Label3(5)", {13560, 1560, 1695, 375}, ""},
            {"Text2(0)", {360, 3000, 495, 495}, ""},
            {"Text2(3)", {3360, 3000, 1095, 495}, ""},
            {"Text2(5)", {5520, 3000, 1335, 495}, ""},
            {"Text2(8)", {10680, 3000, 495, 495}, ""},
            {"Text2(11)", {13800, 3000, 1215, 495}, ""},
            {"Picture1(10)", {7200, 3000, 975, 495}, nullptr},
            {"Text1(0)", {360, 3720, 1695, 495}, ""},
            {"Text1(2)", {4920, 3720, 2055, 495}, ""},
            {"Text1(4)", {10680, 3720, 1935, 495}, ""},
            {"Combo1", {480, 4680, 6975, 315}, "Select An Equation"},
            {"Frame1", {720, 5400, 3735, 2775}, "Select Equation Group"},
            {"Option1", {720 + 360, 5400 + 360, 2415, 375}, "Synthesis"},
            {"Option2", {720 + 360, 5400 + 840, 2415, 375}, "Decomposiition"},
            {"Option3", {720 + 360, 5400 + 1320, 2535, 375}, "Replacement"},
            {"Option4", {720 + 360, 5400 + 1800, 2775, 375}, "Ionic"},
            {"Option5", {720 + 360, 5400 + 2280, 2775, 375}, "Complex"},
            {"cmdShow", {4800, 5520, 1335, 615}, "Show Euqation"},
            {"cmdCheckList", {4800, 6600, 1455, 615}, "Sort/Missing"},
            {"Frame2", {8040, 4560, 2295, 2775}, "Equation Options"},
            {"Text3", {8160, 4920, 1815, 375}, ""},
            {"cmdBlank2", {8520, 5520, 1335, 615}, "NewEquation"},
            {"cmdMakeFile1", {8520, 6360, 1335, 615}, "Save Equation"},
            {"Frame3", {8160, 7440, 1935, 2655}, "File Options"},
            {"cmdDelete", {8400, 7800, 1335, 615}, "Delete  A File"},
            {"cmdMaster", {8400, 8400, 1335, 615}, "Make Master"},
            {"Text5", {11160, 4680, 1815, 4215}, "Text5"},
            {"Text6", {13440, 4680, 1815, 4335}, "Text6"},
        };
        for (const Control &control : controls) {
            const QRect &t = control.twips;
            const QRect px = Twips::rect(t.x(), t.y(), t.width(), t.height());
            QVERIFY2(placeOf(control.name).topLeft() == px.topLeft() &&
                         placeOf(control.name).size() == px.size(),
                     control.name);
            if (control.text)
                QVERIFY2(text(control.name) == QString::fromLatin1(control.text), control.name);
        }
        for (const char *heading : {"Label2", "Label5", "Label4"})
            QVERIFY(find<QLabel>(heading)->font().bold() && find<QLabel>(heading)->font().pointSizeF() == 12);
        QVERIFY(find<QRadioButton>("Option1")->isChecked());
        QCOMPARE(entries(), QStringList{"S1  hydrogen + oxygen ------> water"});

        // The answer row's formula pictures are numbered backwards: slot 0 has Picture3(11) and
        // slot 5 has Picture3(6), hence 11 - slot.
        for (int slot = 0; slot < 6; ++slot) {
            QVERIFY(!shows(QStringLiteral("Text1(%1)").arg(slot)));
            QVERIFY(shows(QStringLiteral("Label3(%1)").arg(slot)));
            QVERIFY(!shows(QStringLiteral("Picture2(%1)").arg(slot)));
            QVERIFY(!shows(QStringLiteral("Picture3(%1)").arg(11 - slot)));
        }
        QVERIFY(shows("Picture1(10)") && !shows("Picture1(5)"));
        QCOMPARE(m_window->focusWidget(), find("Text2(0)"));
        QVERIFY(m_messages.texts.isEmpty());
    }

    void exitClosesTheEditor() {
        m_window->menuActions()[0]->trigger();
        QCOMPARE(m_navigator.closed, QStringList{"Form2"});
    }

    // New equation, type it, save it; then show it again from the list.
    void composeSaveAndShow() {
        click("cmdBlank2");
        for (int slot = 0; slot < 6; ++slot)
            QVERIFY(shows(QStringLiteral("Text1(%1)").arg(slot)));
        // Box 2 * slot takes the coefficient and box 2 * slot + 1 the symbol, so boxes 6 and 7 put
        // 2 H2O in slot 3. Both sides then hold 4 H and 2 O, which is why the verdict below is
        // "Balanced".
        const QStringList boxes{"2", "H2", "1", "O2", "", "", "2", "H2O"};
        for (int i = 0; i < boxes.size(); ++i)
            type(QStringLiteral("Text2(%1)").arg(i), boxes[i]);
        type("Text1(0)", "hydrogen");
        type("Text1(1)", "oxygen");
        type("Text1(3)", "water");
        type("Text3", "7");
        click("cmdMakeFile1");

        const QString title = "S7  hydrogen + oxygen ------> water";
        QVERIFY(m_messages.texts.isEmpty());
        // Six name lines come first, one per slot and blank for slots 2, 4 and 5, then the title
        // and the verdict.
        QCOMPARE(drawn(), "hydrogen\noxygen\n\nwater\n\n\n" + title + "\nBalanced");
        // Saving adds the title at the end of the list, returns to the prompt and empties the
        // number box, but leaves the equation in its boxes. The pictures stay hidden until Show.
        QCOMPARE(entries().last(), title);
        QCOMPARE(list()->currentText(), kSelectAnEquation);
        QCOMPARE(text("Text3"), QString());
        QCOMPARE(text("Text2(7)"), QStringLiteral("H2O"));
        QCOMPARE(text("Label3(3)"), QStringLiteral("water"));
        QVERIFY(!shows("Picture3(11)"));
        QVERIFY(m_library->read("Synthesis.txt").endsWith(title.toLatin1() + "\r\n"));

        list()->setCurrentIndex(entries().indexOf(title));
        click("cmdShow");
        QVERIFY(m_messages.texts.isEmpty());
        // Show replaces the text that saving had drawn. Picture2(3) below gets 2.bmp because the
        // coefficient in slot 3 is 2.
        QCOMPARE(drawn(), QStringLiteral("Balanced"));
        QVERIFY(!shows("Text1(0)"));
        QCOMPARE(find<PictureBox>("Picture3(11)")->fileName(), m_library->path("H2.bmp"));
        QCOMPARE(find<PictureBox>("Picture2(3)")->fileName(), m_library->path("2.bmp"));
        // Picture1(9) is the plus before slot 1 and Picture1(5) the arrow. Picture1(7) is the plus
        // before slot 2, which this equation leaves empty.
        QVERIFY(shows("Picture1(9)") && shows("Picture1(5)") && !shows("Picture1(7)"));
        QCOMPARE(placeOf("Picture3(11)").x(), Twips::px(3480)); // two compounds: slot 1 moves right
        QVERIFY(shows("Label3(1)") && !shows("Label3(2)"));
        QCOMPARE(text("Label3(1)"), QStringLiteral("oxygen"));
        QCOMPARE(WindowControls::outOfReach(m_window.get()), (QStringList{"Label1(0)", "Label1(1)"}));
    }

    // As in Practice, a missing picture is drawn from the symbol or the number.
    void showDrawsMissingPictures() {
        // Only the record is written, not a line in Synthesis.txt, so the title has to be entered
        // as text instead of picked from the list. 4 Na against 3 Na2 is 4 atoms against 6, hence
        // unbalanced, and none of the four pictures has a file.
        m_library->write("S3  .dat",
                         LibraryFixture::record("S3  sodium", {"4", "Na", "", "", "", "", "3", "Na2"}));
        list()->setEditText("S3  sodium");
        click("cmdShow");
        QVERIFY(m_messages.texts.isEmpty());
        for (const char *picture : {"Picture3(11)", "Picture2(0)", "Picture3(8)", "Picture2(3)"}) {
            // An empty file name together with a picture that is not null tells a drawn picture
            // from a loaded one.
            auto *box = find<PictureBox>(picture);
            QVERIFY2(box->isVisible() && box->fileName().isEmpty() && !box->picture().isNull(), picture);
        }
        QCOMPARE(placeOf("Picture2(0)").x(), Twips::px(5400));
        QVERIFY(drawn().section(u'\n', 0, 0).startsWith("The equation is not balanced"));
        QCOMPARE(drawn().section(u'\n', 1),
                 QStringLiteral("Pictures missing, drawn in their place: Na.bmp, 4.bmp, Na2.bmp, 3.bmp"));
    }

    void showWithoutSelectionOnlySays() {
        click("cmdShow");
        QCOMPARE(m_messages.texts, QStringList{"You must select an equation."});
        // No record exists for S9. The recorder still holds the first message, so the new one is
        // at index 1.
        list()->setEditText("S9  missing");
        click("cmdShow");
        QCOMPARE(m_messages.texts.size(), 2);
        QVERIFY(m_messages.texts[1].startsWith("Check Symbol List"));
        // The name labels are visible when the window opens, so they must have been hidden since.
        QVERIFY(!shows("Label3(0)") && !shows("Picture3(11)"));
    }

    void groupsDeleteMasterAndSort() {
        // Starts from a list other than the one chosen next, so the check on CurrentListFile
        // passes only if the click itself updates the shared state.
        m_state.CurrentListFile = "Ionic.txt";
        click("Option5");
        QCOMPARE(text("Label4"), QStringLiteral("Organic.txt"));
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Organic.txt"));
        QCOMPARE(entries(),
                 (QStringList{"C1  methane + oxygen ------> carbon dioxide + water", "C2  ethane"}));
        list()->setCurrentIndex(1);
        click("cmdDelete");
        QCOMPARE(entries(), QStringList{"C1  methane + oxygen ------> carbon dioxide + water"});
        QCOMPARE(list()->currentText(), kSelectAnEquation);
        click("cmdMaster");
        // The Synthesis line precedes the Organic one, the empty lists add nothing, and the
        // deleted C2 line is gone.
        QCOMPARE(
            m_library->read("Master.txt"),
            QByteArray("S1  hydrogen + oxygen ------> water\r\nC1  methane + oxygen ------> carbon dioxide + "
                       "water\r\n"));

        type("Text3", "5");
        click("cmdCheckList");
        // The first message is the number of names, here the three pairs in names.txt. All three
        // symbols have a picture, so Text5 ends up with nothing but its closing words.
        QCOMPARE(m_messages.texts, (QStringList{"3", "done 1", "done"}));
        QCOMPARE(text("Text3"), QString());
        QVERIFY(text("Text6").startsWith("H2" + QString(11, ' ') + "hydrogen"));
        QCOMPARE(text("Text5"), QStringLiteral("end search"));

        // The report boxes are filled again after every operation, also over what was typed there.
        auto *sorted = find<QPlainTextEdit>("Text6");
        const QString shown = text("Text6");
        sorted->moveCursor(QTextCursor::End);
        QTest::keyClicks(sorted, "typed");
        click("cmdBlank2");
        QCOMPARE(text("Text6"), shown);
    }

    // The sorted names and the emptied number box are on screen under the count; the missing
    // pictures arrive after the last box. No box waits with the library locked.
    void sortMissingShowsItsListsInOrder() {
        // Xx stands first in the file, so H2 at the start of Text6 proves that the names were
        // sorted. Xx is also the one symbol without a picture.
        m_library->write("names.txt", "Xx\r\nunknown\r\nH2\r\nhydrogen\r\n");
        type("Text3", "5");
        QStringList seen;
        m_messages.lockFolder = m_library->folder().dir();
        // Takes a snapshot of the number box and both reports while a message is up, so it must be
        // set before the click. It refers to the local list seen and must not be called after this
        // test has returned; init replaces the recorder before the next one.
        m_messages.whileShown = [&](const QString &message) {
            seen << message + " | " + text("Text3") + " | " + text("Text6").left(2) + " | " + text("Text5");
        };
        click("cmdCheckList");
        // Text5 still has its opening text in all three snapshots, so the search result is written
        // after the last message.
        QCOMPARE(seen, (QStringList{"2 |  | H2 | Text5", "done 1 |  | H2 | Text5", "done |  | H2 | Text5"}));
        QCOMPARE(text("Text5"), QStringLiteral("end searchXx\nunknown\n"));
        QCOMPARE(m_messages.lockFree, QList<bool>(3, true));
    }
};

// The widgets need a QApplication, which this macro creates. The moc file is included because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(EditorWindowTest)
#include "tst_editor_window.moc"
