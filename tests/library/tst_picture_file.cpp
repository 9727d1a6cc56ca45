#include "board/PictureFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// An image whose every pixel differs from its neighbours in each colour.
QImage pattern(int width, int height) {
    // The sizes used here, up to 6 wide and 4 high, keep red at 207 and green at 191 or below, so
    // neither passes 255 and wraps.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 * x + 7, 60 * y + 11, (x * 31 + y * 17) % 256));
    return image;
}

QByteArray little32(quint32 value) {
    QByteArray bytes(4, '\0');
    // Lowest byte first, as the bitmap format stores numbers: 54 becomes 36 00 00 00 in hex.
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

// A 24-bit bitmap made byte by byte: rows from the bottom up, or from the top down under a
// negative height, each padded to four bytes; `infoHeader` bytes of header after the file's own.
QByteArray bitmap(const QImage &image, bool topDown, quint32 infoHeader = 40) {
    // Rounds the three bytes a pixel up to a multiple of four: a width of 5 gives 15 bytes and a
    // row of 16, a width of 4 gives 12 and no padding.
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    QByteArray pixels;
    for (int row = 0; row < image.height(); ++row) {
        const int y = topDown ? row : image.height() - 1 - row;
        QByteArray line(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            line[3 * x] = char(qBlue(pixel));
            line[3 * x + 1] = char(qGreen(pixel));
            line[3 * x + 2] = char(qRed(pixel));
        }
        pixels += line;
    }
    // The fields make up 40 bytes; resize() fills a longer header with zeros, so infoHeader must
    // not be below 40. A negative height is stored as two's complement, -4 as FC FF FF FF.
    QByteArray info = little32(infoHeader) + little32(quint32(image.width())) +
                      little32(quint32(topDown ? -image.height() : image.height())) +
                      QByteArray("\x01\x00\x18\x00", 4) + little32(0) + little32(quint32(pixels.size())) +
                      little32(2835) + little32(2835) + little32(0) + little32(0);
    info.resize(infoHeader, '\0');
    // The file header takes 14 bytes, so the rows start at 54 with the default header and at 138
    // with one of 124 bytes.
    const quint32 pixelsAt = 14 + infoHeader;
    return "BM" + little32(pixelsAt + quint32(pixels.size())) + little32(0) + little32(pixelsAt) + info +
           pixels;
}

QByteArray saved(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
} // namespace

// A picture file reads as Qt's readers read it; an uncompressed 24-bit bitmap also as its pixels.
class PictureFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void readsAsQtReads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("pixels"); // null unless the file holds a whole 24-bit bitmap Qt reads
        for (int width : {1, 2, 3, 4, 5}) {
            const QImage image = pattern(width, 3);
            QTest::addRow("24 bits, %d wide, bottom row first", width) << bitmap(image, false) << image;
        }
        QTest::newRow("24 bits, top row first") << bitmap(pattern(5, 4), true) << pattern(5, 4);
        QTest::newRow("24 bits, as Qt writes them") << saved(pattern(6, 2), "BMP") << pattern(6, 2);
        QTest::newRow("24 bits, longest header") << bitmap(pattern(3, 2), false, 124) << pattern(3, 2);
        // Header sizes no bitmap format has are Qt's to refuse (or read), not read here as if known.
        for (quint32 header : {41u, 44u, 52u, 56u, 64u, 100u, 108u, 200u})
            QTest::addRow("24 bits, header of %u bytes", header)
                << bitmap(pattern(3, 2), false, header) << pattern(3, 2);
        QTest::newRow("rows missing") << bitmap(pattern(4, 4), false).chopped(5) << QImage();
        QTest::newRow("gap before the rows") << bitmap(pattern(2, 2), false).insert(54, 4, '\0') << QImage();
        QTest::newRow("256 colours") << saved(pattern(5, 3).convertToFormat(QImage::Format_Indexed8), "BMP")
                                     << QImage();
        QByteArray compressed = bitmap(pattern(2, 2), false);
        compressed[30] = 1;
        QTest::newRow("compressed") << compressed << QImage();
        QTest::newRow("32 bits with alpha")
            << saved(pattern(3, 3).convertToFormat(QImage::Format_ARGB32), "BMP") << QImage();
        QTest::newRow("a PNG under the name") << saved(pattern(3, 3), "PNG") << QImage();
        QTest::newRow("no picture") << QByteArray("BM and then nothing a picture holds, at some length")
                                    << QImage();
        QTest::newRow("empty") << QByteArray() << QImage();
    }
    void readsAsQtReads() {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, pixels);
        const QString path = m_dir.filePath(QStringLiteral("picture.bmp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
        file.close();

        const QImage read = readPictureFile(path);
        const QImage expected(path);
        QCOMPARE(read.isNull(), expected.isNull());
        QCOMPARE(read.size(), expected.size());
        // Qt leaves the rows a file lacks as they were allocated, so only whole files compare pixels.
        if (!pixels.isNull() && !expected.isNull()) {
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32),
                     expected.convertToFormat(QImage::Format_RGB32));
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32), pixels);
        }
    }

    void missingFileIsNull() {
        QVERIFY(readPictureFile(m_dir.filePath(QStringLiteral("none.bmp"))).isNull());
    }
};

QTEST_GUILESS_MAIN(PictureFileTest)
#include "tst_picture_file.moc"
