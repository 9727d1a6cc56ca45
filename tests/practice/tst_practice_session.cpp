#include "library/EquationLibrary.h"
#include "library/ProgramState.h"
#include "practice/PracticeSession.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"

#include <QtTest>

Q_DECLARE_METATYPE(EquationType)

namespace {
const QString kCorrect = QStringLiteral("Your solution is correct.");
const QString kMistake = QStringLiteral("Check your coefficients, there is a mistake.");

QMap<QString, QByteArray> smallLibrary() {
    return {
        {"Synthesis.txt", "S2  sodium + chlorine\r\nS1  water, the hard way\r\ns3  carbon\r\n"},
        {"Decomposition.txt", "D1  water\r\n"},
        {"Replacement.txt", ""},
        {"Ionic.txt", "I2  b\r\nI1  a\r\n"},
        {"Organic.txt", "C1  methane, burnt\r\n"},
        {"S1  .dat", LibraryFixture::record("S1  water", {"2", "H2", "1", "O2", "", "", "2", "H2O"})},
        {"S2  .dat", LibraryFixture::record("S2  sodium", {"2", "Na", "1", "Cl2", "", "", "12", "NaCl"})}};
}
} // namespace

class PracticeSessionTest : public QObject {
    Q_OBJECT

    LibraryFixture m_library{smallLibrary()};
    ProgramState m_state;
    RecordingMessages m_messages;
    std::unique_ptr<PracticeSession> m_session;

private slots:
    void init() {
        m_state = ProgramState();
        m_messages = RecordingMessages();
        m_session = std::make_unique<PracticeSession>(m_state, m_library.folder(), m_messages);
    }

    // At opening a title with a comma gives two entries; once a type is chosen it gives one.
    void openingReadsFieldsAndTypesReadLines() {
        m_state.CurrentListFile = "Ionic.txt";
        QCOMPARE(m_session->openingEntries(),
                 (QStringList{"S1  water", "S2  sodium + chlorine", "s3  carbon", "the hard way"}));
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Synthesis.txt"));
        QCOMPARE(m_session->chooseType(EquationType::Synthesis),
                 (QStringList{"S1  water, the hard way", "S2  sodium + chlorine", "s3  carbon"}));
        QVERIFY(m_messages.texts.isEmpty());
    }

    void typeChoosesItsListFile_data() {
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<QString>("listFile");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Decomposition")
            << EquationType::Decomposition << "Decomposition.txt" << QStringList{"D1  water"};
        QTest::newRow("Replacement, empty list")
            << EquationType::Replacement << "Replacement.txt" << QStringList{};
        QTest::newRow("Ionic, sorted") << EquationType::Ionic << "Ionic.txt" << QStringList{"I1  a", "I2  b"};
        QTest::newRow("Complex") << EquationType::Complex << "Organic.txt"
                                 << QStringList{"C1  methane, burnt"};
    }
    void typeChoosesItsListFile() {
        QFETCH(EquationType, type);
        QFETCH(QString, listFile);
        QFETCH(QStringList, entries);
        QCOMPARE(m_session->chooseType(type), entries);
        QCOMPARE(m_state.CurrentListFile, listFile);
    }

    void missingListFileIsReported() {
        LibraryFixture empty;
        PracticeSession session(m_state, empty.folder(), m_messages);
        QCOMPARE(session.openingEntries(), QStringList());
        QCOMPARE(session.chooseType(EquationType::Ionic), QStringList());
        QCOMPARE(m_messages.texts.size(), 2);
        QVERIFY2(m_messages.texts[0].contains("Synthesis.txt"), qPrintable(m_messages.texts[0]));
        QVERIFY(m_messages.texts[1].contains("Ionic.txt"));
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Ionic.txt"));
    }

    void showProblemNeedsASelection() {
        QVERIFY(!m_session->readProblem(kSelectAnEquation));
        QCOMPARE(m_messages.texts, QStringList{"You must select a problem."});
        QCOMPARE(m_messages.titles, QStringList{QString()});
    }

    // Only the first four characters of the drop-down text count.
    void readsTheRecordTheTextNames() {
        QVERIFY(m_session->readProblem("S2  whatever was typed"));
        QCOMPARE(m_state.CurrentEquation.coefficient, (std::array<double, 6>{2, 1, 0, 12, 0, 0}));
        QVERIFY(m_session->readAnswer("S1  "));
        QCOMPARE(m_state.CurrentEquation.symbol[3], QStringLiteral("H2O"));
        QVERIFY(m_messages.texts.isEmpty());
    }

