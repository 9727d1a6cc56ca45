#include "fuzz/FuzzTargets.h"
#include "library/Cp1252.h"

int fuzzCp1252(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes = fuzzInput(data, size);
    const QString text = Cp1252::decode(bytes);
    fuzzCheck(text.size() == bytes.size(), "one character per byte");
    fuzzCheck(Cp1252::encode(text) == bytes, "decoded text encodes to the same bytes");
    // The same bytes as UTF-16: any text the program may write, most of it outside the code page.
    const QString wide(reinterpret_cast<const QChar *>(data), static_cast<qsizetype>(size / 2));
    fuzzCheck(Cp1252::encode(wide).size() == wide.size(), "one byte per character");
    return 0;
}
