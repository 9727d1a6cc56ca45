#include "authoring/EditorWindow.h"

#include "board/BoardLayout.h"
#include "widgets/Controls.h"
#include "widgets/FramedPictureBox.h"
#include "widgets/Twips.h"
#include "widgets/WindowContext.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kLightCyan(192, 255, 255);

// Left edge and width (twips) of a slot's coefficient, symbol and name boxes.
struct SlotBoxes {
    int coefficientLeft, symbolLeft, symbolWidth, nameWidth;
};
constexpr SlotBoxes kSlotBoxes[] = {{360, 840, 1215, 1695},     {2880, 3360, 1095, 1575},
                                    {4920, 5520, 1335, 2055},   {8400, 8880, 1215, 1695},
                                    {10680, 11280, 1215, 1935}, {13320, 13800, 1215, 1695}};
constexpr int kInputTop = 3000;
constexpr int kNameTop = 3720;
constexpr int kBoxHeight = 495;

// A control inside a frame stands relative to the frame; the window's tables give window twips.
QRect inFrame(const QRect &frame, int left, int top, int width, int height) {
    return QRect(left - frame.left(), top - frame.top(), width, height);
}

void setText(QLineEdit *box, const QString &text) {
    if (box->text() != text)
        box->setText(text);
}
} // namespace

EditorWindow::EditorWindow(WindowContext &context, QWidget *parent)
    : ChildWindow({QStringLiteral("Form2"), true, {}, {15255, 10095}}, parent),
      m_session(context.state, context.folder, context.messages),
      m_board(canvas(), BoardColumn::Editor, context.state, context.folder) {
    setWindowTitle(objectName()); // the editor's caption is its name, in every language
    addExitMenu(context.navigator);
    canvas()->setFont(Twips::font(kSansSerif, 8.25));
    // Lines "drawn on the window" stand beneath every control.
    m_drawn = new QLabel(canvas());
    m_drawn->setTextFormat(Qt::PlainText);
    m_drawn->lower();
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        m_nameLabels.append(canvas()->findChild<QLabel *>(BoardLayout::nameLabel(slot)));

    addHeadings();
    addInputRow();
    m_list = Controls::dropDown(canvas(), QStringLiteral("Combo1"), {480, 4680, 6975, 315},
                                Twips::font(kSansSerif, 8.25));
    addGroupOptions();
    addButtons();
    m_missingPictures =
        Controls::reportBox(canvas(), QStringLiteral("Text5"), QString(), {11160, 4680, 1815, 4215});
    m_sortedNames =
        Controls::reportBox(canvas(), QStringLiteral("Text6"), QString(), {13440, 4680, 1815, 4335});

    m_session.onViewChanged([this] { refresh(); });
    run([this] { m_session.open(); });
    m_boxes.first()->setFocus();
}

void EditorWindow::addHeadings() {
    const QFont font = Twips::font(kSansSerif, 12, true);
    QLabel *headings[] = {
        Controls::label(canvas(), QStringLiteral("Label2"), {}, {240, 240, 2295, 375}, font),
        Controls::label(canvas(), QStringLiteral("Label5"), {}, {3960, 120, 1575, 495}, font),
        Controls::label(canvas(), QStringLiteral("Label4"), QString(), {5760, 120, 3375, 615}, font)};
    // The headings cover the lines drawn beneath them rather than mingle with their letters.
    for (QLabel *heading : headings)
        heading->setAutoFillBackground(true);
    keepText(headings[0], QT_TR_NOOP("Make Files"));
    keepText(headings[1], QT_TR_NOOP("File In Use:"));
    m_listFile = headings[2];
}

void EditorWindow::addInputRow() {
    QLabel *band = Controls::label(canvas(), QStringLiteral("Label1(0)"), QString(), {120, 2880, 15015, 735},
                                   canvas()->font());
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, kLightCyan);
    band->setPalette(palette);
    band->setAutoFillBackground(true);

    auto *arrow = new FramedPictureBox(canvas());
    arrow->setObjectName(QStringLiteral("Picture1(10)"));
    arrow->load(QStringLiteral(":/widgets/arrow.png"));
    Twips::place(arrow, 7200, kInputTop, 975, kBoxHeight);

    int index = 0;
    for (const SlotBoxes &slot : kSlotBoxes) {
        m_boxes.append(Controls::textBox(canvas(), QStringLiteral("Text2(%1)").arg(index++), QString(),
                                         {slot.coefficientLeft, kInputTop, 495, kBoxHeight}));
        m_boxes.append(Controls::textBox(canvas(), QStringLiteral("Text2(%1)").arg(index++), QString(),
                                         {slot.symbolLeft, kInputTop, slot.symbolWidth, kBoxHeight}));
    }
    index = 0;
    for (const SlotBoxes &slot : kSlotBoxes)
        m_names.append(Controls::textBox(canvas(), QStringLiteral("Text1(%1)").arg(index++), QString(),
                                         {slot.coefficientLeft, kNameTop, slot.nameWidth, kBoxHeight}));
}

