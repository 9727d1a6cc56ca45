#pragma once

#include <QLabel>

// A label whose caption is a web address: blue, underlined, as large as its text, with a pointing
// hand. A click opens the address in the desktop's browser.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString &address, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
