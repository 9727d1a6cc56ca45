#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label of fixed text placed in twips, its text wrapped at its width from the top-left corner.
// It takes its parent's font unless given one.
QLabel *addPageLabel(QWidget *parent, const QString &objectName, const QString &text, int left, int top, int width,
                     int height);
