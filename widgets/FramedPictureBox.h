#pragma once

#include "widgets/PictureBox.h"

// A picture box with a thin single-line border drawn over the picture's edges.
class FramedPictureBox : public PictureBox {
    Q_OBJECT

public:
    using PictureBox::PictureBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
