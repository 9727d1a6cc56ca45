#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

// Puts a long text into a report box a piece at a time between events. A text box takes several
// microseconds a line, and a names list has tens of thousands of lines: filled at once it would
// hold the window for a good part of a second. The first piece shows at once; the scroll bar
// grows while the rest arrives. The box cannot be typed in until it is full.
//
// All boxes that are filling take turns, one piece per turn of the event loop: a click that makes
// two long reports then holds the window no longer between events than one report would.
class ReportFill : public QObject {
    Q_OBJECT

public:
    // The filler of `box`, made on first use as the box's child.
    static ReportFill *of(QPlainTextEdit *box);

    // Replaces what the box shows with `text`; a fill still under way is dropped.
    void show(const QString &text);
    bool filling() const { return m_shownUpTo < m_text.size(); }

    // The first piece only fills the box's view, so the click that made the report is answered at
    // once; the later ones are larger, since each also costs a repaint of the box.
    static constexpr int kFirstLines = 200;
    static constexpr int kLinesAtOnce = 2000;
    static constexpr qsizetype kCharactersAtOnce = 100000;

private:
    explicit ReportFill(QPlainTextEdit *box);
    void appendNextPiece();
    // Gives the box back as it was before the fill, once the whole text is in.
    void finish();
    // Puts the fill at the end of the queue of boxes waiting for a turn.
    static void waitForTurn(ReportFill *fill);
    // Adds a piece to the box whose turn it is.
    static void takeTurn();

    QPlainTextEdit *m_box;
    QString m_text;
    qsizetype m_shownUpTo = 0;
    bool m_wasReadOnly = false;
};
