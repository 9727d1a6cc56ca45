#include "pages/HelpPage.h"

#include "pages/MakerDetails.h"
#include "pages/PageLabel.h"
#include "widgets/LinkLabel.h"
#include "widgets/Twips.h"

#include <QLabel>

HelpPage::HelpPage(Navigator &navigator, QWidget *parent)
    : ChildWindow({QStringLiteral("frmhelp"), tr("Help - General Information"), true, {}, {13335, 7695}},
                  parent) {
    addExitMenu(navigator);
    setCanvasColour(Qt::white);
    canvas()->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));

    addPageLabel(canvas(), QStringLiteral("Label1"), QString(), 4560, 3120, 7455, 615);
    addPageLabel(canvas(), QStringLiteral("Label3"), QStringLiteral("2. Other software is available at:  "),
                 4560, 3960, 4215, 375);
    auto *link = new LinkLabel(MakerDetails::kProgramsPage, canvas());
    link->setObjectName(QStringLiteral("lblLink"));
    Twips::move(link, 8760, 3960);
    addPageLabel(canvas(), QStringLiteral("Label4"),
                 QStringLiteral("3. This program was designed by ") + MakerDetails::kName, 4560, 4560, 8055,
                 375);
    addPageLabel(canvas(), QStringLiteral("Label5"), QStringLiteral("4. Direct all questions to:"), 4560,
                 5160, 5415, 255);

    const QFont contactFont = Twips::font(QStringLiteral("MS Sans Serif"), 12, true, true);
    const struct {
        const char *name;
        QString text;
        int top, width, height;
    } contacts[] = {
        {"Label6", MakerDetails::kName, 6240, 4215, 255},
        {"Label7", MakerDetails::kStreet, 6600, 3015, 495},
        {"Label8", MakerDetails::kTown, 6960, 1575, 375},
        {"Label9", MakerDetails::kTelephone, 7320, 1935, 375},
    };
    for (const auto &contact : contacts)
        addPageLabel(canvas(), QString::fromLatin1(contact.name), contact.text, 6600, contact.top,
                     contact.width, contact.height)
            ->setFont(contactFont);
}
