#include "tests/support/RecordingMessages.h"

#include "platform/LibraryLock.h"

#include <QDir>
#include <QLockFile>

void RecordingMessages::message(const QString &text, const QString &title, Icon icon) {
    texts.append(text);
    titles.append(title);
    icons.append(icon);
    if (!lockFolder.isEmpty()) {
        QLockFile lock(QDir(lockFolder).filePath(LibraryLock::kFileName));
        lockFree.append(lock.tryLock(0));
    }
    if (whileShown)
        whileShown(text);
}

bool RecordingMessages::ask(const QString &text, const QString &title, Icon icon) {
    message(text, title, icon);
    return answers.isEmpty() ? false : answers.takeFirst();
}
