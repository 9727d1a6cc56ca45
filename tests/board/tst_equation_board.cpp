/*
 * Tests an EquationBoard on a window of its own: which controls a row shows, where they stand, and
 * what pictures, names and spoken texts they carry. A test builds canvas and board, puts an
 * equation into the shared ProgramState and calls the board's Show methods, which read that state
 * when called; controls are then looked up by name on the canvas. Expected rows and positions come
 * from the board's own layout, backed by some literal values. The library folder is filled once
 * for the whole run, while state, canvas and board start afresh for each test and data row.
 */
#include "board/FormulaPicture.h"
#include "library/ProgramState.h"
#include "tests/support/Accessibility.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/WindowControls.h"
#include "widgets/EquationBoard.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// addColumn and QFETCH pass their values through QVariant, which needs the type declared.
Q_DECLARE_METATYPE(BoardColumn)

namespace {
// Slots 0 to 2 are the left side, 3 to 5 the right. A coefficient of 0 keeps its slot out of the
// row even when it has a symbol: kTwoAndTwo has N2 in slot 2, yet reads as 1 H2 plus 2 O2 yields 1
// H2O plus 2 CO2.
EquationRecord equation(std::array<double, 6> coefficients,
                        std::array<QString, 6> symbols = {"H2", "O2", "N2", "H2O", "CO2", "NH3"}) {
    return {coefficients, symbols};
}
const EquationRecord kOneAndOne = equation({2, 0, 0, 2, 0, 0}, {"Na", "", "", "Na2O", "", ""});
const EquationRecord kTwoAndTwo = equation({1, 2, 0, 1, 2, 0});
const EquationRecord kThreeAndThree = equation({1, 1, 1, 1, 1, 1});
} // namespace

class EquationBoardTest : public QObject {
    Q_OBJECT

    LibraryFixture m_library;
    // The board reads this very object, so a test changes the equation by assigning to it, even
    // after the board is built.
    ProgramState m_state;
    // Declared before the board and so destroyed after it.
    std::unique_ptr<QWidget> m_canvas;
    std::unique_ptr<EquationBoard> m_board;

    // Builds the board over the shared library folder; a test that needs another folder builds
    // canvas and board itself. The canvas must be on screen before a test asks isVisible(), which
    // is false for a child of a window not shown.
    void makeBoard(BoardColumn column) {
        m_canvas = std::make_unique<QWidget>();
        m_canvas->resize(1100, 400);
        m_board = std::make_unique<EquationBoard>(m_canvas.get(), column, m_state, m_library.folder());
        m_canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_canvas.get()));
    }
    template <typename T = QWidget> T *control(const QString &name) const {
        return WindowControls::find<T>(m_canvas.get(), name);
    }
    // Sorted, so that the list compares with shownBy(). Controls off the row are skipped: an empty
    // list means a blank row, not an empty window.
    QStringList visible() const {
        QStringList names;
        for (const BoardControl &c : m_board->layout().controls())
            if (c.onRow() && control(c.name)->isVisible())
                names << c.name;
        names.sort();
        return names;
    }
    // What the layout says a row consists of. A control named by several pieces counts once, as it
    // does in visible().
    QStringList shownBy(const QList<BoardPiece> &pieces) const {
        QStringList names;
        for (const BoardPiece &piece : pieces)
            names << piece.control;
        names.sort();
        names.removeDuplicates();
        return names;
    }
    // Every control stands where the layout puts it for `record` (at rest for three compounds).
    void verifyPlacedFor(const EquationRecord &record) const {
        // Only the left edge depends on the record; top, width and height are fixed in the layout.
        // Hidden controls are checked as well, so one left behind by an earlier row is caught too.
        for (const BoardControl &c : m_board->layout().controls()) {
            const QRect expected = Twips::rect(m_board->layout().left(c.name, record), c.place.top(),
                                               c.place.width(), c.place.height());
            QVERIFY2(control(c.name)->geometry() == expected, qPrintable(c.name));
        }
    }
    // Sets the equation first, because the board reads it while showing the row. It does not clear
    // the board; a caller that wants a blank start calls ClearBoard() before.
    void show(const EquationRecord &record, bool problem) {
        m_state.CurrentEquation = record;
        problem ? m_board->ShowProblemRow() : m_board->ShowAnswerRow();
    }

