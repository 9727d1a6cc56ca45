#include "tests/printing/PdfText.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {
struct PdfObject {
    QByteArray dictionary;
    QByteArray stream; // inflated
};

QByteArray inflated(const QByteArray &deflated) {
    // qUncompress wants the size first; it grows its buffer when the guess is short.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(deflated.size() * 8 + 1024), sized.data());
    return qUncompress(sized + deflated);
}

// The objects by number. A stream runs to its "endstream" (its length may be an object of its own).
QHash<int, PdfObject> objectsOf(const QByteArray &pdf) {
    QHash<int, PdfObject> objects;
    static const QRegularExpression start(QStringLiteral("(\\d+) 0 obj\\s"));
    const QString text = QString::fromLatin1(pdf);
    qsizetype at = 0;
    for (QRegularExpressionMatch found; (found = start.match(text, at)).hasMatch();) {
        const qsizetype body = found.capturedEnd();
        const qsizetype end = pdf.indexOf("endobj", body);
        if (end < 0)
            break;
        PdfObject object;
        const qsizetype streamAt = pdf.indexOf("stream", body);
        at = end;
        if (streamAt >= 0 && streamAt < end) {
            object.dictionary = pdf.mid(body, streamAt - body);
            qsizetype data = streamAt + 6;
            while (data < pdf.size() && (pdf[data] == '\r' || pdf[data] == '\n'))
                ++data;
            const qsizetype dataEnd = pdf.indexOf("endstream", data);
            if (dataEnd < 0)
                break;
            const QByteArray raw = pdf.mid(data, dataEnd - data);
            object.stream = object.dictionary.contains("/FlateDecode") ? inflated(raw) : raw;
            at = pdf.indexOf("endobj", dataEnd);
        } else {
            object.dictionary = pdf.mid(body, end - body);
        }
        objects.insert(found.captured(1).toInt(), object);
        if (at < 0)
            break;
    }
    return objects;
}

int reference(const QByteArray &dictionary, const char *key) {
    const QRegularExpression pattern(QStringLiteral("/%1 (\\d+) 0 R").arg(QLatin1String(key)));
    const QRegularExpressionMatch found = pattern.match(QString::fromLatin1(dictionary));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

// Glyph to character, from the "beginbfrange" lines of a ToUnicode map.
QHash<uint, QChar> unicodeMap(const QByteArray &cmap) {
    QHash<uint, QChar> map;
    static const QRegularExpression range(
        QStringLiteral("<([0-9a-fA-F]+)> <([0-9a-fA-F]+)> (?:<([0-9a-fA-F]+)>|\\[([^\\]]*)\\])"));
    static const QRegularExpression hex(QStringLiteral("<([0-9a-fA-F]+)>"));
    for (const QRegularExpressionMatch &line : range.globalMatch(QString::fromLatin1(cmap))) {
        const uint first = line.captured(1).toUInt(nullptr, 16);
        const uint last = line.captured(2).toUInt(nullptr, 16);
        if (line.capturedLength(3) > 0) {
            const uint unicode = line.captured(3).toUInt(nullptr, 16);
            for (uint glyph = first; glyph <= last; ++glyph)
                map.insert(glyph, QChar(char16_t(unicode + glyph - first)));
        } else {
            uint glyph = first;
            for (const QRegularExpressionMatch &each : hex.globalMatch(line.captured(4)))
                map.insert(glyph++, QChar(char16_t(each.captured(1).toUInt(nullptr, 16))));
        }
    }
    return map;
}

struct Glyph {
    double x, y, size;
    QChar character;
};

// The glyphs of a content stream as Qt draws text: "BT", "/F<n> <size> Tf", a text matrix, then
// for each glyph "<dx> <dy> Td <glyph> Tj" relative to the one before.
QList<Glyph> glyphsOf(const QByteArray &content, const QHash<QByteArray, QHash<uint, QChar>> &fonts) {
    QList<Glyph> glyphs;
    const QList<QByteArray> tokens = content.simplified().split(' ');
    QList<double> numbers;
    const QHash<uint, QChar> *font = nullptr;
    double size = 0, x = 0, y = 0;
    for (const QByteArray &token : tokens) {
        bool isNumber = false;
        const double number = token.toDouble(&isNumber);
        if (isNumber) {
            numbers.append(number);
            continue;
        }
        if (token == "BT") {
            x = y = 0;
        } else if (token.startsWith("/F")) {
            const auto found = fonts.constFind(token.mid(1));
            font = found == fonts.cend() ? nullptr : &*found;
        } else if (token == "Tf" && !numbers.isEmpty()) {
            size = numbers.last();
        } else if (token == "Td" && numbers.size() >= 2) {
            x += numbers[numbers.size() - 2];
            y -= numbers.last();
        } else if (token.startsWith('<') && token.endsWith('>') && font) {
            const uint glyph = token.mid(1, token.size() - 2).toUInt(nullptr, 16);
            glyphs.append({x, y, size, font->value(glyph, QChar(u'?'))});
        }
        numbers.clear();
    }
    return glyphs;
}

QStringList linesOf(QList<Glyph> glyphs) {
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const Glyph &a, const Glyph &b) {
        return std::lround(a.y) != std::lround(b.y) ? a.y < b.y : a.x < b.x;
    });
    QStringList lines;
    const Glyph *previous = nullptr;
    for (const Glyph &glyph : glyphs) {
        if (!previous || std::lround(previous->y) != std::lround(glyph.y)) {
            lines.append(QString());
        } else if (glyph.x - previous->x > 1.0 * glyph.size && !lines.last().endsWith(u' ')) {
            lines.last() += u' ';
        }
        // A blank's glyph may map to any white space (Qt's map may name a tab for it).
        const QChar character = glyph.character.isSpace() ? QChar(u' ') : glyph.character;
        if (character != u' ' || !lines.last().endsWith(u' '))
            lines.last() += character;
        previous = &glyph;
    }
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}
} // namespace

PdfText::PdfText(const QByteArray &pdf) {
    if (!pdf.startsWith("%PDF"))
        return;
    const QHash<int, PdfObject> objects = objectsOf(pdf);
    QList<int> pageIds;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object)
        if (object->dictionary.contains("/Type /Pages")) {
            static const QRegularExpression kid(QStringLiteral("(\\d+) 0 R"));
            const QByteArray kids = object->dictionary.mid(object->dictionary.indexOf("/Kids"));
            for (const QRegularExpressionMatch &each :
                 kid.globalMatch(QString::fromLatin1(kids.left(kids.indexOf(']')))))
                pageIds.append(each.captured(1).toInt());
        }
    QHash<QByteArray, QHash<uint, QChar>> fonts;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object)
        if (const int map = reference(object->dictionary, "ToUnicode"); map >= 0)
            fonts.insert("F" + QByteArray::number(object.key()), unicodeMap(objects.value(map).stream));
    for (const int id : pageIds)
        m_pages.append(linesOf(
            glyphsOf(objects.value(reference(objects.value(id).dictionary, "Contents")).stream, fonts)));
}

QString PdfText::all() const {
    QStringList pages;
    for (const QStringList &page : m_pages)
        pages.append(page.join(u'\n'));
    return pages.join(u'\n');
}
