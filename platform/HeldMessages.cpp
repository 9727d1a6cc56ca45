/*
 * Turns each message into a step that runs at once, or joins a queue between hold() and
 * showHeld().
 */
#include "platform/HeldMessages.h"

void HeldMessages::message(const QString &text, const QString &title, Icon icon) {
    then([this, text, title, icon] { m_shown.message(text, title, icon); });
}

bool HeldMessages::ask(const QString &text, const QString &title, Icon icon) {
    Q_ASSERT(!m_held);
    return m_shown.ask(text, title, icon);
}

void HeldMessages::then(std::function<void()> step) {
    if (m_held)
        m_held->push_back(std::move(step));
    else
        step();
}

void HeldMessages::hold() {
    Q_ASSERT(!m_held);
    m_held.emplace();
}

void HeldMessages::showHeld() {
    if (!m_held)
        return;
    // The queue is taken out and closed first, so a step may itself show a message or ask.
    const std::vector<std::function<void()>> steps = std::move(*m_held);
    m_held.reset();
    for (const std::function<void()> &step : steps)
        step();
}
