#pragma once

#include "platform/Messages.h"

#include <QList>
#include <QStringList>

// Records every message instead of showing it; questions take scripted answers (default No).
class RecordingMessages : public Messages {
public:
    void message(const QString &text, const QString &title, Icon icon) override;
    bool ask(const QString &text, const QString &title, Icon icon) override;

    QStringList texts;
    QStringList titles;
    QList<Icon> icons;
    QList<bool> answers;
};
