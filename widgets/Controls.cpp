#include "widgets/Controls.h"

#include "widgets/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
template <typename Control>
Control *make(QWidget *parent, const QString &name, const QString &text, const QRect &twips) {
    auto *control = new Control(text, parent);
    control->setObjectName(name);
    Twips::place(control, twips.x(), twips.y(), twips.width(), twips.height());
    return control;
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
    return make<QPushButton>(parent, name, caption, twips);
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
    return make<QRadioButton>(parent, name, caption, twips);
}

} // namespace Controls
