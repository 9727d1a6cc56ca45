#include "widgets/PictureBox.h"

#include "board/PictureFile.h"
#include "platform/FilePaths.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPixmapCache>

#include <optional>

namespace {
// Screen readers announce a picture box, and every kind of it, as a picture.
QAccessibleInterface *pictureInterface(const QString &className, QObject *object) {
    if (className != QLatin1String("PictureBox") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
}

// A picture shown before comes from Qt's pixmap cache while its file keeps its size and time, so a
// new question does not decode it again and a file changed on disk is. The key takes one look at
// the file; anything but a plain file is left to Qt's own loading.
bool loadKept(const QString &path, QPixmap &picture) {
    const std::optional<FilePaths::FileStatus> status = FilePaths::plainFileStatus(path);
    if (!status)
        return picture.load(path);
    const QString key =
        QStringLiteral("PictureBox:%1:%2:%3").arg(path).arg(status->size).arg(status->modified);
    if (QPixmapCache::find(key, &picture))
        return true;
    QImage image = readPictureFile(path);
    if (image.isNull())
        return false;
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, picture);
    return true;
}
} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
    [[maybe_unused]] static const bool announcedAsPicture =
        (QAccessible::installFactory(pictureInterface), true);
    setAutoFillBackground(true);
}

bool PictureBox::load(const QString &path) {
    QPixmap picture;
    const bool loaded = !path.isEmpty() && loadKept(path, picture);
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
