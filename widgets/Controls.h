#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// Makes a window's plain controls by name, text and twips rectangle (left, top, width, height).
namespace Controls {
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &twips,
              const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// A frame with a caption that holds option buttons or labels.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
} // namespace Controls
