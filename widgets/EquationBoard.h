#pragma once

#include "board/BoardLayout.h"
#include "chemistry/TypedCoefficient.h"
#include "library/ShownNames.h"
#include "platform/Result.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>

class LibraryFolder;
class PictureBox;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;
struct ProgramState;

// One window's equation board: the controls of its column of the board's layout, made under
// their own names on the window's canvas, so that findChild reaches them from the window. The
// bands and headings are the canvas's children; the controls that ClearBoard hides stand on
// holders, one per line of the board (the name labels share the problem row's), that cover the
// canvas from its corner, so that every control stands in canvas coordinates. The equation shown is always
// the program's CurrentEquation. A window keeps one as a member and calls the four operations from its
// handlers; the board starts blank.
class EquationBoard {
public:
    EquationBoard(QWidget *canvas, BoardColumn column, const ProgramState &state,
                  const LibraryFolder &folder);

    // Hides every control of both rows and every name label, and empties the labels.
    void ClearBoard();
    // Put every control where CurrentEquation needs it, then show the problem row (with empty
    // coefficient boxes) or the answer row, and the name labels of the used slots. Neither hides
    // anything. A missing picture file is drawn from its symbol or coefficient instead; the
    // names of those files are returned (empty when every picture was found).
    QStringList ShowProblemRow();
    QStringList ShowAnswerRow();
    // Sets the six name labels from "names.txt"; when it cannot be read they stay as they are.
    Status ShowNames();
    // The headings, and the name labels that show a name, show their words again in the language
    // now shown.
    void languageChanged();

    TypedCoefficients typedCoefficients() const;
    // The chemical name of each slot's compound of CurrentEquation, as ShowNames last read them;
    // empty where "names.txt" has none.
    std::array<QString, EquationRecord::kSlots> compoundNames() const;
    // Text1(0) to Text1(5), left to right; the boxes of the shown problem row.
    QList<QWidget *> coefficientBoxes() const;
    QList<QLineEdit *> shownBoxes() const;
    // Enter in the last shown coefficient box presses `check` (when it is enabled).
    void checkOnEnter(QAbstractButton *check);
    // Calls `changed` (in `context`) whenever the student changes the text of a coefficient box;
    // ShowProblemRow empties them without a call.
    void onTyping(QObject *context, const std::function<void()> &changed);
    const BoardLayout &layout() const { return m_layout; }

private:
    QWidget *create(const BoardControl &control, QWidget *parent) const;
    // The holder of `line` (a resting top edge), made at the first control on it, covering `extent`
    // and cut by its mask to the strips of the controls on it.
    QWidget *lineHolder(int line, const BoardControl &control, QWidget *canvas, const QRect &extent);
    QStringList showRow(const QList<BoardPiece> &pieces);
    static bool nothingShownOn(const QWidget *holder);
    // Loads the piece's picture file, or draws it when the file is missing; gives the missing name.
    QString loadPicture(PictureBox *box, const BoardPiece &piece) const;
    // The chemical name last read for the slot's symbol, or the symbol when none is known.
    QString compound(std::size_t slot) const;
    // Names the controls of both rows for screen readers after CurrentEquation and the chemical
    // names last read: "coefficient for sodium", a formula's name and symbol, "plus", "yields",
    // and the answer band.
    void describe();
    // The answer band reads the answer row as one sentence while it shows, and nothing otherwise.
    void describeAnswerBand();

    BoardLayout m_layout;
    const ProgramState &m_state;
    const LibraryFolder &m_folder;
    QHash<QString, QWidget *> m_controls;
    QHash<int, QWidget *> m_lineHolders;   // by the resting top edge (twips) of the line each holds
    QList<QLineEdit *> m_boxes;            // Text1(0) to Text1(5); none in a window without a problem row
    QList<QLabel *> m_nameLabels;          // Label3(0) to Label3(5)
    ShownNames m_names;                    // as ShowNames last read it
    std::array<QString, 6> m_namedSymbols; // the symbol each name label was last given by ShowNames
    bool m_answerShown = false;
};
