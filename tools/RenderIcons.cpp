// Renders the scalable emblem into bitmap sizes:
//   render_icons <emblem.svg> <output-folder> <size>...   writes <output-folder>/<size>.png per size
//   render_icons <emblem.svg> <icon.ico> <size>...         writes one Windows icon holding every size
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>

namespace {
QImage rendered(QSvgRenderer &emblem, int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    emblem.render(&painter);
    painter.end();
    return icon;
}

template <typename T> void append(QByteArray &out, T value) {
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// An icon file whose images are PNG streams, as Windows reads them since Vista: a header, one
// directory entry per image, then the images.
QByteArray iconFile(const QList<QImage> &images) {
    QList<QByteArray> pngs;
    for (const QImage &image : images) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.append(buffer.data());
    }
    QByteArray out;
    append<quint16>(out, 0);
    append<quint16>(out, 1); // an icon, not a cursor
    append<quint16>(out, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        append<quint8>(out, size >= 256 ? 0 : quint8(size)); // 0 stands for 256
        append<quint8>(out, size >= 256 ? 0 : quint8(size));
        append<quint8>(out, 0); // no palette
        append<quint8>(out, 0);
        append<quint16>(out, 1);  // colour planes
        append<quint16>(out, 32); // bits per pixel
        append<quint32>(out, quint32(pngs[i].size()));
        append<quint32>(out, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}
} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv); // the emblem's text needs the fonts
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        err << "usage: " << arguments.value(0) << " <emblem.svg> <output-folder or icon.ico> <size>...\n";
        return 2;
    }
    QSvgRenderer emblem(arguments[1]);
    if (!emblem.isValid()) {
        err << "cannot read " << arguments[1] << "\n";
        return 1;
    }
    const bool oneIconFile = arguments[2].endsWith(QLatin1String(".ico"));
    QList<QImage> images;
    for (const QString &sizeText : arguments.mid(3)) {
        const int size = sizeText.toInt();
        if (size <= 0 || size > 256) {
            err << "not an icon size: " << sizeText << "\n";
            return 1;
        }
        const QImage icon = rendered(emblem, size);
        const QString path = QStringLiteral("%1/%2.png").arg(arguments[2], sizeText);
        if (oneIconFile) {
            images.append(icon);
        } else if (!icon.save(path)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    if (oneIconFile) {
        QFile file(arguments[2]);
        const QByteArray data = iconFile(images);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
            err << "cannot write " << arguments[2] << "\n";
            return 1;
        }
    }
    return 0;
}
