#include "authoring/EditorSession.h"
#include "library/ProgramState.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"

#include <QDir>
#include <QtTest>

Q_DECLARE_METATYPE(EquationType)

namespace {
const QString kCheckSymbolList = QStringLiteral("Check Symbol List");
const QByteArray kSynthesis =
    "S1  hydrogen + oxygen ------> water\r\nS2  sodium, metal + chlorine ------> sodium chloride\r\n";
const QByteArray kNames = "H2\r\nhydrogen\r\nO2\r\noxygen\r\nH2O\r\nwater\r\nX\r\nfirst X\r\n";

QMap<QString, QByteArray> editorLibrary() {
    return {{"Synthesis.txt", kSynthesis},
            {"Decomposition.txt", "D1  water ------> hydrogen + oxygen\r\n"},
            {"Replacement.txt", ""},
            {"Ionic.txt", "I1  silver ion + chloride ion ------> silver chloride\r\n"},
            {"Organic.txt", "C1  methane + oxygen ------> carbon dioxide + water\r\n"},
            {"names.txt", kNames},
            {"inventory.txt", "S1  \r\n"},
            {"S1  .dat", LibraryFixture::record("S1  hydrogen + oxygen ------> water",
                                                {"2", "H2", "1", "O2", "", "", "2", "H2O"})}};
}

QByteArray lines(const QStringList &texts) {
    QByteArray bytes;
    for (const QString &text : texts)
        bytes += text.toLatin1() + "\r\n";
    return bytes;
}

// Every file of the folder with its bytes, to show that nothing was written.
QMap<QString, QByteArray> contents(const LibraryFixture &library) {
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(library.folder().dir()).entryList(QDir::Files))
        files.insert(name, library.read(name));
    return files;
}

// The whole view in one text, to show that an operation changed nothing.
QString describe(const EditorView &view) {
    QStringList parts;
    parts << QStringList(view.typed.boxes.begin(), view.typed.boxes.end()).join('|')
          << QStringList(view.typed.names.begin(), view.typed.names.end()).join('|') << view.typed.number
          << view.typed.listText << view.listFile() << view.entries.join('|')
          << QString::number(view.nameBoxesShown)
          << QStringList(view.nameLabels.begin(), view.nameLabels.end()).join('|')
          << QString::number(view.displayRowShown) << QString::number(view.displayChanges)
          << view.drawn.join('|') << view.missingPictures << view.sortedNames;
    for (bool shown : view.nameLabelShown)
        parts << QString::number(shown);
    return parts.join('\n');
}

std::array<bool, 6> shownSlots(std::initializer_list<int> indexes) {
    std::array<bool, 6> shown{};
    for (int slot : indexes)
        shown[static_cast<std::size_t>(slot)] = true;
    return shown;
}
} // namespace

class EditorSessionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LibraryFixture> m_library;
    ProgramState m_state;
    RecordingMessages m_messages;
    std::unique_ptr<EditorSession> m_session;

    const EditorView &view() const { return m_session->view(); }
    void type(const QStringList &boxes, const QStringList &names = {}, const QString &number = {}) {
        EditorTyped typed = view().typed;
        for (int i = 0; i < EditorTyped::kBoxes; ++i)
            typed.boxes[static_cast<std::size_t>(i)] = boxes.value(i);
        for (int i = 0; i < EquationRecord::kSlots; ++i)
            typed.names[static_cast<std::size_t>(i)] = names.value(i);
        typed.number = number;
        m_session->setTyped(typed);
    }
    void choose(const QString &listText) {
        EditorTyped typed = view().typed;
        typed.listText = listText;
        m_session->setTyped(typed);
    }
    // Saves 2 H2 + O2 -> 2 H2O under `number`.
    void saveWater(const QString &number) {
        type({"2", "H2", "1", "O2", "", "", "2", "H2O"}, {"hydrogen", "oxygen", "", "water"}, number);
        m_session->saveEquation();
    }

