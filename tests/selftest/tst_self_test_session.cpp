#include "library/EquationType.h"
#include "selftest/SelfTestSession.h"
#include "tests/support/LibraryFixture.h"

#include <QtTest>

#include <random>

namespace {
using Stage = SelfTestSession::Stage;
using Next = SelfTestSession::Next;

// Reproducible draws: reseeding "from the clock" restarts the same sequence.
class SeededRandom : public RandomSource {
public:
    // Stores the seed without applying it; until seedFromClock() runs, the engine has its default
    // seed and the draws are the same for any seed given here.
    explicit SeededRandom(unsigned seed) : m_seed(seed) {}
    void seedFromClock() override { m_engine.seed(m_seed); }
    // Draws from the half-open range, so 0.0 can occur and 1.0 is outside the range asked for.
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    unsigned m_seed;
    std::mt19937 m_engine;
};

// A library of `count` one-to-one equations spread over the five lists; equation n has the
// coefficients n, 1 so that a question can be recognised by its first coefficient.
void fillLibrary(LibraryFixture &library, int count) {
    QMap<QString, QByteArray> lists;
    // Gives all the lists an entry first, so that a list without equations is still written as an
    // empty file. With a count of 0 or 3 some files would otherwise be absent, and start() fails
    // on a missing list.
    for (const EquationTypeInfo &type : allEquationTypes())
        lists[type.listFile] = "";
    for (int n = 1; n <= count; ++n) {
        // Deals the equations out in turn: 1 goes to the type at index 1, 5 to index 0, 6 to index
        // 1 again.
        const EquationTypeInfo &type = allEquationTypes()[static_cast<std::size_t>(n % 5)];
        const QString title =
            QStringLiteral("%1%2").arg(type.letter).arg(n).leftJustified(4) + " x ------> y";
        lists[type.listFile] += title.toLatin1() + "\r\n";
        // The fields are pairs of coefficient and formula. Two empty pairs follow the first, so
        // the product with coefficient 1 lands in the fourth position, where answer() puts its
        // "1".
        library.write(title.left(4) + ".dat",
                      LibraryFixture::record(title, {QByteArray::number(n), "X", "", "", "", "", "1", "Y"}));
    }
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        library.write(it.key(), it.value());
}

// Fills the six answer boxes, three for the left side and three for the right. The fixed "1" in
// the fourth box matches the records of fillLibrary(), so the first box alone decides whether the
// answer is right.
TypedCoefficients answer(double first) {
    return {QString::number(first), "", "", "1", "", ""};
}
} // namespace

Q_DECLARE_METATYPE(QList<EquationType>)

class SelfTestSessionTest : public QObject {
    Q_OBJECT

    // Runs one question through its three steps; returns the question's first coefficient.
    static double askAndAnswer(SelfTestSession &session, ProgramState &state, bool rightly) {
        const Result<Next> next = session.showProblem();
        // Library coefficients start at 1, so -1 cannot be mistaken for a question that was shown.
        if (!next.ok() || next.value() != Next::QuestionShown)
            return -1;
        const double asked = state.CurrentEquation.coefficient[0];
        // One more than the stored coefficient is wrong for these records: for equation 7 the
        // answer 8 to 1 does not match 7 to 1.
        session.checkAnswer(answer(rightly ? asked : asked + 1));
        // Needed to bring the session back to WaitingForQuestion, ready for the next
        // showProblem().
        session.showAnswer();
        return asked;
    }

private slots:
    void orderIsPermutationOfEveryLine() {
        LibraryFixture library;
        fillLibrary(library, 130);
        for (unsigned seed : {1u, 2u, 3u}) {
            ProgramState state;
            SeededRandom random(seed);
            SelfTestSession session(state, library.folder(), random);
            session.open();
            QVERIFY(session.start().ok());
            QCOMPARE(state.MasterKeys.size(), 130);
            QList<int> sorted = state.QuestionOrder;
            std::sort(sorted.begin(), sorted.end());
            QList<int> expected(130);
            std::iota(expected.begin(), expected.end(), 0);
            QCOMPARE(sorted, expected);
        }
    }

