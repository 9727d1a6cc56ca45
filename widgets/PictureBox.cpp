#include "widgets/PictureBox.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {
// Screen readers announce a picture box, and every kind of it, as a picture.
QAccessibleInterface *pictureInterface(const QString &className, QObject *object) {
    if (className != QLatin1String("PictureBox") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
}
} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
    [[maybe_unused]] static const bool announcedAsPicture =
        (QAccessible::installFactory(pictureInterface), true);
    setAutoFillBackground(true);
}

bool PictureBox::load(const QString &path) {
    QPixmap picture;
    const bool loaded = !path.isEmpty() && picture.load(path);
    m_picture = loaded ? picture : QPixmap();
    m_fileName = loaded ? path : QString();
    update();
    return loaded;
}

void PictureBox::setPicture(const QPixmap &picture) {
    m_picture = picture;
    m_fileName.clear();
    update();
}

void PictureBox::clear() {
    setPicture(QPixmap());
}

void PictureBox::setBackground(const QColor &colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void PictureBox::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
