#include "pages/DirectionsPage.h"

#include "pages/PageLabel.h"
#include "widgets/Twips.h"

#include <QLabel>

DirectionsPage::DirectionsPage(Navigator &navigator, QWidget *parent)
    : ChildWindow({QStringLiteral("frmDirections"), true, {}, {14130, 6015}}, parent) {
    keepCaption(QT_TR_NOOP("Directions"));
    addExitMenu(navigator);
    setCanvasColour(Qt::white);
    canvas()->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75, true));

    QLabel *heading = addPageLabel(canvas(), QStringLiteral("Label10"), {}, 5640, 360, 2895, 615);
    keepText(heading, QT_TR_NOOP("Directions"));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heading->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 13.5, true));

    const struct {
        const char *name;
        int top, height;
        const char *text;
    } directions[] = {
        {"Label2", 1200, 1095,
         QT_TR_NOOP(
             "1. The Practice module is designed to permit you to select one of five types of equations"
             " to explore. Select the type of equation you would like to use. Select an equation from the"
             " pull down menu. Click on SHOW PROBLEM. Try to balance the equation by putting numbers in "
             "the box before the chemical compounds. If a one is required to balance the equation, you "
             "must put that one in the box. ")},
        {"Label3", 2520, 495, QT_TR_NOOP("2. You can check your answer with the CHECK ANSWER button. ")},
        {"Label4", 3240, 735,
         QT_TR_NOOP(
             "3. To see the correct answer click the SHOW ANSWER button. You will notice that if a one "
             "was required to balance the compound, it does not appear in the answer. However, it is "
             "understood to be there.")},
        {"Label5", 4200, 855,
         QT_TR_NOOP(
             "4. The Self Test module permits you to check on your skill in balancing chemical euqations."
             " You may select as many questions as you like. The problems will appear in random order "
             "from the various types of equations.")},
        {"Label6", 5280, 735,
         QT_TR_NOOP(
             "5. The Resource module gives links to various place on the web where you can obtain help "
             "in balancing chemical euqations, or increasing your knowledge of chemistry.")},
    };
    for (const auto &direction : directions)
        keepText(addPageLabel(canvas(), QString::fromLatin1(direction.name), {}, 1800, direction.top, 11175,
                              direction.height),
                 direction.text);
}
