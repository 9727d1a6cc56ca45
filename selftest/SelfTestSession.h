#pragma once

#include "chemistry/AnswerJudgement.h"
#include "library/EquationLibrary.h"
#include "library/EquationType.h"
#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "platform/RandomSource.h"
#include "platform/Result.h"
#include "selftest/MakeQuestionOrder.h"
#include "selftest/TestSummary.h"

#include <QString>
#include <QStringList>

// The rules of a scored self test: which step the test is at (and so which button is enabled),
// the drawn questions, the results shown in the results frame, and what each question was
// answered, for the summary of a finished test.
class SelfTestSession {
public:
    enum class Stage { Idle, WaitingForQuestion, QuestionShown, AnswerChecked };
    enum class Next { QuestionShown, TestOver };

    // The four texts of the results frame: questions, correct, wrong, percent.
    struct Results {
        QString questions, correct, wrong, percent;
        QStringList texts() const { return {questions, correct, wrong, percent}; }
    };

    SelfTestSession(ProgramState &state, const LibraryFolder &folder, RandomSource &random);

    // The window opens: Idle, five questions, empty results.
    void open();
    void chooseQuestionCount(int count);
    // The types the next Start draws from (all five when the window opens).
    void chooseTypes(const QList<EquationType> &types) { m_types = types; }
    // Who takes the test, as the summary names them.
    void setStudentName(const QString &name) { m_studentName = name; }

    // Rebuilds the master list and draws the order from the chosen types. On failure the test
    // stays Idle.
    Status start();
    // Reads the next question into CurrentEquation, or ends the test after the last one. A question
    // whose record cannot be read abandons the test (Idle, so Start works again).
    Result<Next> showProblem();
    // Scores the typed coefficients of slots 1 to 6 once; true when they balance the question in
    // lowest terms (its stored coefficients, or another balance where it has more than one).
    bool checkAnswer(const TypedCoefficients &typed);
    // What the last check made of the answer, kept for "Why?" until the next question.
    const std::optional<AnswerJudgement> &lastCheck() const { return m_lastCheck; }
    // The student opened "Why?" on the question now on the board.
    void noteWhyOpened();
    // Reads the question's record again for the answer row.
    Status showAnswer();
    // The test that the last Show Problem ended, until the next Start; none after an abandoned one.
    const std::optional<TestSummary> &finishedTest() const { return m_finished; }

    Stage stage() const { return m_stage; }
    const Results &results() const { return m_results; }
    // The questions this test can ask: the chosen count, or fewer when the library is smaller.
    int questionsInTest() const;

private:
    Status readCurrentQuestion();
    // The chosen types' runs of master-list lines, from each list file's share of them.
    QList<MasterLines> chosenLines(const MasterListShares &shares) const;
    // Ends the test under way (Idle, so Start works again) and says why.
    Status abandon(const QString &reason);
    void stop();

    ProgramState &m_state;
    const LibraryFolder &m_folder;
    RandomSource &m_random;
    Stage m_stage = Stage::Idle;
    Results m_results;
    int m_correct = 0;
    int m_wrong = 0;
    std::optional<AnswerJudgement> m_lastCheck;
    QList<EquationType> m_types;
    QString m_studentName;
    TestSummary m_test; // the test under way
    std::optional<TestSummary> m_finished;
};
