#include "pages/HelpPage.h"

#include "pages/MakerDetails.h"
#include "pages/PageLabel.h"
#include "widgets/LinkLabel.h"
#include "widgets/Twips.h"

#include <QLabel>

HelpPage::HelpPage(Navigator &navigator, QWidget *parent)
    : ChildWindow({QStringLiteral("frmhelp"), true, {}, {13335, 7695}}, parent) {
    keepCaption(QT_TR_NOOP("Help - General Information"));
    addExitMenu(navigator);
    setCanvasColour(Qt::white);
    canvas()->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));

    addPageLabel(canvas(), QStringLiteral("Label1"), QString(), 4560, 3120, 7455, 615);
    keepText(addPageLabel(canvas(), QStringLiteral("Label3"), {}, 4560, 3960, 4215, 375),
             QT_TR_NOOP("2. Other software is available at:  "));
    auto *link = new LinkLabel(MakerDetails::kProgramsPage, canvas());
    link->setObjectName(QStringLiteral("lblLink"));
    Twips::move(link, 8760, 3960);
    keepText(addPageLabel(canvas(), QStringLiteral("Label4"), {}, 4560, 4560, 8055, 375),
             QT_TR_NOOP("3. This program was designed by %1"), {MakerDetails::kName});
    keepText(addPageLabel(canvas(), QStringLiteral("Label5"), {}, 4560, 5160, 5415, 255),
             QT_TR_NOOP("4. Direct all questions to:"));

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
