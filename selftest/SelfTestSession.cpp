#include "selftest/SelfTestSession.h"

#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LibraryLock.h"
#include "selftest/MakeQuestionOrder.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

SelfTestSession::SelfTestSession(ProgramState &state, const LibraryFolder &folder, RandomSource &random)
    : m_state(state), m_folder(folder), m_random(random) {}

void SelfTestSession::open() {
    m_stage = Stage::Idle;
    m_results = {};
    m_state.QuestionCount = 5;
    m_state.CurrentListFile = QStringLiteral("Synthesis.txt");
}

void SelfTestSession::chooseQuestionCount(int count) {
    m_state.QuestionCount = count;
}

int SelfTestSession::questionsInTest() const {
    return std::min<int>(m_state.QuestionCount, m_state.QuestionOrder.size());
}

Status SelfTestSession::start() {
    m_state.QuestionNumber = 0;
    const LibraryLock lock(m_folder);
    if (!lock.status().ok())
        return lock.status();
    const Result<int> master = WriteMasterList(m_folder);
    if (!master.ok())
        return Status::failure(master.error());
    const Status drawn = MakeQuestionOrder(m_state, m_folder, m_random);
    if (!drawn.ok())
        return drawn;
    if (m_state.QuestionOrder.isEmpty())
        return Status::failure(QCoreApplication::translate(
            "SelfTestSession", "The equation lists hold no equations, so there is nothing to "
                               "test. Add equations to the library and click Start again."));
    m_correct = 0;
    m_wrong = 0;
    m_results = {QString::number(questionsInTest()), QStringLiteral("0"), QStringLiteral("0"),
                 QStringLiteral("0")};
    m_stage = Stage::WaitingForQuestion;
    return Status::success();
}

Result<SelfTestSession::Next> SelfTestSession::showProblem() {
    m_lastCheck.reset();
    if (m_state.QuestionNumber >= questionsInTest()) {
        stop();
        return Next::TestOver;
    }
    ++m_state.QuestionNumber;
    const Status read = readCurrentQuestion();
    if (!read.ok())
        return Result<Next>::failure(read.error());
    m_stage = Stage::QuestionShown;
    return Next::QuestionShown;
}

bool SelfTestSession::checkAnswer(const TypedCoefficients &typed) {
    m_lastCheck = AnswerJudgement::judge(typed, m_state.CurrentEquation);
    const bool correct = m_lastCheck->correct();
    (correct ? m_correct : m_wrong) += 1;
    m_results.correct = QString::number(m_correct);
    m_results.wrong = QString::number(m_wrong);
    // The divisor is the whole test's question count, not the questions answered so far.
    m_results.percent = QString::number(100 * m_correct / std::max(1, questionsInTest()));
    m_stage = Stage::AnswerChecked;
    return correct;
}

Status SelfTestSession::showAnswer() {
    const Status read = readCurrentQuestion();
    if (read.ok())
        m_stage = Stage::WaitingForQuestion;
    return read;
}

Status SelfTestSession::readCurrentQuestion() {
    const int line = m_state.QuestionOrder.value(m_state.QuestionNumber - 1);
    const QString key = m_state.MasterKeys.value(line);
    const Result<EquationRecord> record = ReadEquationRecord(m_folder, key);
    const QString fileName = recordFileName(key);
    if (!record.ok() && m_folder.pathOf(fileName).ok() && !m_folder.exists(fileName))
        return abandon(QCoreApplication::translate(
                           "SelfTestSession",
                           "Question %1 of the test cannot be shown: its equation file \"%2\" is "
                           "missing from the library folder %3.")
                           .arg(m_state.QuestionNumber)
                           .arg(fileName, QDir::toNativeSeparators(m_folder.dir())));
    if (!record.ok())
        return abandon(record.error());
    m_state.CurrentEquation = record.value();
    return Status::success();
}

Status SelfTestSession::abandon(const QString &reason) {
    stop();
    return Status::failure(
        reason + QCoreApplication::translate("SelfTestSession",
                                             " The test has been stopped; click Start to begin a new one."));
}

void SelfTestSession::stop() {
    m_lastCheck.reset();
    m_stage = Stage::Idle;
    m_results = {};
}
