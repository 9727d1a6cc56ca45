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
    : ChildWindow({QStringLiteral("Form5"), true, {}, {14895, 10620}}),
      m_session(context.folder, std::move(data), context.messages), m_systemPrinter(this),
      m_printing(context.folder, context.messages, printer ? *printer : m_systemPrinter) {
    keepCaption(QT_TR_NOOP("Utility Module"));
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
    keepText(Controls::frame(canvas(), QStringLiteral("Frame2"), {}, {120, 0, 2175, 1935}),
             QT_TR_NOOP("Backup/Restore Files"));
    addButton("cmdBackup", QT_TR_NOOP("Make Name BAK"), {480, 360, 1215, 615},
              [this] { m_session.makeNameBackup(); });
    addButton("cmdRestore", QT_TR_NOOP("Restore Name BAK"), {480, 1200, 1215, 615},
              [this] { m_session.restoreNameBackup(); });
    addButton("cmdPrintertest", QT_TR_NOOP("Printer test"), {720, 2520, 1695, 735},
              [this] { m_printing.printerTest(); });

    QGroupBox *frame =
        keepText(Controls::frame(canvas(), QStringLiteral("Frame1"), {}, {360, 3480, 2535, 3615}),
                 QT_TR_NOOP("Add To File: names.txt"));
    keepText(Controls::label(frame, QStringLiteral("Label4"), {}, {360, 240, 1815, 255}, windowFont()),
             QT_TR_NOOP("Symbol"));
    keepText(Controls::label(frame, QStringLiteral("Label5"), {}, {360, 1320, 1695, 255}, windowFont()),
             QT_TR_NOOP("Name"));
    m_symbol = Controls::textBox(canvas(), QStringLiteral("Text1"), {}, {480, 4080, 2055, 495});
    m_name = Controls::textBox(canvas(), QStringLiteral("Text2"), {}, {480, 5160, 1935, 615});
    addButton("cmdFileInfo", QT_TR_NOOP("File Info"), {720, 6000, 1815, 615}, [this] { addPair(); });
}

void UtilityWindow::addMasterListControls() {
    addButton("cmdMakeMaster", QT_TR_NOOP("Make Master"), {840, 7320, 1575, 735},
              [this] { m_session.makeMaster(); });
    addButton("cmdMake2", QT_TR_NOOP("Make Master 2"), {840, 8280, 1575, 615},
              [this] { m_session.makeMasterWithoutSeparators(); });
    addButton("cmdCheckFiles", QT_TR_NOOP("Check File Existance"), {840, 9240, 1575, 615},
              [this] { m_session.checkFiles(); });
}

void UtilityWindow::addSortControls() {
    QGroupBox *sortFrame =
        keepText(Controls::frame(canvas(), QStringLiteral("Frame5"), {}, {3240, 120, 2535, 2415}),
                 QT_TR_NOOP("Sort Name File"));
    keepText(Controls::option(sortFrame, QStringLiteral("Option3"), {}, {480, 360, 1575, 495}),
             QT_TR_NOOP("Name"))
        ->setChecked(true);
    m_sortBySymbol =
        keepText(Controls::option(sortFrame, QStringLiteral("Option4"), {}, {480, 1080, 1695, 375}),
                 QT_TR_NOOP("Symbol"));
    addButton("cmdSort", QT_TR_NOOP("Sort Name  File"), {3840, 1680, 1455, 615}, [this] {
        m_session.sortNamesFile(m_sortBySymbol->isChecked() ? NamesKey::Symbol : NamesKey::Name);
    });

    // The choice in this frame does not change the search: repeated symbols are always sought.
    QGroupBox *duplicatesFrame =
        keepText(Controls::frame(canvas(), QStringLiteral("Frame4"), {}, {3480, 3120, 2415, 2655}),
                 QT_TR_NOOP("Find Duplicates In Name File"));
    keepText(Controls::option(duplicatesFrame, QStringLiteral("Option1"), {}, {360, 240, 1575, 255}),
             QT_TR_NOOP("Symbol"))
        ->setChecked(true);
    keepText(Controls::option(duplicatesFrame, QStringLiteral("Option2"), {}, {360, 840, 1575, 195}),
             QT_TR_NOOP("Name"));
    addButton("cmdFindDuplicates", QT_TR_NOOP("Find Duplicates"), {3840, 4560, 1575, 735},
              [this] { m_session.findDuplicates(); });
}

void UtilityWindow::addViewerControls() {
    QGroupBox *frame =
        keepText(Controls::frame(canvas(), QStringLiteral("Frame3"), {}, {3600, 5880, 2415, 2775}),
                 QT_TR_NOOP("One or Two Items"));
    keepText(Controls::label(frame, QStringLiteral("Label1"), {}, {240, 360, 1575, 255}, windowFont()),
             QT_TR_NOOP("File Name"));
    m_viewedFile = Controls::textBox(canvas(), QStringLiteral("Text4"), QStringLiteral("names.txt"),
                                     {3960, 6600, 1695, 495});
    addButton("cmdView", QT_TR_NOOP("View File 1 Item"), {3960, 7200, 1575, 615},
              [this] { m_session.viewLines(m_viewedFile->text()); });
    addButton("cmdView2", QT_TR_NOOP("View File 2 Items"), {3960, 7920, 1575, 615},
              [this] { m_session.viewFieldPairs(m_viewedFile->text()); });
}

void UtilityWindow::addPictureCheckControls() {
    addButton("cmdCheckSymbol", QT_TR_NOOP("Check Symbols"), {6360, 5880, 1575, 735},
              [this] { m_session.checkSymbols(); });
    addButton("Command1", QT_TR_NOOP("Sort/duplicates/symbol"), {8400, 5880, 1575, 735},
              [this] { m_session.sortDropRepeatsAndCheckPictures(); });
    addButton("cmdPrintEquations", QT_TR_NOOP("Print Equations"), {6480, 6960, 1455, 615},
              [this] { m_printing.printEquations(); });
    addButton("cmdPrintNames", QT_TR_NOOP("Print Chemical Names"), {8520, 6960, 1575, 615},
              [this] { m_printing.printNames(); });
    m_findings = Controls::reportBox(canvas(), QStringLiteral("Text5"), {}, {6960, 240, 3615, 5175});
    m_lists = Controls::reportBox(canvas(), QStringLiteral("Text3"), {}, {10920, 240, 3855, 5295});
}

QPushButton *UtilityWindow::addButton(const char *name, const char *caption, const QRect &twips,
                                      std::function<void()> handler) {
    QPushButton *button = Controls::button(canvas(), QString::fromLatin1(name), {}, twips);
    keepText(button, caption);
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
