#include "widgets/DifficultyMarks.h"

#include <QComboBox>
#include <QIcon>
#include <QListView>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr int kMostMarks = 3;
constexpr int kDot = 8;
constexpr int kGap = 3;
const QSize kIconSize(kMostMarks *kDot + (kMostMarks - 1) * kGap, kDot);

// `marks` filled dots of three, the rest as rings, in `colour`, at the given pixel ratio.
QPixmap dots(int marks, const QColor &colour, qreal ratio) {
    QPixmap pixmap(kIconSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int dot = 0; dot < kMostMarks; ++dot) {
        const QRectF place(dot * (kDot + kGap) + 0.5, 0.5, kDot - 1, kDot - 1);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(dot < marks ? QBrush(colour) : QBrush(Qt::NoBrush));
        painter.drawEllipse(place);
    }
    return pixmap;
}

const QIcon &iconOf(int marks) {
    static const std::array<QIcon, kMostMarks> icons = [] {
        std::array<QIcon, kMostMarks> made;
        for (int marks = 1; marks <= kMostMarks; ++marks) {
            QIcon &icon = made[static_cast<std::size_t>(marks - 1)];
            for (const qreal ratio : {1.0, 2.0}) {
                icon.addPixmap(dots(marks, QColor(48, 48, 48), ratio), QIcon::Normal);
                // The row under the pointer or the keyboard stands on the highlight colour.
                icon.addPixmap(dots(marks, Qt::white, ratio), QIcon::Selected);
            }
        }
        return made;
    }();
    return icons[static_cast<std::size_t>(marks - 1)];
}

} // namespace

DifficultyMarkedEntries::DifficultyMarkedEntries(MarksOfEntry marksOf, QObject *parent)
    : QStandardItemModel(parent), m_marksOf(std::move(marksOf)) {
    // A record may have changed since the list was last filled.
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] { m_known.clear(); });
}

QVariant DifficultyMarkedEntries::data(const QModelIndex &index, int role) const {
    if (role != Qt::DecorationRole && role != Qt::ToolTipRole && role != Qt::AccessibleDescriptionRole)
        return QStandardItemModel::data(index, role);
    const std::optional<int> marks = marksOf(QStandardItemModel::data(index, Qt::DisplayRole).toString());
    if (!marks || *marks < 1 || *marks > kMostMarks)
        return {};
    if (role == Qt::DecorationRole)
        return iconOf(*marks);
    return tr("Difficulty: %1 of %2 marks").arg(*marks).arg(kMostMarks);
}

std::optional<int> DifficultyMarkedEntries::marksOf(const QString &entry) const {
    const auto known = m_known.constFind(entry);
    if (known != m_known.cend())
        return *known;
    return *m_known.insert(entry, m_marksOf(entry));
}

void showDifficultyMarks(QComboBox *list, MarksOfEntry marksOf) {
    list->setModel(new DifficultyMarkedEntries(std::move(marksOf), list));
    list->setIconSize(kIconSize);
    if (auto *rows = qobject_cast<QListView *>(list->view()))
        rows->setUniformItemSizes(true);
}
