#include "pages/PageLabel.h"

#include "widgets/Twips.h"

#include <QLabel>

QLabel *addPageLabel(QWidget *parent, const QString &objectName, const QString &text, int left, int top,
                     int width, int height) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    Twips::place(label, left, top, width, height);
    return label;
}
