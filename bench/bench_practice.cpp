// Times the library reads behind "Show Problem" and the whole click on the Practice window.
//
//   bench_practice [library-folder]
//
// Without a folder it builds a library of 120 equations, 500 name pairs and a picture for every
// symbol in a temporary folder. Prints the median of many runs of each step.

#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "bench/MedianTime.h"
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/EquationType.h"
#include "library/FormulaPicture.h"
#include "library/ProgramState.h"
#include "platform/Messages.h"
#include "widgets/ChildWindow.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Stands in for message boxes so that none can halt the run waiting for a click. Every message is
// counted but only the first is printed, and the count decides the exit code of main().
class CountingMessages : public Messages {
public:
    void message(const QString &text, const QString &, Icon) override {
        if (shown++ == 0)
            std::fprintf(stderr, "message during the run: %s\n", qPrintable(text));
    }
    // Answers no at once, and is not counted as a message.
    bool ask(const QString &, const QString &, Icon) override { return false; }
    int shown = 0;
};

// 500 formula-like symbols: "Fe2O3", "NaCl", ...
QStringList makeSymbols() {
    const QStringList elements{"H", "C",  "N",  "O",  "F",  "Na", "Mg", "Al", "Si", "P",  "S",  "Cl",
                               "K", "Ca", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Br", "Ag", "Ba"};
    QStringList symbols;
    QSet<QString> seen;
    // Runs until 500 symbols are collected. The first element changes at each step and the second
    // after every 24, starting at the fourth entry: i = 0 gives "HO", i = 1 gives "CO2" and i = 2
    // gives "N2O3".
    for (int i = 0; symbols.size() < 500; ++i) {
        const QString first = elements[i % elements.size()];
        const QString second = elements[(i / elements.size() + 3) % elements.size()];
        const int count = i % 4 + 1;
        QString symbol = first + (count > 2 ? QString::number(count - 1) : QString()) + second +
                         (count > 1 ? QString::number(count) : QString());
        // The running index sets a repeated symbol apart, so that each of the 500 has its own
        // entry in the names file.
        if (seen.contains(symbol))
            symbol += QStringLiteral("(%1)").arg(i);
        seen.insert(symbol);
        symbols << symbol;
    }
    return symbols;
}

// Ends the program with code 1 on a failed status and does nothing on a good one, so it can be
// wrapped round any call that must succeed.
void fail(const Status &status) {
    if (!status.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(status.error()));
        std::exit(1);
    }
}

