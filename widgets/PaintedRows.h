#pragma once

#include <QListWidget>

class AnswerJudgement;

// A list of rows that a picture view paints itself (the balance sheet's bars and molecules):
// each row reads to a screen reader as one sentence, the arrow keys move through the rows as in
// the sheet's own list, and the list is as high as its rows within the height it is allowed.
// Enter or a double click asks for a larger view of the same rows.
class PaintedRows : public QListWidget {
    Q_OBJECT

public:
    PaintedRows(QWidget *parent, const QString &name, const QString &accessibleName);

    // Draws the counts of a judgement; the rows take their heights at the next fitHeight().
    virtual void showJudgement(const AnswerJudgement &judgement) = 0;

    // Makes the list as high as its rows, at most `height`; past it the list scrolls.
    virtual void fitHeight(int height);
    // As high as the rows, within the height fitted.
    QSize sizeHint() const override;

signals:
    void largerViewAsked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Adds a row of `height` pixels that reads as `sentence`; its painting is the view's.
    QListWidgetItem *addRow(const QString &sentence, int height);
    // Paints one row into `rect`, on the view's background; the focus mark is drawn round it.
    virtual void paintRow(QPainter &painter, const QListWidgetItem &row, const QRect &rect) const = 0;
    // The height of all rows with the list's frame.
    int contentHeight() const;

private:
    class Delegate;
};
