#include "authoring/LibraryChangeSet.h"

#include "library/ChangeJournal.h"
#include "library/LibraryFolder.h"

#include <QCoreApplication>

void LibraryChangeSet::replace(const QString &name, const QStringList &lines) {
    m_changes.append({name, lines, false});
}

void LibraryChangeSet::append(const QString &name, const QStringList &lines) {
    m_changes.append({name, lines, true});
}

Status LibraryChangeSet::apply() const {
    QStringList names;
    for (const Change &change : m_changes) {
        const Result<QString> path = m_folder.pathOf(change.name);
        if (!path.ok())
            return Status::of(path);
        names.append(change.name);
    }
    const Status noted = ChangeJournal::begin(m_folder, names);
    if (!noted.ok())
        return Status::failure(noted.error() +
                               QCoreApplication::translate("LibraryChangeSet", " Nothing was saved."));
    QStringList written;
    for (const Change &change : m_changes) {
        const Status status = write(change);
        if (!status.ok())
            return undo(written, status);
        written.append(QStringLiteral("\"%1\"").arg(change.name));
    }
    const Status ended = ChangeJournal::end(m_folder);
    if (!ended.ok())
        return Status::failure(
            QCoreApplication::translate(
                "LibraryChangeSet",
                "%1 The save itself was written, but as long as that file is there the program "
                "takes the save for broken off and undoes it before the library is next changed. "
                "Delete the file to keep the save.")
                .arg(ended.error()));
    return Status::success();
}

Status LibraryChangeSet::write(const Change &change) const {
    return change.append ? m_folder.appendLines(change.name, change.lines)
                         : m_folder.writeLines(change.name, change.lines);
}

Status LibraryChangeSet::undo(const QStringList &written, const Status &failure) const {
    bool putBack = false;
    const Status undone = ChangeJournal::rollBack(m_folder, &putBack);
    if (written.isEmpty())
        return Status::failure(failure.error() +
                               QCoreApplication::translate("LibraryChangeSet", " Nothing was saved."));
    if (!undone.ok() && putBack)
        return Status::failure(
            (written.size() == 1 ? QCoreApplication::translate("LibraryChangeSet",
                                                               "%1 Nothing was saved: %2 was put back. %3")
                                 : QCoreApplication::translate("LibraryChangeSet",
                                                               "%1 Nothing was saved: %2 were put back. %3"))
                .arg(failure.error(), written.join(QStringLiteral(", ")), undone.error()));
    if (!undone.ok())
        return Status::failure(
            QCoreApplication::translate("LibraryChangeSet",
                                        "%1 The files written before it (%2) could not be put back yet; "
                                        "the program puts them back as they were when it next starts or "
                                        "changes the library.")
                .arg(failure.error(), written.join(QStringLiteral(", "))));
    return Status::failure(
        (written.size() == 1
             ? QCoreApplication::translate("LibraryChangeSet",
                                           "%1 Nothing was saved: %2 was put back as it was before.")
             : QCoreApplication::translate("LibraryChangeSet",
                                           "%1 Nothing was saved: %2 were put back as they were before."))
            .arg(failure.error(), written.join(QStringLiteral(", "))));
}
