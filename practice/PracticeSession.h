#pragma once

#include "chemistry/AnswerJudgement.h"
#include "library/EquationType.h"
#include "platform/Result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class LibraryFolder;
class Messages;
struct ProgramState;

// The rules of the Practice window: which list it offers, which record a button reads, what
// "Check Answer" says. Failures are told to the user as they happen; the window then leaves
// the board as it is.
class PracticeSession {
    Q_DECLARE_TR_FUNCTIONS(PracticeSession)

public:
    PracticeSession(ProgramState &state, const LibraryFolder &folder, Messages &messages);

    // At opening the list in use is "Synthesis.txt", offered field by field (a title that holds
    // a comma gives two entries). Entries come sorted, as the drop-down list keeps them.
    QStringList openingEntries();
    // A type chosen: its list file is in use from now on, offered line by line.
    QStringList chooseType(EquationType type);

    // The entries last offered, with the chemical names of the language now shown.
    QStringList shownEntries() const;

    // "Show Problem" and "Show Answer": read the record named by the drop-down text's first four
    // characters into CurrentEquation. False, after saying why, when nothing is to be shown;
    // only "Show Problem" refuses the untouched text "Select An Equation".
    bool readProblem(const QString &dropDownText);
    bool readAnswer(const QString &dropDownText);

    // Says whether the six typed coefficients balance CurrentEquation in lowest terms: its stored
    // coefficients, or another balance where the equation has more than one.
    void checkAnswer(const TypedCoefficients &typed);
    // What the typed coefficients make of CurrentEquation, for the balance sheet.
    AnswerJudgement judge(const TypedCoefficients &typed) const;

    // "Hint": the next step of the method for the boxes as they stand. The first press says what
    // to look at, the next one the number; every press that shows something new counts.
    QString hint(const TypedCoefficients &typed, const std::array<QString, EquationRecord::kSlots> &names);
    // The hint on view, again, for the boxes as they stand: empty while none is; counts nothing.
    QString shownHint(const TypedCoefficients &typed,
                      const std::array<QString, EquationRecord::kSlots> &names) const;
    // A keystroke in a box: the hint goes, and the next press starts at what to look at.
    void forgetHint();
    // A problem shown: its hints are counted from none.
    void startProblem();
    // "", "1 hint so far", "2 hints so far": the hints used for the problem on screen.
    QString hintCount() const;

    // The difficulty marks of the equation a list entry names; none, and nothing said, when its
    // record cannot be read or a symbol is no formula (Show Problem then says what is wrong).
    std::optional<int> difficultyOf(const QString &entry) const;

    // Tells the user what went wrong, if anything did.
    void report(const Status &status);

private:
    QStringList entries(const Result<QStringList> &list);
    bool readRecord(const QString &dropDownText);

    ProgramState &m_state;
    const LibraryFolder &m_folder;
    Messages &m_messages;
    QStringList m_listed; // the entries last offered, as the list file holds them
    int m_hintLevel = 0;  // 0: none shown, 1: what to look at, 2: the number
    int m_hintsUsed = 0;
};
