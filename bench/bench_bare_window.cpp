// The yardsticks for Quorvane's start and memory: an empty Qt main window, shown maximised as
// Quorvane shows its own; with "menu", the same window with one menu entry, the least that puts
// text on screen (and so loads the fonts). Launched by bench_suite, which reads what it prints.
//
//   bench_bare_window [menu]

#include "bench/StartProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 1 && QByteArray(argv[1]) == "menu")
        window.menuBar()->addAction(QStringLiteral("Exit"));
    window.showMaximized();
    reportShown(window);
    reportEveryWindowOpen();
    return 0;
}
