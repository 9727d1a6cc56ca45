#include "tests/support/RecordingMessages.h"

void RecordingMessages::message(const QString &text, const QString &title, Icon icon) {
    texts.append(text);
    titles.append(title);
    icons.append(icon);
}

bool RecordingMessages::ask(const QString &text, const QString &title, Icon icon) {
    message(text, title, icon);
    return answers.isEmpty() ? false : answers.takeFirst();
}
