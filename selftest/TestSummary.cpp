#include "selftest/TestSummary.h"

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
    return {QStringLiteral("Date and time: %1").arg(test.finishedText()),
            QStringLiteral("Name: %1    Computer: %2").arg(test.name, test.computer),
            QStringLiteral("Types: %1").arg(test.types.join(QStringLiteral(", "))),
            QStringLiteral("Questions: %1    Correct: %2    Wrong: %3    Percent: %4")
                .arg(test.questions.size())
                .arg(test.correct())
                .arg(test.wrong())
                .arg(test.percent())};
}

QStringList summaryColumns() {
    return {QStringLiteral("No."),          QStringLiteral("Equation"), QStringLiteral("You typed"),
            QStringLiteral("Right answer"), QStringLiteral("Result"),   QStringLiteral("Why?")};
}

QStringList summaryRow(const AnsweredQuestion &question, int number) {
    return {QString::number(number),
            question.equation,
            question.typed,
            question.answer,
            question.correct ? QStringLiteral("right") : QStringLiteral("wrong"),
            question.whyOpened ? QStringLiteral("opened") : QString()};
}
