#include "app/WindowCatalog.h"

#include "app/MainWindow.h"
#include "app/WelcomePage.h"
#include "practice/PracticeWindow.h"
#include "selftest/SelfTestWindow.h"

void registerWindows(MainWindow &mainWindow) {
    mainWindow.registerWindow(QStringLiteral("frmWelcome"), [](WindowContext &) { return new WelcomePage; });
    mainWindow.registerWindow(QStringLiteral("Form3"), [](WindowContext &c) { return new PracticeWindow(c); });
    mainWindow.registerWindow(QStringLiteral("Form4"), [](WindowContext &c) { return new SelfTestWindow(c); });
}
