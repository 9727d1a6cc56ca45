#pragma once

#include "practice/PracticeSession.h"
#include "widgets/ChildWindow.h"
#include "widgets/EquationBoard.h"

class BalanceSheet;
class QComboBox;
class QLabel;
class QPushButton;
struct WindowContext;

// Form3, "Practice  Module": pick a type and an equation, show the problem, check the typed
// coefficients as often as wanted, show the answer. The rules are the PracticeSession's.
class PracticeWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit PracticeWindow(WindowContext &context, QWidget *parent = nullptr);

private:
    QList<QWidget *> addTypeOptions();
    QPushButton *addButton(const QString &name, const char *caption, int left, int top, int width,
                           void (PracticeWindow::*handler)());
    void fillList(const QStringList &entries);
    void showProblem();
    void checkAnswer();
    void showAnswer();
    void showHint();
    // A keystroke or a new problem: the hint goes from the sheet.
    void dropHint();
    // The sheet judges what the boxes hold now, while a problem is shown.
    void updateSheet();
    void languageChanged() override;
    // The hint button's words for screen readers and its tip.
    void showHintButtonTexts();

    PracticeSession m_session;
    EquationBoard m_board;
    QComboBox *m_list = nullptr;
    BalanceSheet *m_sheet = nullptr;
    QPushButton *m_hint = nullptr;
    QLabel *m_hintCount = nullptr;
};
