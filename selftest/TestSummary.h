#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One question of a finished test as the student answered it.
struct AnsweredQuestion {
    QString key;      // the equation's key, blanks trimmed
    QString equation; // its title, with the chemical names of the language shown
    QString typed;    // the numbers scored, before their formulas: "2 H2 + 1 O2 -> 2 H2O"
    QString answer;   // the stored coefficients the same way
    bool correct = false;
    bool whyOpened = false;
};

// What a finished test leaves: the summary on screen, its printout and its line in the records.
struct TestSummary {
    QDateTime finished;
    QString name;
    QString computer;
    QStringList types; // the types drawn from, in the order of the options
    QList<AnsweredQuestion> questions;

    int correct() const;
    int wrong() const { return static_cast<int>(questions.size()) - correct(); }
    // Of the questions asked, rounded down.
    int percent() const;
    // Local time in ISO 8601 form, to the second: 2027-01-02T20:51:38.
    QString finishedText() const;
    // The keys of the questions answered wrong, in the order asked.
    QStringList wrongKeys() const;
};

// What the summary says, on screen and on paper alike: the lines above the table, the table's
// column titles and one question's row (`number` counted from 1).
QStringList summaryHeading(const TestSummary &test);
QStringList summaryColumns();
QStringList summaryRow(const AnsweredQuestion &question, int number);
