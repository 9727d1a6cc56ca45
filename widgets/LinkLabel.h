#pragma once

#include <QLabel>

// A label whose caption is a web address: blue, underlined, as large as its text, with a pointing
// hand. A click, or Enter or Space while it has the focus, opens the address in the desktop's
// browser; Tab reaches it like a button.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString &address, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
