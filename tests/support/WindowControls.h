#pragma once

#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>

// A window's controls found by name and used as a user uses them, for the window tests.
namespace WindowControls {

// The control named `name` below `window`; the test program stops when there is none.
template <typename T = QWidget> T *find(const QObject *window, const QString &name) {
    T *control = window->findChild<T *>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

inline QStringList entries(const QComboBox *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// A click where a user clicks: in the middle of a button, on the round indicator of an option.
inline void click(QWidget *control) {
    const QPoint at =
        qobject_cast<QRadioButton *>(control) ? QPoint(6, control->height() / 2) : control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

// The named controls shown below `window` that a user cannot point at, because another control
// takes the mouse at their middle. A control that holds shown controls is left to them.
inline QStringList outOfReach(QWidget *window) {
    QStringList names;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")) ||
            !control->isVisible())
            continue;
        const QList<QWidget *> inside = control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (std::any_of(inside.cbegin(), inside.cend(), [](const QWidget *w) { return w->isVisible(); }))
            continue;
        if (window->childAt(control->mapTo(window, control->rect().center())) != control)
            names << control->objectName();
    }
    names.sort();
    return names;
}

// The named controls shown below `window`, outside `control`, whose rectangle meets the rectangle
// of `control`.
inline QStringList overlapping(QWidget *window, QWidget *control) {
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    QStringList names;
    for (QWidget *other : window->findChildren<QWidget *>()) {
        if (other == control || control->isAncestorOf(other) || other->isAncestorOf(control) ||
            other->objectName().isEmpty() || other->objectName().startsWith(QLatin1String("qt_")) ||
            !other->isVisible())
            continue;
        if (area.intersects(QRect(other->mapTo(window, QPoint(0, 0)), other->size())))
            names << other->objectName();
    }
    names.sort();
    return names;
}

} // namespace WindowControls
