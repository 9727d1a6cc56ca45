#include "app/Application.h"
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
    const QString installed = QStringLiteral(QV_INSTALLED_LIBRARY);
    const LibraryLocation location(
        LibraryLocation::shippedFolder(QApplication::applicationDirPath(), installed),
        LibraryLocation::userFolder(), LibraryLocation::takesWrites,
        LibraryLocation::shippedKind(QApplication::applicationDirPath(), installed));
    Application program(location.choose());
    program.start();
    return app.exec();
}
