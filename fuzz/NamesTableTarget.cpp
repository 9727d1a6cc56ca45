#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/Cp1252.h"
#include "library/EquationLibrary.h"
#include "library/FieldReader.h"
#include "library/NamesIndex.h"

#include <QHash>

namespace {
// The index holds `fields`, as the field reader finds them in its text, and its table pairs them.
void holdsTheFields(const NamesIndex &index, const QStringList &fields) {
    fuzzCheck(index.fieldCount() == fields.size(), "the index holds every field of the text");
    for (qsizetype field = 0; field < fields.size(); ++field)
        fuzzCheck(index.field(field) == fields[field], "the index holds the text's fields");
    const NamesTable table = index.table();
    fuzzCheck(table.size() == fields.size() / 2, "the table holds every whole pair");
    for (qsizetype pair = 0; pair < table.size(); ++pair)
        fuzzCheck(table[pair].symbol == fields[2 * pair] && table[pair].name == fields[2 * pair + 1],
                  "the table pairs the fields");
}
} // namespace

int fuzzNamesTable(const std::uint8_t *data, std::size_t size) {
    const QByteArray input = fuzzInput(data, size);
    // Read from the text itself, whole and as a first line to which the rest was appended. (The
    // folder's reading below may be one kept from an earlier input of the same size and time.)
    const QString text = Cp1252::decode(input);
    const qsizetype cut = text.indexOf(u'\n') + 1;
    const QStringList fields = FieldReader::allTexts(text);
    holdsTheFields(NamesIndex(text), fields);
    holdsTheFields(NamesIndex(NamesIndex(text.left(cut)), text.mid(cut)), fields);

    putFuzzFile(kNamesFile, input);
    const Result<NamesIndex> index = ReadNamesIndex(fuzzFolder());
    if (!index.ok())
        return 0;
    // The index must name each symbol as the first pair with that symbol does; an empty symbol has
    // no name. (Searching the table for every pair would spend the run on the check itself.)
    QHash<QString, QString> firstName;
    for (const NamePair &pair : index.value().table())
        if (!pair.symbol.isEmpty() && !firstName.contains(pair.symbol))
            firstName.insert(pair.symbol, pair.name);
    for (auto first = firstName.cbegin(); first != firstName.cend(); ++first)
        fuzzCheck(index.value().nameOf(first.key()) == first.value(),
                  "the index names a symbol as its first pair");
    return 0;
}
