/*
 * Reads a string value with two queries: the first learns its type and size, the second fetches
 * the text. Once the key is open there is no early return, so that control reaches RegCloseKey.
 */
#include "platform/WindowsRegistry.h"

#ifdef Q_OS_WIN

#include <qt_windows.h>

#include <vector>

std::optional<QString> WindowsRegistry::readMachineValue(const QString &key, const QString &valueName) const {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, reinterpret_cast<const wchar_t *>(key.utf16()), 0, KEY_QUERY_VALUE,
                      &handle) != ERROR_SUCCESS)
        return std::nullopt;
    const auto *name = reinterpret_cast<const wchar_t *>(valueName.utf16());
    DWORD type = 0;
    DWORD bytes = 0;
    std::optional<QString> result;
    if (RegQueryValueExW(handle, name, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS) {
        // The value exists from here on; a type other than REG_SZ keeps this empty text.
        result = QString();
        if (type == REG_SZ) {
            // One more character than the value holds: a stored string need not end in NUL.
            std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
            // The size passed leaves out the extra character: for 6 bytes the buffer holds four
            // characters and the query may fill three, so the last stays NUL.
            DWORD size = bytes;
            if (RegQueryValueExW(handle, name, nullptr, nullptr, reinterpret_cast<BYTE *>(text.data()),
                                 &size) == ERROR_SUCCESS)
                result = QString::fromWCharArray(text.data()); // up to the first NUL
            else
                result = std::nullopt;
        }
    }
    RegCloseKey(handle);
    return result;
}

#endif