    // Over many tests every line of a master list as long as the sample library's is asked, the
    // last lists' (Ionic, Organic) as well.
    void everyLineIsAskedOverManyTests() {
        LibraryFixture library;
        fillLibrary(library, 184);
        QSet<int> asked;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            ProgramState state;
            SeededRandom random(seed);
            SelfTestSession session(state, library.folder(), random);
            session.open();
            session.chooseQuestionCount(20);
            QVERIFY(session.start().ok());
            for (int line : state.QuestionOrder.mid(0, 20))
                asked.insert(line);
        }
        QCOMPARE(asked.size(), 184);
    }

    // A test draws from the ticked types alone, every equation of them; none ticked, or ticked
    // types without equations, and Start says so.
    void testDrawsFromTheTickedTypes_data() {
        QTest::addColumn<QList<EquationType>>("types");
        QTest::addColumn<int>("equations");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Ionic") << QList<EquationType>{EquationType::Ionic} << 5 << "";
        QTest::newRow("Synthesis and Complex")
            << QList<EquationType>{EquationType::Synthesis, EquationType::Complex} << 8 << "";
        QTest::newRow("every type") << QList<EquationType>{EquationType::Synthesis,
                                                           EquationType::Decomposition,
                                                           EquationType::Replacement, EquationType::Ionic,
                                                           EquationType::Complex}
                                    << 23 << "";
        QTest::newRow("none ticked") << QList<EquationType>{} << 0 << "No type of equation is ticked";
    }
    void testDrawsFromTheTickedTypes() {
        QFETCH(QList<EquationType>, types);
        QFETCH(int, equations);
        QFETCH(QString, refusal);
        LibraryFixture library;
        fillLibrary(library, 23); // 4 Synthesis (5, 10, ...) and Complex (4, 9, ...), 5 of each other type
        ProgramState state;
        SeededRandom random(9);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        session.chooseTypes(types);
        const Status started = session.start();
        QCOMPARE(started.ok() ? QString() : started.error().left(refusal.size()), refusal);
        if (!started.ok()) {
            QCOMPARE(session.stage(), Stage::Idle);
            return;
        }
        QCOMPARE(state.QuestionOrder.size(), equations);
        QString letters;
        for (EquationType type : types)
            letters += equationTypeInfo(type).letter;
        for (int line : state.QuestionOrder)
            QVERIFY2(letters.contains(state.MasterKeys[line].front()), qPrintable(state.MasterKeys[line]));
    }

    void tickedTypesWithoutEquationsCannotStart() {
        LibraryFixture library;
        fillLibrary(library, 4); // no Synthesis equation (n % 5 == 0)
        ProgramState state;
        SeededRandom random(2);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        session.chooseTypes({EquationType::Synthesis});
        const Status started = session.start();
        QVERIFY(!started.ok());
        QCOMPARE(started.error(),
                 QStringLiteral("The ticked types (Synthesis) hold no equations, so there is nothing "
                                "to test. Tick a type that has equations and click Start again."));
        QCOMPARE(session.stage(), Stage::Idle);
    }

    // The finished test keeps what each question was typed, its answer, the score and whether
    // "Why?" was opened; an abandoned test leaves nothing to keep.
    void finishedTestKeepsEveryAnswer() {
        LibraryFixture library;
        fillLibrary(library, 10);
        ProgramState state;
        SeededRandom random(4);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        session.chooseTypes({EquationType::Decomposition, EquationType::Ionic});
        session.setStudentName("Ann, \"B\"");
        QVERIFY(session.start().ok());
        QStringList keys;
        QList<double> firsts;
        for (int q = 0; q < 4; ++q) {
            QCOMPARE(session.showProblem().value(), Next::QuestionShown);
            keys.append(state.MasterKeys[state.QuestionOrder[q]].trimmed());
            const double first = state.CurrentEquation.coefficient[0];
            firsts.append(first);
            session.checkAnswer(
                {QString::number(q == 1 ? first + 1 : first) + "x", "", "", q == 3 ? "" : " 1"});
            if (q == 1)
                session.noteWhyOpened();
            QVERIFY(!session.finishedTest());
            session.showAnswer();
        }
        QCOMPARE(session.showProblem().value(), Next::TestOver);
        QVERIFY(session.finishedTest());
        const TestSummary &test = *session.finishedTest();
        QCOMPARE(test.name, QStringLiteral("Ann, \"B\""));
        QCOMPARE(test.types, (QStringList{"Decomposition", "Ionic"}));
        QCOMPARE(test.questions.size(), 4);
        for (int q = 0; q < 4; ++q) {
            const AnsweredQuestion &question = test.questions[q];
            const QString first = QString::number(firsts[q]);
            QCOMPARE(question.key, keys[q]);
            QVERIFY(question.equation.startsWith(keys[q]) && question.equation.endsWith("x ------> y"));
            QCOMPARE(question.answer, first + " X -> 1 Y");
            QCOMPARE(question.typed, QString::number(q == 1 ? firsts[q] + 1 : firsts[q]) + " X -> " +
                                         (q == 3 ? "0" : "1") + " Y");
            QCOMPARE(question.correct, q == 0 || q == 2);
            QCOMPARE(question.whyOpened, q == 1);
        }
        QCOMPARE(test.correct(), 2);
        QCOMPARE(test.wrong(), 2);
        QCOMPARE(test.percent(), 50);
        QCOMPARE(test.wrongKeys(), (QStringList{keys[1], keys[3]}));
        QVERIFY(qAbs(test.finished.secsTo(QDateTime::currentDateTime())) < 60);

        QVERIFY(session.start().ok());
        QVERIFY(!session.finishedTest());
        askAndAnswer(session, state, true);
        for (const QString &record : QDir(library.folder().dir()).entryList({"*.dat"}))
            QFile::remove(library.path(record));
        QVERIFY(!session.showProblem().ok());
        QVERIFY(!session.finishedTest());
    }

    void buttonStatesThroughATest() {
        LibraryFixture library;
        fillLibrary(library, 120);
        ProgramState state;
        SeededRandom random(7);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        QCOMPARE(session.stage(), Stage::Idle);
        QCOMPARE(session.results().texts(), QStringList(4, QString()));
        session.chooseQuestionCount(20);
        QVERIFY(session.start().ok());
        QCOMPARE(session.stage(), Stage::WaitingForQuestion);
        // The texts are, in order, questions in the test, right answers, wrong answers and
        // percent.
        QCOMPARE(session.results().texts(), (QStringList{"20", "0", "0", "0"}));
        QSet<double> asked;
        for (int q = 1; q <= 20; ++q) {
            QCOMPARE(session.showProblem().value(), Next::QuestionShown);
            QCOMPARE(session.stage(), Stage::QuestionShown);
            asked.insert(state.CurrentEquation.coefficient[0]);
            session.checkAnswer(answer(state.CurrentEquation.coefficient[0]));
            QCOMPARE(session.stage(), Stage::AnswerChecked);
            QVERIFY(session.showAnswer().ok());
            QCOMPARE(session.stage(), Stage::WaitingForQuestion);
        }
        // A set drops duplicates, so 20 entries after 20 questions prove that no equation came up
        // twice.
        QCOMPARE(asked.size(), 20);
        QCOMPARE(session.results().texts(), (QStringList{"20", "20", "0", "100"}));
        QCOMPARE(session.showProblem().value(), Next::TestOver);
        QCOMPARE(session.stage(), Stage::Idle);
        QCOMPARE(session.results().texts(), QStringList(4, QString()));
        // Ending the test blanks the displayed results but keeps the chosen count, so another
        // start() needs no new choice.
        QCOMPARE(state.QuestionCount, 20);
        QVERIFY(session.start().ok());
    }

    void percentDividesByTheWholeTest_data() {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("percent");
        // One right out of 20 is 5 percent, although just one question has been answered so far.
        // In the next rows 14 of 15 is 93.3 and 2 of 15 is 13.3, shown without the fraction.
        QTest::newRow("20 questions, 1 right") << 20 << 1 << "5";
        QTest::newRow("15 questions, 14 right") << 15 << 14 << "93";
        QTest::newRow("15 questions, 3 right") << 15 << 3 << "20";
        QTest::newRow("15 questions, 2 right") << 15 << 2 << "13";
    }
    void percentDividesByTheWholeTest() {
        QFETCH(int, questions);
        QFETCH(int, right);
        QFETCH(QString, percent);
        LibraryFixture library;
        fillLibrary(library, 100);
        ProgramState state;
        SeededRandom random(3);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        session.chooseQuestionCount(questions);
        QVERIFY(session.start().ok());
        for (int q = 0; q < right; ++q)
            askAndAnswer(session, state, true);
        QCOMPARE(session.results().percent, percent);
        askAndAnswer(session, state, false);
        QCOMPARE(session.results().correct, QString::number(right));
        QCOMPARE(session.results().wrong, QStringLiteral("1"));
        // The wrong answer leaves the percentage alone because the divisor is the length of the
        // test. Dividing by the questions answered would turn 1 right and 1 wrong into 50 instead
        // of 5.
        QCOMPARE(session.results().percent, percent);
    }

    void emptyBoxForCoefficientOneIsWrong() {
        LibraryFixture library;
        fillLibrary(library, 100);
        ProgramState state;
        SeededRandom random(5);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        QVERIFY(session.start().ok());
        session.showProblem();
        const QString first = QString::number(state.CurrentEquation.coefficient[0]);
        // The fourth coefficient is 1, yet leaving its box empty does not count as 1.
        QVERIFY(!session.checkAnswer({first, "", "", "", "", ""}));
        // The same question can be checked again before showAnswer(). Boxes are compared as
        // numbers, so "7.0" equals 7, and text after the number, as in "1x", is ignored.
        QVERIFY(session.checkAnswer({first + ".0", "", "", "1x", "", ""}));
    }

    // Another balance in lowest terms scores as right; a doubled one as wrong, and the check keeps
    // what it made of the answer until the next question.
    void anotherBalanceScoresRight() {
        LibraryFixture library{{{"Synthesis.txt", ""},
                                {"Decomposition.txt", ""},
                                {"Replacement.txt", ""},
                                {"Organic.txt", ""},
                                {"Ionic.txt", "I1  permanganate\r\n"}}};
        library.write("I1  .dat",
                      LibraryFixture::record("I1  permanganate", {"2", "MnO4^-", "5", "H2O2", "6", "H^+", "2",
                                                                  "Mn^2+", "5", "O2", "8", "H2O"}));
        ProgramState state;
        SeededRandom random(1);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        QVERIFY(session.start().ok());
        session.showProblem();
        // Differs from the stored 2, 5, 6, 2, 5, 8 but balances too: 22 oxygen atoms, 20 hydrogen
        // atoms and a charge of +4 on both sides.
        QVERIFY(session.checkAnswer({"2", "7", "6", "2", "6", "10"}));
        QCOMPARE(session.lastCheck()->verdict(), AnswerJudgement::Verdict::RightOtherBalance);
        session.showAnswer();
        QCOMPARE(session.showProblem().value(), Next::TestOver);
        // The library has a single equation, so the second test must ask the same one again.
        QVERIFY(session.start().ok());
        session.showProblem();
        QVERIFY(!session.lastCheck());
        // Twice the balance accepted above: still balanced, but 2 divides all six numbers.
        QVERIFY(!session.checkAnswer({"4", "14", "12", "4", "12", "20"}));
        QCOMPARE(session.lastCheck()->verdict(), AnswerJudgement::Verdict::NotLowestTerms);
        QCOMPARE(session.results().texts(), (QStringList{"1", "0", "1", "0"}));
    }

    void fewerQuestionsChosenDuringTheTestEndItEarlier() {
        LibraryFixture library;
        fillLibrary(library, 100);
        ProgramState state;
        SeededRandom random(11);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        session.chooseQuestionCount(10);
        QVERIFY(session.start().ok());
        for (int q = 0; q < 7; ++q)
            askAndAnswer(session, state, true);
        // The new count applies at the next showProblem(): 7 questions are already done, more than
        // 5, so the test ends. The displayed total stays at the 10 it was started with.
        session.chooseQuestionCount(5);
        QCOMPARE(session.results().questions, QStringLiteral("10"));
        QCOMPARE(session.showProblem().value(), Next::TestOver);
    }

    void shortLibraryEndsAfterItsLastEquation() {
        LibraryFixture library;
        fillLibrary(library, 3);
        ProgramState state;
        // start() has to replace these keys rather than add to them or keep them, or the total
        // would not be 3.
        state.MasterKeys = QStringList(50, "S1  "); // left from an earlier, longer list
        SeededRandom random(13);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        QVERIFY(session.start().ok());
        QCOMPARE(session.results().questions, QStringLiteral("3"));
        QSet<double> asked;
        for (int q = 0; q < 3; ++q)
            asked.insert(askAndAnswer(session, state, true));
        QCOMPARE(asked, (QSet<double>{1, 2, 3}));
        QCOMPARE(session.results().percent, QStringLiteral("100"));
        QCOMPARE(session.showProblem().value(), Next::TestOver);
    }

    // A blank line in a list file gives a master-list line without a key: never asked, and the
    // questions available shrink as for a short library.
    void blankListLinesAreNeverAsked_data() {
        QTest::addColumn<int>("equations");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("available");
        QTest::newRow("trailing blank line, full 20-question test") << 100 << 20 << 100;
        QTest::newRow("short library") << 3 << 5 << 3;
    }
    void blankListLinesAreNeverAsked() {
        QFETCH(int, equations);
        QFETCH(int, chosen);
        QFETCH(int, available);
        LibraryFixture library;
        fillLibrary(library, equations);
        library.write("Synthesis.txt", library.read("Synthesis.txt") + "\r\n");
        for (unsigned seed = 1; seed <= 10; ++seed) {
            ProgramState state;
            SeededRandom random(seed);
            SelfTestSession session(state, library.folder(), random);
            session.open();
            session.chooseQuestionCount(chosen);
            QVERIFY(session.start().ok());
            QCOMPARE(state.QuestionOrder.size(), available);
            const int asked = std::min(chosen, available);
            QCOMPARE(session.results().questions, QString::number(asked));
            for (int q = 1; q <= asked; ++q)
                QVERIFY2(askAndAnswer(session, state, true) > 0,
                         qPrintable(QStringLiteral("question %1").arg(q)));
            QCOMPARE(session.results().texts(),
                     (QStringList{QString::number(asked), QString::number(asked), "0", "100"}));
            QCOMPARE(session.showProblem().value(), Next::TestOver);
        }
    }

    void missingFilesLeaveStartAvailable() {
        LibraryFixture library;
        fillLibrary(library, 100);
        ProgramState state;
        SeededRandom random(17);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        // Removed after open(), so the failure shows that start() reads the list files itself.
        QFile::remove(library.path("Ionic.txt"));
        const Status started = session.start();
        QVERIFY(!started.ok() && started.error().contains("Ionic.txt"));
        QCOMPARE(session.stage(), Stage::Idle);

        // An empty list file is enough for start(); the equations of the other lists remain.
        library.write("Ionic.txt", "");
        for (const QString &record : QDir(library.folder().dir()).entryList({"*.dat"}))
            QFile::remove(library.path(record));
        // Starting succeeds without any record files, since these are first needed when a question
        // is shown. The failure then appears in showProblem(), which returns the session to Idle
        // so that start() can be used again.
        QVERIFY(session.start().ok());
        const Result<Next> next = session.showProblem();
        QVERIFY(!next.ok());
        QVERIFY2(next.error().startsWith("Question 1 of the test cannot be shown") &&
                     next.error().contains(".dat\" is missing") && next.error().contains("click Start"),
                 qPrintable(next.error()));
        QCOMPARE(session.stage(), Stage::Idle);
        QVERIFY(session.start().ok());
    }

    void emptyLibraryCannotStart() {
        LibraryFixture library;
        // Writes the list files with nothing in them, so start() fails for want of equations and
        // not for a missing file.
        fillLibrary(library, 0);
        ProgramState state;
        SeededRandom random(1);
        SelfTestSession session(state, library.folder(), random);
        session.open();
        QVERIFY(!session.start().ok());
        QCOMPARE(session.stage(), Stage::Idle);
    }
};

// Supplies a main() without a GUI application, so no display is needed. The moc file included
// after it is required because the Q_OBJECT class is defined in a source file rather than a
// header.
QTEST_GUILESS_MAIN(SelfTestSessionTest)
#include "tst_self_test_session.moc"
