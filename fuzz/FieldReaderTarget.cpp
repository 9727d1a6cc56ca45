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
    const QStringList texts = FieldReader::allTexts(text);
    fuzzCheck(texts.size() == fields.size(), "read as text only, the fields are as many");
    for (qsizetype i = 0; i < texts.size() && i < fields.size(); ++i)
        fuzzCheck(texts[i] == fields[i].text(), "read as text only, each field's text is the same");
    return 0;
}
