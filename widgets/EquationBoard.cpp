#include "widgets/EquationBoard.h"

#include "board/FormulaPicture.h"
#include "library/EquationLibrary.h"
#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "library/ShownNames.h"
#include "widgets/FramedPictureBox.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// The texts of the layout's labels, marked for translation where the layout gives them.
QString layoutText(const BoardControl &control) {
    return QCoreApplication::translate("BoardLayout", control.text.toLatin1().constData());
}

QString translate(const char *text) {
    return QCoreApplication::translate("EquationBoard", text);
}
} // namespace

EquationBoard::EquationBoard(QWidget *canvas, BoardColumn column, const ProgramState &state,
                             const LibraryFolder &folder)
    : m_layout(column), m_state(state), m_folder(folder) {
    // Controls move sideways along their line, never past the right end of its resting places.
    QRect extent;
    for (const BoardControl &control : m_layout.controls())
        if (control.onRow())
            extent |= Twips::rect(control.place);
    // The name labels show with the problem row, so they stand on its holder: a question then asks
    // for the pointer once less. A board without a problem row keeps them on a line of their own.
    const auto problemLine =
        std::find_if(m_layout.controls().cbegin(), m_layout.controls().cend(),
                     [](const BoardControl &control) { return control.role == BoardRole::CoefficientBox; });
    const auto holderLine = [&](const BoardControl &control) {
        return control.role == BoardRole::NameLabel && problemLine != m_layout.controls().cend()
                   ? problemLine->place.top()
                   : control.place.top();
    };
    for (const BoardControl &control : m_layout.controls()) {
        QWidget *widget = create(
            control, control.onRow() ? lineHolder(holderLine(control), control, canvas, extent) : canvas);
        m_controls.insert(control.name, widget);
        if (control.role == BoardRole::CoefficientBox)
            m_boxes.append(static_cast<QLineEdit *>(widget));
        else if (control.role == BoardRole::NameLabel)
            m_nameLabels.append(static_cast<QLabel *>(widget));
    }
}

