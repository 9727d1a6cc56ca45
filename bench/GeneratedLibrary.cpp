#include "bench/GeneratedLibrary.h"

#include "board/FormulaPicture.h"
#include "library/Cp1252.h"
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/EquationType.h"

#include <QFile>
#include <QHash>
#include <QImage>

namespace {

constexpr int kMostSymbolsUsed = 2000;

// Distinct, also without regard to letter case: the element before the first digit, the two
// counts and the second element are read back unambiguously ("Na3Cl12").
QString symbolOf(int pair) {
    static const QStringList elements{"H", "C",  "N",  "O",  "F",  "Na", "Mg", "Al", "Si", "P",  "S",  "Cl",
                                      "K", "Ca", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Br", "Ag", "Ba"};
    const int rest = pair / elements.size();
    return elements[pair % elements.size()] + QString::number(rest % 50 + 1) +
           elements[(pair + 5) % elements.size()] + QString::number(rest / 50 + 1);
}

QString nameOf(int pair) {
    return QStringLiteral("compound number %1").arg(pair + 1);
}

// The files are written straight to their known names: the folder's own writer looks through
// every entry for one that differs only in letter case before it makes a new file.
Status failedWrite(const LibraryFolder &folder, const QString &name) {
    return Status::failure(QStringLiteral("cannot write %1 into %2").arg(name, folder.dir()));
}

Status writeLines(const LibraryFolder &folder, const QString &name, const QStringList &lines) {
    const QByteArray bytes = Cp1252::encodeLines(lines);
    QFile file(folder.dir() + u'/' + name);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return Status::success();
    return failedWrite(folder, name);
}

Status savePicture(const LibraryFolder &folder, const QString &name, const QImage &picture) {
    return picture.save(folder.dir() + u'/' + name, "BMP") ? Status::success() : failedWrite(folder, name);
}

Status writeNames(const LibraryFolder &folder, int namePairs) {
    QStringList lines;
    lines.reserve(2 * namePairs);
    for (int pair = 0; pair < namePairs; ++pair)
        lines << symbolOf(pair) << nameOf(pair);
    return writeLines(folder, kNamesFile, lines);
}

// The symbols the equations use, by name-pair number, with their pictures.
Result<QList<int>> writeUsedSymbols(const LibraryFolder &folder, int namePairs) {
    const int used = std::min(namePairs, kMostSymbolsUsed);
    QList<int> pairs;
    for (int i = 0; i < used; ++i) {
        const int pair = static_cast<int>(static_cast<qint64>(i) * namePairs / used);
        const QString symbol = symbolOf(pair);
        if (const Status saved =
                savePicture(folder, compoundPictureName(symbol), renderFormulaPicture(symbol));
            !saved.ok())
            return Result<QList<int>>::failure(saved.error());
        pairs << pair;
    }
    for (int n = 1; n <= 99; ++n)
        if (const Status saved = savePicture(folder, numberPictureName(n), renderNumberPicture(n));
            !saved.ok())
            return Result<QList<int>>::failure(saved.error());
    return pairs;
}

} // namespace

Status generateLibrary(const LibraryFolder &folder, int equations, int namePairs) {
    if (equations < 5 || equations > kMostEquations || namePairs < 1)
        return Status::failure(QStringLiteral("a library holds 5 to %1 equations and at least one name pair")
                                   .arg(kMostEquations));
    if (const Status names = writeNames(folder, namePairs); !names.ok())
        return names;
    const Result<QList<int>> used = writeUsedSymbols(folder, namePairs);
    if (!used.ok())
        return Status::of(used);

    const auto &types = allEquationTypes();
    std::array<QStringList, 5> titles;
    QStringList keys;
    for (int made = 0; made < equations; ++made) {
        const std::size_t type = static_cast<std::size_t>(made) % types.size();
        const int left = 1 + made % 3, right = 1 + (made / 3) % 3;
        EquationRecord record;
        std::array<QString, EquationRecord::kSlots> names;
        for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
            if ((slot < 3 && slot >= left) || (slot >= 3 && slot - 3 >= right))
                continue;
            const auto at = static_cast<std::size_t>(slot);
            const int pair = used.value()[(made * 7 + slot * 13) % used.value().size()];
            record.coefficient[at] = 1 + (made + slot) % 9;
            record.symbol[at] = symbolOf(pair);
            names[at] = nameOf(pair);
        }
        const QString number = QString::number(titles[type].size() + 1);
        const QString title = EquationTitle(types[type].letter, number, record, names);
        QStringList lines{title};
        for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            lines << (record.used(slot) ? QString::number(record.coefficient[at]) : QString())
                  << record.symbol[at];
        }
        if (const Status written = writeLines(folder, recordFileName(EquationKey(title)), lines);
            !written.ok())
            return written;
        titles[type] << title;
        keys << EquationKey(title);
    }
    for (std::size_t type = 0; type < types.size(); ++type)
        if (const Status written = writeLines(folder, types[type].listFile, titles[type]); !written.ok())
            return written;
    if (const Status written = writeLines(folder, QStringLiteral("inventory.txt"), keys); !written.ok())
        return written;
    return Status::of(WriteMasterList(folder));
}
