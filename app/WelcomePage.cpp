#include "app/WelcomePage.h"

#include "platform/ProgramInfo.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"

WelcomePage::WelcomePage(QWidget *parent)
    : ChildWindow({QStringLiteral("frmWelcome"), true, {}, {11415, 7215}}, parent) {
    keepCaption(QT_TR_NOOP("Welcome"));
    setCanvasColour(QColor(0xC0, 0xFF, 0xFF));

    Controls::label(canvas(), QStringLiteral("Label3"), kApplicationTitle, {4560, 1080, 6855, 975},
                    Twips::font(QStringLiteral("Times New Roman"), 24, true, true),
                    Qt::AlignHCenter | Qt::AlignTop);

    auto *emblem = new PictureBox(canvas());
    emblem->setObjectName(QStringLiteral("Picture1"));
    emblem->setBackground(QColor(0xC0, 0xFF, 0xFF));
    emblem->load(QStringLiteral(":/app/emblem.png"));
    Twips::place(emblem, 6000, 2280, 3615, 3015);

    // The version text is set each time the page opens; the page is made anew at every opening.
    keepTextOf(Controls::label(canvas(), QStringLiteral("Label5"), {}, {5520, 6720, 4455, 495},
                               Twips::font(QStringLiteral("Times New Roman"), 22.5, true, true),
                               Qt::AlignHCenter | Qt::AlignTop),
               "ProgramInfo", kVersionText, versionNumbers());
}
