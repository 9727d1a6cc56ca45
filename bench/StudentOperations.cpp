#include "bench/StudentOperations.h"

#include "bench/BenchWindows.h"
#include "bench/MedianTime.h"
#include "library/CsvText.h"
#include "library/EquationLibrary.h"
#include "selftest/ResultsRecord.h"
#include "widgets/ChildWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

const QString kPractice = QStringLiteral("Form3");
const QString kSelfTest = QStringLiteral("Form4");
constexpr double kClickLimit = 2;
constexpr double kOpenLimit = 100;
constexpr double kKeystrokeLimit = 1;
constexpr int kRecordLines = 10000;
// Drawing the bars or the molecules as well.
constexpr double kPictureKeystrokeLimit = 4;

const auto nothing = [](int) {};

// Settling inside the timed function is what adds the repaint to the figure. The median arrives in
// microseconds and is stored in milliseconds, so 1500 becomes 1.5, the unit of the limits above.
Measurement timed(const char *what, int runs, double limit, const std::function<void(int)> &prepare,
                  const std::function<void(int)> &step) {
    const double median = medianMicroseconds(runs, prepare, [&](int run) {
        step(run);
        BenchWindows::settle();
    });
    report(what, runs, median);
    return {QString::fromLatin1(what), median / 1000, limit};
}

Measurements practice(BenchWindows &windows, const Runs &runs) {
    Measurements figures;
    figures << timed(
        "opening Practice (ms)", runs.opens, kOpenLimit, [&](int) { windows.close(kPractice); },
        [&](int) { windows.open(kPractice); });
    figures << timed("choosing a type (ms)", runs.opens, kOpenLimit, nothing,
                     [&](int run) { windows.click(kPractice, QStringLiteral("Option%1").arg(run % 5 + 1)); });

    ChildWindow *window = windows.open(kPractice);
    windows.click(kPractice, QStringLiteral("Option1"));
    auto *list = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
    const auto choose = [&](int run) {
        list->setCurrentIndex(run % list->count());
        BenchWindows::settle();
    };
    const auto showProblem = [&](int run) {
        choose(run);
        windows.click(kPractice, QStringLiteral("cmdDisplay"));
        for (int slot = 0; slot < 6; ++slot)
            window->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(slot))
                ->setText(QStringLiteral("2"));
        BenchWindows::settle();
    };
    figures << timed("Show Problem (ms)", runs.clicks, kClickLimit, choose,
                     [&](int) { windows.click(kPractice, QStringLiteral("cmdDisplay")); });
    // The first click after the names file has changed reads it afresh.
    QFile names(windows.folder().pathOf(kNamesFile).value());
    figures << timed(
        "Show Problem, names file changed (ms)", runs.opens, 0,
        [&](int run) {
            choose(run);
            const bool touched = names.open(QIODevice::Append) &&
                                 names.setFileTime(QDateTime::currentDateTime().addSecs(run + 1),
                                                   QFileDevice::FileModificationTime);
            names.close();
            if (!touched)
                std::fprintf(stderr, "cannot change the time of %s\n", qPrintable(names.fileName()));
        },
        [&](int) { windows.click(kPractice, QStringLiteral("cmdDisplay")); });
    figures << timed("Check Answer (ms)", runs.clicks, kClickLimit, showProblem,
                     [&](int) { windows.click(kPractice, QStringLiteral("cmdCheck")); });
    // A digit typed into the first coefficient box: the balance sheet judges the boxes afresh,
    // and draws them in each of its views.
    auto *firstBox = window->findChild<QLineEdit *>(QStringLiteral("Text1(0)"));
    auto *views = window->findChild<QComboBox *>(QStringLiteral("cboBalanceView"));
    const std::pair<const char *, double> keystrokes[] = {
        {"balance sheet on one keystroke (ms)", kKeystrokeLimit},
        {"bars on one keystroke (ms)", kPictureKeystrokeLimit},
        {"molecules on one keystroke (ms)", kPictureKeystrokeLimit}};
    for (int view = 0; view < views->count(); ++view) {
        views->setCurrentIndex(view);
        emit views->activated(view); // as a student's choice sends it
        figures << timed(
            keystrokes[view].first, runs.clicks, keystrokes[view].second,
            [&](int run) {
                showProblem(run);
                firstBox->setFocus(Qt::MouseFocusReason);
                BenchWindows::settle();
            },
            [&](int) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
                QCoreApplication::sendEvent(firstBox, &press);
                QCoreApplication::sendEvent(firstBox, &release);
                // A picture is drawn as the screen would draw it (the numbers' row, as it always
                // was, times the judging alone).
                if (view > 0)
                    views->parentWidget()->repaint();
            });
    }
    views->setCurrentIndex(0);
    emit views->activated(0);
    // The first press of Hint on the numbers typed: the next step of the method, worked out afresh.
    figures << timed("Hint (ms)", runs.clicks, kKeystrokeLimit, showProblem,
                     [&](int) { windows.click(kPractice, QStringLiteral("cmdHint")); });
    figures << timed("Show Answer (ms)", runs.clicks, kClickLimit, showProblem,
                     [&](int) { windows.click(kPractice, QStringLiteral("cmdDisplay2")); });
    windows.close(kPractice);
    return figures;
}

