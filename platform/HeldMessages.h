#pragma once

#include "platform/Messages.h"

#include <functional>
#include <optional>
#include <vector>

// Messages that can be held back and shown later in their order, together with the changes of
// what a window shows that belong between them. A library operation holds them while it holds
// its folder's lock (LibraryTurn), so that no other program waits on the folder for as long as a
// box waits for the user.
class HeldMessages : public Messages {
public:
    explicit HeldMessages(Messages &shown) : m_shown(shown) {}

    void message(const QString &text, const QString &title = {}, Icon icon = Icon::None) override;
    // A question needs its answer at once, so it is never held: nothing may ask while holding.
    bool ask(const QString &text, const QString &title = {}, Icon icon = Icon::Question) override;

    // Runs `step` in its place among the held messages, or at once when none are held.
    void then(std::function<void()> step);

    void hold();
    // Shows what was held, in its order, and holds nothing more.
    void showHeld();

private:
    Messages &m_shown;
    std::optional<std::vector<std::function<void()>>> m_held; // empty while nothing is held
};
