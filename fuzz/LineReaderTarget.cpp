#include "fuzz/FuzzTargets.h"
#include "library/Cp1252.h"
#include "library/LineReader.h"

int fuzzLineReader(const std::uint8_t *data, std::size_t size) {
    const QString text = Cp1252::decode(fuzzInput(data, size));
    const QStringList lines = LineReader::allLines(text);
    // Each line end closes one line; text after the last one is one line more.
    const qsizetype lineEnds = text.count(u'\n');
    fuzzCheck(lines.size() == lineEnds + (text.isEmpty() || text.endsWith(u'\n') ? 0 : 1),
              "every line end closes exactly one line");
    return 0;
}