private slots:
    void initTestCase() {
        // Comes before any picture is rendered, so that the files saved here and the images drawn
        // later for comparison use the same fonts.
        installFontSubstitutions();
        // Symbol and name take turns, one to a line. H2 is listed twice and the tests expect its
        // first name, hydrogen. CO2, Na and Na2O are not listed, so they stand for compounds
        // without a name.
        m_library.write("names.txt", "H2\r\nhydrogen\r\nO2\r\noxygen\r\nH2O\r\nwater\r\nH2\r\nprotium\r\n"
                                     "NH3\r\nammonia\r\nN2\r\nnitrogen\r\n");
        for (const QString symbol : {"H2", "O2", "N2", "CO2", "NH3", "Na"})
            QVERIFY(renderFormulaPicture(symbol).save(m_library.path(symbol + ".bmp"), "BMP"));
        // Letter case of picture names does not matter.
        QVERIFY(renderFormulaPicture("H2O").save(m_library.path("h2o.BMP"), "BMP"));
        // There is no 7.bmp, and above no Xe.bmp; picturesFromFilesOrDrawn() relies on both being
        // absent.
        for (int n : {1, 2, 12})
            QVERIFY(renderNumberPicture(n).save(m_library.path(QString::number(n) + ".bmp"), "BMP"));
    }
    void init() { m_state = ProgramState(); }
    void cleanup() {
        // The board was built on the canvas, so it goes while the canvas still exists.
        m_board.reset();
        m_canvas.reset();
    }

    void startsBlankAtRest_data() {
        QTest::addColumn<BoardColumn>("column");
        QTest::newRow("practice") << BoardColumn::Practice;
        QTest::newRow("self test") << BoardColumn::SelfTest;
        QTest::newRow("editor") << BoardColumn::Editor;
    }
    // Before any equation is shown the row is hidden, but its controls already stand where a
    // three-and-three equation needs them.
    void startsBlankAtRest() {
        QFETCH(BoardColumn, column);
        makeBoard(column);
        QCOMPARE(visible(), QStringList());
        verifyPlacedFor(kThreeAndThree);
        for (const BoardControl &c : m_board->layout().controls()) {
            // In canvas coordinates, whatever it stands on.
            QCOMPARE(control(c.name)->mapTo(m_canvas.get(), QPoint(0, 0)), control(c.name)->pos());
            if (!c.onRow())
                QVERIFY2(control(c.name)->isVisible(), qPrintable(c.name));
            if (c.role == BoardRole::NameLabel)
                QCOMPARE(control<QLabel>(c.name)->text(), QString());
        }
        // The signs are fixed with the window: a plus of 32 x 32 and an arrow of 79 x 32 pixels.
        QCOMPARE(control<PictureBox>("Picture1(9)")->picture().size(), QSize(32, 32));
        QCOMPARE(control<PictureBox>("Picture1(5)")->picture().size(), QSize(79, 32));
    }

    void coefficientBoxesLook() {
        makeBoard(BoardColumn::Practice);
        for (int slot = 0; slot < 6; ++slot) {
            auto *box = control<QLineEdit>(QStringLiteral("Text1(%1)").arg(slot));
            QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
            // family() gives the family asked for, not its substitute, so this also holds on a
            // computer without that font.
            QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(box->font().pointSizeF(), 12.0);
            // The mask drops the vertical part of the alignment. Slot 5 is the one box aligned
            // left.
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask,
                     slot == 5 ? Qt::AlignLeft : Qt::AlignHCenter);
        }
        QCOMPARE(control("Label1(1)")->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(control<QLabel>("ProblemHeading")->text(), QStringLiteral("Problem:"));
        QVERIFY(control("ProblemHeading")->font().bold());
    }

    // Whatever was shown before, a row stands where its own equation puts it.
    void rowsReturnToRest_data() {
        QTest::addColumn<BoardColumn>("column");
        QTest::addColumn<bool>("problem");
        QTest::newRow("practice problem") << BoardColumn::Practice << true;
        QTest::newRow("practice answer") << BoardColumn::Practice << false;
        QTest::newRow("self test problem") << BoardColumn::SelfTest << true;
        QTest::newRow("editor answer") << BoardColumn::Editor << false;
    }
    void rowsReturnToRest() {
        QFETCH(BoardColumn, column);
        QFETCH(bool, problem);
        makeBoard(column);
        // Asks the layout for the same kind of row that show() puts on the board.
        const auto rowOf = [&](const EquationRecord &record) {
            return shownBy(problem ? m_board->layout().problemRow(record)
                                   : m_board->layout().answerRow(record));
        };
        // After each smaller equation, the three-and-three row must be back at rest with just its
        // own controls showing.
        for (const EquationRecord &first : {kOneAndOne, kTwoAndTwo}) {
            m_board->ClearBoard();
            show(first, problem);
            verifyPlacedFor(first);
            m_board->ClearBoard();
            show(kThreeAndThree, problem);
            verifyPlacedFor(kThreeAndThree);
            QCOMPARE(visible(), rowOf(kThreeAndThree));
        }
        m_board->ClearBoard();
        show(kOneAndOne, problem);
        QCOMPARE(visible(), rowOf(kOneAndOne));
        // verifyPlacedFor() compares the board with its own layout; this literal, in twips, checks
        // the layout itself: a one-and-one row starts at 5400.
        QCOMPARE(control(problem ? "Text1(0)" : "Picture2(0)")->x(), Twips::px(5400));
    }

    // Without a ClearBoard() in between, the answer row is added to the problem row, and the boxes
    // keep what was typed.
    void answerAddsToTheProblem() {
        makeBoard(BoardColumn::Practice);
        m_state.CurrentEquation = kThreeAndThree;
        m_board->ClearBoard();
        m_board->ShowProblemRow();
        QVERIFY(m_board->ShowNames().ok());
        const QStringList problemRow = visible();
        control<QLineEdit>("Text1(0)")->setText("2");
        // Not a number, and with a leading blank: typedCoefficients() must hand the text back
        // untrimmed and unparsed.
        control<QLineEdit>("Text1(5)")->setText(" 1 x");
        m_board->ShowAnswerRow();
        const QStringList both = visible();
        for (const QString &name : problemRow)
            QVERIFY2(both.contains(name), qPrintable(name));
        QVERIFY(both.contains("Picture3(11)") && both.contains("Picture2(5)") &&
                both.contains("Picture1(5)"));
        QCOMPARE(m_board->typedCoefficients(), (TypedCoefficients{"2", "", "", "", "", " 1 x"}));
        QCOMPARE(control<QLabel>("Label3(0)")->text(), QStringLiteral("hydrogen"));

        // A new problem empties the boxes.
        m_board->ClearBoard();
        m_board->ShowProblemRow();
        QCOMPARE(m_board->typedCoefficients(), TypedCoefficients{});
    }

    // The answer row brings its name labels along, but their text comes from ShowNames(), which is
    // not called here. Slot 2 has coefficient 0, so its label stays hidden, and the boxes belong
    // to the problem row.
    void answerOnBlankBoardShowsEmptyNameLabels() {
        makeBoard(BoardColumn::Practice);
        show(kTwoAndTwo, false);
        for (const QString label : {"Label3(0)", "Label3(1)", "Label3(3)", "Label3(4)"}) {
            QVERIFY(control(label)->isVisible());
            QCOMPARE(control<QLabel>(label)->text(), QString());
        }
        QVERIFY(!control("Label3(2)")->isVisible() && !control("Text1(0)")->isVisible());
    }

    // An answer over an earlier one keeps the earlier pieces the new equation does not use, and
    // the moved controls stand where the new equation puts them.
    void answerOverAnEarlierAnswer() {
        makeBoard(BoardColumn::Practice);
        show(kThreeAndThree, false);
        show(kOneAndOne, false);
        // The one-and-one row adds no control that the three-and-three row lacks, so the visible
        // set is still that of the first equation.
        QCOMPARE(visible(), shownBy(m_board->layout().answerRow(kThreeAndThree)));
        verifyPlacedFor(kOneAndOne);
        // On this board the answer's formula pictures count down: slot 0 is Picture3(11), slot 1
        // is Picture3(10), slot 3 is Picture3(8). This one therefore changes from H2 to Na.
        QCOMPARE(control<PictureBox>("Picture3(11)")->fileName(), m_library.path("Na.bmp"));
    }

    void picturesFromFilesOrDrawn() {
        makeBoard(BoardColumn::Practice);
        m_state.CurrentEquation = equation({112, 7, 0, 12, 0, 0}, {"H2", "Xe", "", "H2O", "", ""});
        // The result lists the files that were not found. The problem row has no number pictures,
        // so 7.bmp is first missed by the answer row.
        QCOMPARE(m_board->ShowProblemRow(), QStringList{"Xe.bmp"});
        QCOMPARE(m_board->ShowAnswerRow(), (QStringList{"Xe.bmp", "7.bmp"}));
        QCOMPARE(control<PictureBox>("Picture3(0)")->fileName(), m_library.path("H2.bmp"));
        // The symbol is H2O, but the file name is reported as it stands on disk.
        QCOMPARE(control<PictureBox>("Picture3(8)")->fileName(), m_library.path("h2o.BMP"));
        // The coefficient here is 112, and the test expects the same file as for the 12 in slot 3.
        QCOMPARE(control<PictureBox>("Picture2(0)")->fileName(), m_library.path("12.bmp"));
        QCOMPARE(control<PictureBox>("Picture2(3)")->fileName(), m_library.path("12.bmp"));
        // A missing picture is drawn in its place, never a blank hole.
        auto *formula = control<PictureBox>("Picture3(1)");
        // An empty file name marks a picture that was drawn and not loaded.
        QCOMPARE(formula->fileName(), QString());
        // The expected image takes the same trip through QPixmap, which may change the pixel
        // format, before the two are compared.
        QCOMPARE(formula->picture().toImage(), QPixmap::fromImage(renderFormulaPicture("Xe")).toImage());
        auto *number = control<PictureBox>("Picture2(1)");
        QCOMPARE(number->fileName(), QString());
        QCOMPARE(number->picture().toImage(), QPixmap::fromImage(renderNumberPicture(7)).toImage());
        QVERIFY(number->isVisible() && formula->isVisible());
    }

    // Pictures are kept between questions; one rewritten on disk, at the same size and with its time
    // moved on, is shown as it now is.
    void pictureChangedOnDiskIsShownAnew() {
        makeBoard(BoardColumn::Practice);
        const QString path = m_library.path("Na.bmp");
        // Other tests share this folder, so the old bytes are kept and put back at the end.
        const QByteArray before = m_library.read("Na.bmp");
        show(kOneAndOne, true);
        QCOMPARE(control<PictureBox>("Picture3(0)")->picture().toImage(),
                 QPixmap::fromImage(renderFormulaPicture("Na")).toImage());
        const QDateTime modified = QFileInfo(path).lastModified();
        QVERIFY(renderFormulaPicture("Kr").save(path, "BMP"));
        // Both files have the same size, so size cannot give the change away; the modification
        // time has to.
        QCOMPARE(m_library.read("Na.bmp").size(), before.size());
        QFile file(path);
        // setFileTime() needs an open file, and Append opens it without emptying it. The two
        // seconds make the time differ even where the file system keeps it coarsely.
        QVERIFY(file.open(QIODevice::Append) &&
                file.setFileTime(modified.addSecs(2), QFileDevice::FileModificationTime));
        file.close();
        show(kOneAndOne, true);
        QCOMPARE(control<PictureBox>("Picture3(0)")->picture().toImage(),
                 QPixmap::fromImage(renderFormulaPicture("Kr")).toImage());
        m_library.write("Na.bmp", before);
    }

    void namesForEverySlot() {
        makeBoard(BoardColumn::Practice);
        // Names are matched by exact letter case, unlike picture files: h2 in slot 5 finds nothing
        // although H2 is listed.
        m_state.CurrentEquation = equation({1, 0, 0, 1, 0, 0}, {"H2", "", "N2", "XeF4", "NH3", "h2"});
        m_board->ShowProblemRow();
        QVERIFY(m_board->ShowNames().ok());
        const QStringList expected{"hydrogen", "", "nitrogen", "", "ammonia", ""};
        for (int slot = 0; slot < 6; ++slot)
            QCOMPARE(control<QLabel>(BoardLayout::nameLabel(slot))->text(), expected[slot]);
        // Visibility follows the coefficient and text follows the names file: XeF4 has no name but
        // its label shows, blank, while N2 has its name in a label that stays hidden.
        QVERIFY(control("Label3(3)")->isVisible());
        QVERIFY(!control("Label3(2)")->isVisible());
    }

    // What a screen reader hears: each box and formula names its compound (by its symbol until
    // the names are read, or when none is known), the signs say plus and yields, and the answer
    // row reads as one sentence while it shows.
    void screenReadersHearTheBoard() {
        makeBoard(BoardColumn::Practice);
        m_state.CurrentEquation = kTwoAndTwo;
        m_board->ShowProblemRow();
        QCOMPARE(heard(control("Text1(0)")), QStringLiteral("coefficient for H2 | "));
        QVERIFY(m_board->ShowNames().ok());
        // The bar parts the two texts that heard() gives. A formula picture has name, then symbol,
        // so CO2, which has no name, is heard as its symbol in both. Label1(1) carries the answer
        // sentence and is silent until the answer shows.
        const QList<std::pair<QString, QString>> problem{{"Text1(0)", "coefficient for hydrogen | "},
                                                         {"Text1(4)", "coefficient for CO2 | "},
                                                         {"Picture3(1)", "oxygen | O2"},
                                                         {"Picture3(4)", "CO2 | CO2"},
                                                         {"Picture1(0)", "plus | "},
                                                         {"Picture1(4)", "yields | "},
                                                         {"Label1(1)", " | "}};
        for (const auto &[name, expected] : problem)
            QCOMPARE(heard(control(name)), expected);
        QCOMPARE(QAccessible::queryAccessibleInterface(control("Picture3(1)"))->role(), QAccessible::Graphic);

        m_board->ShowAnswerRow();
        // Built from coefficients and names, with a 1 spoken too; slots 2 and 5, whose coefficient
        // is 0, are passed over.
        QCOMPARE(heard(control("Label1(1)")),
                 QStringLiteral("answer: 1 hydrogen plus 2 oxygen yields 1 water plus 2 CO2 | "));
        QCOMPARE(heard(control("Picture2(1)")), QStringLiteral("2 | answer coefficient for oxygen"));
        QCOMPARE(heard(control("Picture3(10)")), QStringLiteral("oxygen | O2"));
        m_board->ClearBoard();
        QCOMPARE(heard(control("Label1(1)")), QStringLiteral(" | "));
    }

    // Each question is heard by the names file as it is then: a name changed on disk between two
    // questions is heard at the second, and a new equation's compounds by their own names.
    void eachQuestionIsHeardByTheNamesFileThen() {
        // A folder of its own, because the names file is rewritten halfway through.
        LibraryFixture library({{"names.txt", "H2\r\nhydrogen\r\n"}});
        m_canvas = std::make_unique<QWidget>();
        m_board =
            std::make_unique<EquationBoard>(m_canvas.get(), BoardColumn::SelfTest, m_state, library.folder());
        // Asks a question in full: equation, cleared board, problem row, then names, which belong
        // to the equation set at that time.
        const auto question = [this](const EquationRecord &record) {
            m_state.CurrentEquation = record;
            m_board->ClearBoard();
            m_board->ShowProblemRow();
            return m_board->ShowNames().ok();
        };
        QVERIFY(question(kTwoAndTwo));
        QCOMPARE(heard(control("Text1(0)")), QStringLiteral("coefficient for hydrogen | "));
        // H2 gets another name and O2 its first one. The same equation is asked again, so the file
        // is all that differs.
        library.write("names.txt", "H2\r\ndihydrogen\r\nO2\r\noxygen\r\n");
        QVERIFY(question(kTwoAndTwo));
        QCOMPARE(heard(control("Text1(0)")), QStringLiteral("coefficient for dihydrogen | "));
        QCOMPARE(heard(control("Picture3(1)")), QStringLiteral("oxygen | O2"));
        // Na is not in the file, so its symbol must replace the name left from the question
        // before.
        QVERIFY(question(kOneAndOne));
        QCOMPARE(heard(control("Text1(0)")), QStringLiteral("coefficient for Na | "));
        QCOMPARE(heard(control("Picture3(3)")), QStringLiteral("Na2O | Na2O"));
        m_board->ShowAnswerRow();
        QCOMPARE(heard(control("Label1(1)")), QStringLiteral("answer: 2 Na yields 2 Na2O | "));
    }

    // A failed ShowNames() names the file in its error and leaves the problem row showing, with
    // blank labels.
    void missingNamesFileLeavesLabels() {
        LibraryFixture empty;
        m_canvas = std::make_unique<QWidget>();
        m_board =
            std::make_unique<EquationBoard>(m_canvas.get(), BoardColumn::SelfTest, m_state, empty.folder());
        m_state.CurrentEquation = kOneAndOne;
        m_board->ShowProblemRow();
        const Status names = m_board->ShowNames();
        QVERIFY(!names.ok());
        QVERIFY2(names.error().contains("names.txt"), qPrintable(names.error()));
        QCOMPARE(control<QLabel>("Label3(0)")->text(), QString());
        // This canvas is not shown, so isVisible() would be false for all its controls; isHidden()
        // tells whether the control itself was hidden.
        QVERIFY(!control("Text1(0)")->isHidden() && !control("Picture3(0)")->isHidden());
    }

    void clearHidesEverythingAndEmptiesNames() {
        makeBoard(BoardColumn::Practice);
        m_state.CurrentEquation = kThreeAndThree;
        m_board->ShowProblemRow();
        m_board->ShowAnswerRow();
        QVERIFY(m_board->ShowNames().ok());
        m_board->ClearBoard();
        QCOMPARE(visible(), QStringList());
        QCOMPARE(control<QLabel>("Label3(0)")->text(), QString());
        // These two are off the row, so ClearBoard() leaves them showing.
        QVERIFY(control("Label1(0)")->isVisible() && control("AnswerHeading")->isVisible());
    }
};

// Widgets need the QApplication made here. The .moc file is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(EquationBoardTest)
#include "tst_equation_board.moc"
