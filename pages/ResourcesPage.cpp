#include "pages/ResourcesPage.h"

#include "pages/PageLabel.h"
#include "widgets/LinkLabel.h"
#include "widgets/Twips.h"

#include <QLabel>

ResourcesPage::ResourcesPage(Navigator &navigator, QWidget *parent)
    : ChildWindow({QStringLiteral("Form6"), false, {12480, 8490}, {12480, 8490}}, parent) {
    keepCaption(QT_TR_NOOP("Resource Module"));
    addExitMenu(navigator);
    setCanvasColour(Qt::white);

    QLabel *heading = addPageLabel(canvas(), QStringLiteral("Label1"), {}, 4680, 360, 2055, 375);
    keepText(heading, QT_TR_NOOP("Resources"));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heading->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 13.5, true));

    const QFont headingFont = Twips::font(QStringLiteral("MS Sans Serif"), 12, true);
    const QFont linkFont = Twips::font(QStringLiteral("MS Sans Serif"), 9.75);
    const struct {
        const char *heading;
        const char *text;
        int headingTop;
        const char *link;
        QString address;
        int linkTop;
    } resources[] = {
        {"Label2", QT_TR_NOOP("1.Quorvane"), 1560, "lbllink",
         QStringLiteral("https://en.wikipedia.org/wiki/Chemical_equation"), 2400},
        {"Label3", QT_TR_NOOP("2.Chemical Equations--Ohio State University"), 3000, "lbllink2",
         QStringLiteral("https://chemistry.osu.edu/"), 3720},
        {"Label4", QT_TR_NOOP("3.Oxidation - Reduction"), 4320, "lbllink4",
         QStringLiteral("https://en.wikipedia.org/wiki/Redox"), 4920},
        {"Label5", QT_TR_NOOP("4.On Line Balancing of Equations"), 5760, "lbllink5",
         QStringLiteral("https://www.webqc.org/balance.php"), 6600},
    };
    for (const auto &resource : resources) {
        auto *label = new QLabel(canvas());
        label->setObjectName(QString::fromLatin1(resource.heading));
        label->setFont(headingFont);
        keepText(label, resource.text);
        label->adjustSize();
        m_headings.append(label);
        Twips::move(label, 3120, resource.headingTop);
        auto *link = new LinkLabel(resource.address, canvas());
        link->setObjectName(QString::fromLatin1(resource.link));
        link->setFont(linkFont);
        Twips::move(link, 3120, resource.linkTop);
    }
}

void ResourcesPage::languageChanged() {
    // The headings are as wide as their texts.
    for (QLabel *heading : std::as_const(m_headings))
        heading->adjustSize();
}
