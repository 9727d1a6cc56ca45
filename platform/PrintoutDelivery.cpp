#include "platform/PrintoutDelivery.h"

#include <QCoreApplication>

namespace {
Status toPdfFile(Printer &printer, Messages &messages, const std::function<Printout()> &makePrintout) {
    if (!messages.ask(QCoreApplication::translate(
            "PrintoutDelivery", "No printer is installed on this computer, so nothing can be printed.\n\n"
                                "Do you want to save the printout as a PDF file instead?")))
        return Status::success();
    const Printout printout = makePrintout();
    const QString path = printer.choosePdfFile(printout.title + QStringLiteral(".pdf"));
    return path.isEmpty() ? Status::success() : printer.printToPdf(printout, path);
}
} // namespace

void deliverPrintout(Printer &printer, Messages &messages, const std::function<Printout()> &makePrintout,
                     const std::function<bool()> &confirm) {
    Status sent = Status::success();
    if (!printer.hasDefaultPrinter())
        sent = toPdfFile(printer, messages, makePrintout);
    else if (!confirm || confirm())
        sent = printer.print(makePrintout());
    if (!sent.ok())
        messages.problem(sent.error());
}
