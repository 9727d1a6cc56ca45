#include "widgets/PaintedRows.h"

#include "board/AtomColours.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

class PaintedRows::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(PaintedRows *rows) : QStyledItemDelegate(rows), m_rows(rows) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        const QListWidgetItem *row = m_rows->item(index.row());
        painter->save();
        painter->fillRect(option.rect, AtomColours::kBackground);
        m_rows->paintRow(*painter, *row, option.rect);
        // The row under the keyboard is framed, as the sheet's own list highlights its row.
        if (option.state & QStyle::State_HasFocus || option.state & QStyle::State_Selected) {
            painter->setPen(QPen(AtomColours::kOutline, 1, Qt::DashLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return {option.rect.width(), m_rows->item(index.row())->sizeHint().height()};
    }

private:
    PaintedRows *m_rows;
};

PaintedRows::PaintedRows(QWidget *parent, const QString &name, const QString &accessibleName)
    : QListWidget(parent) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    setItemDelegate(new Delegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(false);
    // As high as the rows and no higher: the room below belongs to the verdict and the hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, AtomColours::kBackground);
    setPalette(colours);
}

void PaintedRows::fitHeight(int height) {
    setMaximumHeight(std::min(height, contentHeight()));
    updateGeometry();
}

void PaintedRows::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit largerViewAsked();
    else
        QListWidget::keyPressEvent(event);
}

void PaintedRows::mouseDoubleClickEvent(QMouseEvent *) {
    emit largerViewAsked();
}

QSize PaintedRows::sizeHint() const {
    return {QListWidget::sizeHint().width(), std::min(maximumHeight(), contentHeight())};
}

QListWidgetItem *PaintedRows::addRow(const QString &sentence, int height) {
    auto *row = new QListWidgetItem(this);
    row->setText(sentence);
    row->setData(Qt::AccessibleTextRole, sentence);
    row->setSizeHint(QSize(0, height));
    return row;
}

int PaintedRows::contentHeight() const {
    int height = 2 * frameWidth();
    for (int row = 0; row < count(); ++row)
        height += item(row)->sizeHint().height();
    return height;
}
