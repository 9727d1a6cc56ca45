#pragma once

#include <QString>

// Everything the program says to the user goes through this: a modal box with OK, or a question
// with Yes and No. An empty title means the application title.
class Messages {
public:
    enum class Icon { None, Information, Question, Warning, Critical };

    virtual ~Messages() = default;
    virtual void message(const QString &text, const QString &title = {}, Icon icon = Icon::None) = 0;
    virtual bool ask(const QString &text, const QString &title = {}, Icon icon = Icon::Question) = 0;

    // A library failure: what is wrong and what to do, as a warning.
    void problem(const QString &text) { message(text, {}, Icon::Warning); }
};
