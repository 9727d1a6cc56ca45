#pragma once

#include "board/DrawnMolecules.h"
#include "widgets/PaintedRows.h"

// The balance sheet's counts as molecules: a row for the left side and one for the right, each
// compound drawn as its molecules (a few and "× 25" for many), "+" between compounds and an
// arrow before the right side. Atoms are circles in model-kit colours with their symbol; an ion
// carries its charge; a part of a molecule shows its missing atoms as dashed circles. The atoms
// are drawn as large as the height allowed leaves room for, and never smaller than their symbol
// needs.
class BalanceMolecules : public PaintedRows {
    Q_OBJECT

public:
    // Atoms are drawn at most `largestRadius` pixels, or the sheet's size when not given.
    explicit BalanceMolecules(QWidget *parent, double largestRadius = kSheetRadius);

    void showJudgement(const AnswerJudgement &judgement) override;
    void fitHeight(int height) override;
    const DrawnSide &side(bool left) const { return left ? m_left : m_right; }

    // The sizes of one drawing, defined where the drawing is.
    struct Measures;

protected:
    void paintRow(QPainter &painter, const QListWidgetItem &row, const QRect &rect) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The atoms' radius in pixels: the largest in the sheet, and the smallest at which a symbol
    // of two letters still reads.
    static constexpr double kSheetRadius = 14;
    static constexpr double kSmallestRadius = 6;

    // Sets the rows' heights for the sizes of `m` in rows `width` wide; the height of them all.
    int layOut(const Measures &m, int width);

    DrawnSide m_left;
    DrawnSide m_right;
    double m_largestRadius = kSheetRadius;
    double m_radius = kSheetRadius;
    double m_widening = 1;
    int m_heightAllowed = 0;
    int m_fittedWidth = -1;
};
