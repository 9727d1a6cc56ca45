#include "app/Application.h"
#include "app/LanguageSwitch.h"
#include "library/LibraryLocation.h"
#include "pages/MakerDetails.h"
#include "platform/ProgramInfo.h"
#include "widgets/Twips.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // The names place the user's copy of the library (LibraryLocation::userFolder).
    QApplication::setOrganizationName(MakerDetails::kName);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationVersion(versionText());
    installFontSubstitutions();
    // The language is set before the first window is made, so that every window starts in it.
    LanguageSwitch languages(QStringLiteral(":/translations"));
    languages.show(languages.startingLanguage());
    const QString installed = QStringLiteral(QV_INSTALLED_LIBRARY);
    const LibraryLocation location(
        LibraryLocation::shippedFolder(QApplication::applicationDirPath(), installed),
        LibraryLocation::userFolder(), LibraryLocation::takesWrites,
        LibraryLocation::shippedKind(QApplication::applicationDirPath(), installed));
    Application program(location.choose());
    program.mainWindow().addLanguageMenu(languages);
    program.start();
    return app.exec();
}
