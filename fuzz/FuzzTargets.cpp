#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

int fuzzLineReader(const std::uint8_t *data, std::size_t size);
int fuzzFieldReader(const std::uint8_t *data, std::size_t size);
int fuzzCp1252(const std::uint8_t *data, std::size_t size);
int fuzzRecord(const std::uint8_t *data, std::size_t size);
int fuzzNamesTable(const std::uint8_t *data, std::size_t size);
int fuzzNamesFile(const std::uint8_t *data, std::size_t size);
int fuzzList(const std::uint8_t *data, std::size_t size);
int fuzzFormula(const std::uint8_t *data, std::size_t size);
int fuzzFormulaPicture(const std::uint8_t *data, std::size_t size);
int fuzzPictureFile(const std::uint8_t *data, std::size_t size);
int fuzzTypedCoefficient(const std::uint8_t *data, std::size_t size);
int fuzzPrintLayout(const std::uint8_t *data, std::size_t size);
int fuzzResultsRecord(const std::uint8_t *data, std::size_t size);

const QList<FuzzTarget> &fuzzTargets() {
    static const QList<FuzzTarget> targets = {
        {"line_reader", fuzzLineReader},
        {"field_reader", fuzzFieldReader},
        {"cp1252", fuzzCp1252},
        {"record", fuzzRecord},
        {"names_table", fuzzNamesTable},
        {"names_file", fuzzNamesFile},
        {"list", fuzzList},
        {"formula", fuzzFormula},
        {"formula_picture", fuzzFormulaPicture},
        {"picture_file", fuzzPictureFile},
        {"typed_coefficient", fuzzTypedCoefficient},
        {"print_layout", fuzzPrintLayout},
        {"results_record", fuzzResultsRecord},
    };
    return targets;
}

QByteArray fuzzInput(const std::uint8_t *data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

void fuzzCheck(bool holds, const char *what) {
    if (holds)
        return;
    std::fprintf(stderr, "Property broken: %s\n", what);
    std::abort();
}
