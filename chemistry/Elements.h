#pragma once

#include <QString>

// The chemical elements by symbol, with their names as a class says them, in the language shown.
namespace Elements {
bool isElement(const QString &symbol);
// "oxygen" for "O"; empty for what is no element.
QString name(const QString &symbol);
} // namespace Elements
