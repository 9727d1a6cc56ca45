// Renders the screenshots of the Practice window: by default the metainfo's, on the combustion of
// ethane with the student's coefficients typed and the answer shown above them; with
// "balance-sheet" the README's, with coefficients that do not balance and the sheet saying why;
// with "hint-start", "hint-single", "hint-free", "hint-fraction", "hint-charge" or
// "hint-electrons" a hint at that kind of step of the method; with "water", "glucose", "redox" or
// "hydrate" the balance sheet of that equation. A last argument, Numbers, Bars or Molecules,
// shows the sheet's counts so.
// render_practice_screenshot <application-folder> <output.png> [balance-sheet | hint-... [<view>]]
#include "app/Application.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsSandbox.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTextStream>

namespace {

// One picture: the type option, the equation (the start of its title after the key), the numbers
// typed, and how often Hint is pressed.
struct Scene {
    QString option;
    QString title;
    QStringList typed;
    int hintPresses = 0;
    bool showAnswer = false;
};

const QMap<QByteArray, Scene> &scenes() {
    static const QMap<QByteArray, Scene> all{
        {"", {"Option5", "ethane + oxygen", {"2", "7", "", "4", "6"}, 0, true}},
        {"balance-sheet", {"Option5", "ethane + oxygen", {"2", "7", "", "4", "5"}}},
        {"hint-start", {"Option5", "glucose + oxygen", {}, 1}},
        {"hint-single", {"Option5", "glucose + oxygen", {"1"}, 2}},
        {"hint-free", {"Option5", "octane + oxygen", {"1", "", "", "8", "9"}, 1}},
        {"hint-fraction", {"Option5", "octane + oxygen", {"1", "12.5", "", "8", "9"}, 2}},
        {"hint-charge", {"Option4", "copper + silver ion", {"1", "", "", "1"}, 1}},
        {"hint-electrons", {"Option4", "permanganate ion + iron(II)", {"1", "", "8", "1", "", "4"}, 1}},
        {"water", {"Option1", "hydrogen + oxygen", {"2", "1", "", "1"}}},
        {"glucose", {"Option5", "glucose + oxygen", {"1", "6", "", "6", "6"}}},
        {"redox", {"Option4", "permanganate ion + iron(II) ion", {"1", "5", "8", "1", "5", "4"}}},
        {"hydrate", {"Option2", "hydrated copper(II) sulfate", {"1", "", "", "1", "5"}}},
    };
    return all;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    installFontSubstitutions();
    QTextStream err(stderr);
    const QByteArray sceneName = argc >= 4 ? QByteArray(argv[3]) : QByteArray();
    const QStringList views{"Numbers", "Bars", "Molecules"};
    const QString view = argc == 5 ? QString::fromLocal8Bit(argv[4]) : views.first();
    if (argc < 3 || argc > 5 || !scenes().contains(sceneName) || !views.contains(view)) {
        err << "usage: " << argv[0] << " <application-folder> <output.png> [" << scenes().keys().join(" | ")
            << " [" << views.join(" | ") << "]]\n";
        return 2;
    }
    const Scene &scene = scenes()[sceneName];
    // The windows show as they do at a first start, whatever this user's settings say.
    const SettingsSandbox noSettings;

    QSettings().setValue(QStringLiteral("BalanceSheet/View"), view);
    Application program({QString::fromLocal8Bit(argv[1]), {}});
    program.start();
    MainWindow &window = program.mainWindow();
    window.showNormal();
    window.resize(1280, 800);
    QApplication::processEvents(); // the start settles (the welcome page's activation) first
    window.open(QStringLiteral("Form3"));

    QWidget *practice = window.findChild<QWidget *>(QStringLiteral("Form3"));
    practice->findChild<QRadioButton *>(scene.option)->click();
    auto *list = practice->findChild<QComboBox *>(QStringLiteral("Combo1"));
    const int entry = list->findText(QStringLiteral("  ") + scene.title, Qt::MatchContains);
    if (entry < 0) {
        err << "the library has no equation \"" << scene.title << "\"\n";
        return 1;
    }
    list->setCurrentIndex(entry);
    practice->findChild<QPushButton *>(QStringLiteral("cmdDisplay"))->click();
    for (int box = 0; box < scene.typed.size(); ++box)
        practice->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(box))->setText(scene.typed[box]);
    for (int press = 0; press < scene.hintPresses; ++press)
        practice->findChild<QPushButton *>(QStringLiteral("cmdHint"))->click();
    if (scene.showAnswer)
        practice->findChild<QPushButton *>(QStringLiteral("cmdDisplay2"))->click();

    QApplication::processEvents(); // Practice lays itself out at the window's size
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (!window.grab().save(output)) {
        err << "cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
