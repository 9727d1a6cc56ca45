#include "utilities/PrintedLists.h"

#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LineReader.h"
#include "platform/PrintoutDelivery.h"
#include "utilities/PrintLayout.h"

#include <QCoreApplication>
#include <QDir>

namespace {
const QString kAskTitle = QCoreApplication::translate("PrintedLists", "Print Equations");

// The lines of the records the master list names, by key; a record file that cannot be read is
// left out.
QHash<QString, QStringList> readRecords(const LibraryFolder &folder, const QStringList &masterLines) {
    QHash<QString, QStringList> records;
    for (const QString &line : masterLines) {
        const QString key = EquationKey(line);
        if (records.contains(key))
            continue;
        if (const Result<QStringList> lines = ReadRecordLines(folder, key); lines.ok())
            records.insert(key, lines.value());
    }
    return records;
}
} // namespace

PrintedLists::PrintedLists(const LibraryFolder &folder, Messages &messages, Printer &printer)
    : m_folder(folder), m_messages(messages), m_printer(printer) {}

void PrintedLists::printEquations() {
    const Result<QString> master = m_folder.readText(QStringLiteral("master.txt"));
    if (!master.ok()) {
        m_messages.problem(QCoreApplication::translate(
                               "PrintedLists",
                               "The master list \"master.txt\" is missing from the library folder %1 or "
                               "cannot be read, so nothing was printed. Build it with \"Make Master\" "
                               "and print the equations again.")
                               .arg(QDir::toNativeSeparators(m_folder.dir())));
        return;
    }
    const QStringList masterLines = LineReader::allLines(master.value());
    deliver(true, [&] {
        return PrintLayout::equationList(masterLines, readRecords(m_folder, masterLines),
                                         QDate::currentDate());
    });
}

void PrintedLists::printNames() {
    const Result<QString> names = m_folder.readText(kNamesFile);
    if (!names.ok()) {
        m_messages.problem(names.error() +
                           QCoreApplication::translate("PrintedLists", " Nothing was printed."));
        return;
    }
    deliver(true, [&] {
        return PrintLayout::namesList(LineReader::allLines(names.value()), QDate::currentDate());
    });
}

void PrintedLists::printerTest() {
    deliver(false, [] { return PrintLayout::printerTest(); });
}

bool PrintedLists::confirmListPrintout() {
    const QString blanks(15, u' ');
    if (!m_messages.ask(
            QCoreApplication::translate("PrintedLists", "Your are about to print the equations \n\n") +
                blanks + QCoreApplication::translate("PrintedLists", "\n\nDo you really want to print "),
            {}, Messages::Icon::None))
        return false;
    if (m_messages.ask(QCoreApplication::translate("PrintedLists", "Is the printer on"), kAskTitle))
        return true;
    m_messages.message(QCoreApplication::translate("PrintedLists", "Turn the printer on"), kAskTitle,
                       Messages::Icon::Warning);
    return m_messages.ask(QCoreApplication::translate("PrintedLists", "Is the printer on"), kAskTitle);
}

void PrintedLists::deliver(bool askFirst, const std::function<Printout()> &makePrintout) {
    deliverPrintout(m_printer, m_messages, makePrintout,
                    askFirst ? std::function<bool()>([this] { return confirmListPrintout(); }) : nullptr);
}
