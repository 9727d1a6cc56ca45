#include "fuzz/FuzzFolder.h"

#include "fuzz/FuzzTargets.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
struct Folder {
    QTemporaryDir dir;
    LibraryFolder library{dir.path()};
};

const Folder &folder() {
    static const Folder made;
    fuzzCheck(made.dir.isValid(), "the temporary library folder could be made");
    return made;
}
} // namespace

const LibraryFolder &fuzzFolder() {
    return folder().library;
}

void putFuzzFile(const QString &name, const QByteArray &bytes) {
    QFile file(folder().dir.filePath(name));
    fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
              "the input could be written into the temporary library folder");
}
