#include "tests/support/FolderTime.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#else
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#endif

bool setModificationTime(const QString &path, qint64 msecsSinceEpoch) {
#ifdef Q_OS_WIN
    // A FILETIME counts 100-nanosecond steps from 1601.
    constexpr qint64 kStepsFrom1601To1970 = 116444736000000000LL;
    const qint64 steps = msecsSinceEpoch * 10000 + kStepsFrom1601To1970;
    const FILETIME time{static_cast<DWORD>(steps & 0xffffffff), static_cast<DWORD>(steps >> 32)};
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                    FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr); // a folder opens only so
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool set = SetFileTime(handle, nullptr, nullptr, &time);
    CloseHandle(handle);
    return set;
#else
    const timespec time{static_cast<time_t>(msecsSinceEpoch / 1000),
                        static_cast<long>(msecsSinceEpoch % 1000) * 1000000};
    const timespec times[2] = {time, time};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
#endif
}