// 24 equations of each type with one to three compounds on each side.
void makeLibrary(const LibraryFolder &folder) {
    // Writes the pictures and the names file first, then one record file per equation and one list
    // file per type. The names file alternates symbol and name, two lines for each pair.
    const QStringList symbols = makeSymbols();
    QStringList namesLines;
    for (const QString &symbol : symbols) {
        namesLines << symbol << QStringLiteral("compound called %1").arg(symbol);
        if (!renderFormulaPicture(symbol).save(folder.pathOf(compoundPictureName(symbol)).value(), "BMP"))
            fail(Status::failure("cannot write the picture of " + symbol));
    }
    fail(folder.writeLines(kNamesFile, namesLines));
    for (int n = 1; n <= 20; ++n)
        renderNumberPicture(n).save(folder.pathOf(numberPictureName(n)).value(), "BMP");

    // The same pairs in memory, built from the lines just written, for looking up the names that
    // go into the titles.
    NamesTable names;
    for (qsizetype i = 0; i + 1 < namesLines.size(); i += 2)
        names.append({namesLines[i], namesLines[i + 1]});
    // Counts on across the types, unlike `number`, which restarts at 1 for each, so that layouts
    // and symbols keep varying from type to type.
    int made = 0;
    for (const EquationTypeInfo &type : allEquationTypes()) {
        QStringList titles;
        for (int number = 1; number <= 24; ++number, ++made) {
            EquationRecord record;
            std::array<QString, EquationRecord::kSlots> slotNames;
            // Nine equations in a row go through all nine layouts: made = 5 gives three compounds
            // on the left and two on the right.
            const int left = 1 + made % 3, right = 1 + (made / 3) % 3;
            for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
                // Slots 0 to 2 belong to the left side and those from 3 on to the right. With
                // three and two compounds, slots 0 to 4 are filled and slot 5 is skipped.
                if ((slot < 3 && slot >= left) || (slot >= 3 && slot - 3 >= right))
                    continue;
                const auto at = static_cast<std::size_t>(slot);
                // Always 1 to 4, so a filled slot never has the 0 that is written as an empty line
                // below. The values come from the counters and do not balance the equation.
                record.coefficient[at] = 1 + (made + slot) % 4;
                // Steps of 13 keep the symbols within one equation distinct. For made = 5 and slot
                // 4 the index is 35 + 52 = 87.
                record.symbol[at] = symbols[(made * 7 + slot * 13) % symbols.size()];
                slotNames[at] = NameOfSymbol(names, record.symbol[at]);
            }
            const QString title = EquationTitle(type.letter, QString::number(number), record, slotNames);
            QStringList lines{title};
            for (std::size_t slot = 0; slot < record.coefficient.size(); ++slot)
                lines << (record.coefficient[slot] > 0 ? QString::number(record.coefficient[slot])
                                                       : QString())
                      << record.symbol[slot];
            // The file name comes from the title's key, and main() derives its keys from the
            // listed titles in the same way; record and list must therefore carry the same title.
            fail(folder.writeLines(recordFileName(EquationKey(title)), lines));
            titles << title;
        }
        fail(folder.writeLines(type.listFile, titles));
    }
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();

    // Must outlive every read and click below, since its destructor removes the folder. It is made
    // even when a folder is given, but then stays empty.
    QTemporaryDir made;
    const bool own = argc < 2;
    const LibraryFolder folder(own ? made.path() : QString::fromLocal8Bit(argv[1]));
    if (own)
        makeLibrary(folder);
    std::printf("library: %s%s\n", qPrintable(folder.dir()), own ? " (made for this run)" : "");

    QStringList keys;
    // A type whose list cannot be loaded is passed over, so a given library need not have all of
    // them.
    for (const EquationTypeInfo &type : allEquationTypes())
        if (const Result<QStringList> titles = LoadEquationList(folder, type.listFile); titles.ok())
            for (const QString &title : titles.value())
                keys << EquationKey(title);
    const Result<NamesTable> names = ReadNamesTable(folder);
    fail(Status::of(names));
    std::printf("%lld equations, %lld name pairs\n", static_cast<long long>(keys.size()),
                static_cast<long long>(names.value().size()));
    // The record timing takes the run number modulo the number of keys, so an empty library has to
    // stop here.
    if (keys.isEmpty())
        return 1;

    const auto nothing = [](int) {};
    // Goes through all equations in turn, so the median covers records of different layouts; with
    // 120 equations, 2000 runs read each one 16 or 17 times.
    report("ReadEquationRecord", 2000, medianMicroseconds(2000, nothing, [&](int run) {
               ReadEquationRecord(folder, keys[run % keys.size()]);
           }));
    report("ReadNamesTable", 500, medianMicroseconds(500, nothing, [&](int) { ReadNamesTable(folder); }));

    ProgramState state;
    CountingMessages messages;
    MainWindow main(state, folder, messages);
    registerWindows(main);
    // A fixed size keeps the amount to repaint the same from one run of the program to the next.
    main.resize(1280, 800);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    main.findChild<QAction *>(QStringLiteral("mnuPractice"))->trigger();
    ChildWindow *practice = main.openWindow(QStringLiteral("Form3"));
    auto *list = practice->findChild<QComboBox *>(QStringLiteral("Combo1"));
    auto *showProblem = practice->findChild<QPushButton *>(QStringLiteral("cmdDisplay"));
    // Handles what opening the window has left in the queue, so that it does not fall into the
    // first click.
    QCoreApplication::processEvents();
    // Picks the next entry before each click, outside the timing, and wraps at the end of the
    // list, which must not be empty. Its processEvents() also takes care of repaints still pending
    // from the click before.
    const auto choose = [&](int run) {
        list->setCurrentIndex(run % list->count());
        QCoreApplication::processEvents();
    };
    const auto click = [&](int) { QTest::mouseClick(showProblem, Qt::LeftButton); };
    report("Show Problem click (handler)", 300, medianMicroseconds(300, choose, click));
    // The same click with the event queue emptied inside the timing; the gap between this figure
    // and the one above is roughly the cost of the repaint.
    report("Show Problem click and repaint", 300, medianMicroseconds(300, choose, [&](int run) {
               click(run);
               QCoreApplication::processEvents();
           }));
    if (messages.shown > 0)
        std::fprintf(stderr, "%d messages were shown: the timings include them\n", messages.shown);
    // A message means that some click took another path than showing a problem, so the run counts
    // as failed although its figures were printed.
    return messages.shown > 0 ? 1 : 0;
}
