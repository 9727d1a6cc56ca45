#pragma once

#include "chemistry/EquationTally.h"
#include "widgets/PaintedRows.h"

// The balance sheet's counts as bars: for each element, and the charge when ions take part, a
// bar for the left side above one for the right, to one scale within the equation, with the
// count written on each bar. Equal bars are joined by a line at their end and ticked.
class BalanceBars : public PaintedRows {
    Q_OBJECT

public:
    explicit BalanceBars(QWidget *parent);

    void showJudgement(const AnswerJudgement &judgement) override;
    void fitHeight(int height) override;
    // The counts behind the rows, in their order (the charge's element is empty).
    const QList<SideCounts> &counts() const { return m_counts; }

protected:
    void paintRow(QPainter &painter, const QListWidgetItem &row, const QRect &rect) const override;

private:
    int rowHeight() const;

    QList<SideCounts> m_counts;
    double m_scale = 1; // the largest count of the equation: the full bar
    int m_captionWidth = 0;
};
