#include "board/PictureFile.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"

// The input is a picture file of the library, as the board reads it.
int fuzzPictureFile(const std::uint8_t *data, std::size_t size) {
    const QString name = QStringLiteral("picture.bmp");
    putFuzzFile(name, fuzzInput(data, size));
    const QString path = fuzzFolder().pathOf(name).value();
    const QImage read = readPictureFile(path);
    const QImage byQt(path);
    fuzzCheck(read.isNull() == byQt.isNull() && read.size() == byQt.size(),
              "a picture file reads as Qt's readers read it");
    return 0;
}
