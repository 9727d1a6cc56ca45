#include "board/PictureFile.h"

#include <QFile>
#include <QImageReader>

namespace {
quint32 little32(const uchar *at) {
    return at[0] | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
}
quint16 little16(const uchar *at) {
    return quint16(at[0] | at[1] << 8);
}

// The information headers whose first 40 bytes are laid out alike: Windows' first, its versions 4
// and 5, and OS/2's second. Qt's reader knows these and refuses other sizes.
bool isKnownInfoHeader(quint32 size) {
    return size == 40 || size == 64 || size == 108 || size == 124;
}

// The file when it is a bitmap with a known information header, 24 bits a pixel without
// compression, and its rows right after the header; null for anything else, which Qt reads.
QImage plainBitmap(const QString &path) {
    constexpr qint64 kFileHeader = 14;
    constexpr quint32 kSmallestInfoHeader = 40;
    constexpr quint32 kNoCompression = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(kFileHeader + kSmallestInfoHeader);
    if (header.size() < kFileHeader + kSmallestInfoHeader || !header.startsWith("BM"))
        return {};
    const auto *data = reinterpret_cast<const uchar *>(header.constData());
    const quint32 pixelsAt = little32(data + 10);
    const quint32 infoHeader = little32(data + 14);
    const auto width = static_cast<qint32>(little32(data + 18));
    const auto height = static_cast<qint32>(little32(data + 22)); // negative: top row first
    if (!isKnownInfoHeader(infoHeader) || pixelsAt != kFileHeader + infoHeader || little16(data + 26) != 1 ||
        little16(data + 28) != 24 || little32(data + 30) != kNoCompression || width <= 0 || height == 0)
        return {};
    const qint64 rows = height < 0 ? -qint64(height) : height;
    const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4; // each row padded to four bytes
    // Rows the file does not hold, and an image larger than Qt's readers would make, are theirs to refuse.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if ((file.size() - pixelsAt) / rowBytes < rows || (limit > 0 && qint64(width) * rows * 4 > limit) ||
        !file.seek(pixelsAt))
        return {};
    const QByteArray pixels = file.read(rowBytes * rows);
    QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
    if (pixels.size() != rowBytes * rows || image.isNull())
        return {};
    for (qint64 row = 0; row < rows; ++row) {
        const auto *in = reinterpret_cast<const uchar *>(pixels.constData()) +
                         rowBytes * (height > 0 ? rows - 1 - row : row);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(static_cast<int>(row)));
        for (qint32 x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}
} // namespace

QImage readPictureFile(const QString &path) {
    QImage image = plainBitmap(path);
    if (image.isNull())
        image.load(path);
    return image;
}
