#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Makes a window's plain controls by name, text and twips rectangle (left, top, width, height).
namespace Controls {
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &twips,
              const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// A frame with a caption that holds option buttons or labels.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
// A button that Enter and Space press while it has the focus. Its caption breaks between words
// onto further lines when it does not fit on one.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
// A single-line text box.
QLineEdit *textBox(QWidget *parent, const QString &name, const QString &text, const QRect &twips);
// A multi-line text box with both scroll bars, for reports and viewed files; lines are not wrapped.
QPlainTextEdit *reportBox(QWidget *parent, const QString &name, const QString &text, const QRect &twips);
// Puts `text` (lines ending in LF or CR LF) into a report box, unless the box shows that very text
// untouched since it was put there. A long text arrives in pieces between events (ReportFill).
void showReport(QPlainTextEdit *box, const QString &text);
// A drop-down list whose text can also be typed; typing never adds an entry. A long entry shows
// from its start.
QComboBox *dropDown(QWidget *parent, const QString &name, const QRect &twips, const QFont &font);
} // namespace Controls
