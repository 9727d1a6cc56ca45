#include "chemistry/AnswerJudgement.h"
#include "chemistry/BalanceSheetText.h"
#include "tests/support/IsolatedSettings.h"
#include "widgets/BalanceBars.h"
#include "widgets/BalanceMolecules.h"
#include "widgets/BalanceSheet.h"
#include "widgets/PaintedRows.h"

#include <QAccessible>
#include <QComboBox>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

namespace {

// Slots 1 to 6 as "coefficient symbol" pairs; an empty text leaves the slot unused.
EquationRecord equation(const QStringList &compounds) {
    EquationRecord record;
    for (int slot = 0; slot < compounds.size(); ++slot) {
        if (compounds[slot].isEmpty())
            continue;
        record.coefficient[static_cast<std::size_t>(slot)] = compounds[slot].section(u' ', 0, 0).toDouble();
        record.symbol[static_cast<std::size_t>(slot)] = compounds[slot].section(u' ', 1);
    }
    return record;
}

TypedCoefficients typed(const QStringList &numbers) {
    TypedCoefficients boxes;
    std::copy(numbers.begin(), numbers.end(), boxes.begin());
    return boxes;
}

// What a screen reader reads for each row of a list.
QStringList heard(QWidget *list) {
    QCoreApplication::processEvents();
    QStringList sentences;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface *table = view->tableInterface();
    for (int row = 0; row < table->rowCount(); ++row)
        sentences << table->cellAt(row, 0)->text(QAccessible::Name);
    return sentences;
}

QString counted(double left, double right) {
    return QStringLiteral("%1 %2").arg(left).arg(right);
}

} // namespace

class BalanceViewsTest : public QObject {
    Q_OBJECT

    IsolatedSettings m_settings;
    std::unique_ptr<QWidget> m_window;
    BalanceSheet *m_sheet = nullptr;

