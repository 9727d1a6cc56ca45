#pragma once

#include "widgets/ChildWindow.h"

// frmWelcome: title, emblem and version text; it lies beneath every module window.
class WelcomePage : public ChildWindow {
    Q_OBJECT

public:
    explicit WelcomePage(QWidget *parent = nullptr);
};
