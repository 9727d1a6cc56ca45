/*
 * Lower-cases key and value name on both storing and reading, so text stored under "Software\A" is
 * found under "SOFTWARE\a", and storing it there again replaces it.
 */
#include "platform/FixedRegistry.h"

namespace {
QPair<QString, QString> entry(const QString &key, const QString &valueName) {
    return {key.toLower(), valueName.toLower()};
}
} // namespace

void FixedRegistry::setValue(const QString &key, const QString &valueName, const QString &text) {
    m_values.insert(entry(key, valueName), text);
}

std::optional<QString> FixedRegistry::readMachineValue(const QString &key, const QString &valueName) const {
    const auto found = m_values.constFind(entry(key, valueName));
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}
