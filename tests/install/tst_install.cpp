// Installs the finished build into a scratch prefix and builds the Debian package from it, then
// checks what lands where, the desktop files against their validators and the package's
// dependencies.
#include "library/LibraryLocation.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The desktop entry, the metainfo file and the icons all carry this as their base name.
const QString kAppId = QStringLiteral("org.example.quorvane");

struct Run {
    bool ok;
    QString output;
    QString report; // the command and its output, for a failure
};

// Runs a program to its end and gathers what it wrote to both channels, merged so that error
// messages stand in the report in their place among the output.
Run run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // -1 waits without a time limit, since packaging can outlast the default of 30 seconds.
    const bool finished = process.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(process.readAll());
    // A program that never started has no output to show, so the report says that it is missing
    // instead.
    if (process.error() == QProcess::FailedToStart)
        return {false, {}, program + QStringLiteral(" is missing: ./build.sh installs it")};
    // The exit code means something only after a normal exit, so a crash is ruled out before the
    // code is compared with 0.
    return {finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output,
            program + u' ' + arguments.join(u' ') + u'\n' + output};
}

// Every file under `root`, as paths relative to it.
QStringList filesUnder(const QString &root) {
    QStringList files;
    // Hidden files count too, so a stray dot file shows up in the comparisons. Folders are not
    // listed, so an empty one goes unnoticed.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order; sorting lets two trees be compared as lists.
    files.sort();
    return files;
}

// A file that cannot be opened yields a marker rather than nothing, so a missing installed file
// does not pass for an empty source file.
QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
} // namespace

class InstallTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    // Set in initTestCase, which Qt Test runs before the other tests and their data functions;
    // until then installed() gives no usable path.
    QString m_prefix;

    QString installed(const QString &path) const { return m_prefix + u'/' + path; }

private slots:
    // If this fails, Qt Test runs none of the tests below, as they all read the installed tree.
    // The tree lies in the temporary folder and goes with it.
    void initTestCase() {
        m_prefix = m_scratch.filePath(QStringLiteral("usr"));
        const Run install =
            run(QStringLiteral(QV_CMAKE), {QStringLiteral("--install"), QStringLiteral(QV_BUILD_DIR),
                                           QStringLiteral("--prefix"), m_prefix});
        QVERIFY2(install.ok, qPrintable(install.report));
    }

    // The library is found from the installed executable's folder although the prefix is not
    // the one the build was configured for.
    void libraryIsInstalledWhereTheProgramLooks() {
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/quorvane"))).isExecutable());
        const QString library = LibraryLocation::shippedFolder(installed(QStringLiteral("bin")),
                                                               QStringLiteral(QV_INSTALLED_LIBRARY));
        QCOMPARE(library, installed(QStringLiteral("share/quorvane/library")));

        const QDir source(QStringLiteral(QV_SOURCE_DIR "/data"));
        const QDir built(QStringLiteral(QV_APP_DIR));
        QStringList expected =
            source.entryList({QStringLiteral("*.txt"), QStringLiteral("*.dat")}, QDir::Files);
        // The build script matches *.txt as well but is not library data.
        expected.removeOne(QStringLiteral("CMakeLists.txt"));
        for (const QString &name : expected)
            QVERIFY2(contentOf(library + u'/' + name) == contentOf(source.filePath(name)), qPrintable(name));
        // Pictures are looked up in the build's folder, not the source's, and only their names are
        // compared, not their bytes.
        const QStringList pictures =
            built.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}, QDir::Files);
        // One known picture of each kind guards against an empty build folder: with none built and
        // none installed, the lists below would still agree.
        QVERIFY(pictures.contains(QStringLiteral("example6.jpg")) &&
                pictures.contains(QStringLiteral("99.bmp")));
        expected += pictures;
        expected.sort();
        // The lists must be equal, so a stray file in the installed library fails just as a
        // missing one does.
        QCOMPARE(filesUnder(library), expected);
    }

    void validators_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                       << QStringList{installed(QStringLiteral("share/applications/") +
                                                                kAppId + QStringLiteral(".desktop"))};
        // --no-net keeps the check from reaching for the web addresses in the file, so the result
        // does not depend on a connection.
        QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                 installed(QStringLiteral("share/metainfo/") + kAppId +
                                                           QStringLiteral(".metainfo.xml"))};
    }

    void validators() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const Run validation = run(program, arguments);
        QVERIFY2(validation.ok, qPrintable(validation.report));
    }

    void iconsAreInTheHicolorTheme() {
        const QString theme = installed(QStringLiteral("share/icons/hicolor/"));
        QVERIFY(QFile::exists(theme + QStringLiteral("scalable/apps/") + kAppId + QStringLiteral(".svg")));
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QImage icon(theme + QStringLiteral("%1x%1/apps/").arg(size) + kAppId +
                              QStringLiteral(".png"));
            // An icon that is missing or cannot be decoded loads as a null image of size 0x0, so
            // this one comparison covers that as well as a wrong size. For 16, both %1 are filled
            // in and the folder is 16x16/apps.
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    // The package holds what the installation does, and its dependencies come from the libraries
    // the program links.
    void debianPackage() {
        const QString output = m_scratch.filePath(QStringLiteral("package"));
        const Run cpack =
            run(QStringLiteral(QV_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(QV_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), output});
        QVERIFY2(cpack.ok, qPrintable(cpack.report));
        const QStringList packages = QDir(output).entryList({QStringLiteral("quorvane_*.deb")}, QDir::Files);
        // Exactly one package is expected, so a build split into several fails here before the
        // first is taken.
        QCOMPARE(packages.size(), 1);
        const QString package = QDir(output).filePath(packages.first());

        const QString root = m_scratch.filePath(QStringLiteral("root"));
        // -x only unpacks the files into the folder, so nothing is installed on the system and no
        // root rights are needed.
        const Run unpack = run(QStringLiteral("dpkg"), {QStringLiteral("-x"), package, root});
        QVERIFY2(unpack.ok, qPrintable(unpack.report));
        // Both lists are relative to their usr folder, so bin/quorvane reads the same on either
        // side. Names are compared, not contents.
        QCOMPARE(filesUnder(root + QStringLiteral("/usr")), filesUnder(m_prefix));

        const Run depends =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package, QStringLiteral("Depends")});
        QVERIFY2(depends.ok, qPrintable(depends.report));
        // Each name is escaped because the pluses in libstdc++6 would otherwise act as
        // quantifiers. The word boundaries let libc6 match in "libc6 (>= 2.34)" but not within a
        // longer word such as libc60.
        for (const char *dependency :
             {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "libstdc++6", "fonts-liberation"})
            QVERIFY2(
                depends.output.contains(QRegularExpression(
                    QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QLatin1String(dependency))))),
                qPrintable(depends.report));
    }
};

// No GUI application is created, so the test needs no display; QImage can load the icons without
// one.
QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
