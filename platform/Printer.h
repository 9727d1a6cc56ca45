#pragma once

#include "platform/Printout.h"
#include "platform/Result.h"

#include <QString>

// Where printouts go: the system's default printer, or a PDF file when there is none.
class Printer {
public:
    virtual ~Printer() = default;

    virtual bool hasDefaultPrinter() const = 0;
    // Every page as a print job of its own on the default printer. The first page that fails
    // stops the printout, and the message names it.
    virtual Status print(const Printout &printout) = 0;

    // Asks where to save a PDF file, starting in the user's documents folder with
    // `suggestedName`; empty when the user cancels.
    virtual QString choosePdfFile(const QString &suggestedName) = 0;
    // One PDF file with a page for every print job; an existing file is replaced whole or kept.
    virtual Status printToPdf(const Printout &printout, const QString &path) = 0;
};
