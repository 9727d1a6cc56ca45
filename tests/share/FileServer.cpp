/*
 * Runs a private Samba server on the loopback address and mounts its share twice, so that a test
 * can use one folder through two separate clients. missing() tells beforehand whether the machine
 * can do this; start() then picks a port, writes the configuration, starts smbd and, once that
 * answers, the two smbnetfs processes. Steps that can fail return a text with the reason, and an
 * empty text means success. The programs' files live in one scratch folder, and the destructor
 * takes things down in reverse: mounts first, then the server, then the folder.
 */
#include "tests/share/FileServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const QString kShare = QStringLiteral("lib");
// Searched after PATH, because the sbin folders that hold servers such as smbd are often not on a
// user's PATH.
const QStringList kSystemFolders{"/usr/sbin", "/usr/bin", "/sbin", "/bin"};

QString program(const QString &name) {
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, kSystemFolders) : onPath;
}

// Port and address are stored in network byte order, as the socket calls expect. Port 0 asks the
// system to choose one when binding.
sockaddr_in loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port on 127.0.0.1 that nothing listens on now.
quint16 freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    quint16 port = 0;
    // Binding to port 0 makes the system pick a free port, and getsockname() reads back which one
    // it was. If either call fails the result stays 0.
    if (bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(socket);
    return port;
}

