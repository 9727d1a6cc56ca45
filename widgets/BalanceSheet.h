#pragma once

#include "chemistry/AnswerJudgement.h"
#include "library/BalanceSheetSettings.h"

#include <QList>
#include <QWidget>

#include <optional>

class BalanceBars;
class BalanceMolecules;
class LargerBalanceView;
class PaintedRows;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// A compact panel that tells a student why an answer is or is not balanced: for each element
// (and the charge, when an ion takes part) the count on the left, the count on the right and a
// mark, then one line of verdict, and under it the hint when one is asked for. Each row reads to
// a screen reader as a sentence; the arrow keys move through the rows. The counts show as numbers,
// as bars or as molecules, as the student chooses. A toggle hides the counts and the verdict; both
// choices are kept for the next run. The panel starts blank: nothing of it shows until it is given
// a judgement.
class BalanceSheet : public QWidget {
    Q_OBJECT

public:
    BalanceSheet(QWidget *parent, const QRect &twips);

    void showJudgement(const AnswerJudgement &judgement);
    // The hint stands under the verdict until it is cleared, whether or not the rows are hidden.
    void showHint(const QString &hint);
    void clearHint();
    void clear();
    // Shows the rows and the verdict even when the student had hidden them, and keeps that.
    void unhide();
    // The controls Tab visits, in order: the counts (in the view that shows), the view's
    // chooser, then the toggle.
    QList<QWidget *> tabStops() const;
    // The counts as the student chose to see them.
    QWidget *shownView() const;

protected:
    // A new language: the captions, the counts and the verdict are shown in it.
    void changeEvent(QEvent *event) override;

private:
    void showTexts();
    // The verdict and the notes on what the boxes hold, for the judgement shown.
    void showVerdict();
    QList<PaintedRows *> paintedViews() const;
    // The three views of the counts, in the chooser's order.
    QList<QWidget *> shownViews() const;
    void setContentHidden(bool hidden);
    // Puts the judgement shown into the chosen view, and into the larger view while it is open.
    void fillView();
    void openLargerView();
    // The view is as high as its rows, within what the panel leaves it.
    void fitRows();

    BalanceSheetSettings m_settings;
    std::optional<AnswerJudgement> m_judgement;
    QPushButton *m_toggle = nullptr;
    QComboBox *m_chooser = nullptr;
    QTreeWidget *m_rows = nullptr;
    BalanceBars *m_bars = nullptr;
    BalanceMolecules *m_molecules = nullptr;
    LargerBalanceView *m_larger = nullptr; // made when first asked for
    QLabel *m_verdict = nullptr;
    QLabel *m_hint = nullptr;
};
