/*
 * Checks the drawn pictures of formulas and coefficients by measuring where their dark pixels lie,
 * not by comparing stored images. The tests derive size, margins, baseline, subscripts and
 * superscripts from the bounding box of the ink. Most checks compare one picture with another, so
 * they hold for different fonts, while a few least heights guard legibility.
 */
#include "board/FormulaPicture.h"

#include <QtTest>

namespace {
// The bounds of the clearly dark pixels; antialiasing fringes do not count.
QRect inkOf(const QImage &image) {
    // A null rectangle united with another gives that other one, so the first dark pixel sets the
    // bounds. An image without ink leaves it null, which the blank tests rely on.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect formulaInk(const QString &symbol) {
    return inkOf(renderFormulaPicture(symbol));
}
} // namespace

class FormulaPictureTest : public QObject {
    Q_OBJECT

private slots:
    void sizesAndColours() {
        // Two opposite corners must stay pure white, and some pixel must be nearly black, so
        // neither an unfilled background nor pale text passes.
        for (const QImage &picture : {renderFormulaPicture("H2O"), renderNumberPicture(12)}) {
            QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
            QCOMPARE(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(255, 255, 255));
            int darkest = 255;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    darkest = qMin(darkest, qGray(picture.pixel(x, y)));
            QVERIFY(darkest < 40);
        }
        QCOMPARE(renderFormulaPicture("H2O").size(), QSize(80, 33));
        QCOMPARE(renderNumberPicture(12).size(), QSize(33, 33));
    }

    void blankPictures() {
        // A coefficient of 1 is not written in an equation, so its picture exists but stays empty.
        QVERIFY(inkOf(renderNumberPicture(1)).isNull());
        QVERIFY(formulaInk("").isNull());
        QVERIFY(!inkOf(renderNumberPicture(2)).isNull());
    }

    // The board draws any text when a picture file is missing: nothing may be cut off.
    void everythingFitsTheBox_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("water") << "H2O";
        QTest::newRow("hydrate") << "CuSO4.5H2O";
        QTest::newRow("complex ion") << "[Cu(NH3)4]^2+";
        QTest::newRow("ester") << "CH3COOC2H5";
        QTest::newRow("sucrose") << "C12H22O11";
        QTest::newRow("two groups") << "(NH4)2Cr2O7";
        QTest::newRow("charge above subscript") << "Cr2O7^2-";
        QTest::newRow("descenders") << "gypsum (Jq|y)";
        QTest::newRow("sentence") << "this is no formula but any text the board may have to draw";
        QTest::newRow("wide letters") << QString(60, u'W');
        // 150,000 copies of seven characters make 1,050,000: drawing must cope with absurd lengths
        // and still keep inside the box.
        QTest::newRow("1 MB line") << QStringLiteral("Ca(OH)2").repeated(150000);
        QTest::newRow("caret only") << "^";
    }
    void everythingFitsTheBox() {
        QFETCH(QString, text);
        const QRect ink = formulaInk(text);
        // The caret marks a charge and is not drawn itself; with nothing after it the picture is
        // blank.
        if (text == u'^') {
            QVERIFY(ink.isNull());
            return;
        }
        QVERIFY(!ink.isNull());
        // The box spans x 1 to 78 and y 1 to 31 of an 80 by 33 picture, leaving a white border one
        // pixel wide.
        QVERIFY2(QRect(1, 1, 78, 31).contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                                                   .arg(ink.x())
                                                                   .arg(ink.y())
                                                                   .arg(ink.width())
                                                                   .arg(ink.height())));
    }

    void shrinksOnlyWhatIsLong() {
        // Least ink heights in pixels: shrinking to fit may not touch formulas that have room.
        QVERIFY(formulaInk("HCl").height() >= 13);
        QVERIFY(formulaInk("CuSO4.5H2O").height() >= 15);
        QVERIFY(formulaInk("CH3COOC2H5").height() >= 14);
        QVERIFY(QRect(1, 1, 31, 31).contains(inkOf(renderNumberPicture(12345))));
    }

    void setsFormulasAsABookDoes() {
        // H has no descender, so its lowest ink marks the baseline. y grows downwards: a larger
        // bottom() means lower on the picture.
        const int baseline = formulaInk("H").bottom();
        QVERIFY2(formulaInk("H2").bottom() > baseline, "a digit after an element is a subscript");
        QVERIFY2(formulaInk("(H)2").bottom() > formulaInk("(H)").bottom(),
                 "a digit after ')' is a subscript");
        QCOMPARE(formulaInk("H.5").bottom(), baseline); // the 5 of 5H2O stands full size
        QVERIFY2(formulaInk("Fe^3+").top() < formulaInk("Fe").top(), "a charge is a superscript");
        QVERIFY2(formulaInk("Fe^3+").width() > formulaInk("Fe").width(), "the charge is drawn");
        // The width of a charge is that of Fe^2- less that of Fe. Set after the 4, it would make
        // SO4^2- about as wide as SO4 plus that charge; being narrower shows that the two overlap
        // in x.
        QVERIFY2(formulaInk("SO4^2-").width() <
                     formulaInk("SO4").width() + formulaInk("Fe^2-").width() - formulaInk("Fe").width(),
                 "a charge stands above the subscript before it");
    }

    // A coefficient and its formula stand side by side on the board, so they share a baseline.
    void numbersShareTheFormulaBaseline() {
        QCOMPARE(inkOf(renderNumberPicture(2)).bottom(), formulaInk("HCl").bottom());
        QCOMPARE(inkOf(renderNumberPicture(12)).height(), formulaInk("H").height());
        // 33 / 2 is 16 in whole numbers, so the digit's ink must reach into the right half of its
        // picture.
        QVERIFY2(inkOf(renderNumberPicture(2)).right() > 33 / 2,
                 "the coefficient stands close to its formula");
    }
};

// Drawing text needs the fonts of a GUI application, so the guiless main of the chemistry tests
// would not do here.
QTEST_MAIN(FormulaPictureTest)
#include "tst_formula_picture.moc"
