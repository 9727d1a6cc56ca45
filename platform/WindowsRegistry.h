#pragma once

#include "platform/Registry.h"

// The Windows registry, opened for reading only so that users without administrator rights
// read it too.
class WindowsRegistry : public Registry {
public:
    std::optional<QString> readMachineValue(const QString &key, const QString &valueName) const override;
};
