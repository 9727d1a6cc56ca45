#pragma once

#include "widgets/ChildWindow.h"

struct WindowContext;

// Form7: the worked example in ten steps, with buttons that show its six figures in the viewer.
class SampleProblemWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit SampleProblemWindow(WindowContext &context, QWidget *parent = nullptr);
};