QWidget *EquationBoard::create(const BoardControl &control, QWidget *parent) const {
    QWidget *widget = nullptr;
    QPalette::ColorRole fillRole = QPalette::Window;
    switch (control.role) {
    case BoardRole::CoefficientBox: {
        auto *box = new QLineEdit(parent);
        box->setAlignment(control.alignment);
        fillRole = QPalette::Base;
        widget = box;
        break;
    }
    case BoardRole::NameLabel:
    case BoardRole::Band:
    case BoardRole::Heading: {
        auto *label = new QLabel(layoutText(control), parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(control.alignment);
        widget = label;
        break;
    }
    case BoardRole::FormulaPicture:
    case BoardRole::NumberPicture:
    case BoardRole::PlusSign:
    case BoardRole::ArrowSign: {
        PictureBox *picture = control.bordered ? new FramedPictureBox(parent) : new PictureBox(parent);
        if (control.role == BoardRole::PlusSign) {
            picture->load(QStringLiteral(":/widgets/plus.png"));
            picture->setAccessibleName(translate(QT_TRANSLATE_NOOP("EquationBoard", "plus")));
        } else if (control.role == BoardRole::ArrowSign) {
            picture->load(QStringLiteral(":/widgets/arrow.png"));
            picture->setAccessibleName(translate(QT_TRANSLATE_NOOP("EquationBoard", "yields")));
        }
        widget = picture;
        break;
    }
    }
    widget->setObjectName(control.name);
    widget->setFont(Twips::font(QStringLiteral("MS Sans Serif"), control.points, control.bold));
    Twips::place(widget, control.place.x(), control.place.y(), control.place.width(), control.place.height());
    if (control.fill != BoardFill::Default) {
        QPalette palette = widget->palette();
        palette.setColor(fillRole, control.fill == BoardFill::Colour
                                       ? control.colour
                                       : parent->palette().color(QPalette::Base));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    widget->setVisible(!control.onRow());
    return widget;
}

QWidget *EquationBoard::lineHolder(int line, const BoardControl &control, QWidget *canvas,
                                   const QRect &extent) {
    const QRect place = Twips::rect(control.place);
    QWidget *&holder = m_lineHolders[line];
    if (!holder) {
        // Transparent and cut to its line, so that what lies beside the line takes the mouse as
        // before. Made with the line's first control, it stands above the bands as the controls did.
        holder = new QWidget(canvas);
        holder->setGeometry(0, 0, extent.right() + 1, extent.bottom() + 1);
    }
    holder->setMask(holder->mask().united(QRect(0, place.top(), holder->width(), place.height())));
    return holder;
}

void EquationBoard::ClearBoard() {
    for (const BoardControl &control : m_layout.controls())
        if (control.onRow())
            m_controls.value(control.name)->hide();
    for (QLabel *label : std::as_const(m_nameLabels))
        label->clear();
    m_answerShown = false;
    // The hidden controls are named again by whichever row shows next.
    describeAnswerBand();
}

QStringList EquationBoard::ShowProblemRow() {
    const QStringList missing = showRow(m_layout.problemRow(m_state.CurrentEquation));
    // Emptied boxes are a new problem, not typing: whoever follows the typing hears of it once.
    for (QLineEdit *box : std::as_const(m_boxes)) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    describe();
    return missing;
}

QStringList EquationBoard::ShowAnswerRow() {
    const QStringList missing = showRow(m_layout.answerRow(m_state.CurrentEquation));
    m_answerShown = true;
    describe();
    return missing;
}

QStringList EquationBoard::showRow(const QList<BoardPiece> &pieces) {
    for (const BoardControl &control : m_layout.controls())
        if (control.onRow())
            Twips::move(m_controls.value(control.name), m_layout.left(control.name, m_state.CurrentEquation),
                        control.place.y());
    // A control shown in a shown window asks the window system where the pointer is, for the enter
    // and leave events; on X11 that is a round trip to the server. The holder of a line with
    // nothing shown on it is hidden while its controls are shown, and asks once when it shows.
    QList<QWidget *> holdersToShow;
    QStringList missing;
    for (const BoardPiece &piece : pieces) {
        QWidget *widget = m_controls.value(piece.control);
        if (piece.picture != BoardPiece::Picture::None) {
            const QString missingFile = loadPicture(static_cast<PictureBox *>(widget), piece);
            if (!missingFile.isEmpty())
                missing.append(missingFile);
        }
        if (QWidget *holder = widget->parentWidget(); !holder->isHidden() && nothingShownOn(holder)) {
            holder->hide();
            holdersToShow.append(holder);
        }
        widget->show();
    }
    for (QWidget *holder : std::as_const(holdersToShow))
        holder->show();
    return missing;
}

bool EquationBoard::nothingShownOn(const QWidget *holder) {
    const QObjectList &controls = holder->children();
    return std::none_of(controls.cbegin(), controls.cend(), [](const QObject *control) {
        return !static_cast<const QWidget *>(control)->isHidden();
    });
}

QString EquationBoard::loadPicture(PictureBox *box, const BoardPiece &piece) const {
    const auto slot = static_cast<std::size_t>(piece.slot);
    const QString &symbol = m_state.CurrentEquation.symbol[slot];
    const bool formula = piece.picture == BoardPiece::Picture::Formula;
    const QString file = BoardLayout::pictureFile(piece, m_state.CurrentEquation);
    const Result<QString> path = m_folder.pathOf(file);
    if (path.ok() && box->load(path.value()))
        return {};
    // The number picture shows the digits that name its file: the last one or two of the coefficient.
    const QImage drawn =
        formula ? renderFormulaPicture(symbol) : renderNumberPicture(file.chopped(4).toInt());
    box->setPicture(QPixmap::fromImage(drawn));
    return file;
}

Status EquationBoard::ShowNames() {
    const Result<ShownNames> names = ReadShownNames(m_folder);
    if (!names.ok())
        return Status::of(names);
    bool renamed = false;
    for (qsizetype slot = 0; slot < m_nameLabels.size(); ++slot) {
        const QString &symbol = m_state.CurrentEquation.symbol[static_cast<std::size_t>(slot)];
        const QString name = names.value().nameOf(symbol);
        renamed = renamed || name != m_names.nameOf(symbol);
        m_nameLabels[slot]->setText(name);
        m_namedSymbols[static_cast<std::size_t>(slot)] = symbol;
    }
    m_names = names.value();
    // The shown controls were named after the names read before; only a changed name renames them.
    if (renamed)
        describe();
    return Status::success();
}

void EquationBoard::languageChanged() {
    for (const BoardControl &control : m_layout.controls())
        if (control.role == BoardRole::Heading)
            static_cast<QLabel *>(m_controls.value(control.name))->setText(layoutText(control));
    const Result<ShownNames> names = ReadShownNames(m_folder);
    if (!names.ok())
        return;
    // Only the labels ShowNames named; a window that writes them itself keeps its own words.
    for (qsizetype slot = 0; slot < m_nameLabels.size(); ++slot) {
        const QString &symbol = m_namedSymbols[static_cast<std::size_t>(slot)];
        if (!symbol.isEmpty() && !m_nameLabels[slot]->text().isEmpty())
            m_nameLabels[slot]->setText(names.value().nameOf(symbol));
    }
    m_names = names.value();
}

std::array<QString, EquationRecord::kSlots> EquationBoard::compoundNames() const {
    std::array<QString, EquationRecord::kSlots> names;
    for (std::size_t slot = 0; slot < names.size(); ++slot)
        names[slot] = m_names.nameOf(m_state.CurrentEquation.symbol[slot]);
    return names;
}

QString EquationBoard::compound(std::size_t slot) const {
    const QString &symbol = m_state.CurrentEquation.symbol[slot];
    const QString name = m_names.nameOf(symbol);
    return name.isEmpty() ? symbol : name;
}

void EquationBoard::describe() {
    const EquationRecord &equation = m_state.CurrentEquation;
    for (const QList<BoardPiece> &row : {m_layout.problemRow(equation), m_layout.answerRow(equation)})
        for (const BoardPiece &piece : row) {
            QWidget *widget = m_controls.value(piece.control);
            const auto slot = static_cast<std::size_t>(piece.slot);
            switch (m_layout.control(piece.control).role) {
            case BoardRole::CoefficientBox:
                widget->setAccessibleName(
                    translate(QT_TRANSLATE_NOOP("EquationBoard", "coefficient for %1")).arg(compound(slot)));
                break;
            case BoardRole::FormulaPicture:
                widget->setAccessibleName(compound(slot));
                widget->setAccessibleDescription(equation.symbol[slot]);
                break;
            case BoardRole::NumberPicture:
                widget->setAccessibleName(QString::number(equation.coefficient[slot]));
                widget->setAccessibleDescription(
                    translate(QT_TRANSLATE_NOOP("EquationBoard", "answer coefficient for %1"))
                        .arg(compound(slot)));
                break;
            default: // the signs keep their names; the labels say what they show
                break;
            }
        }

    describeAnswerBand();
}

void EquationBoard::describeAnswerBand() {
    QWidget *band = m_controls.value(BoardLayout::answerBand());
    if (!m_answerShown)
        return band->setAccessibleName(QString());
    // The answer row read as one sentence: "answer: 2 sodium plus 1 chlorine yields 2 sodium chloride".
    QStringList answer;
    for (const BoardPiece &piece : m_layout.answerRow(m_state.CurrentEquation)) {
        const QWidget *widget = m_controls.value(piece.control);
        switch (m_layout.control(piece.control).role) {
        case BoardRole::PlusSign:
        case BoardRole::ArrowSign:
            answer << widget->accessibleName();
            break;
        case BoardRole::NumberPicture:
            answer << widget->accessibleName() << compound(static_cast<std::size_t>(piece.slot));
            break;
        default:
            break;
        }
    }
    band->setAccessibleName(
        translate(QT_TRANSLATE_NOOP("EquationBoard", "answer: %1")).arg(answer.join(u' ')));
}

TypedCoefficients EquationBoard::typedCoefficients() const {
    TypedCoefficients typed;
    for (qsizetype slot = 0; slot < m_boxes.size(); ++slot)
        typed[static_cast<std::size_t>(slot)] = m_boxes[slot]->text();
    return typed;
}

QList<QWidget *> EquationBoard::coefficientBoxes() const {
    return {m_boxes.cbegin(), m_boxes.cend()};
}

QList<QLineEdit *> EquationBoard::shownBoxes() const {
    QList<QLineEdit *> shown;
    for (QLineEdit *box : m_boxes)
        if (!box->isHidden())
            shown.append(box);
    return shown;
}

void EquationBoard::checkOnEnter(QAbstractButton *check) {
    for (QLineEdit *box : std::as_const(m_boxes))
        QObject::connect(box, &QLineEdit::returnPressed, check, [this, box, check] {
            const QList<QLineEdit *> shown = shownBoxes();
            if (!shown.isEmpty() && shown.last() == box)
                check->click();
        });
}

void EquationBoard::onTyping(QObject *context, const std::function<void()> &changed) {
    for (QLineEdit *box : std::as_const(m_boxes))
        QObject::connect(box, &QLineEdit::textChanged, context, changed);
}
