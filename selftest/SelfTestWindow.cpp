#include "selftest/SelfTestWindow.h"

#include "library/BalanceSheetSettings.h"
#include "library/SelfTestSettings.h"
#include "platform/LoginName.h"
#include "selftest/ResultsDialog.h"
#include "selftest/ResultsRecord.h"
#include "selftest/SummaryDialog.h"
#include "widgets/BalanceSheet.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kResultsYellow(255, 255, 192);
} // namespace

SelfTestWindow::SelfTestWindow(WindowContext &context, std::unique_ptr<RandomSource> random, Printer *printer)
    : ChildWindow({QStringLiteral("Form4"), true, {}, {15375, 10215}}), m_messages(context.messages),
      m_systemPrinter(this), m_printer(printer ? *printer : m_systemPrinter), m_random(std::move(random)),
      m_session(context.state, context.folder, *m_random),
      m_board(canvas(), BoardColumn::SelfTest, context.state, context.folder) {
    keepCaption(QT_TR_NOOP("Self Testing Module"));
    connect(addMenuAction(QStringLiteral("mnuDir"), QT_TR_NOOP("Directions")), &QAction::triggered, this,
            [&navigator = context.navigator] { navigator.open(QStringLiteral("frmDirections")); });
    connect(addMenuAction(QStringLiteral("mnuResults"), QT_TR_NOOP("Results")), &QAction::triggered, this,
            &SelfTestWindow::showResults);
    addExitMenu(context.navigator);

    keepText(Controls::label(canvas(), QStringLiteral("Label2"), {}, {5760, 120, 2175, 495},
                             Twips::font(kSansSerif, 12, true)),
             QT_TR_NOOP("Self Evaluation"));
    addButtons();
    const QList<QWidget *> options = addQuestionCountOptions();
    addResultsFrame();
    const QList<QWidget *> types = addTypeChoices();
    QWidget *name = addNameBox();
    m_sheetAllowed = !BalanceSheetSettings().offInSelfTest();
    // Under "Why?", right of the results.
    m_sheet = new BalanceSheet(canvas(), {11520, 5400, 3735, 4695});
    // In the order of use: the name, the types and the number of questions, the coefficients and
    // their sheet, then the buttons.
    setTabSequence(QList<QWidget *>{name} + types + options + m_board.coefficientBoxes() +
                   m_sheet->tabStops() +
                   QList<QWidget *>{m_showProblem, m_check, m_why, m_showAnswer, m_start});
    m_board.checkOnEnter(m_check);

    m_session.open();
    chooseTypes();
    refresh();
}

void SelfTestWindow::addButtons() {
    const auto add = [this](const char *name, const char *caption, const QRect &twips,
                            void (SelfTestWindow::*handler)()) {
        QPushButton *button = Controls::button(canvas(), QString::fromLatin1(name), {}, twips);
        keepText(button, caption);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    m_showProblem =
        add("cmdDisplay", QT_TR_NOOP("Show Problem"), {5520, 4560, 1455, 615}, &SelfTestWindow::showProblem);
    m_check =
        add("cmdCheck", QT_TR_NOOP("Check Answer"), {7560, 4560, 1575, 615}, &SelfTestWindow::checkAnswer);
    m_showAnswer =
        add("cmdDisplay2", QT_TR_NOOP("Show Answer"), {9600, 4560, 1455, 615}, &SelfTestWindow::showAnswer);
    m_start = add("cmdStart", QT_TR_NOOP("Start"), {7440, 6600, 1575, 615}, &SelfTestWindow::start);
    m_why = add("cmdWhy", QT_TR_NOOP("Why?"), {11520, 4560, 1455, 615}, &SelfTestWindow::why);
}

QList<QWidget *> SelfTestWindow::addQuestionCountOptions() {
    QList<QWidget *> options;
    QGroupBox *frame = Controls::frame(canvas(), QStringLiteral("Frame2"), {}, {6000, 5520, 4575, 855});
    keepText(frame, QT_TR_NOOP("Number ofTest Question"));
    struct Choice {
        int count, left, width;
    };
    const Choice choices[] = {{5, 240, 735}, {10, 1080, 735}, {15, 2160, 615}, {20, 3000, 615}};
    int index = 6;
    for (const Choice &choice : choices) {
        QRadioButton *option =
            Controls::option(frame, QStringLiteral("Option%1").arg(index++), QString::number(choice.count),
                             {choice.left, 360, choice.width, 375});
        option->setChecked(choice.count == 5);
        connect(option, &QRadioButton::clicked, this,
                [this, count = choice.count] { m_session.chooseQuestionCount(count); });
        options.append(option);
    }
    return options;
}

void SelfTestWindow::addResultsFrame() {
    QGroupBox *frame = Controls::frame(canvas(), QStringLiteral("Frame3"), {}, {6360, 7560, 3735, 2655});
    keepText(frame, QT_TR_NOOP("Test Results"));
    frame->setFont(Twips::font(kSansSerif, 9.75, true));
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, kResultsYellow);
    frame->setPalette(palette);

    struct Row {
        int captionIndex;
        const char *caption;
        int captionTop, captionWidth, valueTop, valueWidth;
    };
    const Row rows[] = {{0, QT_TR_NOOP("No. Question"), 360, 1455, 360, 975},
                        {1, QT_TR_NOOP("Correct"), 840, 1455, 840, 855},
                        {2, QT_TR_NOOP("Wrong"), 1320, 1455, 1320, 975},
                        {4, QT_TR_NOOP("Percent"), 1800, 1095, 1920, 855}};
    const QFont font = Twips::font(kSansSerif, 8.25, true);
    int valueIndex = 0;
    for (const Row &row : rows) {
        keepText(Controls::label(frame, QStringLiteral("Label7(%1)").arg(row.captionIndex), {},
                                 {720, row.captionTop, row.captionWidth, 375}, font),
                 row.caption);
        m_results.append(Controls::label(frame, QStringLiteral("Label8(%1)").arg(valueIndex++), QString(),
                                         {2520, row.valueTop, row.valueWidth, 375}, font));
    }
}

