#pragma once

#include "widgets/Navigator.h"

#include <QStringList>

// Records which windows a window asked to open or close, instead of opening them.
class RecordingNavigator : public Navigator {
public:
    void open(const QString &name) override { opened << name; }
    void close(const QString &name) override { closed << name; }

    QStringList opened;
    QStringList closed;
};
