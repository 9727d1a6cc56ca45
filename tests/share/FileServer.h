#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A file server on this machine for one test: Samba's smbd on 127.0.0.1 at a free port, with a
// configuration of its own in a scratch folder, and its share mounted twice through smbnetfs, two
// processes and two mount points, as two computers of a class see it. Everything it started is
// stopped and unmounted when it goes, and also when the test process dies (the children are told
// by the system, and the mounts unmount themselves when their process ends).
class FileServer {
public:
    FileServer();
    ~FileServer();
    FileServer(const FileServer &) = delete;
    FileServer &operator=(const FileServer &) = delete;

    // Why this machine cannot run a file server for tests; empty when it can.
    static QString missing();

    // Starts the server and mounts the share twice; empty when done, otherwise what failed.
    QString start();
    // The shared folder on the server's own disk.
    QString served() const;
    // The shared folder seen through mount 0 or 1.
    QString mounted(int mount) const;

private:
    QString scratch(const QString &name) const { return m_scratch.filePath(name); }
    QString writeConfiguration() const;
    std::unique_ptr<QProcess> started(const QString &program, const QStringList &arguments,
                                      const QString &log) const;

    QTemporaryDir m_scratch;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_smbd;
    std::vector<std::unique_ptr<QProcess>> m_mounts;
};
