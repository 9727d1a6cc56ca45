#include "practice/PracticeWindow.h"

#include "library/EquationLibrary.h"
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

QLabel *addLabel(QWidget *canvas, const QString &name, const QString &text, const QRect &twips,
                 Qt::Alignment alignment) {
    auto *label = new QLabel(text, canvas);
    label->setObjectName(name);
    label->setFont(Twips::font(kSansSerif, 12, true));
    label->setAlignment(alignment);
    Twips::place(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}
} // namespace

PracticeWindow::PracticeWindow(WindowContext &context, QWidget *parent)
    : ChildWindow({QStringLiteral("Form3"), tr("Practice  Module"), true, {}, {15375, 10335}}, parent),
      m_session(context.state, context.folder, context.messages),
      m_board(canvas(), BoardColumn::Practice, context.state, context.folder) {
    connect(addMenuAction(QStringLiteral("mnuDir"), tr("Directions")), &QAction::triggered, this,
            [&navigator = context.navigator] { navigator.open(QStringLiteral("frmDirections")); });
    addExitMenu(context.navigator);

    addLabel(canvas(), QStringLiteral("Label2"), tr("Practice Session"), {5760, 600, 2175, 495},
             Qt::AlignLeft | Qt::AlignTop);
    addLabel(canvas(), QStringLiteral("Label6"), kSelectAnEquation, {5880, 4800, 2775, 375},
             Qt::AlignHCenter | Qt::AlignTop);

    m_list = new QComboBox(canvas());
    m_list->setObjectName(QStringLiteral("Combo1"));
    m_list->setEditable(true);
    m_list->setInsertPolicy(QComboBox::NoInsert);
    m_list->setFont(Twips::font(kSansSerif, 9.75));
    Twips::place(m_list, 3240, 5280, 8295, 360);

    addTypeOptions();
    addButton(QStringLiteral("cmdDisplay"), tr("Show Problem"), 3720, 7440, 1455,
              &PracticeWindow::showProblem);
    addButton(QStringLiteral("cmdCheck"), tr("Check Answer"), 9360, 6840, 1575, &PracticeWindow::checkAnswer);
    addButton(QStringLiteral("cmdDisplay2"), tr("Show Answer"), 9480, 8760, 1455,
              &PracticeWindow::showAnswer);

    fillList(m_session.openingEntries());
}

void PracticeWindow::addTypeOptions() {
    auto *frame = new QGroupBox(tr("Equation Type"), canvas());
    frame->setObjectName(QStringLiteral("Frame1"));
    Twips::place(frame, 5640, 6240, 3375, 3975);
    const int tops[] = {360, 960, 1680, 2400, 3120};
    int index = 0;
    for (const EquationTypeInfo &type : allEquationTypes()) {
        auto *option = new QRadioButton(type.caption, frame);
        option->setObjectName(QStringLiteral("Option%1").arg(index + 1));
        Twips::place(option, 360, tops[index], 2655, 495);
        option->setChecked(type.type == EquationType::Synthesis);
        // A click (or the arrow keys, which click) chooses the type; setChecked does not.
        connect(option, &QRadioButton::clicked, this,
                [this, kind = type.type] { fillList(m_session.chooseType(kind)); });
        ++index;
    }
}

void PracticeWindow::addButton(const QString &name, const QString &caption, int left, int top, int width,
                               void (PracticeWindow::*handler)()) {
    auto *button = new QPushButton(caption, canvas());
    button->setObjectName(name);
    Twips::place(button, left, top, width, 615);
    connect(button, &QPushButton::clicked, this, handler);
}

void PracticeWindow::fillList(const QStringList &entries) {
    m_list->clear();
    m_list->addItems(entries);
    m_list->setCurrentIndex(-1);
    m_list->setEditText(kSelectAnEquation);
}

void PracticeWindow::showProblem() {
    if (!m_session.readProblem(m_list->currentText()))
        return;
    m_board.ClearBoard();
    m_board.ShowProblemRow();
    m_session.report(m_board.ShowNames());
}

void PracticeWindow::checkAnswer() {
    m_session.checkAnswer(m_board.typedCoefficients());
}

void PracticeWindow::showAnswer() {
    if (m_session.readAnswer(m_list->currentText()))
        m_board.ShowAnswerRow();
}
