#pragma once

#include <QMdiSubWindow>

// The frame around a child window. It refuses to close from its title bar or a key chord: a
// child closes only through the program (its "Exit", or the program ending).
class ChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    using QMdiSubWindow::QMdiSubWindow;
    void closeForReal();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closing = false;
};
