#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Places and sizes are given in twips; 15 twips make one logical pixel (96 dpi).
namespace Twips {
int px(int twips);
QRect rect(int left, int top, int width, int height);
QRect rect(const QRect &twips);
void place(QWidget *widget, int left, int top, int width, int height);
void move(QWidget *widget, int left, int top);
QFont font(const QString &family, qreal points, bool bold = false, bool italic = false);
} // namespace Twips

// Fonts the windows name that a Linux desktop lacks get metric-compatible stand-ins.
void installFontSubstitutions();
