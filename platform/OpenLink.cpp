/*
 * Completes an address typed without a scheme before opening it.
 */
#include "platform/OpenLink.h"

#include <QDesktopServices>
#include <QUrl>

void OpenLink(const QString &address) {
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}
