#pragma once

#include "platform/Printer.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;

// The system's default printer through Qt, and PDF files written through the same painting.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(QWidget *dialogParent = nullptr) : m_dialogParent(dialogParent) {}

    bool hasDefaultPrinter() const override;
    Status print(const Printout &printout) override;
    QString choosePdfFile(const QString &suggestedName) override;
    Status printToPdf(const Printout &printout, const QString &path) override;

private:
    QWidget *m_dialogParent;
};
