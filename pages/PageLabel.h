#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label of fixed text placed in twips, its text wrapped at its width from the top-left corner, in
// its parent's font.
QLabel *addPageLabel(QWidget *parent, const QString &objectName, const QString &text, int left, int top,
                     int width, int height);
