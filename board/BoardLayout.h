#pragma once

#include "chemistry/EquationRecord.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include <array>

// The windows that carry an equation board. They share the controls and their names and differ
// in resting places, a few sizes and colours; the editor has no problem row.
enum class BoardColumn { Practice, SelfTest, Editor };

enum class BoardRole {
    CoefficientBox,
    FormulaPicture,
    NumberPicture,
    PlusSign,
    ArrowSign,
    NameLabel,
    Band,
    Heading
};

// How a control is filled: the toolkit's default (button face), the system's window colour, or
// the control's own colour.
enum class BoardFill { Default, SystemWindow, Colour };

struct BoardControl {
    QString name; // objectName, e.g. "Picture3(11)"
    BoardRole role = BoardRole::Band;
    QRect place; // resting place and size, twips
    BoardFill fill = BoardFill::Default;
    QColor colour; // the fill when it is BoardFill::Colour
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    qreal points = 8.25; // "MS Sans Serif"
    bool bold = false;
    bool bordered = false; // a thin single-line border
    QString text;          // headings only

    // The controls of the rows and the name labels start hidden and are what ClearBoard hides.
    bool onRow() const { return role != BoardRole::Band && role != BoardRole::Heading; }
};

// A control that a row shows, the slot it belongs to (a sign: the slot after it), and the
// picture it gets: the formula of the slot's symbol or the number picture of its coefficient.
struct BoardPiece {
    enum class Picture { None, Formula, Number };
    QString control;
    Picture picture = Picture::None;
    int slot = 0; // 0 to 5: slot 1 to 6
};

// Where every control of one window's board stands and what each row shows for an equation.
// When the left side holds fewer than three compounds its controls move right so that it ends
// next to the arrow; the same numbers hold in every window, and the right side never moves.
class BoardLayout {
public:
    explicit BoardLayout(BoardColumn column);

    BoardColumn column() const { return m_column; }
    bool hasProblemRow() const { return m_column != BoardColumn::Editor; }

    // Every control of this window's board, bands first so that they stay beneath the rest.
    const QList<BoardControl> &controls() const { return m_controls; }
    const BoardControl &control(const QString &name) const;

    // The left edge (twips) of a control while a row of `equation` is shown.
    int left(const QString &name, const EquationRecord &equation) const;

    // The controls each row shows for `equation`, slot by slot; the problem row is empty in a
    // window without one.
    QList<BoardPiece> problemRow(const EquationRecord &equation) const;
    QList<BoardPiece> answerRow(const EquationRecord &equation) const;

    // The file a piece's picture comes from: the formula picture of its slot's symbol or the number
    // picture of its coefficient; empty for a piece without a picture.
    static QString pictureFile(const BoardPiece &piece, const EquationRecord &equation);

    // Whether a row shows slot `slot` (0 to 5): slots 1 and 4 always, the others when used.
    static bool slotShown(const EquationRecord &equation, int slot);
    static QString coefficientBox(int slot); // "Text1(slot)"
    static QString nameLabel(int slot);      // "Label3(slot)"
    static QString answerBand();             // "Label1(1)", behind the answer row

private:
    // Per slot, the pieces a row shows of it; the rows are made of these names once, not per call.
    using SlotPieces = std::array<QList<BoardPiece>, EquationRecord::kSlots>;
    static QList<BoardPiece> shownSlots(const SlotPieces &slotPieces, const EquationRecord &equation);
    BoardControl &add(const QString &name, BoardRole role, const QRect &place);

    BoardColumn m_column;
    QList<BoardControl> m_controls;
    QHash<QString, qsizetype> m_index;
    SlotPieces m_problemPieces; // empty in a window without a problem row
    SlotPieces m_answerPieces;
};
