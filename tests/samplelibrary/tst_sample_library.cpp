#include "board/BoardLayout.h"
#include "chemistry/AnswerJudgement.h"
#include "chemistry/ChemicalFormula.h"
#include "chemistry/EquationCheck.h"
#include "chemistry/EquationTally.h"
#include "chemistry/OtherBalance.h"
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/EquationType.h"
#include "library/LibraryFolder.h"
#include "library/LineReader.h"
#include "platform/PortableFileName.h"
#include "tests/support/IsolatedSettings.h"
#include "widgets/BalanceSheet.h"
#include "widgets/Twips.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

#include <algorithm>

// The equation library shipped in data/, as the program and the author tools will read it, and
// the pictures that the build rendered from it into the application folder.
namespace {
const QString kDataDir = QStringLiteral(QV_SAMPLE_LIBRARY_DIR);
const QString kAppDir = QStringLiteral(QV_APP_DIR);
constexpr int kLeastPerType = 24;
constexpr int kLeastInAll = 120;
constexpr int kLeastInMasterList = 100;
// An equation whose largest coefficient is 1 is balanced as it stands and leaves the student
// nothing to do.
constexpr int kMostAlreadyBalancedPercent = 10;
constexpr int kLeastHardPerType = 6;
// Equations of one type with the same coefficients in the same slots drill the same step.
constexpr int kMostPerCoefficientPattern = 3;

QStringList filesIn(const QString &dir, const QString &pattern) {
    QStringList files = QDir(dir).entryList({pattern}, QDir::Files, QDir::Name);
    files.removeAll(QStringLiteral("CMakeLists.txt"));
    return files;
}

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What is wrong with a file as Windows text of printable ASCII with CR LF after every line.
QString textFault(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return QStringLiteral("it is empty or unreadable");
    if (!bytes.endsWith("\r\n"))
        return QStringLiteral("its last line has no CR LF");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return QStringLiteral("a lone CR at byte %1").arg(i);
        if (c == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return QStringLiteral("a lone LF at byte %1").arg(i);
        if (c != '\r' && c != '\n' && (c < 0x20 || c > 0x7e))
            return QStringLiteral("the byte %1 at %2 is not printable ASCII").arg(int(uchar(c))).arg(i);
    }
    return {};
}

QString fieldFault(const QString &text) {
    if (text.contains(u','))
        return QStringLiteral("\"%1\" holds a comma").arg(text);
    if (text.startsWith(u'"'))
        return QStringLiteral("\"%1\" begins with a double quote").arg(text);
    return {};
}

QStringList usedSymbols(const EquationRecord &equation) {
    QStringList symbols;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        if (equation.used(slot))
            symbols << equation.symbol[static_cast<std::size_t>(slot)];
    return symbols;
}

int rightCompounds(const EquationRecord &equation) {
    return equation.used(4) ? (equation.used(5) ? 3 : 2) : 1;
}

double largestCoefficient(const EquationRecord &equation) {
    return *std::max_element(equation.coefficient.cbegin(), equation.coefficient.cend());
}

// The symbols of one side in a fixed order, so that "B + A" and "A + B" read the same.
QString sideOf(const EquationRecord &equation, int firstSlot) {
    QStringList symbols;
    for (int slot = firstSlot; slot < firstSlot + 3; ++slot)
        if (equation.used(slot))
            symbols << equation.symbol[static_cast<std::size_t>(slot)];
    symbols.sort();
    return symbols.join(QStringLiteral(" + "));
}

// The compounds (slots) that hold each element, and the charge under the key "^" when an ion
// takes part: one row each of the balance the student works out.
std::map<QString, QSet<int>> slotsHolding(const EquationRecord &equation) {
    std::map<QString, QSet<int>> holders;
    const Result<std::vector<SlotFormula>> formulas = ReadUsedFormulas(equation);
    if (!formulas.ok())
        return holders; // the balance check names the symbol
    for (const SlotFormula &used : formulas.value()) {
        for (const auto &entry : used.formula.atoms())
            holders[entry.first].insert(used.slot);
        if (used.formula.charge() != 0)
            holders[QStringLiteral("^")].insert(used.slot);
    }
    return holders;
}

// Hard: the balance cannot be read off one compound at a time. Reading off starts from a
// compound whose coefficient is 1; an element (or the charge) that stands in just one compound
// not yet numbered fixes that compound's number. When no such start numbers every compound, the
// student must clear a fraction (no coefficient is 1: wherever one starts, a half or a third
// turns up, the odd/even step) or juggle elements that share compounds not yet numbered.
// Large numbers read straight off a formula (CuSO4.5H2O -> CuSO4 + 5 H2O) are not hard. Each
// number read off from a coefficient of 1 is the stored coefficient itself, so only which
// compounds get numbered matters.
bool isHard(const EquationRecord &equation) {
    if (largestCoefficient(equation) == 1)
        return false;
    const std::map<QString, QSet<int>> holders = slotsHolding(equation);
    QSet<int> used;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        if (equation.used(slot))
            used.insert(slot);
    for (int start : used) {
        if (equation.coefficient[static_cast<std::size_t>(start)] != 1)
            continue;
        QSet<int> numbered{start};
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto &entry : holders) {
                const QSet<int> open = entry.second - numbered;
                if (open.size() == 1) {
                    numbered += open;
                    grew = true;
                }
            }
        }
        if (numbered == used)
            return false;
    }
    return true;
}

