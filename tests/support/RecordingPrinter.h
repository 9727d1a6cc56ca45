#pragma once

#include "platform/Printer.h"

#include <QList>
#include <QStringList>

// Records what would be printed or saved; the printer's presence, the chosen file and the
// outcome are scripted.
class RecordingPrinter : public Printer {
public:
    bool hasDefaultPrinter() const override { return installed; }
    Status print(const Printout &printout) override;
    QString choosePdfFile(const QString &suggestedName) override;
    Status printToPdf(const Printout &printout, const QString &path) override;

    bool installed = true;
    QString chosenFile;
    Status outcome = Status::success();
    QList<Printout> printed;
    QList<Printout> saved;
    QStringList suggested;
    QStringList savedTo;
};
