#pragma once

#include <QPushButton>

// A push button whose caption, when it is wider than the button, breaks onto further lines
// between words instead of being cut off at both ends.
class CaptionButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
