#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QPlainTextEdit;

// Puts a long text into a report box a piece at a time between events. A text box takes several
// microseconds a line, and a names list has tens of thousands of lines: filled at once it would
// hold the window for a good part of a second. The first piece shows at once; the scroll bar
// grows while the rest arrives. The box cannot be typed in until it is full.
class ReportFill : public QObject {
    Q_OBJECT

public:
    // The filler of `box`, made on first use as the box's child.
    static ReportFill *of(QPlainTextEdit *box);

    // Replaces what the box shows with `text`; a fill still under way is dropped.
    void show(const QString &text);
    bool filling() const { return m_timer.isActive(); }

    // The first piece only fills the box's view, so the click that made the report is answered at
    // once; the later ones are larger, since each also costs a repaint of the box.
    static constexpr int kFirstLines = 200;
    static constexpr int kLinesAtOnce = 2000;

private:
    explicit ReportFill(QPlainTextEdit *box);
    void appendNextPiece();

    QPlainTextEdit *m_box;
    QTimer m_timer;
    QString m_text;
    qsizetype m_shownUpTo = 0;
    bool m_wasReadOnly = false;
};
