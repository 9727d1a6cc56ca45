#include "widgets/ReportFill.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// Where the piece of `lines` lines that starts at `from` ends: after its last line's line feed, or
// at the end.
qsizetype pieceEnd(const QString &text, qsizetype from, int lines) {
    qsizetype at = from;
    for (int line = 0; line < lines; ++line) {
        at = text.indexOf(u'\n', at);
        if (at < 0)
            return text.size();
        ++at;
    }
    return at;
}
} // namespace

ReportFill *ReportFill::of(QPlainTextEdit *box) {
    if (auto *fill = box->findChild<ReportFill *>(QString(), Qt::FindDirectChildrenOnly))
        return fill;
    return new ReportFill(box);
}

ReportFill::ReportFill(QPlainTextEdit *box) : QObject(box), m_box(box) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ReportFill::appendNextPiece);
}

void ReportFill::show(const QString &text) {
    if (!filling())
        m_wasReadOnly = m_box->isReadOnly();
    m_timer.stop();
    m_text = text;
    m_shownUpTo = pieceEnd(text, 0, kFirstLines);
    m_box->setPlainText(m_text.left(m_shownUpTo));
    if (m_shownUpTo < m_text.size()) {
        m_box->setReadOnly(true);
        m_box->document()->setUndoRedoEnabled(false);
        m_timer.start();
    }
}

void ReportFill::appendNextPiece() {
    const qsizetype end = pieceEnd(m_text, m_shownUpTo, kLinesAtOnce);
    QTextCursor atEnd(m_box->document());
    atEnd.movePosition(QTextCursor::End);
    atEnd.insertText(m_text.mid(m_shownUpTo, end - m_shownUpTo));
    m_box->document()->setModified(false);
    m_shownUpTo = end;
    if (m_shownUpTo < m_text.size())
        return;
    m_timer.stop();
    m_text.clear();
    m_box->document()->setUndoRedoEnabled(true);
    m_box->setReadOnly(m_wasReadOnly);
}