// Organic compounds hold carbon and hydrogen; carbonates and hydrogencarbonates (written CO3)
// are not organic.
bool isOrganic(const QString &symbol) {
    const Result<ChemicalFormula> formula = ChemicalFormula::parse(symbol);
    return formula.ok() && formula.value().atoms().count(QStringLiteral("C")) > 0 &&
           formula.value().atoms().count(QStringLiteral("H")) > 0 && !symbol.contains(QStringLiteral("CO3"));
}

struct ListedEquation {
    QString title;
    EquationRecord record;
};

// The equations of one list in list order; a record that cannot be read is left out here and
// named by recordIsSound.
QList<ListedEquation> equationsOf(const LibraryFolder &library, const QString &listFile) {
    QList<ListedEquation> equations;
    const Result<QStringList> titles = LoadEquationList(library, listFile);
    for (const QString &title : titles.ok() ? titles.value() : QStringList()) {
        const Result<EquationRecord> record = ReadEquationRecord(library, EquationKey(title));
        if (record.ok())
            equations.append({title, record.value()});
    }
    return equations;
}
} // namespace

class SampleLibraryTest : public QObject {
    Q_OBJECT

    LibraryFolder m_library{kDataDir};
    NamesTable m_names;
    IsolatedSettings m_settings;

    // Every symbol that names.txt or a record names, with repeats.
    QStringList allSymbols() const {
        QStringList symbols;
        for (const NamePair &pair : m_names)
            symbols << pair.symbol;
        for (const QString &file : filesIn(kDataDir, QStringLiteral("*.dat"))) {
            const Result<EquationRecord> record = ReadEquationRecord(m_library, file.chopped(4));
            if (record.ok())
                symbols += usedSymbols(record.value());
        }
        return symbols;
    }

private slots:
    void initTestCase() {
        m_settings.install();
        installFontSubstitutions();
        const Result<NamesTable> names = ReadNamesTable(m_library);
        QVERIFY2(names.ok(), qPrintable(names.error()));
        m_names = names.value();
    }