    // The sheet where Practice has it, in a window of its own.
    void openSheet() {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1100, 720);
        m_sheet = new BalanceSheet(m_window.get(), {11160, 5880, 4095, 4335});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QComboBox *chooser() const { return m_sheet->findChild<QComboBox *>("cboBalanceView"); }
    void choose(const QString &view) {
        chooser()->setFocus();
        const int wanted = chooser()->findText(view);
        QVERIFY(wanted >= 0);
        while (chooser()->currentIndex() != wanted) {
            const int before = chooser()->currentIndex();
            QTest::keyClick(chooser(), wanted > before ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(chooser()->currentIndex() != before);
        }
    }

private slots:
    void initTestCase() { m_settings.install(); }
    void init() {
        QSettings().clear();
        openSheet();
    }

    // Every bar and each side of the molecules hold the tally's counts, whatever the numbers.
    void theViewsCountAsTheTally_data() {
        QTest::addColumn<QStringList>("compounds");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("heardLeft");
        QTest::newRow("hydrate") << QStringList{"1 CuSO4.5H2O", "", "", "1 CuSO4", "5 H2O", ""}
                                 << QStringList{"1", "", "", "1", "5", ""}
                                 << QStringList{
                                        "Left side: 1 CuSO4.5H2O; copper 1, sulfur 1, oxygen 9, hydrogen 10"};
        QTest::newRow("complex ion")
            << QStringList{"1 Cu^2+", "4 NH3", "", "1 [Cu(NH3)4]^2+", "", ""}
            << QStringList{"1", "4", "", "1", "", ""}
            << QStringList{"Left side: 1 Cu^2+, 4 NH3; copper 1, nitrogen 4, hydrogen 12, charge +2"};
        QTest::newRow("ion pair") << QStringList{"1 Na^+", "1 Cl^-", "", "1 NaCl", "", ""}
                                  << QStringList{"1", "1", "", "1", "", ""}
                                  << QStringList{"Left side: 1 Na^+, 1 Cl^-; sodium 1, chlorine 1, charge 0"};
        QTest::newRow("7 and 250") << QStringList{"2 C8H18", "25 O2", "", "16 CO2", "18 H2O", ""}
                                   << QStringList{"7", "250", "", "16", "18", ""}
                                   << QStringList{
                                          "Left side: 7 C8H18, 250 O2; carbon 56, hydrogen 126, oxygen 500"};
        QTest::newRow("a fraction") << QStringList{"2 C8H18", "25 O2", "", "16 CO2", "18 H2O", ""}
                                    << QStringList{"1", "12.5", "", "8", "9", ""} << QStringList{};
        QTest::newRow("nothing typed")
            << QStringList{"2 H2", "1 O2", "", "2 H2O", "", ""} << QStringList{"", "", "", "", "", ""}
            << QStringList{"Left side: 0 H2, 0 O2; hydrogen 0, oxygen 0"};
    }
    void theViewsCountAsTheTally() {
        QFETCH(QStringList, compounds);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, heardLeft);
        const AnswerJudgement judgement = AnswerJudgement::judge(typed(numbers), equation(compounds));
        QVERIFY(judgement.tally());
        QStringList tallied;
        for (const SideCounts &counts : judgement.tally()->elements())
            tallied << counts.element + QStringLiteral(" ") +
                           counted(counts.left.toDouble(), counts.right.toDouble());
        if (judgement.tally()->hasIons())
            tallied << QStringLiteral(" ") + counted(judgement.tally()->charge().left.toDouble(),
                                                     judgement.tally()->charge().right.toDouble());

        for (const char *view : {"Bars", "Molecules"}) {
            choose(view);
            m_sheet->showJudgement(judgement);
            QVERIFY(m_sheet->shownView()->isVisible());
        }
        auto *bars = m_sheet->findChild<BalanceBars *>();
        auto *molecules = m_sheet->findChild<BalanceMolecules *>();
        QStringList barred, drawn;
        for (const SideCounts &counts : bars->counts())
            barred << counts.element + QStringLiteral(" ") +
                          counted(counts.left.toDouble(), counts.right.toDouble());
        const std::map<QString, double> left = molecules->side(true).atoms();
        const std::map<QString, double> right = molecules->side(false).atoms();
        for (const SideCounts &counts : judgement.tally()->elements())
            drawn << counts.element + QStringLiteral(" ") +
                         counted(left.count(counts.element) ? left.at(counts.element) : 0,
                                 right.count(counts.element) ? right.at(counts.element) : 0);
        if (judgement.tally()->hasIons())
            drawn << QStringLiteral(" ") +
                         counted(molecules->side(true).charge(), molecules->side(false).charge());
        QCOMPARE(barred, tallied);
        QCOMPARE(drawn, tallied);

        // A screen reader hears each bar's counts as the sheet's row says them, and each side's.
        QStringList sentences;
        for (const SideCounts &counts : bars->counts())
            sentences << BalanceSheetText::rowSentence(counts);
        QCOMPARE(heard(bars), sentences);
        if (!heardLeft.isEmpty())
            QCOMPARE(heard(molecules).first(), heardLeft.first());
        QCOMPARE(heard(molecules).size(), 2);
    }

