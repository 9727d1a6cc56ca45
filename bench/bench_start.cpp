// Quorvane's own start, as main() makes it, on the library folder given as the shipped one: says when the
// welcome page is on screen, then opens every window. Launched by bench_suite, which reads what it prints.
//
//   bench_start <library-folder>

#include "app/Application.h"
#include "bench/StartProbe.h"
#include "library/LibraryLocation.h"
#include "pages/MakerDetails.h"
#include "platform/ProgramInfo.h"
#include "widgets/ChildWindow.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QApplication::setOrganizationName(MakerDetails::kName);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationVersion(versionText());
    installFontSubstitutions();
    // A library folder that takes no writes would be copied to the user's folder: a test one here.
    QStandardPaths::setTestModeEnabled(true);
    const LibraryLocation location(QString::fromLocal8Bit(argv[1]), LibraryLocation::userFolder());
    Application program(location.choose());
    program.start();
    reportShown(program.mainWindow());

    MainWindow &main = program.mainWindow();
    for (const char *name :
         {"frmhelp", "frmDirections", "Form6", "frmAbout", "Form7", "Form3", "Form4", "Form2", "Form5"})
        main.open(QString::fromLatin1(name));
    // The figure viewer opens from the sample problem, with a figure to show.
    for (QPushButton *button : main.openWindow(QStringLiteral("Form7"))->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Fig.1"))
            button->click();
    reportEveryWindowOpen();
    return 0;
}
