#include "chemistry/EquationCheck.h"
#include "chemistry/OtherBalance.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/Cp1252.h"
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"

// The input is a record file, stored under the key "S1  ". It is read under that key and under
// the key its own first line gives, as a list line would name it: any file name, read only.
int fuzzRecord(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes = fuzzInput(data, size);
    putFuzzFile(recordFileName(QStringLiteral("S1  ")), bytes);
    const QString titleKey = EquationKey(Cp1252::decode(bytes.left(bytes.indexOf('\n'))));
    for (const QString &key : {QStringLiteral("S1  "), titleKey}) {
        const Result<EquationRecord> record = ReadEquationRecord(fuzzFolder(), key);
        if (!record.ok())
            continue;
        checkEquation(record.value());
        OtherBalance(record.value());
        for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
            const auto index = static_cast<std::size_t>(slot);
            numberPictureName(record.value().coefficient[index]);
            compoundPictureName(record.value().symbol[index]);
        }
    }
    return 0;
}