    void filesAreWindowsText_data() {
        QTest::addColumn<QString>("file");
        for (const QString &pattern : {QStringLiteral("*.txt"), QStringLiteral("*.dat")})
            for (const QString &file : filesIn(kDataDir, pattern))
                QTest::newRow(qPrintable(file)) << file;
    }
    void filesAreWindowsText() {
        QFETCH(QString, file);
        const QString fault = textFault(bytesOf(kDataDir + u'/' + file));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void recordIsSound_data() {
        QTest::addColumn<QString>("file");
        for (const QString &file : filesIn(kDataDir, QStringLiteral("*.dat")))
            QTest::newRow(qPrintable(file)) << file;
    }
    void recordIsSound() {
        QFETCH(QString, file);
        const QStringList lines = LineReader::allLines(m_library.readText(file).value());
        QCOMPARE(lines.size(), EquationRecord::kLines);
        const Result<EquationRecord> record = ReadEquationRecord(m_library, file.chopped(4));
        QVERIFY2(record.ok(), qPrintable(record.error()));
        const EquationRecord &equation = record.value();

        static const QRegularExpression wholeNumber(QStringLiteral("^[1-9][0-9]*$"));
        for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
            const QString &coefficient = lines[1 + 2 * slot];
            const QString &symbol = lines[2 + 2 * slot];
            if (equation.used(slot)) {
                QVERIFY2(wholeNumber.match(coefficient).hasMatch(), qPrintable(coefficient));
                QVERIFY2(!NameOfSymbol(m_names, symbol).isEmpty(),
                         qPrintable(QStringLiteral("\"%1\" has no name in names.txt").arg(symbol)));
            } else {
                QVERIFY2(coefficient.isEmpty() && symbol.isEmpty(),
                         qPrintable(QStringLiteral("slot %1 is unused but not empty").arg(slot + 1)));
            }
        }
        const Status checked = checkEquation(equation);
        QVERIFY2(checked.ok(), qPrintable(checked.error()));
        // Check Answer accepts every balance in lowest terms: a second one would be a second
        // right answer to the same problem.
        const std::optional<EquationTally::Coefficients> other = OtherBalance(equation);
        QVERIFY2(!other, qPrintable(QStringLiteral("it balances as %1 as well")
                                        .arg(other ? BalanceText(equation, *other) : QString())));

        const QString &title = lines[0];
        QCOMPARE(recordFileName(EquationKey(title)), file);
        const qsizetype numberEnd = title.indexOf(QStringLiteral("  "));
        QVERIFY(numberEnd > 1);
        std::array<QString, EquationRecord::kSlots> names;
        for (std::size_t slot = 0; slot < names.size(); ++slot)
            names[slot] = NameOfSymbol(m_names, equation.symbol[slot]);
        QCOMPARE(title, EquationTitle(title[0], title.mid(1, numberEnd - 1), equation, names));
    }

    void listsMatchRecords() {
        QSet<QString> listedKeys;
        int total = 0;
        for (const EquationTypeInfo &type : allEquationTypes()) {
            const Result<QStringList> titles = LoadEquationList(m_library, type.listFile);
            QVERIFY2(titles.ok(), qPrintable(titles.error()));
            QVERIFY2(titles.value().size() >= kLeastPerType, qPrintable(type.listFile));
            total += static_cast<int>(titles.value().size());
            int number = 0;
            for (const QString &title : titles.value()) {
                QVERIFY2(fieldFault(title).isEmpty(), qPrintable(fieldFault(title)));
                QCOMPARE(title[0], type.letter);
                // Numbered 1, 2, 3 ... in list order, so a list shows no gaps and no repeats.
                QCOMPARE(title.mid(1, title.indexOf(QStringLiteral("  ")) - 1), QString::number(++number));
                const QString key = EquationKey(title);
                QVERIFY2(!listedKeys.contains(key),
                         qPrintable(QStringLiteral("key \"%1\" listed twice").arg(key)));
                listedKeys.insert(key);
                QVERIFY2(m_library.exists(recordFileName(key)),
                         qPrintable(QStringLiteral("no record for \"%1\"").arg(title)));
                const QStringList record =
                    LineReader::allLines(m_library.readText(recordFileName(key)).value());
                QCOMPARE(record.value(0), title);
            }
        }
        QVERIFY(total >= kLeastInAll);

        QSet<QString> recordKeys;
        for (const QString &file : filesIn(kDataDir, QStringLiteral("*.dat")))
            recordKeys.insert(file.chopped(4));
        const QStringList unlisted = (recordKeys - listedKeys).values();
        QVERIFY2(unlisted.isEmpty(),
                 qPrintable(QStringLiteral("no list names the records of: ") + unlisted.join(u'|')));
        const QStringList inventory =
            LineReader::allLines(m_library.readText(QStringLiteral("inventory.txt")).value());
        const QSet<QString> inventoried(inventory.cbegin(), inventory.cend());
        const QStringList notInventoried = (listedKeys - inventoried).values();
        QVERIFY2(notInventoried.isEmpty(),
                 qPrintable(QStringLiteral("inventory.txt lacks: ") + notInventoried.join(u'|')));
    }