    // The view chosen is kept: the next sheet (the next run) opens with it, and says it.
    void theChosenViewIsKept_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bars") << "Bars"
                              << "lstBalanceBars";
        QTest::newRow("molecules") << "Molecules"
                                   << "lstBalanceMolecules";
        QTest::newRow("numbers again") << "Numbers"
                                       << "lstBalanceRows";
    }
    void theChosenViewIsKept() {
        QFETCH(QString, view);
        QFETCH(QString, shown);
        QSettings().setValue("BalanceSheet/View", view == "Numbers" ? "Molecules" : "Numbers");
        openSheet();
        m_sheet->showJudgement(
            AnswerJudgement::judge(typed({"2", "1", "", "2"}), equation({"2 H2", "1 O2", "", "2 H2O"})));
        choose(view);
        QCOMPARE(m_sheet->shownView()->objectName(), shown);
        QVERIFY(m_sheet->shownView()->isVisible());
        QCOMPARE(QSettings().value("BalanceSheet/View").toString(), view);

        openSheet();
        m_sheet->showJudgement(AnswerJudgement::judge(typed({"2"}), equation({"2 H2", "1 O2", "", "2 H2O"})));
        QCOMPARE(m_sheet->shownView()->objectName(), shown);
        QVERIFY(m_sheet->shownView()->isVisible());
        QCOMPARE(chooser()->currentText(), view);
        for (QWidget *other : m_sheet->tabStops().mid(0, 3))
            QCOMPARE(other->isVisible(), other == m_sheet->shownView());
    }

    // A name that this version does not know shows the numbers.
    void anUnknownViewShowsNumbers() {
        QSettings().setValue("BalanceSheet/View", "Pie");
        openSheet();
        m_sheet->showJudgement(AnswerJudgement::judge(typed({"2"}), equation({"2 H2", "1 O2", "", "2 H2O"})));
        QCOMPARE(m_sheet->shownView()->objectName(), QStringLiteral("lstBalanceRows"));
        QCOMPARE(chooser()->currentText(), QStringLiteral("Numbers"));
    }

    // Enter on the bars or the molecules opens them larger beside the board; the larger view
    // follows the sheet's counts until Escape closes it, and goes with the problem.
    void theLargerViewFollowsTheSheet_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("larger");
        QTest::newRow("bars") << "Bars"
                              << "lstLargerBalanceBars";
        QTest::newRow("molecules") << "Molecules"
                                   << "lstLargerBalanceMolecules";
    }
    void theLargerViewFollowsTheSheet() {
        QFETCH(QString, view);
        QFETCH(QString, larger);
        const EquationRecord water = equation({"2 H2", "1 O2", "", "2 H2O"});
        choose(view);
        m_sheet->showJudgement(AnswerJudgement::judge(typed({"2", "1", "", "1"}), water));
        QVERIFY(!m_sheet->findChild<QWidget *>("frmLargerBalanceView"));
        m_sheet->shownView()->setFocus();
        QTest::keyClick(m_sheet->shownView(), Qt::Key_Return);
        auto *window = m_sheet->findChild<QWidget *>("frmLargerBalanceView");
        QVERIFY(window && window->isVisible() && window->isWindow());
        auto *rows = window->findChild<PaintedRows *>(larger);
        QVERIFY(rows->isVisible());
        QCOMPARE(heard(rows), heard(m_sheet->shownView()));
        QVERIFY(rows->height() > m_sheet->shownView()->height());

        m_sheet->showJudgement(AnswerJudgement::judge(typed({"2", "1", "", "2"}), water));
        QCOMPARE(heard(rows), heard(m_sheet->shownView()));
        QTest::keyClick(rows, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        m_sheet->showJudgement(AnswerJudgement::judge(typed({"2"}), water));
        QVERIFY(!window->isVisible());

        QTest::mouseDClick(qobject_cast<PaintedRows *>(m_sheet->shownView())->viewport(), Qt::LeftButton);
        QVERIFY(window->isVisible());
        m_sheet->clear();
        QVERIFY(!window->isVisible());
    }

    // The arrow keys move through the bars and the sides as through the sheet's rows.
    void theArrowKeysMoveThroughTheRows() {
        choose("Bars");
        m_sheet->showJudgement(AnswerJudgement::judge(typed({"1", "2", "", "1", "2"}),
                                                      equation({"1 CH4", "2 O2", "", "1 CO2", "2 H2O"})));
        auto *bars = qobject_cast<QListWidget *>(m_sheet->shownView());
        bars->setFocus();
        QTest::keyClick(bars, Qt::Key_Home);
        QCOMPARE(bars->currentRow(), 0);
        QTest::keyClick(bars, Qt::Key_Down);
        QTest::keyClick(bars, Qt::Key_Down);
        QCOMPARE(bars->currentRow(), 2);
        QTest::keyClick(bars, Qt::Key_Up);
        QCOMPARE(bars->currentRow(), 1);
    }
};

QTEST_MAIN(BalanceViewsTest)
#include "tst_balance_views.moc"
