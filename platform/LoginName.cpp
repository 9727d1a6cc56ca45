#include "platform/LoginName.h"

#ifdef Q_OS_WIN
#include <QtGlobal>
#else
#include <pwd.h>
#include <unistd.h>
#endif

QString LoginName() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    // The account's own entry rather than $USER, which a shell or su may have left unchanged.
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
#endif
}
