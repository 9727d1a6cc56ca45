/*
 * Ignores every close event until closeForReal has set the flag that admits it.
 */
#include "app/ChildFrame.h"

#include <QCloseEvent>

void ChildFrame::closeForReal() {
    m_closing = true;
    close();
}

void ChildFrame::closeEvent(QCloseEvent *event) {
    if (!m_closing) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