private slots:
    void init() {
        m_library = std::make_unique<LibraryFixture>(editorLibrary());
        m_state = ProgramState();
        m_state.CurrentListFile = "Organic.txt";
        m_messages = RecordingMessages();
        m_session = std::make_unique<EditorSession>(m_state, m_library->folder(), m_messages);
        m_session->open();
    }

    // At opening the Synthesis list is read field by field, so a title with a comma gives two entries.
    void opensOnSynthesis() {
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Synthesis.txt"));
        QCOMPARE(view().listFile(), QStringLiteral("Synthesis.txt"));
        QCOMPARE(view().entries, (QStringList{"S1  hydrogen + oxygen ------> water", "S2  sodium",
                                              "metal + chlorine ------> sodium chloride"}));
        QCOMPARE(view().typed.listText, kSelectAnEquation);
        QCOMPARE(view().nameLabelShown, shownSlots({0, 1, 2, 3, 4, 5}));
        QCOMPARE(view().nameLabels, (std::array<QString, 6>{}));
        QVERIFY(!view().displayRowShown && !view().nameBoxesShown);
        QCOMPARE(view().missingPictures, QStringLiteral("Text5"));
        QCOMPARE(view().sortedNames, QStringLiteral("Text6"));
        QVERIFY(m_messages.texts.isEmpty());
    }

    void missingListFileIsReported() {
        QFile::remove(m_library->path("Synthesis.txt"));
        m_session->open();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains("Synthesis.txt"), qPrintable(m_messages.texts[0]));
        QCOMPARE(view().entries, QStringList());
        m_session->selectGroup(EquationType::Ionic);
        QCOMPARE(view().entries, QStringList{"I1  silver ion + chloride ion ------> silver chloride"});
    }

    // A group reads its list line by line and changes nothing else on the window.
    void selectGroupReadsWholeLines() {
        m_session->showEquation(); // the untouched text: only the message
        type({"2", "Na"}, {}, "12");
        const QString before = describe(view());
        m_session->selectGroup(EquationType::Complex);
        QCOMPARE(m_state.CurrentListFile, QStringLiteral("Organic.txt"));
        QCOMPARE(view().entries, QStringList{"C1  methane + oxygen ------> carbon dioxide + water"});
        m_session->selectGroup(EquationType::Synthesis);
        QCOMPARE(view().entries, (QStringList{"S1  hydrogen + oxygen ------> water",
                                              "S2  sodium, metal + chlorine ------> sodium chloride"}));
        QStringList now = describe(view()).split('\n');
        QStringList was = before.split('\n');
        now.removeAt(5);
        was.removeAt(5); // the entries
        QCOMPARE(now, was);
    }

    void newEquationEmptiesTheInputs() {
        choose("S1  hydrogen + oxygen ------> water");
        m_session->showEquation();
        type({"2", "H2"}, {"hydrogen"}, "4");
        m_session->newEquation();
        QVERIFY(!view().displayRowShown);
        QVERIFY(view().nameBoxesShown);
        QCOMPARE(view().typed.boxes, (std::array<QString, 12>{}));
        QCOMPARE(view().typed.names, (std::array<QString, 6>{}));
        QCOMPARE(view().typed.number, QStringLiteral("4"));
        QCOMPARE(view().nameLabels[3], QStringLiteral("water"));
        QCOMPARE(view().nameLabelShown, shownSlots({0, 1, 3}));
        QCOMPARE(view().typed.listText, QStringLiteral("S1  hydrogen + oxygen ------> water"));
    }

    void save_data() {
        QTest::addColumn<EquationType>("group");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("recordFile");
        QTest::addColumn<QString>("listFile");
        QTest::addColumn<QStringList>("appended");
        QTest::addColumn<QStringList>("captions");

        const QStringList water{"2", "H2", "1", "O2", "", "", "2", "H2O"};
        const QStringList waterNames{"hydrogen", "oxygen", "", "water"};
        const QStringList waterPairs{"H2", "hydrogen", "O2", "oxygen", "H2O", "water"};
        const QStringList waterCaptions{"hydrogen", "oxygen", "", "water", "", ""};
        const QString waterTitle = "hydrogen + oxygen ------> water";
        QTest::newRow("number 7") << EquationType::Synthesis << "7" << water << waterNames
                                  << "S7  " + waterTitle << "S7  .dat"
                                  << "Synthesis.txt" << waterPairs << waterCaptions;
        QTest::newRow("empty number")
            << EquationType::Synthesis << "" << water << waterNames << "S  " + waterTitle << "S  h.dat"
            << "Synthesis.txt" << waterPairs << waterCaptions;
        QTest::newRow("Complex into Organic.txt")
            << EquationType::Complex << "5" << water << waterNames << "C5  " + waterTitle << "C5  .dat"
            << "Organic.txt" << waterPairs << waterCaptions;
        QTest::newRow("slot 4 unused: no arrow, all twelve texts stored")
            << EquationType::Decomposition << "9" << QStringList{"2", "H2", "1", "O2", "", "", "", "H2O"}
            << waterNames << "D9  hydrogen + oxygen"
            << "D9  .dat"
            << "Decomposition.txt" << QStringList{"H2", "hydrogen", "O2", "oxygen"} << waterCaptions;
        QTest::newRow("slot 1 unused: its listed name still follows the blanks")
            << EquationType::Synthesis << "8" << QStringList{"", "X", "1", "O2", "", "", "2", "H2O"}
            << QStringList{"typed X", "oxygen", "", "water"} << "S8  first X + oxygen ------> water"
            << "S8  .dat"
            << "Synthesis.txt" << QStringList{"O2", "oxygen", "H2O", "water"}
            << QStringList{"first X", "oxygen", "", "water", "", ""};
        QTest::newRow("symbol listed earlier with another name")
            << EquationType::Ionic << "6" << QStringList{"1", "X", "", "", "", "", "1", "H2O"}
            << QStringList{"second X", "", "", "water"} << "I6  first X ------> water"
            << "I6  .dat"
            << "Ionic.txt" << QStringList{"X", "second X", "H2O", "water"}
            << QStringList{"first X", "", "", "water", "", ""};
        QTest::newRow("1.5 and a blank before 2 are coefficients")
            << EquationType::Replacement << "3" << QStringList{"1.5", "H2", " 2", "O2", "", "", "2", "H2O"}
            << waterNames << "R3  " + waterTitle << "R3  .dat"
            << "Replacement.txt" << waterPairs << waterCaptions;
        QTest::newRow("new symbol, name typed with a leading blank")
            << EquationType::Synthesis << "4" << QStringList{"2", "Zz", "", "", "", "", "1", "Zz2"}
            << QStringList{" zed", "", "", "dized"} << "S4  zed ------> dized"
            << "S4  .dat"
            << "Synthesis.txt" << QStringList{"Zz", " zed", "Zz2", "dized"}
            << QStringList{"zed", "", "", "dized", "", ""};
    }
    void save() {
        QFETCH(EquationType, group);
        QFETCH(QString, number);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, names);
        QFETCH(QString, title);
        QFETCH(QString, recordFile);
        QFETCH(QString, listFile);
        QFETCH(QStringList, appended);
        QFETCH(QStringList, captions);
        m_session->selectGroup(group);
        const QByteArray listBefore = m_library->read(listFile);
        const QStringList entriesBefore = view().entries;
        choose("S1  typed");
        type(boxes, names, number);
        m_session->saveEquation();

        QCOMPARE(m_messages.texts, QStringList());
        QStringList stored{title};
        for (int i = 0; i < 12; ++i)
            stored << boxes.value(i);
        QCOMPARE(m_library->read(recordFile), lines(stored));
        QCOMPARE(m_library->read(listFile), listBefore + lines({title}));
        QCOMPARE(m_library->read("names.txt"), kNames + lines(appended));
        QCOMPARE(m_library->read("inventory.txt"), lines({"S1  ", title.left(4)}));
        QCOMPARE(view().entries, entriesBefore + QStringList{title});
        QCOMPARE(view().typed.listText, QStringLiteral("S1  typed"));
        QCOMPARE(view().typed.number, QString());
        QCOMPARE(view().nameLabels, (std::array<QString, 6>{captions[0], captions[1], captions[2],
                                                            captions[3], captions[4], captions[5]}));
        QCOMPARE(view().drawn.mid(0, 7), captions + QStringList{title});
        QCOMPARE(view().drawn.size(), 9); // and the balance, then the fixture's missing pictures
        QCOMPARE(view().typed.boxes[2], boxes[2]);
        QVERIFY(!view().displayRowShown);
    }

    void saveDrawsTheBalanceLine_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("line");
        QTest::newRow("balanced") << QStringList{"2", "H2", "1", "O2", "", "", "2", "H2O"} << "Balanced";
        QTest::newRow("oxygen differs")
            << QStringList{"1", "H2", "1", "O2", "", "", "1", "H2O"}
            << "The equation is not balanced: 2 atoms of O on the left, 1 on the right.";
        QTest::newRow("charge differs") << QStringList{"1", "Fe^3+", "", "", "", "", "1", "Fe^2+"}
                                        << "The charges do not balance: 3 on the left, 2 on the right.";
        QTest::newRow("more than one balance")
            << QStringList{"2", "MnO4^-", "5", "H2O2", "6", "H^+", "2", "Mn^2+", "5", "O2", "8", "H2O"}
            << "Balanced, but not in one way only: 2 + 1 + 6 -> 2 + 3 + 4 balances in lowest terms as well.";
    }
    void saveDrawsTheBalanceLine() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, line);
        type(boxes, {}, "7");
        m_session->saveEquation();
        QCOMPARE(view().drawn[7], line); // after the six names and the title
        QVERIFY(m_library->read("S7  .dat").startsWith("S7  "));
        QCOMPARE(m_state.CurrentEquation.symbol[3], boxes[7]);
        QCOMPARE(m_state.CurrentEquation.coefficient[0], boxes[0].toDouble());
    }

    // A label whose slot is unused and whose symbol is not listed keeps its caption.
    void saveKeepsTheCaptionOfAnUnknownSymbol() {
        choose("S1  hydrogen + oxygen ------> water");
        m_session->showEquation();
        type({"2", "H2", "", "Qq", "", "", "2", "H2O"}, {"hydrogen", "", "", "water"}, "7");
        m_session->saveEquation();
        QCOMPARE(view().nameLabels[1], QStringLiteral("oxygen"));
        QCOMPARE(view().drawn[1], QString());
        QCOMPARE(
            m_library->read("S7  .dat"),
            LibraryFixture::record("S7  hydrogen ------> water", {"2", "H2", "", "Qq", "", "", "2", "H2O"}));
    }

    // Saving one's own equation again asks once more; the yes replaces the record, and the list,
    // the drop-down and the inventory name it once.
    void sameKeyTwice() {
        saveWater("7");
        m_messages.answers = {true};
        type({"1", "X", "", "", "", "", "1", "H2O"}, {"", "", "", ""}, "7");
        m_session->saveEquation();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains("S7  hydrogen + oxygen ------> water"),
                 qPrintable(m_messages.texts[0]));
        QCOMPARE(m_library->read("S7  .dat"),
                 LibraryFixture::record("S7  first X ------> water", {"1", "X", "", "", "", "", "1", "H2O"}));
        QCOMPARE(m_library->read("Synthesis.txt"), kSynthesis + lines({"S7  first X ------> water"}));
        QCOMPARE(view().entries.mid(3), QStringList{"S7  first X ------> water"});
        QCOMPARE(m_library->read("inventory.txt"), lines({"S1  ", "S7  "}));
    }

    // A save whose key names a record that is there, in any letter case, asks first and shows the
    // title it would replace; without a yes nothing is written. A number of four characters or
    // more would be cut to another equation's key, and is refused.
    void saveOverAnExistingKey_data() {
        QTest::addColumn<QString>("existing"); // a record file added to the library, with its title
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("told"); // what the one box says
        QTest::addColumn<bool>("written");
        const QString one = "S1  hydrogen + oxygen ------> water";
        QTest::newRow("same number, no") << QString() << "1" << false << one << false;
        QTest::newRow("same number, yes") << QString() << "1" << true << one << true;
        QTest::newRow("trailing blank, no") << QString() << "1 " << false << one << false;
        QTest::newRow("other letter case, no") << "S7a  old seven"
                                               << "7A" << false << "S7a  old seven" << false;
        QTest::newRow("other letter case, yes") << "S7a  old seven"
                                                << "7A" << true << "S7a  old seven" << true;
        QTest::newRow("1000 over 100") << "S100  old hundred"
                                       << "1000" << false << "longer than three characters" << false;
        QTest::newRow("four digits, no record under them")
            << QString() << "1234" << true << "\"S123.dat\"" << false;
    }
    void saveOverAnExistingKey() {
        QFETCH(QString, existing);
        QFETCH(QString, number);
        QFETCH(bool, yes);
        QFETCH(QString, told);
        QFETCH(bool, written);
        if (!existing.isEmpty()) {
            m_library->write(existing.left(4) + ".dat",
                             LibraryFixture::record(existing, {"1", "H2", "", "", "", "", "1", "H2O"}));
            m_library->write("Synthesis.txt", kSynthesis + lines({existing}));
        }
        m_session->open();
        const QMap<QString, QByteArray> before = contents(*m_library);
        m_messages.answers = {yes};
        saveWater(number);
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains(told), qPrintable(m_messages.texts[0]));
        const QStringList records = QDir(m_library->folder().dir()).entryList({"*.dat"});
        if (!written) {
            QCOMPARE(contents(*m_library), before);
            return;
        }
        const QString replaced =
            existing.isEmpty() ? QStringLiteral("S1  hydrogen + oxygen ------> water") : existing;
        const QString title = "S" + number + "  hydrogen + oxygen ------> water";
        QCOMPARE(records.size(), before.keys().filter(".dat").size()); // replaced, not added beside it
        QCOMPARE(m_library->read(replaced.left(4) + ".dat").left(title.size()), title.toLatin1());
        const QByteArray list = m_library->read("Synthesis.txt");
        QVERIFY2(list.endsWith(lines({title})) && list.count(lines({title})) == 1 &&
                     (replaced == title || !list.contains(lines({replaced}))),
                 list.constData());
        QCOMPARE(m_library->read("inventory.txt"), before.value("inventory.txt"));
        QCOMPARE(view().entries.count(title), 1);
        QVERIFY(replaced == title || !view().entries.contains(replaced));
    }

    void saveCreatesMissingFiles() {
        LibraryFixture empty;
        EditorSession session(m_state, empty.folder(), m_messages);
        session.selectGroup(EquationType::Ionic);
        m_messages.texts.clear();
        EditorTyped typed;
        typed.boxes = {"1", "Ag^+", "1", "Cl^-", "", "", "1", "AgCl"};
        typed.names = {"silver ion", "chloride ion", "", "silver chloride"};
        typed.number = "2";
        session.setTyped(typed);
        session.saveEquation();
        QCOMPARE(m_messages.texts, QStringList());
        QCOMPARE(empty.read("Ionic.txt"), lines({"I2  silver ion + chloride ion ------> silver chloride"}));
        QCOMPARE(empty.read("inventory.txt"), lines({"I2  "}));
        QVERIFY(empty.read("names.txt").startsWith("Ag^+\r\nsilver ion\r\n"));
        QCOMPARE(session.view().drawn[7], QStringLiteral("Balanced"));
    }

    // Save uses the group chosen in the editor even when another window moved CurrentListFile.
    void saveAndDeleteKeepToTheEditorsGroup() {
        m_session->selectGroup(EquationType::Decomposition);
        m_state.CurrentListFile = "Synthesis.txt"; // Practice opened meanwhile
        type({"2", "H2O", "", "", "", "", "2", "H2", "1", "O2"}, {"water", "", "", "hydrogen", "oxygen"},
             "2");
        m_session->saveEquation();
        QCOMPARE(m_library->read("Decomposition.txt"),
                 lines({"D1  water ------> hydrogen + oxygen", "D2  water ------> hydrogen + oxygen"}));
        QVERIFY(m_library->folder().exists("D2  .dat"));

        m_state.CurrentListFile = "Organic.txt";
        choose("D1  water ------> hydrogen + oxygen");
        m_session->deleteTitle();
        QCOMPARE(m_library->read("Decomposition.txt"), lines({"D2  water ------> hydrogen + oxygen"}));
        QCOMPARE(m_library->read("Synthesis.txt"), kSynthesis);
        QCOMPARE(m_library->read("Organic.txt"), editorLibrary().value("Organic.txt"));
        QCOMPARE(view().listFile(), QStringLiteral("Decomposition.txt"));
        QVERIFY(m_messages.texts.isEmpty());
    }

    // A key that cannot name a file is refused before anything is written.
    void saveRefusesAnUnsafeKey_data() {
        QTest::addColumn<EquationType>("group");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("file");
        QTest::newRow("slash") << EquationType::Synthesis << "/x"
                               << "S/x .dat";
        QTest::newRow("parent folder") << EquationType::Synthesis << "../"
                                       << "S../.dat";
        QTest::newRow("backslash") << EquationType::Synthesis << "\\1"
                                   << "S\\1 .dat";
        QTest::newRow("drive colon") << EquationType::Synthesis << "c:"
                                     << "Sc: .dat";
        QTest::newRow("wildcard") << EquationType::Ionic << "1*"
                                  << "I1* .dat";
        QTest::newRow("question mark") << EquationType::Ionic << "?"
                                       << "I?  .dat";
        QTest::newRow("angle bracket") << EquationType::Ionic << "<1>"
                                       << "I<1>.dat";
        QTest::newRow("bar") << EquationType::Ionic << "1|"
                             << "I1| .dat";
        QTest::newRow("device name") << EquationType::Complex << "OM1"
                                     << "COM1.dat";
        QTest::newRow("device name before blanks") << EquationType::Complex << "ON"
                                                   << "CON .dat";
        QTest::newRow("first name after an empty number") << EquationType::Synthesis << ""
                                                          << "S  /.dat";
    }
    void saveRefusesAnUnsafeKey() {
        QFETCH(EquationType, group);
        QFETCH(QString, number);
        QFETCH(QString, file);
        m_library->write("names.txt", kNames + "Sl\r\n/slash\r\n");
        m_session->selectGroup(group);
        type({"1", "Sl", "", "", "", "", "1", "Sl"}, {"/slash", "", "", "/slash"}, number);
        const QMap<QString, QByteArray> before = contents(*m_library);
        const QString viewBefore = describe(view());
        m_session->saveEquation();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains("\"" + file + "\"") &&
                     m_messages.texts[0].contains("no valid file name"),
                 qPrintable(m_messages.texts[0]));
        QCOMPARE(contents(*m_library), before);
        QCOMPARE(describe(view()), viewBefore);
    }

    // A save first notes what its files hold, so a full disk stops it before any of them changes.
    // (A failure at each later file is a row of the fault table in tests/faults.)
    void fullDiskStopsSaveBeforeItsFirstFile() {
        if (!kFileSizeLimitWorks)
            QSKIP(kNoFileSizeLimit);
        const QMap<QString, QByteArray> before = contents(*m_library);
        {
            const FileSizeLimit full(256);
            saveWater("7");
        }
        QCOMPARE(m_messages.texts.size(), 1);
        const QString &message = m_messages.texts[0];
        QVERIFY2(message.contains("\"Quorvane.undo\" in") && message.contains("Nothing was saved"),
                 qPrintable(message));
        QCOMPARE(contents(*m_library), before);
        QVERIFY(!view().entries.contains("S7  hydrogen + oxygen ------> water"));
        QCOMPARE(view().typed.number, QStringLiteral("7"));
        QVERIFY(view().drawn.isEmpty());
    }

    void saveRefusesANamesFileEndingInsideAPair() {
        m_library->write("names.txt", kNames + "NaCl\r\n");
        const QMap<QString, QByteArray> before = contents(*m_library);
        type({"2", "H2", "", "", "", "", "2", "H2O"}, {"hydrogen", "", "", "water"}, "7");
        m_session->saveEquation();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains("ends inside a pair") &&
                     m_messages.texts[0].contains("names.txt"),
                 qPrintable(m_messages.texts[0]));
        QCOMPARE(contents(*m_library), before);
    }

    // Every box Save writes from becomes a field of a Windows-1252 file that is read field by
    // field. What such a file cannot hold is refused before anything is written, and the message
    // names the box and the character.
    void saveRefusesTextTheFilesCannotHold_data() {
        QTest::addColumn<int>("field"); // 0 to 11 the input row, 12 to 17 the name boxes, 18 the number
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("says");
        const QString name1 = "The name box of compound 1";
        QTest::newRow("Chinese character in a name")
            << 12 << QString::fromUtf8("水") << QStringList{name1, QString::fromUtf8("\"水\""), "U+6C34"};
        QTest::newRow("emoji in a symbol") << 1 << QString::fromUtf8("H2\xF0\x9F\x98\x80")
                                           << QStringList{"The symbol box of compound 1", "U+1F600"};
        QTest::newRow("Chinese character as the equation number")
            << 18 << QString::fromUtf8("水") << QStringList{"The equation number box", "U+6C34"};
        QTest::newRow("Greek letter in a coefficient")
            << 6 << QString::fromUtf8("2α") << QStringList{"The coefficient box of compound 4", "U+03B1"};
        QTest::newRow("pasted line break inside a name")
            << 15 << "wa\nter" << QStringList{"The name box of compound 4", "line break"};
        QTest::newRow("line break before a symbol")
            << 7 << "\r\nH2O" << QStringList{"The symbol box of compound 4", "line break"};
        QTest::newRow("line separator in a name")
            << 13 << QString("oxy") + QChar(0x2028) + "gen" << QStringList{"compound 2", "line break"};
        QTest::newRow("tab after a coefficient") << 2 << "1\t" << QStringList{"compound 2", "tab"};
        QTest::newRow("bell in a symbol") << 3 << "O2\a" << QStringList{"compound 2", "U+0007"};
        QTest::newRow("C1 control in the number")
            << 18 << QString("7") + QChar(0x85) << QStringList{"The equation number box", "U+0085"};
        QTest::newRow("three locants with commas")
            << 12 << "1,2,3-trichloropropane" << QStringList{name1, "comma", "ethylene dibromide"};
        QTest::newRow("one comma in a name") << 12 << "hydrogen, gas" << QStringList{name1, "comma"};
        QTest::newRow("comma in a symbol")
            << 1 << "H,2" << QStringList{"The symbol box of compound 1", "comma"};
        QTest::newRow("comma in the number")
            << 18 << "7,5" << QStringList{"The equation number box", "comma"};
        QTest::newRow("double quote inside a name")
            << 13 << "ox\"ygen" << QStringList{"The name box of compound 2", "double quote", "single quote"};
        QTest::newRow("double quote opening the number")
            << 18 << "\"1" << QStringList{"The equation number box", "double quote"};
    }
    void saveRefusesTextTheFilesCannotHold() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QStringList, says);
        type({"2", "H2", "1", "O2", "", "", "2", "H2O"}, {"hydrogen", "oxygen", "", "water"}, "7");
        EditorTyped typed = view().typed;
        if (field < 12)
            typed.boxes[std::size_t(field)] = text;
        else if (field < 18)
            typed.names[std::size_t(field - 12)] = text;
        else
            typed.number = text;
        m_session->setTyped(typed);
        const QMap<QString, QByteArray> before = contents(*m_library);
        const QString viewBefore = describe(view());
        m_session->saveEquation();
        QCOMPARE(m_messages.texts.size(), 1);
        for (const QString &part : says)
            QVERIFY2(m_messages.texts[0].contains(part), qPrintable(m_messages.texts[0]));
        QCOMPARE(contents(*m_library), before);
        QCOMPARE(describe(view()), viewBefore);
    }

    // A cell copied from a spreadsheet brings its line end; it is taken out and the rest is saved.
    // The name box of a slot not in use is written nowhere, so it is not looked at.
    void saveTakesOutTrailingLineEnds() {
        type({"2\r\n", "H2\n", "1", "O2", "", "", "2", "H2O\r\n"},
             {"hydrogen\n", "oxygen\r\n\r\n", QString::fromUtf8("水\n"), "water\r"}, "7\n");
        m_session->saveEquation();
        QCOMPARE(m_messages.texts, QStringList());
        const QString title = "S7  hydrogen + oxygen ------> water";
        QCOMPARE(m_library->read("S7  .dat"),
                 LibraryFixture::record(title, {"2", "H2", "1", "O2", "", "", "2", "H2O"}));
        QCOMPARE(m_library->read("names.txt"),
                 kNames + lines({"H2", "hydrogen", "O2", "oxygen", "H2O", "water"}));
        QCOMPARE(m_library->read("Synthesis.txt"), kSynthesis + lines({title}));
        QCOMPARE(view().typed.boxes[1], QStringLiteral("H2"));
        QCOMPARE(view().typed.names[1], QStringLiteral("oxygen"));
    }

    // Every operation that locks the library shows its boxes only once the lock is free again, so
    // that a box left open keeps no other program from the folder.
    void boxesWaitForTheLockToBeFree_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("boxes");
        QTest::newRow("Sort/Missing") << "sort" << 3;
        QTest::newRow("Save refused for its key") << "save" << 1;
        QTest::newRow("Delete from a missing list") << "delete" << 1;
        QTest::newRow("Make Master without a list") << "master" << 1;
    }
    void boxesWaitForTheLockToBeFree() {
        QFETCH(QString, operation);
        QFETCH(int, boxes);
        m_messages.lockFolder = m_library->folder().dir();
        if (operation == "sort") {
            m_session->sortNames();
        } else if (operation == "save") {
            saveWater("/x");
        } else if (operation == "delete") {
            m_session->selectGroup(EquationType::Replacement);
            QFile::remove(m_library->path("Replacement.txt"));
            m_session->deleteTitle();
        } else {
            QFile::remove(m_library->path("Organic.txt"));
            m_session->makeMasterList();
        }
        QCOMPARE(m_messages.texts.size(), boxes);
        QCOMPARE(m_messages.lockFree, QList<bool>(boxes, true));
    }

    void showNeedsASelection() {
        const QString before = describe(view());
        m_session->showEquation();
        QCOMPARE(m_messages.texts, QStringList{"You must select an equation."});
        QCOMPARE(m_messages.titles, QStringList{QString()});
        QCOMPARE(describe(view()), before);
    }

    // Only the first four characters count; the earlier Save's lines leave the drawing surface.
    void showLaysOutTheEquation() {
        saveWater("7");
        m_session->newEquation();
        choose("S1  typed over");
        m_session->showEquation();
        QVERIFY(m_messages.texts.isEmpty());
        QVERIFY(view().displayRowShown);
        QVERIFY(!view().nameBoxesShown);
        QCOMPARE(view().nameLabelShown, shownSlots({0, 1, 3}));
        QCOMPARE(view().nameLabels, (std::array<QString, 6>{"hydrogen", "oxygen", "", "water", "", ""}));
        QCOMPARE(view().drawn,
                 (QStringList{"Balanced", "Pictures missing, drawn in their place: H2.bmp, 2.bmp, "
                                          "O2.bmp, 1.bmp, H2O.bmp"}));
        QCOMPARE(m_state.CurrentEquation.coefficient, (std::array<double, 6>{2, 1, 0, 2, 0, 0}));
    }

    // The board draws a missing or unreadable picture from its symbol or coefficient; the report
    // names each such file once, and says nothing when every picture is there.
    void showNamesTheMissingPictures_data() {
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("line");
        QTest::newRow("every picture there") << QStringList() << "";
        QTest::newRow("a formula picture") << QStringList{"O2.bmp"} << "O2.bmp";
        QTest::newRow("a number picture used twice") << QStringList{"2.bmp"} << "2.bmp";
        QTest::newRow("two of them") << QStringList{"H2O.bmp", "1.bmp"} << "1.bmp, H2O.bmp";
        QTest::newRow("a file that is no picture") << QStringList{"H2.bmp=text"} << "H2.bmp";
    }
    void showNamesTheMissingPictures() {
        QFETCH(QStringList, absent);
        QFETCH(QString, line);
        for (const QString file : {"1.bmp", "2.bmp", "H2.bmp", "O2.bmp", "H2O.bmp"}) {
            if (absent.contains(file + "=text"))
                m_library->write(file, "not a bitmap");
            else if (!absent.contains(file))
                QVERIFY(QImage(2, 2, QImage::Format_RGB32).save(m_library->path(file), "BMP"));
        }
        choose("S1  hydrogen + oxygen ------> water");
        m_session->showEquation();
        QVERIFY(m_messages.texts.isEmpty());
        const QStringList report =
            line.isEmpty() ? QStringList{"Balanced"}
                           : QStringList{"Balanced", "Pictures missing, drawn in their place: " + line};
        QCOMPARE(view().drawn, report);
    }

    void showFailureKeepsWhatWasReached_data() {
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("rowShown");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("missing record") << "S9  nothing"
                                        << "" << QByteArray() << false << "S9  .dat";
        QTest::newRow("short record") << "S1  "
                                      << "" << QByteArray("S1  x\r\n2\r\nH2\r\n") << false << "3 of the 13";
        QTest::newRow("text outside the folder") << "../S1"
                                                 << "" << QByteArray() << false << "../S";
        QTest::newRow("missing names file") << "S1  "
                                            << "names.txt" << QByteArray() << true << "names.txt";
    }
    void showFailureKeepsWhatWasReached() {
        QFETCH(QString, listText);
        QFETCH(QString, removed);
        QFETCH(QByteArray, record);
        QFETCH(bool, rowShown);
        QFETCH(QString, mentions);
        if (!removed.isEmpty())
            QFile::remove(m_library->path(removed));
        if (!record.isEmpty())
            m_library->write("S1  .dat", record);
        m_session->newEquation();
        choose(listText);
        m_session->showEquation();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].startsWith(kCheckSymbolList + "\n\n") &&
                     m_messages.texts[0].contains(mentions),
                 qPrintable(m_messages.texts[0]));
        QCOMPARE(view().displayRowShown, rowShown);
        QVERIFY(!view().nameBoxesShown);
        QCOMPARE(view().nameLabelShown, rowShown ? shownSlots({0, 1, 3}) : shownSlots({}));
        QCOMPARE(view().nameLabels, (std::array<QString, 6>{}));
    }

    void deleteTitle_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("untouched text keeps every line")
            << kSynthesis << kSelectAnEquation
            << QStringList{"S1  hydrogen + oxygen ------> water",
                           "S2  sodium, metal + chlorine ------> sodium chloride"};
        QTest::newRow("a title with a comma stays whole")
            << kSynthesis << "S1  hydrogen + oxygen ------> water"
            << QStringList{"S2  sodium, metal + chlorine ------> sodium chloride"};
        QTest::newRow("a piece of a title removes nothing")
            << kSynthesis << "S2  sodium"
            << QStringList{"S1  hydrogen + oxygen ------> water",
                           "S2  sodium, metal + chlorine ------> sodium chloride"};
        QTest::newRow("a title listed twice leaves twice")
            << QByteArray("S3  c\r\nS1  a\r\nS2  b\r\nS1  a\r\n") << "S1  a" << QStringList{"S3  c", "S2  b"};
        QTest::newRow("letter case counts")
            << QByteArray("S1  a\r\ns1  a\r\n") << "S1  a" << QStringList{"s1  a"};
    }
    void deleteTitle() {
        QFETCH(QByteArray, list);
        QFETCH(QString, chosen);
        QFETCH(QStringList, kept);
        m_library->write("Synthesis.txt", list);
        m_session->open();
        choose(chosen);
        m_session->deleteTitle();
        QVERIFY(m_messages.texts.isEmpty());
        QCOMPARE(m_library->read("Synthesis.txt"), lines(kept));
        QCOMPARE(view().entries, kept);
        QCOMPARE(view().typed.listText, kSelectAnEquation);
        QVERIFY(m_library->folder().exists("S1  .dat"));
    }

    // The record stays, so the deleted title typed back still shows its equation.
    void deletedTitleStillShows() {
        choose("S1  hydrogen + oxygen ------> water");
        m_session->deleteTitle();
        choose("S1  hydrogen + oxygen ------> water");
        m_session->showEquation();
        QVERIFY(m_messages.texts.isEmpty());
        QVERIFY(view().displayRowShown);
    }

    void deleteFromAMissingListWritesNothing() {
        m_session->selectGroup(EquationType::Replacement);
        QFile::remove(m_library->path("Replacement.txt"));
        m_session->deleteTitle();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts[0].contains("Replacement.txt"));
        QVERIFY(!m_library->folder().exists("Replacement.txt"));
    }

    // An empty list adds nothing; the others keep the order of the types; no message.
    void makeMasterList() {
        m_session->selectGroup(EquationType::Ionic);
        m_session->makeMasterList();
        QVERIFY(m_messages.texts.isEmpty());
        QCOMPARE(m_library->read("Master.txt"),
                 lines({"S1  hydrogen + oxygen ------> water", "S2  sodium",
                        "metal + chlorine ------> sodium chloride", "D1  water ------> hydrogen + oxygen",
                        "I1  silver ion + chloride ion ------> silver chloride",
                        "C1  methane + oxygen ------> carbon dioxide + water"}));
        QCOMPARE(view().entries, QStringList{"I1  silver ion + chloride ion ------> silver chloride"});
    }

    void makeMasterListNeedsEveryList() {
        m_library->write("Master.txt", "old\r\n");
        QFile::remove(m_library->path("Organic.txt"));
        m_session->makeMasterList();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts[0].contains("Organic.txt"));
        QCOMPARE(m_library->read("Master.txt"), QByteArray("old\r\n"));
    }

    // X listed as A and then as B: both are indexed and counted, and B stays.
    void sortAndCheckNames() {
        m_library->write("names.txt", "X\r\nA\r\nb\r\nsmall b\r\nC\r\ncapital C\r\nX\r\nB\r\n");
        for (const QString picture : {"X.bmp", "b.bmp"})
            m_library->write(picture, "BM");
        type({}, {}, "12");
        m_session->sortNames();
        QCOMPARE(m_messages.texts, (QStringList{"4", "done 1", "done"}));
        const QString blanks20(20, ' ');
        QCOMPARE(m_library->read("IndexSymbol.txt"),
                 lines({"C" + blanks20 + "capital C", "X" + blanks20 + "A", "X" + blanks20 + "B",
                        "b" + blanks20 + "small b"}));
        const QString blanks11(11, ' ');
        QCOMPARE(view().sortedNames, "C" + blanks11 + "capital C\r\nX" + blanks11 + "A\r\nX" + blanks11 +
                                         "B\r\nb" + blanks11 + "small b\r\n");
        QCOMPARE(m_library->read("names.txt"), lines({"C", "capital C", "X", "B", "b", "small b"}));
        QCOMPARE(m_library->read("missing.txt"), lines({"C", "capital C"}));
        QCOMPARE(view().missingPictures, QStringLiteral("end searchC\r\ncapital C\r\n"));
        QCOMPARE(view().typed.number, QString());
    }

    void sortAnEmptyNamesFile() {
        m_library->write("names.txt", "");
        m_session->sortNames();
        QCOMPARE(m_messages.texts, (QStringList{"0", "done 1", "done"}));
        QCOMPARE(m_library->read("IndexSymbol.txt"), QByteArray());
        QCOMPARE(m_library->read("names.txt"), QByteArray());
        QCOMPARE(m_library->read("missing.txt"), QByteArray());
        QCOMPARE(view().sortedNames, QString());
        QCOMPARE(view().missingPictures, QStringLiteral("end search"));
    }

    // Every pair is read, however many; an odd file is refused before anything is written.
    void sortNeverLosesALine() {
        QByteArray names;
        for (int i = 600; i >= 1; --i)
            names += "S" + QByteArray::number(i) + "\r\nname " + QByteArray::number(i) + "\r\n";
        m_library->write("names.txt", names);
        m_session->sortNames();
        QCOMPARE(m_messages.texts.first(), QStringLiteral("600"));
        QCOMPARE(m_library->read("names.txt").count('\n'), 1200);
        QVERIFY(m_library->read("names.txt").startsWith("S1\r\nname 1\r\nS10\r\nname 10\r\n"));

        m_messages.texts.clear();
        m_library->write("names.txt", names + "S601\r\n");
        QFile::remove(m_library->path("IndexSymbol.txt"));
        const QMap<QString, QByteArray> before = contents(*m_library);
        type({}, {}, "12");
        m_session->sortNames();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains("names.txt") && m_messages.texts[0].contains("\"S601\""),
                 qPrintable(m_messages.texts[0]));
        QCOMPARE(contents(*m_library), before);
        QCOMPARE(view().typed.number, QStringLiteral("12"));
    }
};

QTEST_GUILESS_MAIN(EditorSessionTest)
#include "tst_editor_session.moc"
