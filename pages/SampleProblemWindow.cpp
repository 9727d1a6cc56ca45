#include "pages/SampleProblemWindow.h"

#include "pages/PageLabel.h"
#include "pages/SampleFigure.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QLabel>
#include <QPushButton>

namespace {
const struct {
    const char *text;
    int left, top, height;
} kSteps[] = {
    {QT_TRANSLATE_NOOP(
         "SampleProblemWindow",
         "1. As an example of how to balance a chemical equation, we have chosen the reaction between "
         "sodium and chlorine to produce sodium chloride."),
     1400, 840, 660},
    {QT_TRANSLATE_NOOP(
         "SampleProblemWindow",
         "2. The number of each type of atoms on the left side of the equation must equal the sane "
         "bynber if each type of atoms on the right side of the equation."),
     1395, 1800, 660},
    {QT_TRANSLATE_NOOP(
         "SampleProblemWindow",
         "3. The coeficients which will cause this balance are placed in the yellow boxes. See Fig. 1."),
     1400, 2640, 660},
    {QT_TRANSLATE_NOOP("SampleProblemWindow",
                       "4. Lets try the numbers 2,1,1 to balance the equation. See Fig. 2"),
     1400, 3600, 780},
    {QT_TRANSLATE_NOOP("SampleProblemWindow",
                       "5. Click on the CHECK ANSWER button to see if the equation is balanced. "),
     1400, 4800, 660},
    {QT_TRANSLATE_NOOP("SampleProblemWindow", "6. We see the equation is not balanced. See Fig. 3."), 1400,
     5760, 660},
    {QT_TRANSLATE_NOOP(
         "SampleProblemWindow",
         "7. We notice that the sodium atoms on the left do not balance the sodium atom on the right. "
         "So lets try chaning the numbers to 2,2,2. See Fig. 4."),
     1400, 6600, 660},
    {QT_TRANSLATE_NOOP(
         "SampleProblemWindow",
         "8. There are too many chlorine atoms on the left, so lets change the combination to 2,1,2 "
         "See Figure 5."),
     1400, 7560, 660},
    {QT_TRANSLATE_NOOP("SampleProblemWindow",
                       "9. We can see the final answer by click the SHOW ANSWER button. See Figure 6."),
     1400, 8520, 495},
    {QT_TRANSLATE_NOOP(
         "SampleProblemWindow",
         "10. You will notice in the final answer the 1 does not appear in front of the chlorine atoms. "
         "It is understood to be there, so we don't write it down"),
     1400, 9240, 780},
};

// Each button stands level with the step that names its figure.
const struct {
    const char *name;
    int figure;
    int left, top, height;
} kFigureButtons[] = {{"cmdFig1", 1, 12840, 2760, 500}, {"cmdFig2", 2, 12885, 3720, 500},
                      {"cmdFig3", 3, 12885, 5880, 500}, {"cmdFig4", 4, 12885, 6720, 500},
                      {"Fig5", 5, 12885, 7680, 375},    {"cmdFig6", 6, 12885, 8520, 375}};
} // namespace

SampleProblemWindow::SampleProblemWindow(WindowContext &context, QWidget *parent)
    : ChildWindow({QStringLiteral("Form7"), false, {13740, 10260}, {13740, 10260}}, parent) {
    keepCaption(QT_TR_NOOP("Sample Problem"));
    addExitMenu(context.navigator);
    setCanvasColour(Qt::white);
    canvas()->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 8.25));

    QLabel *heading = addPageLabel(canvas(), QStringLiteral("Label2"), {}, 4800, 120, 3735, 495);
    keepText(heading, QT_TR_NOOP("Sample  Equation"));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heading->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));

    const QFont stepFont = Twips::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    int index = 0;
    for (const auto &step : kSteps) {
        QLabel *label = addPageLabel(canvas(), QStringLiteral("Label1(%1)").arg(index++), {}, step.left,
                                     step.top, 11175, step.height);
        label->setFont(stepFont);
        keepTextOf(label, "SampleProblemWindow", step.text);
    }

    for (const auto &button : kFigureButtons) {
        QPushButton *push = Controls::button(canvas(), QString::fromLatin1(button.name), {},
                                             {button.left, button.top, 615, button.height});
        keepText(push, QT_TR_NOOP("Fig.%1"), {QString::number(button.figure)});
        const QString file = SampleFigure::fileName(button.figure);
        connect(push, &QPushButton::clicked, this, [&context, file] {
            context.state.FigureFile = file;
            context.navigator.open(QStringLiteral("Form8"));
        });
    }
}