bool enabled(BenchWindows &windows, const char *button) {
    return windows.main().openWindow(kSelfTest)->findChild<QPushButton *>(QLatin1String(button))->isEnabled();
}

// Brings the test to the point where "Show Problem" asks a question: a fresh test of 20
// questions when the last one has been asked, else through the check and answer of the last.
void readyForQuestion(BenchWindows &windows) {
    // The second button is looked up only after the first click, since that click may change which
    // buttons are enabled.
    if (enabled(windows, "cmdCheck"))
        windows.click(kSelfTest, QStringLiteral("cmdCheck"));
    if (enabled(windows, "cmdDisplay2"))
        windows.click(kSelfTest, QStringLiteral("cmdDisplay2"));
    // The order list may hold fewer than 20 questions: with 12 entries the test counts as used up
    // at question 12. An enabled Start button also leads to a fresh test.
    if (windows.state().QuestionNumber >= std::min<int>(20, windows.state().QuestionOrder.size()) ||
        enabled(windows, "cmdStart")) {
        windows.close(kSelfTest);
        windows.open(kSelfTest);
        windows.click(kSelfTest, QStringLiteral("Option9"));
        windows.click(kSelfTest, QStringLiteral("cmdStart"));
        // Start takes the library's lock, which changes the folder; nobody asks for the first
        // question within a fifth of a second of it, and by then the folder's listing may be kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    BenchWindows::settle();
}

// A student's record of many tests of twenty questions, a few of them wrong.
QByteArray recordOfTests(int lines) {
    TestSummary test{QDateTime::currentDateTime(),
                     QStringLiteral("Sam Carter"),
                     QStringLiteral("lab-3"),
                     {QStringLiteral("Synthesis"), QStringLiteral("Ionic")},
                     {}};
    for (int q = 0; q < 20; ++q)
        test.questions.append({QStringLiteral("I%1").arg(q), {}, {}, {}, q % 4 != 0, false});
    QByteArray record = CsvText::kByteOrderMark + CsvText::line(ResultsRecord::header());
    const QByteArray line = CsvText::line(ResultsRecord::fields(test));
    record.reserve(record.size() + lines * line.size());
    for (int i = 0; i < lines; ++i)
        record += line;
    return record;
}

// Brings a test of five questions to the click that ends it, with the student's record as
// `record` holds it and no summary left open.
void readyForLastClick(BenchWindows &windows, const QByteArray &record) {
    for (QDialog *summary : windows.open(kSelfTest)->findChildren<QDialog *>(QStringLiteral("dlgSummary")))
        summary->close();
    windows.close(kSelfTest);
    windows.open(kSelfTest);
    windows.click(kSelfTest, QStringLiteral("Option6"));
    windows.click(kSelfTest, QStringLiteral("cmdStart"));
    for (int question = 0; question < 5; ++question)
        for (const char *step : {"cmdDisplay", "cmdCheck", "cmdDisplay2"})
            windows.click(kSelfTest, QLatin1String(step));
    QFile file(QDir(ResultsRecord::userFolder()).filePath(ResultsRecord::kFileName));
    if (!QDir().mkpath(ResultsRecord::userFolder()) || !file.open(QIODevice::WriteOnly) ||
        file.write(record) != record.size() || !file.flush())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    BenchWindows::settle();
}

Measurements selfTest(BenchWindows &windows, const Runs &runs) {
    Measurements figures;
    figures << timed(
        "opening Self Test (ms)", runs.opens, kOpenLimit, [&](int) { windows.close(kSelfTest); },
        [&](int) { windows.open(kSelfTest); });
    figures << timed(
        "Self Test Start (ms)", runs.opens, kOpenLimit,
        [&](int) {
            windows.close(kSelfTest);
            windows.open(kSelfTest);
            BenchWindows::settle();
        },
        [&](int) { windows.click(kSelfTest, QStringLiteral("cmdStart")); });
    windows.close(kSelfTest);
    windows.open(kSelfTest);
    figures << timed(
        "Self Test question (ms)", runs.clicks, kClickLimit, [&](int) { readyForQuestion(windows); },
        [&](int) { windows.click(kSelfTest, QStringLiteral("cmdDisplay")); });
    // The click after the last answer: the summary, and the test's line added to the record.
    const QByteArray record = recordOfTests(kRecordLines);
    figures << timed(
        "Self Test end, 10,000-line record (ms)", runs.opens, kOpenLimit,
        [&](int) { readyForLastClick(windows, record); },
        [&](int) { windows.click(kSelfTest, QStringLiteral("cmdDisplay")); });
    windows.close(kSelfTest);
    return figures;
}

} // namespace

Measurements measureStudentSide(BenchWindows &windows, const Runs &runs) {
    // A statement of its own fixes the order: the operands of + may be evaluated in either order,
    // and both calls drive the same windows.
    Measurements figures = practice(windows, runs);
    return figures + selfTest(windows, runs);
}
