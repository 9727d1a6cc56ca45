// Renders the screenshots of the Practice window on the combustion of ethane: by default the
// metainfo's, with the student's coefficients typed and the answer shown above them; with
// "balance-sheet" the README's, with coefficients that do not balance and the sheet saying why.
// render_practice_screenshot <application-folder> <output.png> [balance-sheet]
#include "app/Application.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsSandbox.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    installFontSubstitutions();
    QTextStream err(stderr);
    const bool balanceSheet = argc == 4 && QByteArray(argv[3]) == "balance-sheet";
    if (argc != 3 && !balanceSheet) {
        err << "usage: " << argv[0] << " <application-folder> <output.png> [balance-sheet]\n";
        return 2;
    }
    // The windows show as they do at a first start, whatever this user's settings say.
    const SettingsSandbox noSettings;

    Application program({QString::fromLocal8Bit(argv[1]), {}});
    program.start();
    MainWindow &window = program.mainWindow();
    window.showNormal();
    window.resize(1280, 800);
    QApplication::processEvents(); // the start settles (the welcome page's activation) first
    window.open(QStringLiteral("Form3"));

    QWidget *practice = window.findChild<QWidget *>(QStringLiteral("Form3"));
    practice->findChild<QRadioButton *>(QStringLiteral("Option5"))->click();
    auto *list = practice->findChild<QComboBox *>(QStringLiteral("Combo1"));
    list->setCurrentIndex(list->findText(QStringLiteral("C2  ethane + oxygen"), Qt::MatchStartsWith));
    practice->findChild<QPushButton *>(QStringLiteral("cmdDisplay"))->click();
    const QStringList typed =
        balanceSheet ? QStringList{"2", "7", "", "4", "5"} : QStringList{"2", "7", "", "4", "6"};
    for (int box = 0; box < typed.size(); ++box)
        practice->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(box))->setText(typed[box]);
    if (!balanceSheet)
        practice->findChild<QPushButton *>(QStringLiteral("cmdDisplay2"))->click();

    QApplication::processEvents(); // Practice lays itself out at the window's size
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (!window.grab().save(output)) {
        err << "cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
