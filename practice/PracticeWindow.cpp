#include "practice/PracticeWindow.h"

#include "library/EquationLibrary.h"
#include "widgets/BalanceSheet.h"
#include "widgets/Controls.h"
#include "widgets/DifficultyMarks.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kSansSerif = QStringLiteral("MS Sans Serif");
} // namespace

PracticeWindow::PracticeWindow(WindowContext &context, QWidget *parent)
    : ChildWindow({QStringLiteral("Form3"), true, {}, {15375, 10335}}, parent),
      m_session(context.state, context.folder, context.messages),
      m_board(canvas(), BoardColumn::Practice, context.state, context.folder) {
    keepCaption(QT_TR_NOOP("Practice  Module"));
    connect(addMenuAction(QStringLiteral("mnuDir"), QT_TR_NOOP("Directions")), &QAction::triggered, this,
            [&navigator = context.navigator] { navigator.open(QStringLiteral("frmDirections")); });
    addExitMenu(context.navigator);

    const QFont headingFont = Twips::font(kSansSerif, 12, true);
    keepText(Controls::label(canvas(), QStringLiteral("Label2"), {}, {5760, 600, 2175, 495}, headingFont),
             QT_TR_NOOP("Practice Session"));
    QLabel *listCaption = Controls::label(canvas(), QStringLiteral("Label6"), {}, {5880, 4800, 2775, 375},
                                          headingFont, Qt::AlignHCenter | Qt::AlignTop);
    keepTextOf(listCaption, "EquationLibrary", kSelectAnEquationSource);

    m_list = Controls::dropDown(canvas(), QStringLiteral("Combo1"), {3240, 5280, 8295, 360},
                                Twips::font(kSansSerif, 9.75));
    showDifficultyMarks(m_list, [this](const QString &entry) { return m_session.difficultyOf(entry); });
    // Screen readers name the list by the caption above it.
    listCaption->setBuddy(m_list);

    const QList<QWidget *> options = addTypeOptions();
    QPushButton *show = addButton(QStringLiteral("cmdDisplay"), QT_TR_NOOP("Show Problem"), 3720, 7440, 1455,
                                  &PracticeWindow::showProblem);
    QPushButton *check = addButton(QStringLiteral("cmdCheck"), QT_TR_NOOP("Check Answer"), 9360, 6840, 1575,
                                   &PracticeWindow::checkAnswer);
    QPushButton *answer = addButton(QStringLiteral("cmdDisplay2"), QT_TR_NOOP("Show Answer"), 9480, 8760,
                                    1455, &PracticeWindow::showAnswer);
    // Between "Check Answer" and "Show Answer", where the window leaves room; Alt+H presses it.
    m_hint = addButton(QStringLiteral("cmdHint"), QT_TR_NOOP("&Hint"), 9480, 7560, 1455,
                       &PracticeWindow::showHint);
    showHintButtonTexts();
    m_hint->setEnabled(false);
    m_hintCount =
        Controls::label(canvas(), QStringLiteral("lblHintCount"), QString(), {9300, 8235, 1815, 375},
                        Twips::font(kSansSerif, 8.25), Qt::AlignHCenter | Qt::AlignTop);
    // Right of the buttons, below the drop-down list.
    m_sheet = new BalanceSheet(canvas(), {11160, 5880, 4095, 4335});
    m_board.onTyping(this, [this] {
        dropHint();
        updateSheet();
    });
    // In the order of use: the type, the equation, the coefficients and their sheet, then the buttons.
    setTabSequence(options + QList<QWidget *>{m_list} + m_board.coefficientBoxes() + m_sheet->tabStops() +
                   QList<QWidget *>{show, check, m_hint, answer});
    setStartControl(m_list);
    m_board.checkOnEnter(check);

    fillList(m_session.openingEntries());
}

