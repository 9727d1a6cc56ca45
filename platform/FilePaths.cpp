#include "platform/FilePaths.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
struct Listing {
    qint64 modified;
    QHash<QString, QString> byFoldedName;
};

// Listing a library folder of thousands of entries for every name asked for, a missing picture
// say, would cost more than a click may take. So a listing is kept while the folder's modification
// time stays what it was, which every added, removed or renamed entry changes, unless the next
// change falls within the same tick of the file system's clock. So a folder is not listed for
// keeping until a tick has surely passed since its last change: two seconds for a time in whole
// seconds (FAT and many network shares keep times only to two seconds), a tenth of a second for a
// finer one (the coarsest of those, exFAT, ticks every hundredth). A shared folder changes every
// time a program takes its lock, so this wait is met after nearly every change.
bool settledSinceLastChange(qint64 modified) {
    const qint64 tick = modified % 1000 == 0 ? 2000 : 100;
    return modified != 0 && QDateTime::currentMSecsSinceEpoch() - modified >= tick;
}

// The entry that the folder's kept listing has for `name` in any letter case (`name` itself when it
// has none); nothing when the folder has no listing to keep yet. The author tools look for
// pictures on a thread of their own while the main one writes, so the listings are shared under a
// lock.
std::optional<QString> keptEntry(const QString &folder, const QString &name) {
    static QMutex lock;
    static QHash<QString, Listing> kept;
    const QMutexLocker locked(&lock);
    const qint64 modified = FilePaths::modifiedMSecs(folder);
    auto found = kept.constFind(folder);
    if (found == kept.cend() || modified == 0 || found->modified != modified) {
        kept.remove(folder);
        if (!settledSinceLastChange(modified))
            return std::nullopt;
        constexpr qsizetype kFoldersKept = 4;
        if (kept.size() >= kFoldersKept)
            kept.clear();
        found = kept.insert(folder, Listing{modified, FilePaths::entriesByFoldedName(folder)});
    }
    return found->byFoldedName.value(name.toCaseFolded(), name);
}

#ifdef Q_OS_UNIX
bool isAscii(const char *text, std::size_t length) {
    return std::all_of(text, text + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Calls `visit` with each entry's name as the system spells it, and whether the folder says it is a
// plain file, in the folder's own order, until it returns false. With the system's own calls: Qt's
// iterator makes a file-information object for every entry, several times the cost in a folder of
// thousands.
template <typename Visit> void walkEntries(const QString &folder, Visit visit) {
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
#ifdef DT_REG
        const bool plainFile = entry->d_type == DT_REG;
#else
        const bool plainFile = false;
#endif
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && !visit(name, plainFile))
            break;
    }
    ::closedir(dir);
}
#endif

// The first entry, in the folder's own order, whose name differs from `name` at most in letter
// case; `name` when there is none.
QString scannedEntry(const QString &folder, const QString &name) {
#ifdef Q_OS_UNIX
    // Names in ASCII are compared as bytes.
    const QByteArray wanted = QFile::encodeName(name);
    const bool wantedInAscii = isAscii(wanted.constData(), static_cast<std::size_t>(wanted.size()));
    QString found = name;
    walkEntries(folder, [&](const char *entryName, bool) {
        const std::size_t length = std::strlen(entryName);
        const bool same = wantedInAscii && isAscii(entryName, length)
                              ? length == static_cast<std::size_t>(wanted.size()) &&
                                    ::strncasecmp(entryName, wanted.constData(), length) == 0
                              : QFile::decodeName(entryName).compare(name, Qt::CaseInsensitive) == 0;
        if (same)
            found = QFile::decodeName(entryName);
        return !same;
    });
    return found;
#else
    return FilePaths::entriesByFoldedName(folder).value(name.toCaseFolded(), name);
#endif
}