QList<QWidget *> SelfTestWindow::addTypeChoices() {
    // Left of the buttons and the question count, where the board leaves the window empty.
    QGroupBox *frame = Controls::frame(canvas(), QStringLiteral("fraTypes"), {}, {1080, 4560, 3015, 2415});
    keepText(frame, QT_TR_NOOP("Types of equation"));
    const SelfTestSettings settings;
    const QList<EquationType> chosen = settings.types();
    const bool locked = settings.typesLocked();
    QList<QWidget *> boxes;
    int top = 360;
    for (const EquationTypeInfo &type : allEquationTypes()) {
        QCheckBox *box = Controls::checkBox(frame, QStringLiteral("chkType(%1)").arg(m_types.size()), {},
                                            {240, top, 2535, 375});
        keepTextOf(box, "EquationType", type.caption);
        top += 390;
        box->setChecked(chosen.contains(type.type));
        box->setEnabled(!locked);
        if (locked)
            box->setToolTip(lockedTypesTip());
        connect(box, &QCheckBox::toggled, this, &SelfTestWindow::chooseTypes);
        m_types.append(box);
        boxes.append(box);
    }
    return boxes;
}

QWidget *SelfTestWindow::addNameBox() {
    QLabel *caption =
        Controls::label(canvas(), QStringLiteral("lblName"), {}, {1080, 7200, 3015, 300}, font());
    keepText(caption, QT_TR_NOOP("Your name:"));
    m_name = Controls::textBox(canvas(), QStringLiteral("txtName"), SelfTestSettings().studentName(),
                               {1080, 7500, 3015, 375});
    caption->setBuddy(m_name);
    m_name->setPlaceholderText(LoginName());
    m_name->setMaxLength(100);
    connect(m_name, &QLineEdit::editingFinished, this,
            [this] { SelfTestSettings().setStudentName(m_name->text().trimmed()); });
    return m_name;
}

void SelfTestWindow::chooseTypes() {
    QList<EquationType> types;
    for (int i = 0; i < m_types.size(); ++i)
        if (m_types[i]->isChecked())
            types.append(allEquationTypes()[static_cast<std::size_t>(i)].type);
    m_session.chooseTypes(types);
}

QString SelfTestWindow::studentName() const {
    const QString typed = m_name->text().trimmed();
    return typed.isEmpty() ? LoginName() : typed;
}

void SelfTestWindow::start() {
    m_session.setStudentName(studentName());
    const Status started = m_session.start();
    if (!started.ok())
        m_messages.problem(started.error());
    refresh();
}

void SelfTestWindow::showProblem() {
    const Result<SelfTestSession::Next> next = m_session.showProblem();
    if (!next.ok())
        return abandon(next.error());
    if (next.value() == SelfTestSession::Next::TestOver) {
        // The results stay on view until the student has read the message.
        m_messages.message(tr("The test is over."));
        m_board.ClearBoard();
        refresh();
        if (m_session.finishedTest())
            finishTest(*m_session.finishedTest());
        return;
    }
    m_board.ClearBoard();
    m_board.ShowProblemRow();
    refresh();
    const Status names = m_board.ShowNames();
    if (!names.ok())
        m_messages.problem(names.error());
}

void SelfTestWindow::checkAnswer() {
    const bool correct = m_session.checkAnswer(m_board.typedCoefficients());
    m_messages.message(correct ? tr("Your solution is correct.") : tr("There is a mistake."));
    refresh();
}

void SelfTestWindow::showAnswer() {
    const Status read = m_session.showAnswer();
    if (!read.ok())
        return abandon(read.error());
    m_board.ShowAnswerRow();
    refresh();
}

void SelfTestWindow::finishTest(const TestSummary &test) {
    (new SummaryDialog(test, m_printer, m_messages, this))->show();
    keepRecord(test);
}

