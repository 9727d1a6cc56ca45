#include "authoring/LibraryChangeSet.h"

#include "library/LineReader.h"
#include "platform/LibraryFolder.h"

#include <QFile>

namespace {
QString quoted(const QString &name) {
    return QStringLiteral("\"%1\"").arg(name);
}
} // namespace

void LibraryChangeSet::replace(const QString &name, const QStringList &lines) {
    m_changes.append({name, lines, false});
}

void LibraryChangeSet::append(const QString &name, const QStringList &lines) {
    m_changes.append({name, lines, true});
}

Status LibraryChangeSet::apply() const {
    for (const Change &change : m_changes) {
        const Result<QString> path = m_folder.pathOf(change.name);
        if (!path.ok())
            return Status::of(path);
    }
    QList<Earlier> written;
    for (const Change &change : m_changes) {
        const Result<Earlier> earlier = earlierOf(change.name);
        const Status status = earlier.ok() ? write(change) : Status::of(earlier);
        if (!status.ok())
            return undo(written, status);
        written.append(earlier.value());
    }
    return Status::success();
}

Result<LibraryChangeSet::Earlier> LibraryChangeSet::earlierOf(const QString &name) const {
    if (!m_folder.exists(name))
        return Earlier{name, false, {}};
    const Result<QString> text = m_folder.readText(name);
    if (!text.ok())
        return Result<Earlier>::failure(text.error());
    return Earlier{name, true, LineReader::allLines(text.value())};
}

Status LibraryChangeSet::write(const Change &change) const {
    return change.append ? m_folder.appendLines(change.name, change.lines)
                         : m_folder.writeLines(change.name, change.lines);
}

Status LibraryChangeSet::undo(const QList<Earlier> &written, const Status &failure) const {
    if (written.isEmpty())
        return Status::failure(failure.error() + QStringLiteral(" Nothing was saved."));
    QStringList names;
    QStringList lost;
    for (auto file = written.crbegin(); file != written.crend(); ++file) {
        names.prepend(quoted(file->name));
        if (!putBack(*file))
            lost.prepend(quoted(file->name));
    }
    if (!lost.isEmpty())
        return Status::failure(QStringLiteral("%1 The files written before it could not all be put back: "
                                              "check %2 by hand.")
                                   .arg(failure.error(), lost.join(QStringLiteral(", "))));
    return Status::failure(
        QStringLiteral("%1 Nothing was saved: %2 %3 put back as %4 before.")
            .arg(failure.error(), names.join(QStringLiteral(", ")),
                 names.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"),
                 names.size() == 1 ? QStringLiteral("it was") : QStringLiteral("they were")));
}

bool LibraryChangeSet::putBack(const Earlier &file) const {
    if (file.existed)
        return m_folder.writeLines(file.name, file.lines).ok();
    const Result<QString> path = m_folder.pathOf(file.name);
    return path.ok() && QFile::remove(path.value());
}
