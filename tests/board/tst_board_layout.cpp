/*
 * Checks the board layout as plain data, without widgets: which controls a row shows for an
 * equation, where they stand in twips, which slot's picture they carry and how they look. An
 * equation is built from a string of six coefficients and handed to BoardLayout, which returns the
 * row's pieces and the left edge of each. These become sorted lists of short strings, so a failed
 * comparison shows readable names and numbers. Places, control names, colours and alignments are
 * read from the layout's control descriptions instead.
 */
#include "board/BoardLayout.h"

#include <QtTest>

#include <algorithm>

// Lets QTest::addColumn and QFETCH carry the enumeration. The macro has to stand at global scope,
// outside the anonymous namespace.
Q_DECLARE_METATYPE(BoardColumn)

namespace {
// "2 1 0 2 0 0": the six coefficients; symbols are "A" to "F".
EquationRecord equation(const QString &coefficients) {
    EquationRecord record;
    const QStringList numbers = coefficients.split(u' ');
    for (std::size_t slot = 0; slot < record.coefficient.size(); ++slot) {
        record.coefficient[slot] = numbers.value(static_cast<qsizetype>(slot)).toDouble();
        record.symbol[slot] = QChar(u'A' + static_cast<char16_t>(slot));
    }
    return record;
}

// "Text1(0)@5400" for every control the row shows, sorted.
QStringList placed(const BoardLayout &layout, const QList<BoardPiece> &pieces, const EquationRecord &record) {
    QStringList placed;
    // The left edge is asked for with the record, because a slot's place depends on how many
    // compounds share its side.
    for (const BoardPiece &piece : pieces)
        placed << QStringLiteral("%1@%2").arg(piece.control).arg(layout.left(piece.control, record));
    // Sorting takes the order of the pieces out of the comparison, but a control listed twice
    // still shows up as an extra entry.
    placed.sort();
    return placed;
}

// Brings the expected text into the form that placed returns. An empty text gives an empty list,
// not a list with one empty string; the editor's problem row relies on that.
QStringList sorted(const QString &expected) {
    QStringList list = expected.simplified().split(u' ', Qt::SkipEmptyParts);
    list.sort();
    return list;
}

// The 44 names of a full board: 4 bands and headings, 12 + 10 pictures, and 3 controls for each of
// 6 slots. They are sorted as text, which puts Picture3(10) before Picture3(2), so lists compared
// with this one must be sorted the same way.
const QStringList kEveryControl = [] {
    QStringList names{"Label1(0)", "Label1(1)", "AnswerHeading", "ProblemHeading"};
    for (int i = 0; i < 12; ++i)
        names << QStringLiteral("Picture3(%1)").arg(i);
    for (int i = 0; i < 10; ++i)
        names << QStringLiteral("Picture1(%1)").arg(i);
    for (int i = 0; i < 6; ++i)
        names << QStringLiteral("Text1(%1)").arg(i) << QStringLiteral("Picture2(%1)").arg(i)
              << QStringLiteral("Label3(%1)").arg(i);
    names.sort();
    return names;
}();
} // namespace

class BoardLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // In the problem row slot s has Text1(s), Picture3(s) and Label3(s). Picture1(0) and
    // Picture1(1) are the pluses before slots 1 and 2, Picture1(4) is the arrow, and Picture1(2)
    // and Picture1(3) are the pluses before slots 4 and 5. In the answer row slot s has
    // Picture2(s), Picture3(11 - s) and Label3(s), and the signs in the same order are Picture1 9,
    // 7, 5, 8 and 6.
    void rowsShowUsedSlotsAtTheirPlaces_data() {
        QTest::addColumn<BoardColumn>("column");
        QTest::addColumn<bool>("problem");
        QTest::addColumn<QString>("coefficients");
        QTest::addColumn<QString>("expected");
        const auto practice = BoardColumn::Practice;
        const auto selfTest = BoardColumn::SelfTest;
        const auto editor = BoardColumn::Editor;

        // All six slots are used, so everything stands at its unshifted place. A formula begins
        // 480 to the right of its coefficient box: 480 and 960 in slot 0, 13560 and 14040 in slot
        // 5.
        QTest::newRow("practice problem 3+3")
            << practice << true << "1 1 1 1 1 1"
            << "Label3(0)@600 Text1(0)@480 Picture3(0)@960 "
               "Label3(1)@3480 Picture1(0)@2400 Text1(1)@3000 Picture3(1)@3480 "
               "Label3(2)@5880 Picture1(1)@4800 Text1(2)@5400 Picture3(2)@5880 "
               "Label3(3)@8880 Picture1(4)@7560 Text1(3)@8760 Picture3(3)@9240 "
               "Label3(4)@11280 Picture1(2)@10560 Text1(4)@11160 Picture3(4)@11640 "
               "Label3(5)@13560 Picture1(3)@12960 Text1(5)@13560 Picture3(5)@14040";
        // With slot 2 empty the left side closes up towards the arrow: the box of slot 0 moves
        // from 480 to 3000 and that of slot 1 from 3000 to 5400, where slot 2 would stand. The
        // right side grows away from the arrow and needs no shift.
        QTest::newRow("practice problem 2+2")
            << practice << true << "1 2 0 1 2 0"
            << "Label3(0)@3480 Text1(0)@3000 Picture3(0)@3480 "
               "Label3(1)@5400 Picture1(0)@4800 Text1(1)@5400 Picture3(1)@5880 "
               "Label3(3)@8880 Picture1(4)@7560 Text1(3)@8760 Picture3(3)@9240 "
               "Label3(4)@11280 Picture1(2)@10560 Text1(4)@11160 Picture3(4)@11640";
        QTest::newRow("practice problem 1+1")
            << practice << true << "2 0 0 2 0 0"
            << "Label3(0)@5880 Text1(0)@5400 Picture3(0)@5880 "
               "Label3(3)@8880 Picture1(4)@7560 Text1(3)@8760 Picture3(3)@9240";
        // The sides are placed independently: the single compound on the left moves to 5400 while
        // the three on the right keep their full places.
        QTest::newRow("practice problem 1+3")
            << practice << true << "2 0 0 1 1 1"
            << "Label3(0)@5880 Text1(0)@5400 Picture3(0)@5880 "
               "Label3(3)@8880 Picture1(4)@7560 Text1(3)@8760 Picture3(3)@9240 "
               "Label3(4)@11280 Picture1(2)@10560 Text1(4)@11160 Picture3(4)@11640 "
               "Label3(5)@13560 Picture1(3)@12960 Text1(5)@13560 Picture3(5)@14040";
        // Slots 0 and 3 are shown even with coefficient 0, so the row equals the 1+1 case and the
        // arrow still has a compound on each side.
        QTest::newRow("practice problem, slots 1 and 4 unused")
            << practice << true << "0 0 0 0 0 0"
            << "Label3(0)@5880 Text1(0)@5400 Picture3(0)@5880 "
               "Label3(3)@8880 Picture1(4)@7560 Text1(3)@8760 Picture3(3)@9240";
        // The answer row has number pictures instead of boxes. The name labels are the same
        // controls at the same left edges as in the problem row, so one set of labels serves both.
        QTest::newRow("practice answer 3+3")
            << practice << false << "1 1 1 1 1 1"
            << "Label3(0)@600 Picture3(11)@1080 Picture2(0)@600 "
               "Label3(1)@3480 Picture1(9)@2400 Picture3(10)@3480 Picture2(1)@3000 "
               "Label3(2)@5880 Picture1(7)@4800 Picture3(9)@5880 Picture2(2)@5400 "
               "Label3(3)@8880 Picture1(5)@7440 Picture3(8)@9120 Picture2(3)@8640 "
               "Label3(4)@11280 Picture1(8)@10440 Picture3(7)@11520 Picture2(4)@11040 "
               "Label3(5)@13560 Picture1(6)@12840 Picture3(6)@13920 Picture2(5)@13440";
        QTest::newRow("practice answer 2+2")
            << practice << false << "1 2 0 1 2 0"
            << "Label3(0)@3480 Picture3(11)@3480 Picture2(0)@3000 "
               "Label3(1)@5400 Picture1(9)@4800 Picture3(10)@5880 Picture2(1)@5400 "
               "Label3(3)@8880 Picture1(5)@7440 Picture3(8)@9120 Picture2(3)@8640 "
               "Label3(4)@11280 Picture1(8)@10440 Picture3(7)@11520 Picture2(4)@11040";
        QTest::newRow("practice answer 1+1")
            << practice << false << "2 0 0 2 0 0"
            << "Label3(0)@5880 Picture3(11)@5880 Picture2(0)@5400 "
               "Label3(3)@8880 Picture1(5)@7440 Picture3(8)@9120 Picture2(3)@8640";
        // The 3 in slot 3 is a coefficient, not a number of compounds: the right side still has
        // one.
        QTest::newRow("practice answer 3+1")
            << practice << false << "1 1 1 3 0 0"
            << "Label3(0)@600 Picture3(11)@1080 Picture2(0)@600 "
               "Label3(1)@3480 Picture1(9)@2400 Picture3(10)@3480 Picture2(1)@3000 "
               "Label3(2)@5880 Picture1(7)@4800 Picture3(9)@5880 Picture2(2)@5400 "
               "Label3(3)@8880 Picture1(5)@7440 Picture3(8)@9120 Picture2(3)@8640";

        // Each left edge is 120 less than in the practice window, for example 360 instead of 480
        // for Text1(0).
        QTest::newRow("self test problem 3+3")
            << selfTest << true << "1 1 1 1 1 1"
            << "Label3(0)@480 Text1(0)@360 Picture3(0)@840 "
               "Label3(1)@3360 Picture1(0)@2280 Text1(1)@2880 Picture3(1)@3360 "
               "Label3(2)@5760 Picture1(1)@4680 Text1(2)@5280 Picture3(2)@5760 "
               "Label3(3)@8760 Picture1(4)@7440 Text1(3)@8640 Picture3(3)@9120 "
               "Label3(4)@11160 Picture1(2)@10440 Text1(4)@11040 Picture3(4)@11520 "
               "Label3(5)@13440 Picture1(3)@12840 Text1(5)@13440 Picture3(5)@13920";
        // Once shifted, the left side uses the same places as practice, with boxes at 3000 and
        // 5400. The right side keeps the difference of 120: Text1(3) is at 8640, not 8760.
        QTest::newRow("self test problem 2+2")
            << selfTest << true << "1 2 0 1 2 0"
            << "Label3(0)@3480 Text1(0)@3000 Picture3(0)@3480 "
               "Label3(1)@5400 Picture1(0)@4800 Text1(1)@5400 Picture3(1)@5880 "
               "Label3(3)@8760 Picture1(4)@7440 Text1(3)@8640 Picture3(3)@9120 "
               "Label3(4)@11160 Picture1(2)@10440 Text1(4)@11040 Picture3(4)@11520";
        QTest::newRow("self test problem 1+1")
            << selfTest << true << "2 0 0 2 0 0"
            << "Label3(0)@5880 Text1(0)@5400 Picture3(0)@5880 "
               "Label3(3)@8760 Picture1(4)@7440 Text1(3)@8640 Picture3(3)@9120";
        QTest::newRow("self test answer 3+3")
            << selfTest << false << "1 1 1 1 1 1"
            << "Label3(0)@480 Picture3(11)@960 Picture2(0)@480 "
               "Label3(1)@3360 Picture1(9)@2280 Picture3(10)@3360 Picture2(1)@2880 "
               "Label3(2)@5760 Picture1(7)@4680 Picture3(9)@5760 Picture2(2)@5280 "
               "Label3(3)@8760 Picture1(5)@7320 Picture3(8)@9000 Picture2(3)@8520 "
               "Label3(4)@11160 Picture1(8)@10320 Picture3(7)@11400 Picture2(4)@10920 "
               "Label3(5)@13440 Picture1(6)@12720 Picture3(6)@13800 Picture2(5)@13320";
        QTest::newRow("self test answer 2+3")
            << selfTest << false << "1 1 0 1 1 1"
            << "Label3(0)@3480 Picture3(11)@3480 Picture2(0)@3000 "
               "Label3(1)@5400 Picture1(9)@4800 Picture3(10)@5880 Picture2(1)@5400 "
               "Label3(3)@8760 Picture1(5)@7320 Picture3(8)@9000 Picture2(3)@8520 "
               "Label3(4)@11160 Picture1(8)@10320 Picture3(7)@11400 Picture2(4)@10920 "
               "Label3(5)@13440 Picture1(6)@12720 Picture3(6)@13800 Picture2(5)@13320";
        QTest::newRow("self test answer 1+1")
            << selfTest << false << "2 0 0 2 0 0"
            << "Label3(0)@5880 Picture3(11)@5880 Picture2(0)@5400 "
               "Label3(3)@8760 Picture1(5)@7320 Picture3(8)@9000 Picture2(3)@8520";

        // The editor has places of its own, and its labels do not follow the formulas exactly: in
        // slot 2 the label is at 5760 and the formula at 5640.
        QTest::newRow("editor answer 3+3")
            << editor << false << "1 1 1 1 1 1"
            << "Label3(0)@360 Picture3(11)@840 Picture2(0)@360 "
               "Label3(1)@3240 Picture1(9)@2160 Picture3(10)@3240 Picture2(1)@2760 "
               "Label3(2)@5760 Picture1(7)@4560 Picture3(9)@5640 Picture2(2)@5160 "
               "Label3(3)@8880 Picture1(5)@7200 Picture3(8)@8880 Picture2(3)@8400 "
               "Label3(4)@11400 Picture1(8)@10200 Picture3(7)@11280 Picture2(4)@10800 "
               "Label3(5)@13560 Picture1(6)@12600 Picture3(6)@13680 Picture2(5)@13200";
        // The shifted left side is again the one the other two windows use, while the right side
        // stays at the editor's own places, with the number at 8400.
        QTest::newRow("editor answer 2+1")
            << editor << false << "1 1 0 1 0 0"
            << "Label3(0)@3480 Picture3(11)@3480 Picture2(0)@3000 "
               "Label3(1)@5400 Picture1(9)@4800 Picture3(10)@5880 Picture2(1)@5400 "
               "Label3(3)@8880 Picture1(5)@7200 Picture3(8)@8880 Picture2(3)@8400";
        QTest::newRow("editor answer 1+2")
            << editor << false << "1 0 0 1 1 0"
            << "Label3(0)@5880 Picture3(11)@5880 Picture2(0)@5400 "
               "Label3(3)@8880 Picture1(5)@7200 Picture3(8)@8880 Picture2(3)@8400 "
               "Label3(4)@11400 Picture1(8)@10200 Picture3(7)@11280 Picture2(4)@10800";
        // The editor window keeps its input row itself, so the layout must return no pieces for
        // it.
        QTest::newRow("editor has no problem row") << editor << true << "1 1 1 1 1 1"
                                                   << "";
    }
    void rowsShowUsedSlotsAtTheirPlaces() {
        QFETCH(BoardColumn, column);
        QFETCH(bool, problem);
        QFETCH(QString, coefficients);
        QFETCH(QString, expected);
        const BoardLayout layout(column);
        const EquationRecord record = equation(coefficients);
        const QList<BoardPiece> row = problem ? layout.problemRow(record) : layout.answerRow(record);
        QCOMPARE(placed(layout, row, record), sorted(expected));
    }

    // Checks which slot each picture takes its content from. In the strings, f is a formula and n
    // a number, followed by the slot counted from one, so slot 0 gives f1 and n1. Boxes, labels
    // and signs carry no picture of a slot and are filtered out.
    void picturesShowTheirSlots() {
        const BoardLayout layout(BoardColumn::Practice);
        const auto pictures = [](const QList<BoardPiece> &row) {
            QStringList shown;
            for (const BoardPiece &piece : row)
                if (piece.picture != BoardPiece::Picture::None)
                    shown << QStringLiteral("%1=%2%3")
                                 .arg(piece.control)
                                 .arg(piece.picture == BoardPiece::Picture::Formula ? 'f' : 'n')
                                 .arg(piece.slot + 1);
            shown.sort();
            return shown;
        };
        const EquationRecord full = equation("1 1 1 1 1 1");
        QCOMPARE(
            pictures(layout.problemRow(full)),
            sorted(
                "Picture3(0)=f1 Picture3(1)=f2 Picture3(2)=f3 Picture3(3)=f4 Picture3(4)=f5 Picture3(5)=f6"));
        // Here the formula controls run against the slots: Picture3(7) belongs to slot 11 - 7 = 4
        // and therefore reads f5.
        QCOMPARE(
            pictures(layout.answerRow(full)),
            sorted(
                "Picture3(11)=f1 Picture2(0)=n1 Picture3(10)=f2 Picture2(1)=n2 Picture3(9)=f3 Picture2(2)=n3 "
                "Picture3(8)=f4 Picture2(3)=n4 Picture3(7)=f5 Picture2(4)=n5 Picture3(6)=f6 Picture2(5)=n6"));
    }

    // Formula pictures and signs of a row never overlap, whatever the number of compounds.
    void noPictureCoversAnother_data() {
        QTest::addColumn<BoardColumn>("column");
        QTest::newRow("practice") << BoardColumn::Practice;
        QTest::newRow("self test") << BoardColumn::SelfTest;
        QTest::newRow("editor") << BoardColumn::Editor;
    }
    void noPictureCoversAnother() {
        QFETCH(BoardColumn, column);
        const BoardLayout layout(column);
        // One to three compounds on each side make nine equations, and each is tried in both rows.
        // The editor's problem row is empty, so there the answer row does all the checking.
        for (const QString left : {"1 0 0", "1 1 0", "1 1 1"}) {
            for (const QString right : {"1 0 0", "1 1 0", "1 1 1"}) {
                const EquationRecord record = equation(left + u' ' + right);
                for (const QList<BoardPiece> &row : {layout.problemRow(record), layout.answerRow(record)}) {
                    QList<QRect> taken;
                    for (const BoardPiece &piece : row) {
                        const BoardControl &control = layout.control(piece.control);
                        // Formulas, pluses and arrows remain. Number pictures have to be skipped
                        // because they reach into their own formula: in practice Picture2(2) runs
                        // from 5400 to 5900 and its formula begins at 5880.
                        if (control.role == BoardRole::NameLabel ||
                            control.role == BoardRole::CoefficientBox ||
                            control.role == BoardRole::NumberPicture)
                            continue;
                        // The equation changes the left edge alone; top and size come from the
                        // fixed place. In a full practice answer, Picture3(11) starts at 1080, is
                        // 1200 wide and ends at 2280, which leaves 120 before the plus at 2400.
                        const QRect at(layout.left(piece.control, record), control.place.top(),
                                       control.place.width(), control.place.height());
                        for (const QRect &other : std::as_const(taken))
                            QVERIFY2(!at.intersects(other),
                                     qPrintable(piece.control + " in " + left + " " + right));
                        taken << at;
                    }
                }
            }
        }
    }

    // Each place is left, top, width and height in twips, and it is the one for a full row, before
    // any shift. Picture3(11) is at 1080 here as in the 3+3 answer, although the 1+1 answer moves
    // it to 5880.
    void placesAndSizes_data() {
        QTest::addColumn<BoardColumn>("column");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        const auto practice = BoardColumn::Practice;
        const auto selfTest = BoardColumn::SelfTest;
        const auto editor = BoardColumn::Editor;
        QTest::newRow("practice box") << practice << "Text1(0)" << QRect(480, 4080, 495, 495);
        QTest::newRow("practice problem formula")
            << practice << "Picture3(5)" << QRect(14040, 4080, 1200, 500);
        QTest::newRow("practice answer formula")
            << practice << "Picture3(11)" << QRect(1080, 1440, 1200, 500);
        QTest::newRow("practice number") << practice << "Picture2(2)" << QRect(5400, 1440, 500, 500);
        QTest::newRow("practice problem arrow") << practice << "Picture1(4)" << QRect(7560, 4080, 975, 495);
        QTest::newRow("practice answer arrow") << practice << "Picture1(5)" << QRect(7440, 1440, 975, 495);
        QTest::newRow("practice plus") << practice << "Picture1(6)" << QRect(12840, 1440, 495, 495);
        QTest::newRow("practice label 1") << practice << "Label3(0)" << QRect(600, 3360, 1935, 375);
        QTest::newRow("practice label 2") << practice << "Label3(1)" << QRect(3480, 3360, 2055, 375);
        QTest::newRow("practice label 6") << practice << "Label3(5)" << QRect(13560, 3360, 1695, 375);
        QTest::newRow("practice answer band") << practice << "Label1(1)" << QRect(120, 1320, 15255, 735);
        // A band may begin left of the window's edge, so a negative left value is valid.
        QTest::newRow("practice problem band") << practice << "Label1(0)" << QRect(-120, 3960, 15375, 735);
        QTest::newRow("practice answer heading") << practice << "AnswerHeading" << QRect(720, 600, 2895, 375);
        QTest::newRow("practice problem heading")
            << practice << "ProblemHeading" << QRect(600, 2520, 1575, 375);
        QTest::newRow("self test box") << selfTest << "Text1(5)" << QRect(13440, 3360, 495, 495);
        // Sizes differ between windows too: this picture is 495 wide, its practice counterpart
        // 500.
        QTest::newRow("self test number 3") << selfTest << "Picture2(2)" << QRect(5280, 720, 495, 500);
        QTest::newRow("self test label 1") << selfTest << "Label3(0)" << QRect(480, 2760, 1935, 255);
        QTest::newRow("self test answer band") << selfTest << "Label1(1)" << QRect(0, 600, 15255, 735);
        QTest::newRow("self test problem band") << selfTest << "Label1(0)" << QRect(0, 3240, 15375, 735);
        QTest::newRow("self test answer heading")
            << selfTest << "AnswerHeading" << QRect(480, 120, 1335, 375);
        QTest::newRow("self test problem heading")
            << selfTest << "ProblemHeading" << QRect(360, 2280, 1575, 375);
        QTest::newRow("editor number") << editor << "Picture2(0)" << QRect(360, 2040, 500, 500);
        QTest::newRow("editor formula") << editor << "Picture3(6)" << QRect(13680, 2040, 1200, 500);
        QTest::newRow("editor label 3") << editor << "Label3(2)" << QRect(5760, 1560, 2775, 375);
        QTest::newRow("editor band") << editor << "Label1(1)" << QRect(-120, 1920, 15255, 735);
    }
    void placesAndSizes() {
        QFETCH(BoardColumn, column);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QCOMPARE(BoardLayout(column).control(control).place, place);
    }

    void everyWindowHasItsControls() {
        const auto names = [](BoardColumn column) {
            QStringList names;
            const BoardLayout layout(column);
            for (const BoardControl &control : layout.controls())
                names << control.name;
            names.sort();
            return names;
        };
        QCOMPARE(names(BoardColumn::Practice), kEveryControl);
        QCOMPARE(names(BoardColumn::SelfTest), kEveryControl);
        // The editor's Text1, Label1(0) and input-row pictures are its own, not the board's.
        QStringList editor;
        // Picks the board's share of the editor: six numbers, six labels, one band, Picture3(6) to
        // Picture3(11) and Picture1(5) to Picture1(9), 24 names in all. Going through
        // kEveryControl keeps them in sorted order, as names returns them.
        for (const QString &name : kEveryControl)
            if (name.startsWith("Picture2") || name.startsWith("Label3") || name == "Label1(1)" ||
                QRegularExpression(R"(^Picture3\(([6-9]|1[01])\)$|^Picture1\([5-9]\)$)")
                    .match(name)
                    .hasMatch())
                editor << name;
        QCOMPARE(names(BoardColumn::Editor), editor);
        // The band has to lead the list for a window that creates its controls in this order,
        // since Qt stacks later siblings on top of earlier ones.
        QCOMPARE(BoardLayout(BoardColumn::Practice).controls().first().role, BoardRole::Band);
    }

    void coefficientBoxesAreLightYellowAndCentred() {
        // The editor is left out because its layout has no coefficient boxes to look up.
        for (BoardColumn column : {BoardColumn::Practice, BoardColumn::SelfTest}) {
            const BoardLayout layout(column);
            for (int slot = 0; slot < 6; ++slot) {
                const BoardControl &box = layout.control(BoardLayout::coefficientBox(slot));
                QCOMPARE(box.fill, BoardFill::Colour);
                QCOMPARE(box.colour, QColor(255, 255, 192));
                QCOMPARE(box.points, 12.0);
                // The mask removes the vertical flags before comparing. The last slot is the
                // exception, with its text at the left.
                QCOMPARE(box.alignment & Qt::AlignHorizontal_Mask,
                         slot == 5 ? Qt::AlignLeft : Qt::AlignHCenter);
            }
        }
    }

    // One control name can look different in each window, and neighbours can differ within one:
    // the editor gives Picture2(2) the system window fill but Picture2(1) the default.
    void windowsDifferInColours() {
        const BoardLayout practice(BoardColumn::Practice);
        const BoardLayout selfTest(BoardColumn::SelfTest);
        const BoardLayout editor(BoardColumn::Editor);
        QCOMPARE(practice.control("Label1(0)").colour, QColor(Qt::white));
        QCOMPARE(practice.control("Picture2(2)").colour, QColor(Qt::white));
        QCOMPARE(practice.control("Picture3(0)").fill, BoardFill::SystemWindow);
        QCOMPARE(selfTest.control("Label1(1)").fill, BoardFill::SystemWindow);
        QCOMPARE(selfTest.control("Picture2(2)").colour, QColor(255, 255, 128));
        QCOMPARE(editor.control("Label1(1)").colour, QColor(255, 255, 192));
        QCOMPARE(editor.control("Picture2(2)").fill, BoardFill::SystemWindow);
        QCOMPARE(editor.control("Picture2(1)").fill, BoardFill::Default);
        QVERIFY(editor.control("Picture3(6)").bordered && !practice.control("Picture3(6)").bordered);
        // One entry per slot, from 0 to 5. The self test aligns its labels differently along the
        // row, whereas practice has all six at the left.
        const QList<Qt::Alignment> selfTestLabels{Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter,
                                                  Qt::AlignLeft,  Qt::AlignLeft,    Qt::AlignLeft};
        for (int slot = 0; slot < 6; ++slot) {
            QCOMPARE(selfTest.control(BoardLayout::nameLabel(slot)).alignment & Qt::AlignHorizontal_Mask,
                     selfTestLabels[slot]);
            QCOMPARE(practice.control(BoardLayout::nameLabel(slot)).alignment & Qt::AlignHorizontal_Mask,
                     Qt::AlignLeft);
        }
        QCOMPARE(practice.control("AnswerHeading").text, QStringLiteral("Answer:"));
        QVERIFY(practice.control("ProblemHeading").bold);
    }
};

// Nothing here creates a widget, so a main with just a QCoreApplication is enough and the test
// needs no display.
QTEST_GUILESS_MAIN(BoardLayoutTest)
#include "tst_board_layout.moc"
