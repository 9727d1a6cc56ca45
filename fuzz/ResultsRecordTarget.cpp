#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/CsvText.h"
#include "selftest/ResultsRecord.h"

// The input is a student's record of tests, as a spreadsheet or a torn write may have left it.
// Every record it holds is written and read again unchanged.
int fuzzResultsRecord(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes = fuzzInput(data, size);
    putFuzzFile(ResultsRecord::kFileName, bytes);
    ResultsRecord::read(fuzzFolder().dir());
    for (const QStringList &record : CsvText::records(bytes))
        fuzzCheck(CsvText::records(CsvText::line(record)) == QList<QStringList>{record},
                  "a record comes back from its line as it was");
    return 0;
}
