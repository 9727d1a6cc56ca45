#pragma once

#include <QString>

// Opens and closes the main window's child windows by their names ("Form3", "frmWelcome").
class Navigator {
public:
    virtual ~Navigator() = default;
    // Opens the window, or brings it forward when it is already open.
    virtual void open(const QString &windowName) = 0;
    virtual void close(const QString &windowName) = 0;
};
