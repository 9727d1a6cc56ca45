#include "platform/FilePaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
QString matchEntry(const QString &folder, const QString &name) {
    if (QFileInfo::exists(folder + u'/' + name))
        return name;
    // In the folder's own order, unsorted: a library folder holds thousands of entries.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.fileName();
    }
    return name;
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
