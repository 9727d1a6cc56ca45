#include "practice/PracticeSession.h"

#include "chemistry/BalanceHint.h"
#include "chemistry/Difficulty.h"
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "library/ShownNames.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <algorithm>

PracticeSession::PracticeSession(ProgramState &state, const LibraryFolder &folder, Messages &messages)
    : m_state(state), m_folder(folder), m_messages(messages) {}

QStringList PracticeSession::openingEntries() {
    m_state.CurrentListFile = equationTypeInfo(EquationType::Synthesis).listFile;
    return entries(ReadListFields(m_folder, m_state.CurrentListFile));
}

QStringList PracticeSession::chooseType(EquationType type) {
    m_state.CurrentListFile = equationTypeInfo(type).listFile;
    return entries(LoadEquationList(m_folder, m_state.CurrentListFile));
}

QStringList PracticeSession::entries(const Result<QStringList> &list) {
    if (!list.ok()) {
        report(Status::of(list));
        return {};
    }
    m_listed = list.value();
    std::stable_sort(m_listed.begin(), m_listed.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return shownEntries();
}

QStringList PracticeSession::shownEntries() const {
    return shownTitles(m_folder, m_listed);
}

bool PracticeSession::readProblem(const QString &dropDownText) {
    if (isSelectAnEquationPrompt(dropDownText)) {
        m_messages.message(tr("You must select a problem."));
        return false;
    }
    return readRecord(dropDownText);
}

bool PracticeSession::readAnswer(const QString &dropDownText) {
    return readRecord(dropDownText);
}

bool PracticeSession::readRecord(const QString &dropDownText) {
    const Result<EquationRecord> record = ReadEquationRecord(m_folder, EquationKey(dropDownText));
    // A failed read leaves CurrentEquation alone, so later checks still judge against the record
    // read before.
    if (!record.ok()) {
        report(Status::of(record));
        return false;
    }
    m_state.CurrentEquation = record.value();
    return true;
}

void PracticeSession::checkAnswer(const TypedCoefficients &typed) {
    m_messages.message(judge(typed).correct() ? tr("Your solution is correct.")
                                              : tr("Check your coefficients, there is a mistake."));
}

// Shows no message, unlike checkAnswer, so the window can call it at every change of the boxes.
AnswerJudgement PracticeSession::judge(const TypedCoefficients &typed) const {
    return AnswerJudgement::judge(typed, m_state.CurrentEquation);
}

QString PracticeSession::hint(const TypedCoefficients &typed,
                              const std::array<QString, EquationRecord::kSlots> &names) {
    const BalanceHint step = BalanceHint::next(m_state.CurrentEquation, typed, names);
    if (m_hintLevel == 0) {
        m_hintLevel = 1;
        ++m_hintsUsed;
        return step.look;
    }
    if (m_hintLevel == 1) {
        m_hintLevel = 2;
        m_hintsUsed += step.number != step.look;
    }
    return step.number;
}

QString PracticeSession::shownHint(const TypedCoefficients &typed,
                                   const std::array<QString, EquationRecord::kSlots> &names) const {
    if (m_hintLevel == 0)
        return QString();
    const BalanceHint step = BalanceHint::next(m_state.CurrentEquation, typed, names);
    return m_hintLevel == 1 ? step.look : step.number;
}

void PracticeSession::forgetHint() {
    m_hintLevel = 0;
}

void PracticeSession::startProblem() {
    m_hintLevel = 0;
    m_hintsUsed = 0;
}

QString PracticeSession::hintCount() const {
    if (m_hintsUsed == 0)
        return QString();
    return m_hintsUsed == 1
               ? QCoreApplication::translate("PracticeSession", "1 hint so far")
               : QCoreApplication::translate("PracticeSession", "%1 hints so far").arg(m_hintsUsed);
}

std::optional<int> PracticeSession::difficultyOf(const QString &entry) const {
    const Result<EquationRecord> record = ReadEquationRecord(m_folder, EquationKey(entry));
    return record.ok() ? difficultyMarks(record.value()) : std::nullopt;
}

// A success passes silently, so callers can hand over a status without testing it first.
void PracticeSession::report(const Status &status) {
    if (!status.ok())
        m_messages.problem(status.error());
}