    void fewEquationsAreAlreadyBalanced() {
        int total = 0;
        QStringList alreadyBalanced;
        for (const EquationTypeInfo &type : allEquationTypes())
            for (const ListedEquation &equation : equationsOf(m_library, type.listFile)) {
                ++total;
                if (largestCoefficient(equation.record) == 1)
                    alreadyBalanced << equation.title;
            }
        QVERIFY(total > 0);
        QVERIFY2(alreadyBalanced.size() * 100 <= total * kMostAlreadyBalancedPercent,
                 qPrintable(QStringLiteral("%1 of %2 equations have every coefficient 1: ")
                                .arg(alreadyBalanced.size())
                                .arg(total) +
                            alreadyBalanced.join(u'|')));
    }

    void everyTypeHasHardEquations_data() {
        QTest::addColumn<QString>("listFile");
        for (const EquationTypeInfo &type : allEquationTypes())
            QTest::newRow(qPrintable(type.caption)) << type.listFile;
    }
    void everyTypeHasHardEquations() {
        QFETCH(QString, listFile);
        int hard = 0;
        for (const ListedEquation &equation : equationsOf(m_library, listFile))
            if (isHard(equation.record))
                ++hard;
        QVERIFY2(hard >= kLeastHardPerType,
                 qPrintable(QStringLiteral("%1 holds %2 hard equations").arg(listFile).arg(hard)));
    }

