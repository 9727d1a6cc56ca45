#include "app/WindowCatalog.h"

#include "app/MainWindow.h"
#include "app/WelcomePage.h"

void registerWindows(MainWindow &mainWindow) {
    mainWindow.registerWindow(QStringLiteral("frmWelcome"), [](WindowContext &) { return new WelcomePage; });
}
