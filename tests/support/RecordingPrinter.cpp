#include "tests/support/RecordingPrinter.h"

Status RecordingPrinter::print(const Printout &printout) {
    printed << printout;
    return outcome;
}

QString RecordingPrinter::choosePdfFile(const QString &suggestedName) {
    suggested << suggestedName;
    return chosenFile;
}

Status RecordingPrinter::printToPdf(const Printout &printout, const QString &path) {
    saved << printout;
    savedTo << path;
    return outcome;
}
