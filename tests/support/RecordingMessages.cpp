#include "tests/support/RecordingMessages.h"

void RecordingMessages::message(const QString &text, const QString &title, Icon) {
    texts.append(text);
    titles.append(title);
}

bool RecordingMessages::ask(const QString &text, const QString &title) {
    texts.append(text);
    titles.append(title);
    return answers.isEmpty() ? false : answers.takeFirst();
}
