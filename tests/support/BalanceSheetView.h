#pragma once

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QTreeWidget>
#include <QtTest>

// What a student sees and a screen reader hears of the balance sheet below a window.
namespace BalanceSheetView {

inline QTreeWidget *rows(const QWidget *window) {
    return window->findChild<QTreeWidget *>(QStringLiteral("lstBalanceRows"));
}
inline QLabel *verdict(const QWidget *window) {
    return window->findChild<QLabel *>(QStringLiteral("lblBalanceVerdict"));
}

inline QLabel *hint(const QWidget *window) {
    return window->findChild<QLabel *>(QStringLiteral("lblBalanceHint"));
}

// Each row as "caption left right mark" and then the verdict line; nothing while the rows and
// the verdict do not show.
inline QStringList seen(const QWidget *window) {
    QStringList lines;
    const QTreeWidget *list = rows(window);
    if (!list->isVisible() || !verdict(window)->isVisible())
        return lines;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        lines << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(' ').trimmed();
    }
    return lines << verdict(window)->text();
}

// The sentence a screen reader reads for each row, then the verdict line.
inline QStringList heard(const QWidget *window) {
    // The list lays out its rows for a screen reader once the events that follow a change are handled.
    QCoreApplication::processEvents();
    QStringList sentences;
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(rows(window))->tableInterface();
    for (int row = 0; row < table->rowCount(); ++row)
        sentences << table->cellAt(row, 0)->text(QAccessible::Name);
    return sentences << QAccessible::queryAccessibleInterface(verdict(window))->text(QAccessible::Name);
}

} // namespace BalanceSheetView
