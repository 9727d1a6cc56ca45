#pragma once

#include <QLineEdit>

class QComboBox;

// The typed line of a drop-down list, which shows a long entry from its start, where a title's key
// stands. A line shows the part of its text around the cursor, and both choosing an entry and Tab
// (which selects the whole text) would leave the cursor at the end.
class DropDownLine : public QLineEdit {
    Q_OBJECT

public:
    // Becomes the line of `list`.
    explicit DropDownLine(QComboBox *list);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
