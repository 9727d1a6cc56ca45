#include "fuzz/FuzzTargets.h"
#include "library/Cp1252.h"
#include "library/FieldReader.h"

#include <cmath>

int fuzzFieldReader(const std::uint8_t *data, std::size_t size) {
    const QString text = Cp1252::decode(fuzzInput(data, size));
    const QList<FieldValue> fields = FieldReader::allFields(text);
    // Every field but a last one without a delimiter takes at least its comma or line end.
    fuzzCheck(fields.size() <= text.size(), "no field is read from nothing");
    for (const FieldValue &field : fields)
        fuzzCheck(!field.isNumber() || std::isfinite(field.number()), "a field read as a number is finite");
    return 0;
}
