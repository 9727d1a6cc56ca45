#include "selftest/TestSummary.h"

#include "library/EquationType.h"

#include <QCoreApplication>

#include <algorithm>

int TestSummary::correct() const {
    return static_cast<int>(std::count_if(questions.cbegin(), questions.cend(),
                                          [](const AnsweredQuestion &question) { return question.correct; }));
}

int TestSummary::percent() const {
    return questions.isEmpty() ? 0 : 100 * correct() / static_cast<int>(questions.size());
}

QString TestSummary::finishedText() const {
    return finished.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QStringList TestSummary::wrongKeys() const {
    QStringList keys;
    for (const AnsweredQuestion &question : questions)
        if (!question.correct)
            keys.append(question.key);
    return keys;
}

QStringList summaryHeading(const TestSummary &test) {
    // The record keeps the types' English captions; the summary shows them in the language shown.
    const QStringList types = shownTypeCaptions(test.types);
    return {
        QCoreApplication::translate("TestSummary", "Date and time: %1").arg(test.finishedText()),
        QCoreApplication::translate("TestSummary", "Name: %1    Computer: %2").arg(test.name, test.computer),
        QCoreApplication::translate("TestSummary", "Types: %1")
            .arg(types.join(QCoreApplication::translate("TestSummary", ", "))),
        QCoreApplication::translate("TestSummary", "Questions: %1    Correct: %2    Wrong: %3    Percent: %4")
            .arg(test.questions.size())
            .arg(test.correct())
            .arg(test.wrong())
            .arg(test.percent())};
}

QStringList summaryColumns() {
    return {QCoreApplication::translate("TestSummary", "No."),
            QCoreApplication::translate("TestSummary", "Equation"),
            QCoreApplication::translate("TestSummary", "You typed"),
            QCoreApplication::translate("TestSummary", "Right answer"),
            QCoreApplication::translate("TestSummary", "Result"),
            QCoreApplication::translate("TestSummary", "Why?")};
}

QStringList summaryRow(const AnsweredQuestion &question, int number) {
    return {QString::number(number),
            question.equation,
            question.typed,
            question.answer,
            question.correct ? QCoreApplication::translate("TestSummary", "right")
                             : QCoreApplication::translate("TestSummary", "wrong"),
            question.whyOpened ? QCoreApplication::translate("TestSummary", "opened") : QString()};
}
