#pragma once

#include "platform/QtPrinter.h"
#include "platform/RandomSource.h"
#include "selftest/SelfTestSession.h"
#include "widgets/ChildWindow.h"
#include "widgets/EquationBoard.h"

#include <QList>

#include <memory>

class BalanceSheet;
class Messages;
class Printer;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
struct WindowContext;

// Form4, "Self Testing Module": a scored test of 5 to 20 random equations of the ticked types. The
// rules and the button states are the SelfTestSession's; this window shows them. A finished test
// shows its summary and is added to the student's record (and the class's, where a teacher
// names a folder for it); "Results" shows the student's past tests.
class SelfTestWindow : public ChildWindow {
    Q_OBJECT

public:
    // Printouts go to `printer`, or to the system's when none is given.
    explicit SelfTestWindow(WindowContext &context,
                            std::unique_ptr<RandomSource> random = std::make_unique<ClockSeededRandom>(),
                            Printer *printer = nullptr);

private:
    void addButtons();
    QList<QWidget *> addQuestionCountOptions();
    void addResultsFrame();
    QList<QWidget *> addTypeChoices();
    QWidget *addNameBox();
    void chooseTypes();
    // The name the summary and the record give: the one typed, else the login name.
    QString studentName() const;
    // After the test is over: its summary on screen, and its line in the records.
    void finishTest(const TestSummary &test);
    // Adds the test to the student's own record and the class's; one message for what failed.
    void keepRecord(const TestSummary &test);
    void showResults();
    // The Results view of the student named in the window; null, after saying why, when the record
    // cannot be read.
    QDialog *resultsDialog();
    void start();
    void showProblem();
    void checkAnswer();
    void showAnswer();
    // Shows the balance sheet of the last check.
    void why();
    // Shows the session's stage and results: which button is enabled, the four result texts.
    void refresh();
    void languageChanged() override;
    // The tip of a type the teacher has set for the whole computer.
    static QString lockedTypesTip();
    // After a failure: say what went wrong; the test is over and the board blank.
    void abandon(const QString &message);

    Messages &m_messages;
    QtPrinter m_systemPrinter;
    Printer &m_printer;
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
    QList<QCheckBox *> m_types; // in the order of allEquationTypes()
    QLineEdit *m_name = nullptr;
};
