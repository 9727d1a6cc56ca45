#include "platform/QtPrinter.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramInfo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {
QFont lineFont(const Printout &printout, const PrintLine &line) {
    QFont font(printout.face);
    font.setPointSize(printout.points);
    font.setBold(line.bold);
    return font;
}

// A column is the width of '0' in the line's font as the device measures it (the printer's
// metrics, not the screen's).
qreal columnX(const QFontMetricsF &metrics, const PrintPiece &piece) {
    return (piece.column - 1) * metrics.horizontalAdvance(u'0');
}

// A page whose widest line would run past the right edge of the printable area is drawn smaller
// as a whole, so that no text is cut off.
qreal fittingScale(QPainter &painter, const QPaintDevice &device, const Printout &printout,
                   const PrintPage &page) {
    qreal widest = 0;
    for (const PrintLine &line : page) {
        painter.setFont(lineFont(printout, line));
        const QFontMetricsF metrics(painter.font(), &device);
        for (const PrintPiece &piece : line.pieces)
            widest = std::max(widest, columnX(metrics, piece) + metrics.horizontalAdvance(piece.text));
    }
    return widest > device.width() ? device.width() / widest : 1.0;
}

// Puts one page on the device line after line. Lines that do not fit go on to a new sheet, as
// on a line printer.
void paintPage(QPainter &painter, QPagedPaintDevice &device, const Printout &printout,
               const PrintPage &page) {
    const qreal scale = fittingScale(painter, device, printout, page);
    painter.setTransform(QTransform::fromScale(scale, scale));
    qreal top = 0;
    for (const PrintLine &line : page) {
        painter.setFont(lineFont(printout, line));
        const QFontMetricsF metrics(painter.font(), &device);
        if (top > 0 && (top + metrics.lineSpacing()) * scale > device.height()) {
            device.newPage();
            painter.setTransform(QTransform::fromScale(scale, scale));
            top = 0;
        }
        for (const PrintPiece &piece : line.pieces)
            painter.drawText(QPointF(columnX(metrics, piece), top + metrics.ascent()), piece.text);
        top += metrics.lineSpacing();
    }
}

Status pageFailed(const Printout &printout, qsizetype index) {
    return Status::failure(
        QCoreApplication::translate("QtPrinter",
                                    "Page %1 of the %2 could not be printed: the printer reported an error. "
                                    "Check the printer and print again.")
            .arg(index + 1)
            .arg(printout.title));
}
} // namespace

bool QtPrinter::hasDefaultPrinter() const {
    return !QPrinterInfo::defaultPrinter().isNull();
}

Status QtPrinter::print(const Printout &printout) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    for (qsizetype i = 0; i < printout.pages.size(); ++i) {
        // A fresh printer for every page makes every page a print job of its own.
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        printer.setDocName(printout.title);
        QPainter painter;
        if (!painter.begin(&printer))
            return pageFailed(printout, i);
        paintPage(painter, printer, printout, printout.pages[i]);
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            return pageFailed(printout, i);
    }
    return Status::success();
}

QString QtPrinter::choosePdfFile(const QString &suggestedName) {
    QFileDialog dialog(m_dialogParent,
                       QCoreApplication::translate("QtPrinter", "Save the printout as a PDF file"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("QtPrinter", "PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // A documents folder that does not exist would leave the dialog in the working folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
    dialog.selectFile(suggestedName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

Status QtPrinter::printToPdf(const Printout &printout, const QString &path) {
    // The PDF is made in memory and then saved in one step, so a failed write is seen and an
    // existing file is never left half written.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(printout.title);
        writer.setCreator(kApplicationTitle);
        QPainter painter;
        if (!painter.begin(&writer))
            return pageFailed(printout, 0);
        for (qsizetype i = 0; i < printout.pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(painter, writer, printout, printout.pages[i]);
        }
        if (!painter.end())
            return pageFailed(printout, printout.pages.size() - 1);
    }
    const Status saved = replaceFileAtomically(path, pdf.data());
    if (saved.ok())
        return saved;
    return Status::failure(
        QCoreApplication::translate("QtPrinter",
                                    "The PDF file %1 could not be written (%2). Choose another folder or "
                                    "name and save again.")
            .arg(QDir::toNativeSeparators(path), saved.error()));
}
