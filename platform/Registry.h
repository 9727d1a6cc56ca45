#pragma once

#include <QString>

#include <memory>
#include <optional>

// Reads values under HKEY_LOCAL_MACHINE. Nothing is ever written.
class Registry {
public:
    virtual ~Registry() = default;
    // The value's text when the key opens and the value can be queried; empty text when the value
    // is there but is not a string. nullopt when the key or the value cannot be read.
    virtual std::optional<QString> readMachineValue(const QString &key, const QString &valueName) const = 0;
};

// The registry of the system the program runs on; where there is none, one that finds nothing.
std::unique_ptr<Registry> systemRegistry();