#ifdef Q_OS_WIN
// The entry's name as the folder spells it, when there is one in any letter case. Windows finds a
// name in any case and answers with the name as asked; the folder's own entry gives the spelling.
std::optional<QString> spelledOnDisk(const QString &folder, const QString &name) {
    if (name.contains(u'*') || name.contains(u'?')) // patterns to FindFirstFile, and no file's name
        return std::nullopt;
    const QString path = QDir::toNativeSeparators(folder + u'/' + name);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(reinterpret_cast<const wchar_t *>(path.utf16()), FindExInfoBasic,
                                           &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(search);
    return QString::fromWCharArray(found.cFileName);
}
#endif

QString matchEntry(const QString &folder, const QString &name) {
#ifdef Q_OS_WIN
    if (const std::optional<QString> spelled = spelledOnDisk(folder, name))
        return *spelled;
#else
    if (QFileInfo::exists(folder + u'/' + name))
        return name;
#endif
    if (const std::optional<QString> entry = keptEntry(folder, name))
        return *entry;
    return scannedEntry(folder, name);
}
// The start of a path (separators as '/') that names no entry of a folder, kept as written: "/" of
// an absolute path, and on Windows a drive ("C:/", or "C:" before a path on that drive's current
// folder) or a file server's share ("//server/share/").
QString rootOf(const QString &unified) {
#ifdef Q_OS_WIN
    if (unified.startsWith(QStringLiteral("//"))) {
        const qsizetype server = unified.indexOf(u'/', 2);
        const qsizetype share = server < 0 ? -1 : unified.indexOf(u'/', server + 1);
        return share < 0 ? unified : unified.left(share + 1);
    }
    if (unified.size() >= 2 && unified[1] == u':' && unified[0].isLetter())
        return unified.left(unified.size() > 2 && unified[2] == u'/' ? 3 : 2);
#endif
    return unified.startsWith(u'/') ? QStringLiteral("/") : QString();
}
} // namespace

namespace FilePaths {

QString resolve(const QString &path) {
    QString unified = path;
    unified.replace(u'\\', u'/');
    QString result = rootOf(unified);
    const QStringList parts = unified.mid(result.size()).split(u'/', Qt::SkipEmptyParts);
#ifdef Q_OS_WIN
    // Windows finds a path in any letter case, so that it exists says nothing of its spelling.
    const bool asWritten = false;
#else
    // A path that exists as written is spelt as its entries are, part by part.
    const bool asWritten = QFileInfo::exists(unified);
#endif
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

bool existsAsSpelt(const QString &path) {
#ifdef Q_OS_WIN
    const QFileInfo entry(path);
    return spelledOnDisk(entry.path(), entry.fileName()) == entry.fileName();
#else
    return QFileInfo::exists(path);
#endif
}

QHash<QString, QString> entriesByFoldedName(const QString &folder) {
    QHash<QString, QString> entries;
    const auto add = [&entries](const QString &name) {
        const QString folded = name.toCaseFolded();
        if (!entries.contains(folded))
            entries.insert(folded, name);
    };
#ifdef Q_OS_UNIX
    walkEntries(folder, [&](const char *name, bool) {
        add(QFile::decodeName(name));
        return true;
    });
#else
    QDirIterator entry(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entry.hasNext()) {
        entry.next();
        add(entry.fileName());
    }
#endif
    return entries;
}

std::unordered_map<std::string, FolderEntry> foldedEntriesEndingWith(const QString &folder,
                                                                     std::string_view ending) {
    std::unordered_map<std::string, FolderEntry> entries;
    const auto wanted = [ending](const std::string &folded) {
        return folded.size() >= ending.size() &&
               folded.compare(folded.size() - ending.size(), ending.size(), ending) == 0;
    };
#ifdef Q_OS_UNIX
    // A name in ASCII folds byte by byte; only the others are decoded to be folded.
    walkEntries(folder, [&](const char *name, bool plainFile) {
        const std::size_t length = std::strlen(name);
        std::string folded(name, length);
        if (isAscii(name, length))
            std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            });
        else
            folded = QFile::decodeName(name).toCaseFolded().toStdString();
        if (wanted(folded))
            entries.try_emplace(std::move(folded), FolderEntry{QFile::decodeName(name), plainFile});
        return true;
    });
#else
    QDirIterator entry(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entry.hasNext()) {
        entry.next();
        // The iterator's file information comes with the listing here, kind included.
        const QFileInfo info = entry.fileInfo();
        std::string folded = info.fileName().toCaseFolded().toStdString();
        if (wanted(folded))
            entries.try_emplace(std::move(folded),
                                FolderEntry{info.fileName(), info.isFile() && !info.isSymLink()});
    }
#endif
    return entries;
}

#ifdef Q_OS_LINUX
namespace {
qint64 msecsOf(const timespec &time) {
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}
} // namespace
#endif

qint64 modifiedMSecs(const QString &path) {
#ifdef Q_OS_LINUX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return msecsOf(status.st_mtim);
#else
    const QDateTime modified = QFileInfo(path).lastModified();
    return modified.isValid() ? modified.toMSecsSinceEpoch() : 0;
#endif
}

std::optional<FileStatus> plainFileStatus(const QString &path) {
#ifdef Q_OS_LINUX
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStatus{qint64(status.st_size), msecsOf(status.st_mtim)};
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

bool isReadableFile(const QString &path) {
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0;
#else
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
#endif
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
