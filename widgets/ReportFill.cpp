#include "widgets/ReportFill.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace {
// Where the piece of `lines` lines that starts at `from` ends: after its last line's line feed, or
// at the end. Long lines end the piece sooner, after the line that reaches kCharactersAtOnce.
qsizetype pieceEnd(const QString &text, qsizetype from, int lines) {
    qsizetype at = from;
    for (int line = 0; line < lines && at - from < ReportFill::kCharactersAtOnce; ++line) {
        at = text.indexOf(u'\n', at);
        if (at < 0)
            return text.size();
        ++at;
    }
    return at;
}

// The boxes waiting for a piece, in turn, and the timer that gives each turn when the event loop
// has nothing else to do. A box that is closed drops out of the queue by itself.
struct Turns {
    std::deque<QPointer<ReportFill>> waiting;
    QPointer<QTimer> timer;
};

Turns &turns() {
    static Turns shared;
    return shared;
}
} // namespace

ReportFill *ReportFill::of(QPlainTextEdit *box) {
    if (auto *fill = box->findChild<ReportFill *>(QString(), Qt::FindDirectChildrenOnly))
        return fill;
    return new ReportFill(box);
}

ReportFill::ReportFill(QPlainTextEdit *box) : QObject(box), m_box(box) {}

void ReportFill::show(const QString &text) {
    if (!filling())
        m_wasReadOnly = m_box->isReadOnly();
    m_text = text;
    m_shownUpTo = pieceEnd(text, 0, kFirstLines);
    m_box->setPlainText(m_text.left(m_shownUpTo));
    if (!filling()) {
        finish();
        return;
    }
    m_box->setReadOnly(true);
    m_box->document()->setUndoRedoEnabled(false);
    waitForTurn(this);
}

void ReportFill::appendNextPiece() {
    const qsizetype end = pieceEnd(m_text, m_shownUpTo, kLinesAtOnce);
    QTextCursor atEnd(m_box->document());
    atEnd.movePosition(QTextCursor::End);
    atEnd.insertText(m_text.mid(m_shownUpTo, end - m_shownUpTo));
    m_box->document()->setModified(false);
    m_shownUpTo = end;
    if (!filling())
        finish();
}

void ReportFill::finish() {
    m_text.clear();
    m_shownUpTo = 0;
    m_box->document()->setUndoRedoEnabled(true);
    m_box->setReadOnly(m_wasReadOnly);
}

void ReportFill::waitForTurn(ReportFill *fill) {
    Turns &shared = turns();
    if (std::find(shared.waiting.begin(), shared.waiting.end(), fill) == shared.waiting.end())
        shared.waiting.emplace_back(fill);
    if (!shared.timer) {
        shared.timer = new QTimer(QCoreApplication::instance());
        shared.timer->setInterval(0);
        QObject::connect(shared.timer, &QTimer::timeout, &ReportFill::takeTurn);
    }
    shared.timer->start();
}

void ReportFill::takeTurn() {
    Turns &shared = turns();
    while (!shared.waiting.empty()) {
        const QPointer<ReportFill> fill = shared.waiting.front();
        shared.waiting.pop_front();
        if (!fill || !fill->filling())
            continue;
        fill->appendNextPiece();
        if (fill->filling())
            shared.waiting.push_back(fill);
        break;
    }
    if (shared.waiting.empty())
        shared.timer->stop();
}
