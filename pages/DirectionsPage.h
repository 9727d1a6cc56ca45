#pragma once

#include "widgets/ChildWindow.h"

class Navigator;

// frmDirections: how to use Practice, Self Test and Resources. Practice and Self Test open it.
class DirectionsPage : public ChildWindow {
    Q_OBJECT

public:
    explicit DirectionsPage(Navigator &navigator, QWidget *parent = nullptr);
};
