#include "tests/faults/FailingRename.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace {
std::string g_failing; // empty: nothing fails

bool fails(const char *to) {
    return !g_failing.empty() && std::strncmp(to, g_failing.c_str(), g_failing.size()) == 0;
}

template <typename Function> Function real(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

void FailingRename::failFor(const QString &path) {
    g_failing = QFile::encodeName(path).toStdString();
}

// QSaveFile puts a finished file in place with rename(), or with linkat() when it wrote the file
// unnamed (O_TMPFILE); these definitions take the place of the C library's in the whole program.
extern "C" int rename(const char *from, const char *to) {
    if (fails(to)) {
        errno = EIO;
        return -1;
    }
    static const auto next = real<int (*)(const char *, const char *)>("rename");
    return next(from, to);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) {
    if (fails(to)) {
        errno = EIO;
        return -1;
    }
    static const auto next = real<int (*)(int, const char *, int, const char *, int)>("linkat");
    return next(fromFolder, from, toFolder, to, flags);
}
