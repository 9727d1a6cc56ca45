#include "tests/library/FailingOpen.h"

#include <QFile>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {
std::string g_path; // empty: every open goes through
FailingOpen::Then g_then = FailingOpen::Then::Stays;

// Whether this call is the one that fails; it removes the file first when it should be gone.
bool missesNow(const char *path) {
    if (g_path.empty() || g_path != path)
        return false;
    g_path.clear();
    if (g_then == FailingOpen::Then::Gone)
        unlink(path);
    errno = ENOENT;
    return true;
}

template <typename Function> Function real(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int mode(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, int) : 0;
}
} // namespace

void FailingOpen::missOnce(const QString &path, Then then) {
    g_then = then;
    g_path = QFile::encodeName(path).toStdString();
}

// Qt opens files with open() or open64(), as the C library's headers name it.
extern "C" int open(const char *path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int permissions = mode(flags, arguments);
    va_end(arguments);
    if (missesNow(path))
        return -1;
    static const auto next = real<int (*)(const char *, int, ...)>("open");
    return next(path, flags, permissions);
}

extern "C" int open64(const char *path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int permissions = mode(flags, arguments);
    va_end(arguments);
    if (missesNow(path))
        return -1;
    static const auto next = real<int (*)(const char *, int, ...)>("open64");
    return next(path, flags, permissions);
}
