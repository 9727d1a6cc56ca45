#include "pages/AboutBox.h"

#include "pages/MakerDetails.h"
#include "pages/PageLabel.h"
#include "platform/ProgramInfo.h"
#include "widgets/Controls.h"
#include "widgets/LinkLabel.h"
#include "widgets/Navigator.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kWindowName = QStringLiteral("frmAbout");

// The grey-over-white rule that separates the texts from the notice and the buttons.
void addEtchedLine(QWidget *parent, int left, int top, int right) {
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    QPalette p = line->palette();
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Light, Qt::white);
    line->setPalette(p);
    line->setGeometry(Twips::px(left), Twips::px(top), Twips::px(right - left), 2);
}
} // namespace

AboutBox::AboutBox(Navigator &navigator, Messages &messages, QWidget *parent)
    : ChildWindow({kWindowName, false, {5865, 4125}, {5865, 4125}, true}, parent),
      m_systemInfo(*m_registry, &SystemInfoLauncher::fileExists, m_starter, messages) {
    keepCaption(QT_TR_NOOP("About %1"), {kApplicationTitle});
    canvas()->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 8.25));

    auto *icon = new PictureBox(canvas());
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPicture(
        QPixmap(QStringLiteral(":/app/emblem.png"))
            .scaled(Twips::px(1440), Twips::px(1200), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Twips::place(icon, 120, 240, 1440, 1200);

    QLabel *title =
        addPageLabel(canvas(), QStringLiteral("lblTitle"), kApplicationTitle, 1650, 240, 3135, 480);
    title->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 13.5, true));
    keepTextOf(addPageLabel(canvas(), QStringLiteral("lblVersion"), {}, 1650, 780, 4095, 225), "ProgramInfo",
               kVersionText, versionNumbers());
    //: The maker's name, street, town and telephone number, one a line.
    keepText(addPageLabel(canvas(), QStringLiteral("lblDescription"), {}, 1650, 1125, 2895, 1050),
             QT_TR_NOOP("%1\n%2\n%3\nTelephone %4"),
             {MakerDetails::kName, MakerDetails::kStreet, MakerDetails::kTown, MakerDetails::kTelephone});
    keepText(addPageLabel(canvas(), QStringLiteral("lblDisclaimer"), {}, 255, 2880, 3870, 825),
             QT_TR_NOOP("This program is licensed to its owner only and may not be copied or distributed "
                        "without the written permission of %1."),
             {MakerDetails::kName});
    auto *link = new LinkLabel(MakerDetails::kWebSite, canvas());
    link->setObjectName(QStringLiteral("lblLink"));
    Twips::move(link, 1560, 2400);
    addEtchedLine(canvas(), 225, 2760, 5657);

    m_ok = Controls::button(canvas(), QStringLiteral("cmdOK"), {}, {4245, 2880, 1467, 345});
    keepText(m_ok, QT_TR_NOOP("OK"));
    m_ok->setDefault(true);
    setStartControl(m_ok);
    QPushButton *systemInfo =
        Controls::button(canvas(), QStringLiteral("cmdSysInfo"), {}, {4260, 3315, 1452, 345});
    keepText(systemInfo, QT_TR_NOOP("&System Info..."));

    connect(m_ok, &QPushButton::clicked, this, [&navigator] {
        navigator.close(kWindowName);
        navigator.open(QStringLiteral("frmWelcome"));
    });
    connect(systemInfo, &QPushButton::clicked, this, [this] { m_systemInfo.run(); });

    navigator.close(QStringLiteral("frmWelcome"));
}

void AboutBox::keyPressEvent(QKeyEvent *event) {
    // OK is both the default and the cancel button: Enter (unless another button has the focus
    // and takes it) and Escape press it.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_ok->click();
        break;
    default:
        ChildWindow::keyPressEvent(event);
    }
}
