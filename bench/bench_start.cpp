// Quorvane's own start, as main() makes it, on the library folder given: says when the welcome
// page is on screen, then opens every window. Launched by bench_suite, which reads what it prints.
//
//   bench_start <library-folder>

#include "app/Application.h"
#include "bench/StartProbe.h"
#include "library/ProgramInfo.h"
#include "widgets/ChildWindow.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationVersion(versionText());
    installFontSubstitutions();
    Application program(QString::fromLocal8Bit(argv[1]));
    program.start();
    reportShown(program.mainWindow());

    MainWindow &main = program.mainWindow();
    for (const char *name : {"frmhelp", "frmDirections", "Form6", "frmAbout", "Form7", "Form3", "Form4"})
        main.open(QString::fromLatin1(name));
    // The figure viewer opens from the sample problem, with a figure to show.
    for (QPushButton *button : main.openWindow(QStringLiteral("Form7"))->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Fig.1"))
            button->click();
    reportEveryWindowOpen();
    return 0;
}
