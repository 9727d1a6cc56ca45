/*
 * Picks the Registry implementation at compile time and hands its ownership to the caller.
 */
#include "platform/Registry.h"

#ifdef Q_OS_WIN
#include "platform/WindowsRegistry.h"
#else
#include "platform/FixedRegistry.h"
#endif

std::unique_ptr<Registry> systemRegistry() {
#ifdef Q_OS_WIN
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<FixedRegistry>();
#endif
}
