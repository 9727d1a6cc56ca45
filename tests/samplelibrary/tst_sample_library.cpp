#include "board/BoardLayout.h"
#include "chemistry/AnswerJudgement.h"
#include "chemistry/ChemicalFormula.h"
#include "chemistry/Difficulty.h"
#include "chemistry/Elements.h"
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
                if (!file.startsWith(QStringLiteral("names_"))) // the names of a language are UTF-8
                    QTest::newRow(qPrintable(file)) << file;
    }
    void filesAreWindowsText() {
        QFETCH(QString, file);
        const QString fault = textFault(bytesOf(kDataDir + u'/' + file));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Each language's names file is UTF-8 in pairs of CR LF lines and names every symbol of "names.txt".
    void languageNamesAreComplete_data() {
        QTest::addColumn<QString>("file");
        for (const QString &file : filesIn(kDataDir, QStringLiteral("names_*.txt")))
            QTest::newRow(qPrintable(file)) << file;
    }
    void languageNamesAreComplete() {
        QFETCH(QString, file);
        const QByteArray bytes = bytesOf(kDataDir + u'/' + file);
        const QString text = QString::fromUtf8(bytes);
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), "not UTF-8");
        QVERIFY(bytes.endsWith("\r\n"));
        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size() % 2, 0);
        QSet<QString> named;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            QVERIFY2(!lines[i + 1].trimmed().isEmpty(), qPrintable(lines[i]));
            named.insert(lines[i]);
        }
        for (const NamePair &pair : std::as_const(m_names))
            QVERIFY2(named.contains(pair.symbol), qPrintable(pair.symbol));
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
            if (isHardToBalance(equation.record))
                ++hard;
        QVERIFY2(hard >= kLeastHardPerType,
                 qPrintable(QStringLiteral("%1 holds %2 hard equations").arg(listFile).arg(hard)));
    }

    // Equations of one type with the same coefficients in the same slots, whose balance is found
    // the same way (the same difficulty), drill the same step. An equation balanced as it stands
    // drills none; the cap on those holds them.
    void fewRepeatedCoefficientPatterns_data() { everyTypeHasHardEquations_data(); }
    void fewRepeatedCoefficientPatterns() {
        QFETCH(QString, listFile);
        QHash<QString, QStringList> titlesOf;
        for (const ListedEquation &equation : equationsOf(m_library, listFile)) {
            if (largestCoefficient(equation.record) == 1)
                continue;
            QStringList pattern;
            for (const double coefficient : equation.record.coefficient)
                pattern << QString::number(coefficient);
            pattern << QStringLiteral("(%1 marks)").arg(difficultyMarks(equation.record).value_or(0));
            titlesOf[pattern.join(u' ')] << equation.title;
        }
        for (auto pattern = titlesOf.cbegin(); pattern != titlesOf.cend(); ++pattern)
            QVERIFY2(pattern.value().size() <= kMostPerCoefficientPattern,
                     qPrintable(QStringLiteral("the coefficients %1 stand in %2 equations: ")
                                    .arg(pattern.key())
                                    .arg(pattern.value().size()) +
                                pattern.value().join(u'|')));
    }

    // The reactions a class meets first, by the symbols on each side.
    void staplesArePresent_data() {
        QTest::addColumn<QString>("equation");
        QTest::newRow("hydrochloric acid and sodium hydroxide") << "HCl + NaOH -> NaCl + H2O";
        QTest::newRow("a metal with dilute sulfuric acid") << "Zn + H2SO4 -> ZnSO4 + H2";
        QTest::newRow("respiration") << "C6H12O6 + O2 -> CO2 + H2O";
        QTest::newRow("photosynthesis") << "CO2 + H2O -> C6H12O6 + O2";
        QTest::newRow("electrolysis of brine") << "NaCl + H2O -> NaOH + H2 + Cl2";
        QTest::newRow("the sample problem's sodium chloride") << "Na + Cl2 -> NaCl";
        QTest::newRow("water from its elements") << "H2 + O2 -> H2O";
        QTest::newRow("electrolysis of water") << "H2O -> H2 + O2";
        QTest::newRow("aluminium burning") << "Al + O2 -> Al2O3";
        QTest::newRow("copper heated in air") << "Cu + O2 -> CuO";
        QTest::newRow("limewater turning milky") << "Ca(OH)2 + CO2 -> CaCO3 + H2O";
        QTest::newRow("the Contact process") << "SO2 + O2 -> SO3";
        QTest::newRow("a base with sulfuric acid") << "CuO + H2SO4 -> CuSO4 + H2O";
        QTest::newRow("magnesium with sulfuric acid") << "Mg + H2SO4 -> MgSO4 + H2";
        QTest::newRow("iron with hydrochloric acid") << "Fe + HCl -> FeCl2 + H2";
        QTest::newRow("chlorine displacing iodine") << "Cl2 + KI -> KCl + I2";
        QTest::newRow("silver chloride precipitated") << "AgNO3 + NaCl -> AgCl + NaNO3";
        QTest::newRow("copper(II) hydroxide precipitated") << "CuSO4 + NaOH -> Cu(OH)2 + Na2SO4";
    }
    void staplesArePresent() {
        QFETCH(QString, equation);
        const auto sorted = [](const QString &side) {
            QStringList symbols = side.split(QStringLiteral(" + "));
            symbols.sort();
            return symbols.join(QStringLiteral(" + "));
        };
        const QStringList sides = equation.split(QStringLiteral(" -> "));
        const QString left = sorted(sides.value(0));
        const QString right = sorted(sides.value(1));
        bool found = false;
        for (const EquationTypeInfo &type : allEquationTypes())
            for (const ListedEquation &listed : equationsOf(m_library, type.listFile))
                found = found || (sideOf(listed.record, 0) == left && sideOf(listed.record, 3) == right);
        QVERIFY2(found, qPrintable(QStringLiteral("no equation %1").arg(equation)));
    }

    // School texts write sulfur as S: S8 multiplies every other coefficient by 8 and teaches
    // nothing more, so it stands in one equation at most.
    void sulfurIsWrittenS() {
        QStringList withS8;
        for (const EquationTypeInfo &type : allEquationTypes())
            for (const ListedEquation &equation : equationsOf(m_library, type.listFile))
                if (usedSymbols(equation.record).contains(QStringLiteral("S8")))
                    withS8 << equation.title;
        QVERIFY2(withS8.size() <= 1, qPrintable(withS8.join(u'|')));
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
    // Photosynthesis and respiration are both taught, and so are water from its elements and its
    // electrolysis: they are the pairs allowed.
    void noEquationRepeatsOrReversesAnother() {
        const QSet<QString> taughtBothWays{QStringLiteral("CO2 + H2O>C6H12O6 + O2"),
                                           QStringLiteral("C6H12O6 + O2>CO2 + H2O"),
                                           QStringLiteral("H2 + O2>H2O"), QStringLiteral("H2O>H2 + O2")};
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

    // One spelling throughout, the balance sheet's: an element's own substance takes the name the
    // sheet gives the element (ozone aside), and no name spells an element or an ion another way.
    void namesSpellAsTheSheetDoes() {
        static const QRegularExpression otherSpelling(
            QStringLiteral("aluminum|sulph|bicarbonate|hydrogen carbonate"));
        for (const NamePair &pair : m_names) {
            QVERIFY2(!otherSpelling.match(pair.name).hasMatch(), qPrintable(pair.name));
            const Result<ChemicalFormula> formula = ChemicalFormula::parse(pair.symbol);
            QVERIFY2(formula.ok(), qPrintable(formula.error()));
            const auto &atoms = formula.value().atoms();
            if (atoms.size() == 1 && formula.value().charge() == 0 && pair.symbol != QStringLiteral("O3"))
                QCOMPARE(pair.name, Elements::name(atoms.begin()->first));
        }
    }

    // A complex ion is named as an ion, by its IUPAC name: anionic ligands end in -ido, the
    // metal's oxidation number follows, then "ion" ("tetrahydroxidozincate(II) ion").
    void complexIonsAreNamedAsIons() {
        static const QRegularExpression ionName(QStringLiteral("^[a-z]+\\((I|II|III|IV|V|VI)\\) ion$"));
        static const QRegularExpression oldLigand(QStringLiteral("hydroxo|chloro|fluoro|bromo|iodo|cyano"));
        int complexIons = 0;
        for (const NamePair &pair : m_names) {
            const Result<ChemicalFormula> formula = ChemicalFormula::parse(pair.symbol);
            if (!pair.symbol.startsWith(u'[') || !formula.ok() || formula.value().charge() == 0)
                continue;
            ++complexIons;
            QVERIFY2(ionName.match(pair.name).hasMatch() && !oldLigand.match(pair.name).hasMatch(),
                     qPrintable(QStringLiteral("%1 is named \"%2\"").arg(pair.symbol, pair.name)));
        }
        QVERIFY(complexIons > 0);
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