    void textNamingNoRecordChangesNothing_data() {
        QTest::addColumn<bool>("problem");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("typed key") << true << "S9  nothing"
                                   << "S9  .dat";
        QTest::newRow("empty text") << true << ""
                                    << ".dat";
        QTest::newRow("outside the folder") << true << "../S1"
                                            << "../S.dat";
        QTest::newRow("answer to the untouched list") << false << kSelectAnEquation << "Sele.dat";
        QTest::newRow("answer to a typed key") << false << "D7"
                                               << "D7.dat";
    }
    void textNamingNoRecordChangesNothing() {
        QFETCH(bool, problem);
        QFETCH(QString, text);
        QFETCH(QString, mentions);
        QVERIFY(m_session->readProblem("S1  water"));
        QVERIFY(!(problem ? m_session->readProblem(text) : m_session->readAnswer(text)));
        QCOMPARE(m_state.CurrentEquation.coefficient, (std::array<double, 6>{2, 1, 0, 2, 0, 0}));
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains(mentions), qPrintable(m_messages.texts[0]));
    }

    void checkAnswer_data() {
        QTest::addColumn<TypedCoefficients>("typed");
        QTest::addColumn<QString>("says");
        // The equation is 2 H2 + 1 O2 -> 12 H2O.
        QTest::newRow("right") << TypedCoefficients{"2", "1", "", "12", "", ""} << kCorrect;
        QTest::newRow("leading zero, decimal, blanks")
            << TypedCoefficients{"02", " 1", "", "12.0", "", ""} << kCorrect;
        QTest::newRow("blank inside a number") << TypedCoefficients{"2", "1", "", "1 2", "", ""} << kCorrect;
        QTest::newRow("text after the number") << TypedCoefficients{"2x", "1", "", "12", "", ""} << kCorrect;
        QTest::newRow("a one left out") << TypedCoefficients{"2", "", "", "12", "", ""} << kMistake;
        QTest::newRow("wrong number") << TypedCoefficients{"2", "1", "", "6", "", ""} << kMistake;
        QTest::newRow("hidden box holds a number")
            << TypedCoefficients{"2", "1", "1", "12", "", ""} << kMistake;
        QTest::newRow("not a number") << TypedCoefficients{"two", "1", "", "12", "", ""} << kMistake;
    }
    void checkAnswer() {
        QFETCH(TypedCoefficients, typed);
        QFETCH(QString, says);
        m_state.CurrentEquation = {{2, 1, 0, 12, 0, 0}, {"H2", "O2", "", "H2O", "", ""}};
        m_session->checkAnswer(typed);
        QCOMPARE(m_messages.texts, QStringList{says});
        QCOMPARE(m_state.CurrentEquation.coefficient[3], 12.0);
    }

    // An equation with more than one balance in lowest terms takes each of them; a balance that is
    // not in lowest terms stays wrong.
    void checkAnswerTakesEveryBalanceInLowestTerms_data() {
        QTest::addColumn<TypedCoefficients>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("as stored") << TypedCoefficients{"2", "5", "6", "2", "5", "8"} << kCorrect;
        QTest::newRow("another balance") << TypedCoefficients{"2", "7", "6", "2", "6", "10"} << kCorrect;
        QTest::newRow("another, doubled") << TypedCoefficients{"4", "14", "12", "4", "12", "20"} << kMistake;
        QTest::newRow("not balanced") << TypedCoefficients{"2", "5", "6", "2", "5", "7"} << kMistake;
    }
    void checkAnswerTakesEveryBalanceInLowestTerms() {
        QFETCH(TypedCoefficients, typed);
        QFETCH(QString, says);
        m_state.CurrentEquation = {{2, 5, 6, 2, 5, 8}, {"MnO4^-", "H2O2", "H^+", "Mn^2+", "O2", "H2O"}};
        m_session->checkAnswer(typed);
        QCOMPARE(m_messages.texts, QStringList{says});
    }

    // Each press that shows something new counts: the first says what to look at, the second the
    // number, a third repeats it; a keystroke starts the step afresh, a new problem the count.
    void hintsAreCountedPerProblem() {
        QVERIFY(m_session->readProblem("S1  water"));
        const std::array<QString, EquationRecord::kSlots> names{"hydrogen", "oxygen", "", "water", "", ""};
        const TypedCoefficients empty{};
        QCOMPARE(m_session->hintCount(), QString());
        QVERIFY(m_session->hint(empty, names).startsWith("Start with water (H2O)"));
        QCOMPARE(m_session->hintCount(), QStringLiteral("1 hint so far"));
        QCOMPARE(m_session->hint(empty, names), QStringLiteral("Put 1 in front of H2O."));
        QCOMPARE(m_session->hint(empty, names), QStringLiteral("Put 1 in front of H2O."));
        QCOMPARE(m_session->hintCount(), QStringLiteral("2 hints so far"));
        m_session->forgetHint();
        const TypedCoefficients started{"", "", "", "1", "", ""};
        QVERIFY(m_session->hint(started, names).startsWith("Hydrogen comes last"));
        QCOMPARE(m_session->hintCount(), QStringLiteral("3 hints so far"));
        m_session->startProblem();
        QCOMPARE(m_session->hintCount(), QString());
        QVERIFY(m_messages.texts.isEmpty());
    }

    void checkBeforeAnyEquationWasRead() {
        m_session->checkAnswer({});
        QCOMPARE(m_messages.texts, QStringList{kCorrect});
    }
};

QTEST_GUILESS_MAIN(PracticeSessionTest)
#include "tst_practice_session.moc"
