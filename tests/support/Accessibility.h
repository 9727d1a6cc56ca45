#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QtTest>

// Keyboard and screen-reader helpers for the window tests.

// Rows "mouse", "Enter", "keypad Enter" and "Space" of a column "pressKey": how a button is pressed
// (Qt::Key_unknown for a mouse click).
inline void addPressKeyRows() {
    QTest::addColumn<Qt::Key>("pressKey");
    QTest::newRow("mouse") << Qt::Key_unknown;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

// What a screen reader says for a control: "name | description".
inline QString heard(QObject *control) {
    const QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
    return spoken->text(QAccessible::Name) + " | " + spoken->text(QAccessible::Description);
}
