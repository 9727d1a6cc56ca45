#pragma once

#include "platform/QtPrinter.h"
#include "utilities/FixedDataFolder.h"
#include "utilities/PrintedLists.h"
#include "utilities/UtilitySession.h"
#include "widgets/ChildWindow.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
struct WindowContext;

// Form5, "Utility Module": the author's buttons for the names file, the master list, the file
// viewer and the printouts. The operations are the UtilitySession's; this window forwards clicks.
class UtilityWindow : public ChildWindow {
    Q_OBJECT

public:
    // Printouts go to `printer`, or to the system's printer when none is given.
    explicit UtilityWindow(WindowContext &context, FixedDataFolder data = FixedDataFolder(),
                           Printer *printer = nullptr);

private:
    void addNamesFileControls();
    void addMasterListControls();
    void addSortControls();
    void addViewerControls();
    void addPictureCheckControls();
    QPushButton *addButton(const char *name, const char *caption, const QRect &twips,
                           std::function<void()> handler);
    void showTexts();

    void addPair();

    UtilitySession m_session;
    QtPrinter m_systemPrinter;
    PrintedLists m_printing;
    QLineEdit *m_symbol = nullptr;          // Text1
    QLineEdit *m_name = nullptr;            // Text2
    QLineEdit *m_viewedFile = nullptr;      // Text4
    QRadioButton *m_sortBySymbol = nullptr; // Option4
    QPlainTextEdit *m_findings = nullptr;   // Text5
    QPlainTextEdit *m_lists = nullptr;      // Text3
};
