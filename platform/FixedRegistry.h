#pragma once

#include "platform/Registry.h"

#include <QHash>
#include <QPair>

// A registry that holds only the values it is given: empty on systems without a registry, filled
// by tests. Key names are matched without regard to letter case, as Windows does.
class FixedRegistry : public Registry {
public:
    void setValue(const QString &key, const QString &valueName, const QString &text);
    std::optional<QString> readMachineValue(const QString &key, const QString &valueName) const override;

private:
    QHash<QPair<QString, QString>, QString> m_values;
};
