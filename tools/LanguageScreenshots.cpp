// Renders the windows a student sees most in every language the program has, for the translators
// to read them in place: Practice with coefficients that do not balance, the balance sheet saying
// why and a hint, Self Test at its first question, the Sample Problem, Help, Directions, and the welcome
// page under the main menu with its Language menu.
// render_language_screenshots <application-folder> <output-folder>
// writes <window>_<language>.png, e.g. practice_de.png.
#include "app/Application.h"
#include "app/LanguageSwitch.h"
#include "platform/ProgramInfo.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
bool save(MainWindow &window, const QString &folder, const QString &name, const QString &language) {
    QApplication::processEvents();
    return window.grab().save(QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(name, language)));
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    installFontSubstitutions();
    if (argc != 3) {
        QTextStream(stderr) << "usage: " << argv[0] << " <application-folder> <output-folder>\n";
        return 2;
    }
    // The windows show as they do at a first start, whatever this user's settings say.
    QTemporaryDir noSettings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, noSettings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, noSettings.path());
    const QString output = QString::fromLocal8Bit(argv[2]);

    LanguageSwitch languages(QStringLiteral(":/translations"));
    bool saved = true;
    for (const QString &language : languages.languages()) {
        languages.show(language);
        Application program({QString::fromLocal8Bit(argv[1]), {}});
        program.mainWindow().addLanguageMenu(languages);
        program.start();
        MainWindow &window = program.mainWindow();
        window.showNormal();
        window.resize(1280, 800);
        QApplication::processEvents();
        saved = save(window, output, QStringLiteral("welcome"), language) && saved;
        auto *languageMenu = window.findChild<QAction *>(QStringLiteral("mnuLanguage"))->menu();
        languageMenu->adjustSize();
        saved =
            languageMenu->grab().save(QDir(output).filePath(QStringLiteral("menu_%1.png").arg(language))) &&
            saved;

        window.open(QStringLiteral("Form3"));
        QWidget *practice = window.findChild<QWidget *>(QStringLiteral("Form3"));
        practice->findChild<QRadioButton *>(QStringLiteral("Option5"))->click();
        auto *list = practice->findChild<QComboBox *>(QStringLiteral("Combo1"));
        list->setCurrentIndex(list->findText(QStringLiteral("C2  "), Qt::MatchStartsWith));
        practice->findChild<QPushButton *>(QStringLiteral("cmdDisplay"))->click();
        const QStringList typed{"2", "7", "", "4", "5"};
        for (int box = 0; box < typed.size(); ++box)
            practice->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(box))->setText(typed[box]);
        practice->findChild<QPushButton *>(QStringLiteral("cmdHint"))->click();
        saved = save(window, output, QStringLiteral("practice"), language) && saved;

        window.open(QStringLiteral("Form4"));
        QWidget *selfTest = window.findChild<QWidget *>(QStringLiteral("Form4"));
        selfTest->findChild<QPushButton *>(QStringLiteral("cmdStart"))->click();
        selfTest->findChild<QPushButton *>(QStringLiteral("cmdDisplay"))->click();
        saved = save(window, output, QStringLiteral("selftest"), language) && saved;

        window.open(QStringLiteral("Form7"));
        saved = save(window, output, QStringLiteral("sample"), language) && saved;
        // The pages of text.
        for (const QString &page : {QStringLiteral("frmhelp"), QStringLiteral("frmDirections")}) {
            window.open(page);
            saved = save(window, output, page, language) && saved;
        }
        window.close();
    }
    return saved ? 0 : 1;
}
