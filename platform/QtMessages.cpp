/*
 * Shows modal message boxes and turns the button pressed into a result. Both calls build the box
 * under the current parent and wait in exec() until the user has closed it.
 */
#include "platform/QtMessages.h"

#include "platform/ProgramInfo.h"

#include <QMessageBox>

namespace {
QString titleOr(const QString &title) {
    return title.isEmpty() ? kApplicationTitle : title;
}

QMessageBox::Icon toQt(Messages::Icon icon) {
    switch (icon) {
    case Messages::Icon::Information:
        return QMessageBox::Information;
    case Messages::Icon::Question:
        return QMessageBox::Question;
    case Messages::Icon::Warning:
        return QMessageBox::Warning;
    case Messages::Icon::Critical:
        return QMessageBox::Critical;
    case Messages::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void QtMessages::message(const QString &text, const QString &title, Icon icon) {
    QMessageBox box(toQt(icon), titleOr(title), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtMessages::ask(const QString &text, const QString &title, Icon icon) {
    QMessageBox box(toQt(icon), titleOr(title), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // Only Yes counts as consent: No and closing the box without choosing both give false.
    return box.exec() == QMessageBox::Yes;
}
