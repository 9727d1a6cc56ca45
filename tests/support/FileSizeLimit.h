#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

inline constexpr bool kFileSizeLimitWorks = true;
inline constexpr const char *kNoFileSizeLimit = "";

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as on a
// full disk (the signal that would end the process is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        struct rlimit small = m_saved;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    void (*m_oldHandler)(int);
    struct rlimit m_saved {};
};
#else
// Windows limits no process's file size, so nothing here stands in for a full disk; a test checks
// kFileSizeLimitWorks and skips with this reason.
inline constexpr bool kFileSizeLimitWorks = false;
inline constexpr const char *kNoFileSizeLimit =
    "Windows has no per-process file size limit to stand in for a full disk";
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64) {}
};
#endif
