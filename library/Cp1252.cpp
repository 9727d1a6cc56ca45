#include "library/Cp1252.h"

#include <array>
#include <cstring>

namespace {
// Bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (kept as C1 controls).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}
char fromUnicode(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int k = 0; k < 32; ++k)
        if (kHighControls[k] == c || (kHighControls[k] == 0 && c == 0x80 + k))
            return static_cast<char>(0x80 + k);
    return '?';
}
} // namespace

namespace Cp1252 {

char *encodeInto(QStringView text, char *out) {
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    // Library text is nearly all ASCII: four characters at a time pass as they are when none has a
    // bit above the lowest seven.
    constexpr quint64 kAboveAscii = 0xFF80FF80FF80FF80ULL;
    while (in != end) {
        quint64 four = kAboveAscii;
        if (end - in >= 4)
            std::memcpy(&four, in, sizeof four);
        if ((four & kAboveAscii) == 0) {
            for (int i = 0; i < 4; ++i)
                *out++ = static_cast<char>(in[i]);
            in += 4;
        } else {
            *out++ = fromUnicode(*in++);
        }
    }
    return out;
}

QString decode(const QByteArray &bytes) {
    // Latin-1 agrees with the code page but for 0x80..0x9F, which are mended afterwards.
    // The bytes are searched eight at a time: a run of ASCII, nearly all library text, has no byte
    // with its top bit set.
    QString text = QString::fromLatin1(bytes);
    const char *const in = bytes.constData();
    const qsizetype size = bytes.size();
    constexpr quint64 kTopBits = 0x8080808080808080ULL;
    QChar *out = nullptr; // taken only when a byte needs mending
    qsizetype at = 0;
    while (at < size) {
        quint64 eight = kTopBits;
        if (size - at >= 8)
            std::memcpy(&eight, in + at, sizeof eight);
        if ((eight & kTopBits) == 0) {
            at += 8;
            continue;
        }
        const auto byte = static_cast<unsigned char>(in[at]);
        if (byte >= 0x80 && byte <= 0x9F) {
            if (!out)
                out = text.data();
            out[at] = QChar(toUnicode(byte));
        }
        ++at;
    }
    return text;
}

bool holds(char16_t c) {
    return c == u'?' || fromUnicode(c) != '?';
}

QByteArray encode(const QString &text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    encodeInto(text, bytes.data());
    return bytes;
}

// Encoded straight into one buffer of the final size: a names file has a hundred thousand lines.
QByteArray encodeLines(const QStringList &lines) {
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    for (const QString &line : lines) {
        out = encodeInto(line, out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

} // namespace Cp1252
