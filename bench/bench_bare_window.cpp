// The yardstick for Quorvane's start and memory: an empty Qt main window, shown maximised as
// Quorvane shows its own. Launched by bench_suite, which reads what it prints.

#include "bench/StartProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    reportShown(window);
    reportEveryWindowOpen();
    return 0;
}
