// Renders the equation library's pictures into its folder: the formula picture of every symbol
// that "names.txt" or a record file names, and the number pictures "1.bmp" to "99.bmp".
// Usage: render_library_pictures <library folder>

#include "board/FormulaPicture.h"
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LibraryFolder.h"
#include "platform/PortableFileName.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTextStream>

namespace {

Result<QStringList> librarySymbols(const LibraryFolder &folder) {
    QSet<QString> symbols;
    const Result<NamesTable> names = ReadNamesTable(folder);
    if (!names.ok())
        return Result<QStringList>::failure(names.error());
    for (const NamePair &pair : names.value())
        symbols.insert(pair.symbol);
    const QString recordSuffix = recordFileName(QString());
    for (const QString &file :
         QDir(folder.dir()).entryList({QStringLiteral("*") + recordSuffix}, QDir::Files)) {
        const Result<EquationRecord> record = ReadEquationRecord(folder, file.chopped(recordSuffix.size()));
        if (!record.ok())
            return Result<QStringList>::failure(record.error());
        for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
            if (record.value().used(slot))
                symbols.insert(record.value().symbol[static_cast<std::size_t>(slot)]);
    }
    QStringList sorted(symbols.cbegin(), symbols.cend());
    sorted.sort();
    return sorted;
}

Status save(const LibraryFolder &folder, const QString &name, const QImage &picture) {
    const Result<QString> path = folder.pathOf(name);
    if (isPortableFileName(name) && path.ok() && picture.save(path.value(), "BMP"))
        return Status::success();
    return Status::failure(
        QStringLiteral("The picture \"%1\" could not be written into %2. A symbol must be a "
                       "file name on every system: no / \\ : * ? \" < > |, no trailing dot "
                       "or blank.")
            .arg(name, QDir::toNativeSeparators(folder.dir())));
}

// Gives the number of formula pictures written.
Result<int> renderPictures(const LibraryFolder &folder) {
    const Result<QStringList> symbols = librarySymbols(folder);
    if (!symbols.ok())
        return Result<int>::failure(symbols.error());
    for (const QString &symbol : symbols.value()) {
        const Status saved = save(folder, compoundPictureName(symbol), renderFormulaPicture(symbol));
        if (!saved.ok())
            return Result<int>::failure(saved.error());
    }
    for (int coefficient = 1; coefficient <= 99; ++coefficient) {
        const Status saved = save(folder, numberPictureName(coefficient), renderNumberPicture(coefficient));
        if (!saved.ok())
            return Result<int>::failure(saved.error());
    }
    return static_cast<int>(symbols.value().size());
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: render_library_pictures <library folder>\n";
        return 2;
    }
    const LibraryFolder folder(QString::fromLocal8Bit(argv[1]));
    const Result<int> rendered = renderPictures(folder);
    if (!rendered.ok()) {
        QTextStream(stderr) << rendered.error() << '\n';
        return 1;
    }
    QTextStream(stdout) << "Rendered " << rendered.value() << " formula pictures and 99 number pictures in "
                        << QDir::toNativeSeparators(folder.dir()) << '\n';
    return 0;
}
