#pragma once

#include "widgets/ChildWindow.h"

class Navigator;

// frmhelp: where other programs are found, who designed this one and whom to ask.
class HelpPage : public ChildWindow {
    Q_OBJECT

public:
    explicit HelpPage(Navigator &navigator, QWidget *parent = nullptr);
};