QList<QWidget *> PracticeWindow::addTypeOptions() {
    QList<QWidget *> options;
    QGroupBox *frame = Controls::frame(canvas(), QStringLiteral("Frame1"), {}, {5640, 6240, 3375, 3975});
    keepText(frame, QT_TR_NOOP("Equation Type"));
    const int tops[] = {360, 960, 1680, 2400, 3120};
    int index = 0;
    for (const EquationTypeInfo &type : allEquationTypes()) {
        QRadioButton *option = Controls::option(frame, QStringLiteral("Option%1").arg(index + 1), {},
                                                {360, tops[index], 2655, 495});
        keepTextOf(option, "EquationType", type.caption);
        option->setChecked(type.type == EquationType::Synthesis);
        // A click (or the arrow keys, which click) chooses the type; setChecked does not.
        connect(option, &QRadioButton::clicked, this,
                [this, kind = type.type] { fillList(m_session.chooseType(kind)); });
        options.append(option);
        ++index;
    }
    return options;
}

QPushButton *PracticeWindow::addButton(const QString &name, const char *caption, int left, int top, int width,
                                       void (PracticeWindow::*handler)()) {
    QPushButton *button = Controls::button(canvas(), name, {}, {left, top, width, 615});
    keepText(button, caption);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void PracticeWindow::fillList(const QStringList &entries) {
    m_list->clear();
    m_list->addItems(entries);
    m_list->setCurrentIndex(-1);
    m_list->setEditText(selectAnEquationPrompt());
}

void PracticeWindow::showHintButtonTexts() {
    m_hint->setAccessibleName(tr("Hint"));
    m_hint->setAccessibleDescription(tr("The next step for the numbers in the boxes (Alt+H)"));
    m_hint->setToolTip(tr("The next step for the numbers in the boxes (Alt+H)"));
}

void PracticeWindow::languageChanged() {
    m_board.languageChanged();
    showHintButtonTexts();
    // A hint on view says the same step again, in the new language.
    const QString hint = m_session.shownHint(m_board.typedCoefficients(), m_board.compoundNames());
    if (!hint.isEmpty())
        m_sheet->showHint(hint);
    m_hintCount->setText(m_session.hintCount());
    const int chosen = m_list->currentIndex();
    const QString typed = m_list->currentText();
    fillList(m_session.shownEntries());
    // The entry chosen stays chosen; a typed text stays as typed, the untouched prompt is shown anew.
    if (chosen >= 0)
        m_list->setCurrentIndex(chosen);
    else if (!isSelectAnEquationPrompt(typed))
        m_list->setEditText(typed);
}

void PracticeWindow::showProblem() {
    if (!m_session.readProblem(m_list->currentText()))
        return;
    m_board.ClearBoard();
    m_board.ShowProblemRow();
    m_session.startProblem();
    dropHint();
    m_hint->setEnabled(true);
    updateSheet();
    m_session.report(m_board.ShowNames());
}

void PracticeWindow::checkAnswer() {
    m_session.checkAnswer(m_board.typedCoefficients());
}

// Reads by the present text of the list, which may have changed since the problem was shown.
// Unlike showProblem, it does not clear the board first.
void PracticeWindow::showAnswer() {
    if (!m_session.readAnswer(m_list->currentText()))
        return;
    m_board.ShowAnswerRow();
    // Check Answer now compares with the equation just read, and so does the sheet.
    updateSheet();
}

void PracticeWindow::showHint() {
    m_sheet->showHint(m_session.hint(m_board.typedCoefficients(), m_board.compoundNames()));
    m_hintCount->setText(m_session.hintCount());
}

void PracticeWindow::dropHint() {
    m_session.forgetHint();
    m_sheet->clearHint();
    m_hintCount->setText(m_session.hintCount());
}

void PracticeWindow::updateSheet() {
    // With no boxes shown there is no problem to judge, so the sheet is emptied instead of judging
    // whatever CurrentEquation holds.
    if (m_board.shownBoxes().isEmpty())
        m_sheet->clear();
    else
        m_sheet->showJudgement(m_session.judge(m_board.typedCoefficients()));
}
