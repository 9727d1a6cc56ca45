#include "selftest/SelfTestSession.h"

#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LibraryLock.h"
#include "library/ShownNames.h"
#include "selftest/MakeQuestionOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#include <algorithm>

namespace {

// Each used slot's number before its formula, left side, arrow, right side: "2 H2 + 1 O2 -> 2 H2O".
QString numbersBeforeFormulas(const std::array<double, EquationRecord::kSlots> &numbers,
                              const EquationRecord &equation) {
    QStringList sides[2];
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        if (equation.used(slot))
            sides[slot < 3 ? 0 : 1].append(QString::number(numbers[static_cast<std::size_t>(slot)]) + u' ' +
                                           equation.symbol[static_cast<std::size_t>(slot)]);
    return sides[0].join(QStringLiteral(" + ")) + QStringLiteral(" -> ") +
           sides[1].join(QStringLiteral(" + "));
}
} // namespace

SelfTestSession::SelfTestSession(ProgramState &state, const LibraryFolder &folder, RandomSource &random)
    : m_state(state), m_folder(folder), m_random(random) {}

void SelfTestSession::open() {
    m_stage = Stage::Idle;
    m_results = {};
    m_state.QuestionCount = 5;
    m_state.CurrentListFile = QStringLiteral("Synthesis.txt");
    m_types.clear();
    for (const EquationTypeInfo &type : allEquationTypes())
        m_types.append(type.type);
}

void SelfTestSession::chooseQuestionCount(int count) {
    m_state.QuestionCount = count;
}

int SelfTestSession::questionsInTest() const {
    return std::min<int>(m_state.QuestionCount, m_state.QuestionOrder.size());
}

QList<MasterLines> SelfTestSession::chosenLines(const MasterListShares &shares) const {
    QList<MasterLines> lines;
    int first = 0;
    for (const EquationTypeInfo &type : allEquationTypes()) {
        const int count = shares[static_cast<std::size_t>(type.type)];
        if (m_types.contains(type.type))
            lines.append({first, count});
        first += count;
    }
    return lines;
}

Status SelfTestSession::start() {
    m_state.QuestionNumber = 0;
    m_finished.reset();
    if (m_types.isEmpty())
        return Status::failure(QCoreApplication::translate(
            "SelfTestSession",
            "No type of equation is ticked, so there is nothing to test. Tick at least one "
            "type and click Start again."));
    const LibraryLock lock(m_folder);
    if (!lock.status().ok())
        return lock.status();
    const Result<MasterListShares> master = WriteMasterListByType(m_folder);
    if (!master.ok())
        return Status::failure(master.error());
    const Status drawn = MakeQuestionOrder(m_state, m_folder, m_random, chosenLines(master.value()));
    if (!drawn.ok())
        return drawn;
    QStringList types;
    for (const EquationTypeInfo &type : allEquationTypes())
        if (m_types.contains(type.type))
            types.append(type.caption);
    if (m_state.QuestionOrder.isEmpty() && types.size() == static_cast<int>(allEquationTypes().size()))
        return Status::failure(QCoreApplication::translate(
            "SelfTestSession", "The equation lists hold no equations, so there is nothing to "
                               "test. Add equations to the library and click Start again."));
    if (m_state.QuestionOrder.isEmpty())
        return Status::failure(
            QCoreApplication::translate("SelfTestSession",
                                        "The ticked types (%1) hold no equations, so there is nothing to "
                                        "test. Tick a type that has equations and click Start again.")
                .arg(shownTypeCaptions(types).join(QStringLiteral(", "))));
    m_test = {};
    m_test.types = types;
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
        m_test.finished = QDateTime::currentDateTime();
        m_test.name = m_studentName;
        m_test.computer = QSysInfo::machineHostName();
        m_finished = m_test;
        stop();
        return Next::TestOver;
    }
    ++m_state.QuestionNumber;
    const Status read = readCurrentQuestion();
    if (!read.ok())
        return Result<Next>::failure(read.error());
    const QString key = m_state.MasterKeys.value(m_state.QuestionOrder.value(m_state.QuestionNumber - 1));
    const Result<QStringList> lines = ReadRecordLines(m_folder, key);
    const QString title = lines.ok() ? shownTitles(m_folder, {lines.value().value(0)}).constFirst() : key;
    m_test.questions.append({key.trimmed(), title, {}, {}, false, false});
    m_stage = Stage::QuestionShown;
    return Next::QuestionShown;
}

bool SelfTestSession::checkAnswer(const TypedCoefficients &typed) {
    m_lastCheck = AnswerJudgement::judge(typed, m_state.CurrentEquation);
    const bool correct = m_lastCheck->correct();
    if (!m_test.questions.isEmpty()) {
        AnsweredQuestion &question = m_test.questions.last();
        std::array<double, EquationRecord::kSlots> numbers{};
        std::transform(typed.cbegin(), typed.cend(), numbers.begin(), ReadTypedCoefficient);
        question.typed = numbersBeforeFormulas(numbers, m_state.CurrentEquation);
        question.answer = numbersBeforeFormulas(m_state.CurrentEquation.coefficient, m_state.CurrentEquation);
        question.correct = correct;
    }
    (correct ? m_correct : m_wrong) += 1;
    m_results.correct = QString::number(m_correct);
    m_results.wrong = QString::number(m_wrong);
    // The divisor is the whole test's question count, not the questions answered so far.
    m_results.percent = QString::number(100 * m_correct / std::max(1, questionsInTest()));
    m_stage = Stage::AnswerChecked;
    return correct;
}

void SelfTestSession::noteWhyOpened() {
    if (!m_test.questions.isEmpty())
        m_test.questions.last().whyOpened = true;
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
    m_test = {};
    m_stage = Stage::Idle;
    m_results = {};
}
