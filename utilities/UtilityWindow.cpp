#include "utilities/UtilityWindow.h"

#include "widgets/Controls.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The window's one font, which its controls take unless they set their own.
QFont windowFont() {
    return Twips::font(QStringLiteral("MS Sans Serif"), 8.25);
}
} // namespace

UtilityWindow::UtilityWindow(WindowContext &context, FixedDataFolder data, Printer *printer)
    // Text3 reaches beyond the window's design width, so the canvas is widened to hold it.
    : ChildWindow({QStringLiteral("Form5"), tr("Utility Module"), true, {}, {14895, 10620}}),
      m_session(context.folder, std::move(data), context.messages), m_systemPrinter(this),
      m_printing(context.folder, context.messages, printer ? *printer : m_systemPrinter) {
    addExitMenu(context.navigator);
    canvas()->setFont(windowFont());
    addNamesFileControls();
    addMasterListControls();
    addSortControls();
    addViewerControls();
    addPictureCheckControls();
    m_session.onTextsChanged([this] { showTexts(); });
}

void UtilityWindow::addNamesFileControls() {
    Controls::frame(canvas(), QStringLiteral("Frame2"), tr("Backup/Restore Files"), {120, 0, 2175, 1935});
    addButton("cmdBackup", tr("Make Name BAK"), {480, 360, 1215, 615},
              [this] { m_session.makeNameBackup(); });
    addButton("cmdRestore", tr("Restore Name BAK"), {480, 1200, 1215, 615},
              [this] { m_session.restoreNameBackup(); });
    addButton("cmdPrintertest", tr("Printer test"), {720, 2520, 1695, 735},
              [this] { m_printing.printerTest(); });

    QGroupBox *frame = Controls::frame(canvas(), QStringLiteral("Frame1"), tr("Add To File: names.txt"),
                                       {360, 3480, 2535, 3615});
    Controls::label(frame, QStringLiteral("Label4"), tr("Symbol"), {360, 240, 1815, 255}, windowFont());
    Controls::label(frame, QStringLiteral("Label5"), tr("Name"), {360, 1320, 1695, 255}, windowFont());
    m_symbol = Controls::textBox(canvas(), QStringLiteral("Text1"), {}, {480, 4080, 2055, 495});
    m_name = Controls::textBox(canvas(), QStringLiteral("Text2"), {}, {480, 5160, 1935, 615});
    addButton("cmdFileInfo", tr("File Info"), {720, 6000, 1815, 615}, [this] { addPair(); });
}

void UtilityWindow::addMasterListControls() {
    addButton("cmdMakeMaster", tr("Make Master"), {840, 7320, 1575, 735}, [this] { m_session.makeMaster(); });
    addButton("cmdMake2", tr("Make Master 2"), {840, 8280, 1575, 615},
              [this] { m_session.makeMasterWithoutSeparators(); });
    addButton("cmdCheckFiles", tr("Check File Existance"), {840, 9240, 1575, 615},
              [this] { m_session.checkFiles(); });
}

void UtilityWindow::addSortControls() {
    QGroupBox *sortFrame =
        Controls::frame(canvas(), QStringLiteral("Frame5"), tr("Sort Name File"), {3240, 120, 2535, 2415});
    Controls::option(sortFrame, QStringLiteral("Option3"), tr("Name"), {480, 360, 1575, 495})
        ->setChecked(true);
    m_sortBySymbol =
        Controls::option(sortFrame, QStringLiteral("Option4"), tr("Symbol"), {480, 1080, 1695, 375});
    addButton("cmdSort", tr("Sort Name  File"), {3840, 1680, 1455, 615}, [this] {
        m_session.sortNamesFile(m_sortBySymbol->isChecked() ? NamesKey::Symbol : NamesKey::Name);
    });

    // The choice in this frame does not change the search: repeated symbols are always sought.
    QGroupBox *duplicatesFrame = Controls::frame(
        canvas(), QStringLiteral("Frame4"), tr("Find Duplicates In Name File"), {3480, 3120, 2415, 2655});
    Controls::option(duplicatesFrame, QStringLiteral("Option1"), tr("Symbol"), {360, 240, 1575, 255})
        ->setChecked(true);
    Controls::option(duplicatesFrame, QStringLiteral("Option2"), tr("Name"), {360, 840, 1575, 195});
    addButton("cmdFindDuplicates", tr("Find Duplicates"), {3840, 4560, 1575, 735},
              [this] { m_session.findDuplicates(); });
}

void UtilityWindow::addViewerControls() {
    QGroupBox *frame =
        Controls::frame(canvas(), QStringLiteral("Frame3"), tr("One or Two Items"), {3600, 5880, 2415, 2775});
    Controls::label(frame, QStringLiteral("Label1"), tr("File Name"), {240, 360, 1575, 255}, windowFont());
    m_viewedFile = Controls::textBox(canvas(), QStringLiteral("Text4"), QStringLiteral("names.txt"),
                                     {3960, 6600, 1695, 495});
    addButton("cmdView", tr("View File 1 Item"), {3960, 7200, 1575, 615},
              [this] { m_session.viewLines(m_viewedFile->text()); });
    addButton("cmdView2", tr("View File 2 Items"), {3960, 7920, 1575, 615},
              [this] { m_session.viewFieldPairs(m_viewedFile->text()); });
}

void UtilityWindow::addPictureCheckControls() {
    addButton("cmdCheckSymbol", tr("Check Symbols"), {6360, 5880, 1575, 735},
              [this] { m_session.checkSymbols(); });
    addButton("Command1", tr("Sort/duplicates/symbol"), {8400, 5880, 1575, 735},
              [this] { m_session.sortDropRepeatsAndCheckPictures(); });
    addButton("cmdPrintEquations", tr("Print Equations"), {6480, 6960, 1455, 615},
              [this] { m_printing.printEquations(); });
    addButton("cmdPrintNames", tr("Print Chemical Names"), {8520, 6960, 1575, 615},
              [this] { m_printing.printNames(); });
    m_findings = Controls::reportBox(canvas(), QStringLiteral("Text5"), {}, {6960, 240, 3615, 5175});
    m_lists = Controls::reportBox(canvas(), QStringLiteral("Text3"), {}, {10920, 240, 3855, 5295});
}

QPushButton *UtilityWindow::addButton(const char *name, const QString &caption, const QRect &twips,
                                      std::function<void()> handler) {
    QPushButton *button = Controls::button(canvas(), QString::fromLatin1(name), caption, twips);
    connect(button, &QPushButton::clicked, this, std::move(handler));
    return button;
}

void UtilityWindow::showTexts() {
    Controls::showReport(m_lists, m_session.listText());
    Controls::showReport(m_findings, m_session.findingsText());
}

void UtilityWindow::addPair() {
    if (!m_session.addPair(m_symbol->text(), m_name->text()))
        return;
    m_symbol->clear();
    m_name->clear();
}
