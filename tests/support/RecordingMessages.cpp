#include "tests/support/RecordingMessages.h"

#include "library/LibraryLock.h"

#include <QDir>
#include <QFileInfo>

void RecordingMessages::message(const QString &text, const QString &title, Icon icon) {
    texts.append(text);
    titles.append(title);
    icons.append(icon);
    if (!lockFolder.isEmpty()) {
        // The lock stands in the folder only while it is held.
        lockFree.append(!QFileInfo::exists(QDir(lockFolder).filePath(LibraryLock::kFileName)));
    }
    if (whileShown)
        whileShown(text);
}

bool RecordingMessages::ask(const QString &text, const QString &title, Icon icon) {
    message(text, title, icon);
    return answers.isEmpty() ? false : answers.takeFirst();
}
