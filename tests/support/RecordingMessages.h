#pragma once

#include "platform/Messages.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records every message instead of showing it; questions take scripted answers (default No).
class RecordingMessages : public Messages {
public:
    void message(const QString &text, const QString &title, Icon icon) override;
    bool ask(const QString &text, const QString &title, Icon icon) override;

    QStringList texts;
    QStringList titles;
    QList<Icon> icons;
    QList<bool> answers;

    // When set, whether the lock of the library folder `lockFolder` was free while each message
    // (and question) was shown: what another program sharing the folder would have found.
    QString lockFolder;
    QList<bool> lockFree;
    // Called with each message while it is shown, to look at what the window shows under it.
    std::function<void(const QString &text)> whileShown;
};
