#include "app/WindowCatalog.h"

#include "app/MainWindow.h"
#include "app/WelcomePage.h"
#include "authoring/EditorWindow.h"
#include "pages/AboutBox.h"
#include "pages/DirectionsPage.h"
#include "pages/FigureViewer.h"
#include "pages/HelpPage.h"
#include "pages/ResourcesPage.h"
#include "pages/SampleProblemWindow.h"
#include "practice/PracticeWindow.h"
#include "selftest/SelfTestWindow.h"
#include "utilities/UtilityWindow.h"

void registerWindows(MainWindow &mainWindow) {
    mainWindow.registerWindow(QStringLiteral("frmWelcome"), [](WindowContext &) { return new WelcomePage; });
    mainWindow.registerWindow(QStringLiteral("Form2"), [](WindowContext &c) { return new EditorWindow(c); });
    mainWindow.registerWindow(QStringLiteral("Form3"),
                              [](WindowContext &c) { return new PracticeWindow(c); });
    mainWindow.registerWindow(QStringLiteral("Form4"),
                              [](WindowContext &c) { return new SelfTestWindow(c); });
    mainWindow.registerWindow(QStringLiteral("frmhelp"),
                              [](WindowContext &c) { return new HelpPage(c.navigator); });
    mainWindow.registerWindow(QStringLiteral("frmDirections"),
                              [](WindowContext &c) { return new DirectionsPage(c.navigator); });
    mainWindow.registerWindow(QStringLiteral("Form6"),
                              [](WindowContext &c) { return new ResourcesPage(c.navigator); });
    mainWindow.registerWindow(QStringLiteral("frmAbout"),
                              [](WindowContext &c) { return new AboutBox(c.navigator, c.messages); });
    mainWindow.registerWindow(QStringLiteral("Form7"),
                              [](WindowContext &c) { return new SampleProblemWindow(c); });
    mainWindow.registerWindow(QStringLiteral("Form8"), [](WindowContext &c) { return new FigureViewer(c); });
    mainWindow.registerWindow(QStringLiteral("Form5"), [](WindowContext &c) { return new UtilityWindow(c); });
}
