#pragma once

#include <QList>
#include <QWidget>

// A small line chart of a student's percent over their tests, oldest at the left and newest at the
// right, against a scale from 0 to 100.
class PercentChart : public QWidget {
    Q_OBJECT

public:
    PercentChart(const QList<int> &percents, QWidget *parent);

    const QList<int> &percents() const { return m_percents; }
    QSize sizeHint() const override { return {520, 180}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<int> m_percents;
};
