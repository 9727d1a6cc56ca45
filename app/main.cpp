#include "app/Application.h"
#include "library/ProgramInfo.h"
#include "widgets/Twips.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationVersion(versionText());
    installFontSubstitutions();
    Application program(QApplication::applicationDirPath());
    program.start();
    return app.exec();
}
