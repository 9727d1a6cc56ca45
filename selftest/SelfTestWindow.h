#pragma once

#include "platform/RandomSource.h"
#include "selftest/SelfTestSession.h"
#include "widgets/ChildWindow.h"
#include "widgets/EquationBoard.h"

#include <QList>

#include <memory>

class BalanceSheet;
class Messages;
class QLabel;
class QPushButton;
struct WindowContext;

// Form4, "Self Testing Module": a scored test of 5 to 20 random equations. The rules and the
// button states are the SelfTestSession's; this window shows them.
class SelfTestWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit SelfTestWindow(WindowContext &context,
                            std::unique_ptr<RandomSource> random = std::make_unique<ClockSeededRandom>());

private:
    void addButtons();
    QList<QWidget *> addQuestionCountOptions();
    void addResultsFrame();
    void start();
    void showProblem();
    void checkAnswer();
    void showAnswer();
    // Shows the balance sheet of the last check.
    void why();
    // Shows the session's stage and results: which button is enabled, the four result texts.
    void refresh();
    void languageChanged() override;
    // After a failure: say what went wrong; the test is over and the board blank.
    void abandon(const QString &message);

    Messages &m_messages;
    std::unique_ptr<RandomSource> m_random;
    SelfTestSession m_session;
    EquationBoard m_board;
    QPushButton *m_start = nullptr;
    QPushButton *m_showProblem = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_showAnswer = nullptr;
    QPushButton *m_why = nullptr;
    BalanceSheet *m_sheet = nullptr;
    bool m_sheetAllowed = true; // the teacher can turn the sheet off for the test
    QList<QLabel *> m_results;  // Label8(0) to Label8(3)
};