void EditorWindow::addGroupOptions() {
    QGroupBox *frame = Controls::frame(canvas(), QStringLiteral("Frame1"), {}, {720, 5400, 3735, 2775});
    keepText(frame, QT_TR_NOOP("Select Equation Group"));
    struct Group {
        EquationType type;
        const char *caption;
        int width;
    };
    // The editor's own captions, spelling included.
    const Group groups[] = {{EquationType::Synthesis, QT_TR_NOOP("Synthesis"), 2415},
                            {EquationType::Decomposition, QT_TR_NOOP("Decomposiition"), 2415},
                            {EquationType::Replacement, QT_TR_NOOP("Replacement"), 2535},
                            {EquationType::Ionic, QT_TR_NOOP("Ionic"), 2775},
                            {EquationType::Complex, QT_TR_NOOP("Complex"), 2775}};
    int top = 360;
    for (const Group &group : groups) {
        QRadioButton *option = Controls::option(frame, QStringLiteral("Option%1").arg(m_groups.size() + 1),
                                                {}, {360, top, group.width, 375});
        keepText(option, group.caption);
        // A click (or the arrow keys, which click) selects the group; setChecked does not.
        connect(option, &QRadioButton::clicked, this,
                [this, type = group.type] { run([this, type] { m_session.selectGroup(type); }); });
        m_groups.append(option);
        top += 480;
    }
}

void EditorWindow::addButtons() {
    addButton(canvas(), QStringLiteral("cmdShow"), QT_TR_NOOP("Show Euqation"), {4800, 5520, 1335, 615},
              &EditorSession::showEquation);
    addButton(canvas(), QStringLiteral("cmdCheckList"), QT_TR_NOOP("Sort/Missing"), {4800, 6600, 1455, 615},
              &EditorSession::sortNames);

    const QRect options(8040, 4560, 2295, 2775);
    QGroupBox *frame = Controls::frame(canvas(), QStringLiteral("Frame2"), {}, options);
    keepText(frame, QT_TR_NOOP("Equation Options"));
    m_number =
        Controls::textBox(frame, QStringLiteral("Text3"), QString(), inFrame(options, 8160, 4920, 1815, 375));
    addButton(frame, QStringLiteral("cmdBlank2"), QT_TR_NOOP("NewEquation"),
              inFrame(options, 8520, 5520, 1335, 615), &EditorSession::newEquation);
    addButton(frame, QStringLiteral("cmdMakeFile1"), QT_TR_NOOP("Save Equation"),
              inFrame(options, 8520, 6360, 1335, 615), &EditorSession::saveEquation);

    const QRect files(8160, 7440, 1935, 2655);
    frame = Controls::frame(canvas(), QStringLiteral("Frame3"), {}, files);
    keepText(frame, QT_TR_NOOP("File Options"));
    addButton(frame, QStringLiteral("cmdDelete"), QT_TR_NOOP("Delete  A File"),
              inFrame(files, 8400, 7800, 1335, 615), &EditorSession::deleteTitle);
    addButton(frame, QStringLiteral("cmdMaster"), QT_TR_NOOP("Make Master"),
              inFrame(files, 8400, 8400, 1335, 615), &EditorSession::makeMasterList);
}

void EditorWindow::addButton(QWidget *parent, const QString &name, const char *caption, const QRect &twips,
                             void (EditorSession::*operation)()) {
    QPushButton *button = Controls::button(parent, name, {}, twips);
    keepText(button, caption);
    connect(button, &QPushButton::clicked, this,
            [this, operation] { run([this, operation] { (m_session.*operation)(); }); });
}

void EditorWindow::run(const std::function<void()> &operation) {
    m_session.setTyped(typed());
    operation();
    refresh();
}

EditorTyped EditorWindow::typed() const {
    EditorTyped typed;
    for (int i = 0; i < EditorTyped::kBoxes; ++i)
        typed.boxes[static_cast<std::size_t>(i)] = m_boxes[i]->text();
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        typed.names[static_cast<std::size_t>(slot)] = m_names[slot]->text();
    typed.number = m_number->text();
    typed.listText = m_list->currentText();
    return typed;
}

void EditorWindow::refresh() {
    const EditorView &view = m_session.view();
    refreshList();
    for (int i = 0; i < EditorTyped::kBoxes; ++i)
        setText(m_boxes[i], view.typed.boxes[static_cast<std::size_t>(i)]);
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        setText(m_names[slot], view.typed.names[at]);
        m_names[slot]->setVisible(view.nameBoxesShown);
    }
    setText(m_number, view.typed.number);
    m_groups[static_cast<int>(view.group)]->setChecked(true);
    m_listFile->setText(view.listFile());

    if (view.displayChanges != m_displayChanges) {
        m_displayChanges = view.displayChanges;
        m_board.ClearBoard();
        if (view.displayRowShown)
            m_board.ShowAnswerRow();
    }
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        m_nameLabels[slot]->setText(view.nameLabels[at]);
        m_nameLabels[slot]->setVisible(view.nameLabelShown[at]);
    }
    m_drawn->setText(view.drawn.join(u'\n'));
    m_drawn->adjustSize();
    Controls::showReport(m_missingPictures, view.missingPictures);
    Controls::showReport(m_sortedNames, view.sortedNames);
}

void EditorWindow::languageChanged() {
    m_board.languageChanged();
}

void EditorWindow::refreshList() {
    const EditorView &view = m_session.view();
    QStringList entries;
    for (int i = 0; i < m_list->count(); ++i)
        entries << m_list->itemText(i);
    if (entries != view.entries) {
        m_list->clear();
        m_list->addItems(view.entries);
    }
    if (m_list->currentText() != view.typed.listText) {
        m_list->setCurrentIndex(-1);
        m_list->setEditText(view.typed.listText);
    }
}
