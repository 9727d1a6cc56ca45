#pragma once

#include "library/BalanceSheetSettings.h"

#include <QWidget>

class AnswerJudgement;
class BalanceBars;
class BalanceMolecules;
class PaintedRows;

// The balance sheet's bars or molecules in a window of their own beside the board, drawn as large
// as the window allows: for a class looking on, or for molecules too small to count in the sheet.
// It follows the sheet's counts at every keystroke; Escape closes it.
class LargerBalanceView : public QWidget {
    Q_OBJECT

public:
    explicit LargerBalanceView(QWidget *sheet);

    // Shows `view` (Bars or Molecules) of the judgement, and brings the window up beside the board.
    void open(BalanceSheetSettings::View view, const AnswerJudgement &judgement);
    // Draws the judgement in the view shown, while the window is open.
    void follow(const AnswerJudgement &judgement);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The view shown takes the window's height.
    void fitShown();
    // To the right of the main window where the screen has room, else at the screen's right edge.
    void placeBesideTheBoard();

    BalanceBars *m_bars = nullptr;
    BalanceMolecules *m_molecules = nullptr;
    PaintedRows *m_shown = nullptr;
};