// A TCP connection succeeds as soon as the server listens, so connecting and closing at once is
// enough to tell that it is up.
bool listening(quint16 port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool connected = connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

// Asks every 50 ms for up to 10 seconds. The condition is tried before the clock is looked at, so
// something that is ready at once costs no wait.
bool waitFor(const std::function<bool()> &ready) {
    const QDeadlineTimer deadline(10000);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Asks the process to end and gives it 3 seconds, in which smbnetfs can take its mount down,
// before killing it. The second wait collects the killed process.
void stop(QProcess &process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// The system's table of mounts.
QByteArray mountTable() {
    QFile mounts("/proc/self/mounts");
    return mounts.open(QIODevice::ReadOnly) ? mounts.readAll() : QByteArray();
}

bool write(const QString &path, const QString &text, QFile::Permissions permissions) {
    QFile file(path);
    // The size is compared in UTF-8 bytes, not characters, since that is what write() counts. A
    // failure at any step gives false.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size() &&
           file.setPermissions(permissions);
}
} // namespace

FileServer::FileServer() = default;

FileServer::~FileServer() {
    // The mounts go before smbd, so their clients still have a server while they end. The index
    // gives the same folder names as in start().
    for (std::size_t mount = 0; mount < m_mounts.size(); ++mount) {
        stop(*m_mounts[mount]);
        const QString point = scratch(QStringLiteral("mount%1").arg(mount));
        // Spaces on both sides match the whole mount point field, so a longer path that begins the
        // same is not taken for it. A mount that went with its process is skipped; one that is
        // left is detached even if in use (-z).
        if (mountTable().contains(" " + point.toUtf8() + " "))
            QProcess::execute(program("fusermount3"), {"-u", "-z", point});
    }
    if (m_smbd)
        stop(*m_smbd);
}

QString FileServer::missing() {
    for (const QString name : {"smbd", "smbnetfs", "fusermount3"})
        if (program(name).isEmpty())
            return QStringLiteral("%1 is not installed (packages samba, smbnetfs and fuse3)").arg(name);
    if (geteuid() != 0)
        return QStringLiteral("smbd serves the share as root, and this test does not run as root");
    // Opening the device tells more than its presence does, as the file can exist where its use is
    // not permitted.
    const int fuse = open("/dev/fuse", O_RDWR);
    if (fuse < 0)
        return QStringLiteral("this machine has no FUSE (/dev/fuse cannot be opened)");
    close(fuse);
    return {};
}

QString FileServer::served() const {
    return scratch(QStringLiteral("share"));
}

QString FileServer::mounted(int mount) const {
    return scratch(QStringLiteral("mount%1/127.0.0.1:%2/%3").arg(mount).arg(m_port).arg(kShare));
}

QString FileServer::start() {
    if (!m_scratch.isValid())
        return QStringLiteral("no scratch folder");
    // The port comes first because the configuration written next contains it.
    m_port = freePort();
    const QString problem = writeConfiguration();
    if (!problem.isEmpty())
        return problem;
    // In the foreground smbd stays a child of this process, so stop() can end it. The same holds
    // for -f with smbnetfs below.
    m_smbd =
        started(program("smbd"),
                {"--foreground", "--no-process-group", "--debug-stdout", "--configfile", scratch("smb.conf")},
                scratch("smbd.log"));
    if (!waitFor([this] { return listening(m_port); }))
        return QStringLiteral("smbd did not start listening on 127.0.0.1:%1 (see %2)")
            .arg(m_port)
            .arg(scratch("smbd.log"));
    // smbnetfs reaches a server at another port than SMB's own as the host "127.0.0.1:port".
    for (int mount = 0; mount < 2; ++mount) {
        const QString point = scratch(QStringLiteral("mount%1").arg(mount));
        QDir().mkpath(point);
        m_mounts.push_back(started(program("smbnetfs"),
                                   {point, "-f", "-o",
                                    "auto_unmount,config=" + scratch("home/.smb/smbnetfs.conf") +
                                        ",log_file=" + scratch(QStringLiteral("smbnetfs%1.log").arg(mount))},
                                   scratch(QStringLiteral("smbnetfs%1.out").arg(mount))));
        // A running process does not yet mean a usable mount, so the wait is for the shared folder
        // itself to appear. On failure the processes started so far stay in the members for the
        // destructor.
        if (!waitFor([&] { return QFileInfo(mounted(mount)).isDir(); }))
            return QStringLiteral("the share could not be mounted at %1 (see %2)")
                .arg(point, scratch("smbnetfs*"));
    }
    return {};
}

QString FileServer::writeConfiguration() const {
    QDir scratchFolder(m_scratch.path());
    // Both programs are pointed at these folders, so they must exist before either starts.
    for (const QString folder : {"share", "private", "lock", "state", "cache", "pid", "ncalrpc", "home/.smb"})
        if (!scratchFolder.mkpath(folder))
            return "no folder " + folder;
    const QString root = m_scratch.path();
    // The state folders are moved into the scratch folder, apart from those of a Samba installed
    // on the machine. Unknown users become guests, and guests may write as root, so the clients
    // need no account. The path and the share name are filled in by one call, so a percent sign in
    // the path is not read as a place to fill.
    const QString server = QStringLiteral(R"([global]
  smb ports = %1
  interfaces = 127.0.0.1
  bind interfaces only = yes
  server role = standalone server
  disable netbios = yes
  private dir = %2/private
  lock directory = %2/lock
  state directory = %2/state
  cache directory = %2/cache
  pid directory = %2/pid
  ncalrpc dir = %2/ncalrpc
  passdb backend = tdbsam:%2/private/passdb.tdb
  log level = 0
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  map to guest = Bad User
  guest account = root
[%3]
  path = %2/share
  read only = no
  guest ok = yes
  force user = root
)")
                               .arg(m_port)
                               .arg(root, kShare);
    // smbnetfs refuses a configuration that others may read, as it may hold passwords.
    const QString client = QStringLiteral("smb_query_browsers \"false\"\nauth \"guest\" \"\"\n");
    if (!write(scratch("smb.conf"), server, QFile::ReadOwner | QFile::WriteOwner) ||
        !write(scratch("home/.smb/smbnetfs.conf"), client, QFile::ReadOwner | QFile::WriteOwner))
        return QStringLiteral("the configuration could not be written");
    return {};
}

std::unique_ptr<QProcess> FileServer::started(const QString &path, const QStringList &arguments,
                                              const QString &log) const {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME leads to the scratch folder, where home/.smb holds the client configuration, instead of
    // to the user's own.
    environment.insert("HOME", scratch("home"));
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(log);
    // Both streams share one log; appending keeps the error output from overwriting the rest.
    process->setStandardErrorFile(log, QIODevice::Append);
    // Ended with the test, whatever ends it; in a process group of its own, as smbnetfs ends its
    // whole group when it is told to end.
    process->setChildProcessModifier([] {
        setsid();
        // This runs in the child before the program is loaded, and the setting outlasts the
        // loading. Linux ties it to the thread that started the child, so start() belongs in a
        // thread that lives as long as the server is needed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    process->start(path, arguments);
    // The outcome is not looked at here: a program that fails to start shows in start(), when the
    // wait for its port or folder runs out.
    process->waitForStarted();
    return process;
}
