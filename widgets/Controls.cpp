#include "widgets/Controls.h"

#include "widgets/CaptionButton.h"
#include "widgets/DropDownLine.h"
#include "widgets/ReportFill.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

namespace {
template <typename Control> Control *place(Control *control, const QString &name, const QRect &twips) {
    control->setObjectName(name);
    Twips::place(control, twips.x(), twips.y(), twips.width(), twips.height());
    return control;
}

template <typename Control>
Control *make(QWidget *parent, const QString &name, const QString &text, const QRect &twips) {
    return place(new Control(text, parent), name, twips);
}
} // namespace

namespace Controls {

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &twips,
              const QFont &font, Qt::Alignment alignment) {
    auto *label = make<QLabel>(parent, name, text, twips);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
    return make<QGroupBox>(parent, name, caption, twips);
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
    auto *button = make<CaptionButton>(parent, name, caption, twips);
    // Enter presses the button that has the focus, as Space does; outside a dialog this makes no
    // button a default that Enter in a text box would press.
    button->setAutoDefault(true);
    return button;
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
    return make<QRadioButton>(parent, name, caption, twips);
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
    return make<QCheckBox>(parent, name, caption, twips);
}

QLineEdit *textBox(QWidget *parent, const QString &name, const QString &text, const QRect &twips) {
    return make<QLineEdit>(parent, name, text, twips);
}

QPlainTextEdit *reportBox(QWidget *parent, const QString &name, const QString &text, const QRect &twips) {
    auto *box = make<QPlainTextEdit>(parent, name, text, twips);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

void showReport(QPlainTextEdit *box, const QString &text) {
    const char *const shown = "reportShown";
    if (!box->document()->isModified() && box->property(shown).toString() == text)
        return;
    ReportFill::of(box)->show(text);
    box->setProperty(shown, text);
}

QComboBox *dropDown(QWidget *parent, const QString &name, const QRect &twips, const QFont &font) {
    auto *list = place(new QComboBox(parent), name, twips);
    new DropDownLine(list);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setFont(font);
    return list;
}

} // namespace Controls
