#pragma once

#include <QHash>
#include <QStandardItemModel>

#include <functional>
#include <optional>

class QComboBox;

// The difficulty marks (1 to 3) of the equation a list entry names; none when they cannot be told.
using MarksOfEntry = std::function<std::optional<int>(const QString &entry)>;

// A drop-down list's entries, each shown with its equation's difficulty marks as an icon before
// the unchanged text. An entry's marks are worked out when its row is first drawn, so that a list
// of thousands reads only the records that come into view; refilling the list forgets them.
class DifficultyMarkedEntries : public QStandardItemModel {
    Q_OBJECT

public:
    DifficultyMarkedEntries(MarksOfEntry marksOf, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::optional<int> marksOf(const QString &entry) const;

    MarksOfEntry m_marksOf;
    mutable QHash<QString, std::optional<int>> m_known;
};

// Gives the list's entries their marks from now on. Every row of the list is one line of text,
// so that its pop-up sizes them all by the first.
void showDifficultyMarks(QComboBox *list, MarksOfEntry marksOf);
