#pragma once

#include "chemistry/AnswerJudgement.h"
#include "library/BalanceSheetSettings.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

// A compact panel that tells a student why an answer is or is not balanced: for each element
// (and the charge, when an ion takes part) the count on the left, the count on the right and a
// mark, then one line of verdict, and under it the hint when one is asked for. Each row reads to a screen
// reader as a sentence; the arrow keys move through the rows. A toggle hides the rows and the verdict, and
// the choice is kept for the next run. The panel starts blank: nothing of it shows until it is given a
// judgement.
class BalanceSheet : public QWidget {
    Q_OBJECT

public:
    BalanceSheet(QWidget *parent, const QRect &twips);

    void showJudgement(const AnswerJudgement &judgement);
    // The hint stands under the verdict until it is cleared, whether or not the rows are hidden.
    void showHint(const QString &hint);
    void clearHint();
    void clear();
    // Shows the rows and the verdict even when the student had hidden them, and keeps that.
    void unhide();
    // The controls Tab visits, in order: the rows, then the toggle.
    QList<QWidget *> tabStops() const;
    QWidget *rows() const;

private:
    void setContentHidden(bool hidden);
    // The rows' list is as high as its rows, within what the panel leaves it.
    void fitRows();

    BalanceSheetSettings m_settings;
    QPushButton *m_toggle = nullptr;
    QTreeWidget *m_rows = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_hint = nullptr;
};