    // The rule for hard against equations whose balance a teacher would call easy or hard.
    void hardMeansHard_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<bool>("hard");
        QTest::newRow("read off a hydrate") << "1 CuSO4.5H2O = 1 CuSO4 + 5 H2O" << false;
        QTest::newRow("read off a sugar") << "1 C12H22O11 = 12 C + 11 H2O" << false;
        QTest::newRow("read off in a chain") << "1 S8 + 8 O2 = 8 SO2" << false;
        QTest::newRow("start from oxygen") << "2 H2 + 1 O2 = 2 H2O" << false;
        QTest::newRow("already balanced, shared elements")
            << "1 CH3COOH + 1 C2H5OH = 1 CH3COOC2H5 + 1 H2O" << false;
        QTest::newRow("odd/even, no coefficient 1") << "4 Fe + 3 O2 = 2 Fe2O3" << true;
        QTest::newRow("odd/even in a combustion") << "2 C2H6 + 7 O2 = 4 CO2 + 6 H2O" << true;
        QTest::newRow("lead from two oxides") << "2 Pb3O4 = 6 PbO + 1 O2" << true;
        QTest::newRow("iron from two oxides") << "6 Fe2O3 = 4 Fe3O4 + 1 O2" << true;
        QTest::newRow("electrons to juggle")
            << "1 MnO4^- + 5 Fe^2+ + 8 H^+ = 1 Mn^2+ + 5 Fe^3+ + 4 H2O" << true;
    }
    void hardMeansHard() {
        QFETCH(QString, equation);
        QFETCH(bool, hard);
        EquationRecord record;
        const QStringList sides = equation.split(QStringLiteral(" = "));
        for (int side = 0; side < 2; ++side) {
            const QStringList terms = sides[side].split(QStringLiteral(" + "));
            for (int term = 0; term < terms.size(); ++term) {
                const auto slot = static_cast<std::size_t>(3 * side + term);
                record.coefficient[slot] = terms[term].section(u' ', 0, 0).toDouble();
                record.symbol[slot] = terms[term].section(u' ', 1);
            }
        }
        QVERIFY2(checkEquation(record).ok(), qPrintable(checkEquation(record).error()));
        QCOMPARE(isHard(record), hard);
    }

    void fewRepeatedCoefficientPatterns_data() { everyTypeHasHardEquations_data(); }
    void fewRepeatedCoefficientPatterns() {
        QFETCH(QString, listFile);
        QHash<QString, QStringList> titlesOf;
        for (const ListedEquation &equation : equationsOf(m_library, listFile)) {
            QStringList coefficients;
            for (const double coefficient : equation.record.coefficient)
                coefficients << QString::number(coefficient);
            titlesOf[coefficients.join(u' ')] << equation.title;
        }
        for (auto pattern = titlesOf.cbegin(); pattern != titlesOf.cend(); ++pattern)
            QVERIFY2(pattern.value().size() <= kMostPerCoefficientPattern,
                     qPrintable(QStringLiteral("the coefficients %1 stand in %2 equations: ")
                                    .arg(pattern.key())
                                    .arg(pattern.value().size()) +
                                pattern.value().join(u'|')));
    }

    // The reactions a class meets first, by the symbols on each side in sorted order.
    void staplesArePresent_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("hydrochloric acid and sodium hydroxide") << "HCl + NaOH"
                                                                << "H2O + NaCl";
        QTest::newRow("a metal with dilute sulfuric acid") << "H2SO4 + Zn"
                                                           << "H2 + ZnSO4";
        QTest::newRow("respiration") << "C6H12O6 + O2"
                                     << "CO2 + H2O";
        QTest::newRow("photosynthesis") << "CO2 + H2O"
                                        << "C6H12O6 + O2";
        QTest::newRow("electrolysis of brine") << "H2O + NaCl"
                                               << "Cl2 + H2 + NaOH";
    }
    void staplesArePresent() {
        QFETCH(QString, left);
        QFETCH(QString, right);
        bool found = false;
        for (const EquationTypeInfo &type : allEquationTypes())
            for (const ListedEquation &equation : equationsOf(m_library, type.listFile))
                found = found || (sideOf(equation.record, 0) == left && sideOf(equation.record, 3) == right);
        QVERIFY2(found, qPrintable(QStringLiteral("no equation %1 ------> %2").arg(left, right)));
    }

    // Every reaction in which an organic compound takes part is filed in Complex, sugars and
    // their breakdown included.
    void organicReactionsAreComplex() {
        for (const EquationTypeInfo &type : allEquationTypes()) {
            if (type.type == EquationType::Complex)
                continue;
            for (const ListedEquation &equation : equationsOf(m_library, type.listFile))
                for (const QString &symbol : usedSymbols(equation.record))
                    QVERIFY2(!isOrganic(symbol), qPrintable(equation.title));
        }
    }

    // The same compounds on the same sides, or only swapped, give the student the same problem.
    // Photosynthesis and respiration are both taught, so they are the one pair allowed.
    void noEquationRepeatsOrReversesAnother() {
        const QSet<QString> taughtBothWays{QStringLiteral("CO2 + H2O>C6H12O6 + O2"),
                                           QStringLiteral("C6H12O6 + O2>CO2 + H2O")};
        QHash<QString, QString> titleOf;
        for (const EquationTypeInfo &type : allEquationTypes())
            for (const ListedEquation &equation : equationsOf(m_library, type.listFile)) {
                const QString left = sideOf(equation.record, 0);
                const QString right = sideOf(equation.record, 3);
                const QString forward = left + u'>' + right;
                const QString reverse = right + u'>' + left;
                QVERIFY2(
                    !titleOf.contains(forward),
                    qPrintable(
                        QStringLiteral("\"%1\" repeats \"%2\"").arg(equation.title, titleOf.value(forward))));
                QVERIFY2(!titleOf.contains(reverse) || taughtBothWays.contains(forward),
                         qPrintable(QStringLiteral("\"%1\" reverses \"%2\"")
                                        .arg(equation.title, titleOf.value(reverse))));
                titleOf.insert(forward, equation.title);
            }
    }

    // One name per symbol, and no name for two symbols: titles are built from names alone.
    void namesFileNamesEverySymbolOnce() {
        QVERIFY(m_names.size() <= 500);
        QSet<QString> seen;
        QHash<QString, QString> symbolNamed;
        for (const NamePair &pair : m_names) {
            QVERIFY2(!seen.contains(pair.symbol),
                     qPrintable(QStringLiteral("\"%1\" is named twice").arg(pair.symbol)));
            seen.insert(pair.symbol);
            QVERIFY2(!symbolNamed.contains(pair.name),
                     qPrintable(QStringLiteral("\"%1\" and \"%2\" are both named \"%3\"")
                                    .arg(symbolNamed.value(pair.name), pair.symbol, pair.name)));
            symbolNamed.insert(pair.name, pair.symbol);
            QVERIFY2(!pair.name.isEmpty(), qPrintable(pair.symbol));
            for (const QString &text : {pair.symbol, pair.name})
                QVERIFY2(fieldFault(text).isEmpty(), qPrintable(fieldFault(text)));
            const Result<ChemicalFormula> formula = ChemicalFormula::parse(pair.symbol);
            QVERIFY2(formula.ok(), qPrintable(formula.error()));
            QVERIFY2(isPortableFileName(compoundPictureName(pair.symbol)), qPrintable(pair.symbol));
        }
    }

    // One naming style for organic compounds: the systematic one of ethene and ethyne (ethanoic
    // acid, ethyl ethanoate, ethanal, dibromoethane), never the common names beside it.
    void organicNamesAreSystematic() {
        static const QRegularExpression commonName(QStringLiteral("acet|form|ethylene|propylene|vinyl"));
        for (const NamePair &pair : m_names)
            if (isOrganic(pair.symbol))
                QVERIFY2(!commonName.match(pair.name).hasMatch(), qPrintable(pair.name));
    }

    // The board shows each name in a label of fixed width that cuts off what is longer, and
    // the label a name gets depends on the slot its compound stands in.
    void namesFitTheirLabels() {
        for (const BoardColumn column : {BoardColumn::Practice, BoardColumn::SelfTest}) {
            const BoardLayout board(column);
            for (const EquationTypeInfo &type : allEquationTypes())
                for (const ListedEquation &equation : equationsOf(m_library, type.listFile))
                    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
                        if (!equation.record.used(slot))
                            continue;
                        const BoardControl &label = board.control(BoardLayout::nameLabel(slot));
                        const QFontMetrics metrics(
                            Twips::font(QStringLiteral("MS Sans Serif"), label.points, label.bold));
                        const QString name =
                            NameOfSymbol(m_names, equation.record.symbol[static_cast<std::size_t>(slot)]);
                        QVERIFY2(metrics.horizontalAdvance(name) <= Twips::px(label.place.width()),
                                 qPrintable(QStringLiteral("\"%1\" is too long for slot %2 of %3")
                                                .arg(name)
                                                .arg(slot + 1)
                                                .arg(equation.title)));
                    }
        }
    }

    // Every equation's bars and molecules, balanced, show whole in the sheet of Practice and of
    // Self Test, where the sheets stand.
    void picturesFitTheSheet_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QRect>("sheet");
        QTest::newRow("bars in Practice") << "Bars" << QRect(11160, 5880, 4095, 4335);
        QTest::newRow("molecules in Practice") << "Molecules" << QRect(11160, 5880, 4095, 4335);
        QTest::newRow("bars in Self Test") << "Bars" << QRect(11520, 5400, 3735, 4695);
        QTest::newRow("molecules in Self Test") << "Molecules" << QRect(11520, 5400, 3735, 4695);
    }
    void picturesFitTheSheet() {
        QFETCH(QString, view);
        QFETCH(QRect, sheet);
        QSettings().setValue("BalanceSheet/View", view);
        QWidget window;
        window.resize(1100, 720);
        auto *panel = new BalanceSheet(&window, sheet);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList scrolled;
        for (const EquationTypeInfo &type : allEquationTypes())
            for (const ListedEquation &equation : equationsOf(m_library, type.listFile)) {
                TypedCoefficients typed;
                for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
                    if (equation.record.used(slot))
                        typed[static_cast<std::size_t>(slot)] =
                            QString::number(equation.record.coefficient[static_cast<std::size_t>(slot)]);
                panel->showJudgement(AnswerJudgement::judge(typed, equation.record));
                QCoreApplication::processEvents();
                auto *shown = qobject_cast<QAbstractItemView *>(panel->shownView());
                if (shown->verticalScrollBar()->maximum() > 0)
                    scrolled << equation.title;
            }
        QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(u'\n')));
    }

    // Picture files are found without regard to letter case, so "CO" and "Co" would share one.
    void noSymbolsDifferOnlyInCase() {
        QHash<QString, QString> byFoldedCase;
        for (const QString &symbol : allSymbols()) {
            const QString earlier = byFoldedCase.value(symbol.toLower(), symbol);
            QVERIFY2(
                earlier == symbol,
                qPrintable(
                    QStringLiteral("\"%1\" and \"%2\" would share one picture file").arg(earlier, symbol)));
            byFoldedCase.insert(symbol.toLower(), symbol);
        }
    }

    void picturesWereRendered() {
        const LibraryFolder application(kAppDir);
        for (const QString &symbol : allSymbols()) {
            const QImage picture(application.pathOf(compoundPictureName(symbol)).value());
            QVERIFY2(picture.size() == QSize(80, 33),
                     qPrintable(QStringLiteral("no picture for \"%1\" in %2").arg(symbol, kAppDir)));
        }
        for (int coefficient = 1; coefficient <= 99; ++coefficient) {
            const QImage picture(application.pathOf(numberPictureName(coefficient)).value());
            QVERIFY2(picture.size() == QSize(33, 33), qPrintable(numberPictureName(coefficient)));
        }
    }

    void masterListCoversEveryLayout() {
        QTemporaryDir copy;
        for (const QString &pattern : {QStringLiteral("*.txt"), QStringLiteral("*.dat")})
            for (const QString &file : filesIn(kDataDir, pattern))
                QVERIFY(QFile::copy(kDataDir + u'/' + file, copy.filePath(file)));
        const LibraryFolder folder(copy.path());
        const Result<int> written = WriteMasterList(folder);
        QVERIFY2(written.ok(), qPrintable(written.error()));
        QVERIFY(written.value() >= kLeastInMasterList);
        QVERIFY2(bytesOf(copy.filePath(kMasterListFile)) == bytesOf(kDataDir + u'/' + kMasterListFile),
                 "data/Master.txt is not the master list of the five list files: rebuild it");

        // Every board layout: one, two or three compounds on each side of the arrow.
        QSet<QString> missingLayouts;
        for (int left = 1; left <= 3; ++left)
            for (int right = 1; right <= 3; ++right)
                missingLayouts.insert(QStringLiteral("%1 to %2").arg(left).arg(right));
        for (const QString &title : LineReader::allLines(folder.readText(kMasterListFile).value())) {
            const Result<EquationRecord> record = ReadEquationRecord(folder, EquationKey(title));
            QVERIFY2(record.ok(), qPrintable(record.error()));
            missingLayouts.remove(QStringLiteral("%1 to %2")
                                      .arg(record.value().leftCompounds())
                                      .arg(rightCompounds(record.value())));
        }
        QVERIFY2(missingLayouts.isEmpty(), qPrintable(QStringLiteral("no equation of the layouts ") +
                                                      missingLayouts.values().join(u'|')));
    }
};

QTEST_MAIN(SampleLibraryTest)
#include "tst_sample_library.moc"