void SelfTestWindow::keepRecord(const TestSummary &test) {
    QStringList lost;
    const QString own = ResultsRecord::userFolder();
    if (const Status added = ResultsRecord::add(own, test, true); !added.ok())
        lost.append(tr("your own record in %1 (%2)").arg(QDir::toNativeSeparators(own), added.error()));
    const QString classFolder = SelfTestSettings().classResultsFolder();
    if (!classFolder.isEmpty())
        if (const Status added = ResultsRecord::add(classFolder, test, false); !added.ok())
            lost.append(tr("the class's record in %1 (%2)")
                            .arg(QDir::toNativeSeparators(classFolder), added.error()));
    if (!lost.isEmpty())
        m_messages.problem(
            tr("This test could not be added to %1. The test itself counts and its summary is on "
               "screen: print it, or save it as a PDF, to keep it.")
                .arg(lost.join(tr(" or to "))));
}

void SelfTestWindow::showResults() {
    if (QDialog *results = resultsDialog())
        results->show();
}

QDialog *SelfTestWindow::resultsDialog() {
    const Result<ResultsRecord::PastTests> past = ResultsRecord::read(ResultsRecord::userFolder());
    if (!past.ok()) {
        m_messages.problem(past.error());
        return nullptr;
    }
    const QString name = studentName();
    ResultsRecord::PastTests own;
    own.unreadable = past.value().unreadable;
    for (const ResultsRecord::PastTest &test : past.value().tests)
        if (test.name == name)
            own.tests.append(test);
    return new ResultsDialog(name, own, this);
}

void SelfTestWindow::why() {
    m_session.noteWhyOpened();
    m_sheet->showJudgement(*m_session.lastCheck());
    m_sheet->unhide();
    m_sheet->shownView()->setFocus(Qt::TabFocusReason);
}

QString SelfTestWindow::lockedTypesTip() {
    return tr("Set by your teacher for this computer");
}

void SelfTestWindow::languageChanged() {
    // The balance sheet shows its own words anew; the results are numbers.
    m_board.languageChanged();
    for (QCheckBox *box : std::as_const(m_types))
        if (!box->toolTip().isEmpty())
            box->setToolTip(lockedTypesTip());
    // An open summary or Results view is made anew in the new language, where it stood.
    const auto reopen = [](QDialog *open, QDialog *made) {
        made->setGeometry(open->geometry());
        open->close();
        made->show();
    };
    for (SummaryDialog *summary : findChildren<SummaryDialog *>())
        if (summary->isVisible() && m_session.finishedTest())
            reopen(summary, new SummaryDialog(*m_session.finishedTest(), m_printer, m_messages, this));
    for (ResultsDialog *results : findChildren<ResultsDialog *>())
        if (results->isVisible())
            if (QDialog *made = resultsDialog())
                reopen(results, made);
}

void SelfTestWindow::abandon(const QString &message) {
    m_board.ClearBoard();
    refresh();
    m_messages.problem(message);
}

void SelfTestWindow::refresh() {
    using Stage = SelfTestSession::Stage;
    const Stage stage = m_session.stage();
    // One button is enabled at each stage: the one for the next step.
    const std::pair<QPushButton *, Stage> steps[] = {{m_start, Stage::Idle},
                                                     {m_showProblem, Stage::WaitingForQuestion},
                                                     {m_check, Stage::QuestionShown},
                                                     {m_showAnswer, Stage::AnswerChecked}};
    // A button just pressed holds the focus and is about to be disabled: the focus then goes on to
    // the next step rather than to wherever Tab would take it. It goes there before the button is
    // disabled, or it would pass through the next control in Tab order on its way, and a screen
    // reader would name that control too.
    bool pressed = false;
    QWidget *next = nullptr;
    for (const auto &[button, enabledAt] : steps) {
        pressed = pressed || button->hasFocus();
        if (stage == enabledAt) {
            next = button;
            button->setEnabled(true);
        }
    }
    // With a question on the board the next step is typing its coefficients. Once checked, the
    // boxes keep what was scored until the next question.
    const QList<QLineEdit *> boxes = m_board.shownBoxes();
    for (QWidget *box : m_board.coefficientBoxes())
        static_cast<QLineEdit *>(box)->setReadOnly(stage != Stage::QuestionShown);
    if (stage == Stage::QuestionShown && !boxes.isEmpty())
        next = boxes.first();
    // The window brought forward also starts there.
    setStartControl(next);
    if (pressed && next)
        next->setFocus(Qt::TabFocusReason);
    for (const auto &[button, enabledAt] : steps)
        if (stage != enabledAt)
            button->setEnabled(false);
    // "Why?" is offered after a check that was not right, until the next question; the sheet
    // goes with it.
    const std::optional<AnswerJudgement> &check = m_session.lastCheck();
    const bool whyOffered = m_sheetAllowed && check && !check->correct();
    m_why->setVisible(whyOffered);
    if (!whyOffered)
        m_sheet->clear();
    const QStringList texts = m_session.results().texts();
    for (int i = 0; i < m_results.size(); ++i)
        m_results[i]->setText(texts[i]);
}
