#include "widgets/DropDownLine.h"

#include <QComboBox>

DropDownLine::DropDownLine(QComboBox *list) : QLineEdit(list) {
    list->setLineEdit(this);
    connect(list, &QComboBox::currentIndexChanged, this, [this] { setCursorPosition(0); });
}

void DropDownLine::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    // The whole text stays selected, so that typing still replaces it, from its end back to its start.
    if (hasSelectedText() && selectedText() == text())
        setSelection(int(text().size()), -int(text().size()));
}
