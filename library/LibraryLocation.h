#pragma once

#include "platform/Result.h"

#include <QFileInfo>
#include <QString>

#include <functional>

// Where the program keeps its equation library. The library shipped with the program is used in
// place when its folder takes writes (the build folder, a portable folder, a class's share). An
// installed library that does not is copied once into the user's own folder, which is used from
// then on: later starts keep that copy and the author's edits in it, even after a newer library
// has been installed. Two first starts at once both end with one whole copy. Any other library
// that does not take writes (a share the class may only read) is used where it is, never switched
// for a private copy: its first operation that would write says that nothing can be saved there.
class LibraryLocation {
public:
    // Whether a real write in the folder succeeds.
    using WriteTrial = std::function<bool(const QString &folder)>;

    struct Choice {
        QString folder;  // the folder to work in
        QString problem; // why the library could not be given a writable folder; empty when it was
    };

    // Whether the shipped library is an installation's, in the folder the program installs it to.
    enum class Shipped { Installed, InPlace };

    LibraryLocation(QString shippedFolder, QString userFolder, WriteTrial trial = takesWrites,
                    Shipped shipped = Shipped::Installed);

    Choice choose() const;

    // Creates, writes and removes a file in the folder. Permissions are not consulted: root
    // ignores them, and a network share may refuse what they allow.
    static bool takesWrites(const QString &folder);
    // The library an installed program ships under its data prefix, `installedRelative` from the
    // executable's folder (so a moved installation still finds it); otherwise the executable's
    // own folder, where the build lays the library out.
    static QString shippedFolder(const QString &applicationFolder, const QString &installedRelative);
    static Shipped shippedKind(const QString &applicationFolder, const QString &installedRelative);
    // "library" in the user's application data folder; the application's organisation and name
    // must be set first.
    static QString userFolder();

private:
    // Why the user folder cannot take or be the copy (a link, a file in its place); success when it can.
    Status refusalOfUserFolder() const;
    Status copyShipped() const;
    // What lies beside the user folder under a staging folder's name, links included.
    QFileInfoList stagingFolders() const;
    void removeLeftoverCopies() const;

    QString m_shippedFolder;
    QString m_userFolder;
    WriteTrial m_trial;
    Shipped m_shipped;
};
