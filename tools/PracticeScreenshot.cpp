// Renders the screenshot that the AppStream metainfo shows: the main window with Practice open on
// the combustion of ethane, the student's coefficients typed and the answer shown above them.
// render_practice_screenshot <application-folder> <output.png>
#include "app/Application.h"
#include "library/ProgramInfo.h"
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
    if (argc != 3) {
        err << "usage: " << argv[0] << " <application-folder> <output.png>\n";
        return 2;
    }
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
    const char *typed[][2] = {{"0", "2"}, {"1", "7"}, {"3", "4"}, {"4", "6"}};
    for (const auto &[box, coefficient] : typed)
        practice->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(box))->setText(coefficient);
    practice->findChild<QPushButton *>(QStringLiteral("cmdDisplay2"))->click();

    QApplication::processEvents(); // Practice lays itself out at the window's size
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (!window.grab().save(output)) {
        err << "cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
