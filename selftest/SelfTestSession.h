#pragma once

#include "chemistry/AnswerJudgement.h"
#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "platform/RandomSource.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

// The rules of a scored self test: which step the test is at (and so which button is enabled),
// the drawn questions, and the results shown in the results frame.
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

    // Rebuilds the master list and draws the order. On failure the test stays Idle.
    Status start();
    // Reads the next question into CurrentEquation, or ends the test after the last one. A question
    // whose record cannot be read abandons the test (Idle, so Start works again).
    Result<Next> showProblem();
    // Scores the typed coefficients of slots 1 to 6 once; true when they balance the question in
    // lowest terms (its stored coefficients, or another balance where it has more than one).
    bool checkAnswer(const TypedCoefficients &typed);
    // What the last check made of the answer, kept for "Why?" until the next question.
    const std::optional<AnswerJudgement> &lastCheck() const { return m_lastCheck; }
    // Reads the question's record again for the answer row.
    Status showAnswer();

    Stage stage() const { return m_stage; }
    const Results &results() const { return m_results; }
    // The questions this test can ask: the chosen count, or fewer when the library is smaller.
    int questionsInTest() const;

private:
    Status readCurrentQuestion();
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
};
