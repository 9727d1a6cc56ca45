#include "app/WelcomePage.h"

#include "library/ProgramInfo.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"

#include <QLabel>

WelcomePage::WelcomePage(QWidget *parent)
    : ChildWindow({QStringLiteral("frmWelcome"), tr("Welcome"), true, {}, {11415, 7215}}, parent) {
    setCanvasColour(QColor(0xC0, 0xFF, 0xFF));

    auto *title = new QLabel(kApplicationTitle, canvas());
    title->setObjectName(QStringLiteral("Label3"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(Twips::font(QStringLiteral("Times New Roman"), 24, true, true));
    Twips::place(title, 4560, 1080, 6855, 975);

    auto *emblem = new PictureBox(canvas());
    emblem->setObjectName(QStringLiteral("Picture1"));
    emblem->setBackground(QColor(0xC0, 0xFF, 0xFF));
    emblem->load(QStringLiteral(":/app/emblem.png"));
    Twips::place(emblem, 6000, 2280, 3615, 3015);

    // The version text is set each time the page opens; the page is made anew at every opening.
    auto *version = new QLabel(versionText(), canvas());
    version->setObjectName(QStringLiteral("Label5"));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    version->setFont(Twips::font(QStringLiteral("Times New Roman"), 22.5, true, true));
    Twips::place(version, 5520, 6720, 4455, 495);
}
