#include "platform/FilePaths.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace {
// A folder's entries by their case-folded names; where several differ only in case, the first in
// the folder's own order.
struct Listing {
    QDateTime modified;
    QHash<QString, QString> byFoldedName;
};

Listing listed(const QString &folder, const QDateTime &modified) {
    Listing listing{modified, {}};
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString folded = entries.fileName().toCaseFolded();
        if (!listing.byFoldedName.contains(folded))
            listing.byFoldedName.insert(folded, entries.fileName());
    }
    return listing;
}

// Listing a library folder of thousands of entries for every name asked for, a missing picture
// say, would cost more than a click may take. So a listing is kept while the folder's modification
// time stays what it was, which every added, removed or renamed entry changes. A listing taken
// less than two seconds after that time is used once and not kept: FAT and many network shares
// keep times only to two seconds, so an entry added in that window could leave the time as it was.
const Listing &listingOf(const QString &folder) {
    static QHash<QString, Listing> kept;
    static Listing once;
    const QDateTime modified = QFileInfo(folder).lastModified();
    const auto found = kept.constFind(folder);
    if (found != kept.cend() && modified.isValid() && found->modified == modified)
        return *found;
    kept.remove(folder);
    once = listed(folder, modified);
    if (!modified.isValid() || modified.secsTo(QDateTime::currentDateTime()) < 2)
        return once;
    constexpr qsizetype kFoldersKept = 4;
    if (kept.size() >= kFoldersKept)
        kept.clear();
    return *kept.insert(folder, once);
}

QString matchEntry(const QString &folder, const QString &name) {
    if (QFileInfo::exists(folder + u'/' + name))
        return name;
    return listingOf(folder).byFoldedName.value(name.toCaseFolded(), name);
}
} // namespace

namespace FilePaths {

QString resolve(const QString &path) {
    QString unified = path;
    unified.replace(u'\\', u'/');
    const bool absolute = unified.startsWith(u'/');
    const QStringList parts = unified.split(u'/', Qt::SkipEmptyParts);
    // A path that exists as written is spelt as its entries are, part by part.
    const bool asWritten = QFileInfo::exists(unified);
    QString result = absolute ? QStringLiteral("/") : QString();
    for (const QString &part : parts) {
        const QString folder = result.isEmpty() ? QStringLiteral(".") : result;
        const bool keep = asWritten || part == u'.' || part == QStringLiteral("..");
        const QString entry = keep ? part : matchEntry(folder, part);
        if (!result.isEmpty() && !result.endsWith(u'/'))
            result += u'/';
        result += entry;
    }
    return result;
}

bool isPlainFileName(const QString &name) {
    if (name.isEmpty() || name == u'.' || name == QStringLiteral(".."))
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace FilePaths
