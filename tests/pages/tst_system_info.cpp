#include "pages/SystemInfoLauncher.h"
#include "platform/DetachedProgramStarter.h"
#include "platform/FixedRegistry.h"
#include "platform/ProgramStarter.h"
#include "platform/SettingsSandbox.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"

#include <QtTest>

namespace {
const QString kProgramKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

class RecordingStarter : public ProgramStarter {
public:
    bool start(const QString &program) override {
        started.append(program);
        return succeeds;
    }
    QStringList started;
    bool succeeds = true;
};

// The folder as a Windows registry value names it: backslashes, and not the spelling on disk.
QString asRegistryFolder(const QString &dir) {
    return QString(dir).replace(u'/', u'\\');
}
} // namespace

class SystemInfoTest : public QObject {
    Q_OBJECT

private slots:
    void findsAndStartsTheProgram_data() {
        QTest::addColumn<QString>("programValue"); // "-" when the value is not there
        QTest::addColumn<QString>("folderValue");  // "-" when not there; "<lib>" stands for the test folder
        QTest::addColumn<bool>("folderHoldsProgram");
        QTest::addColumn<bool>("startSucceeds");
        QTest::addColumn<QStringList>("expectedStarts"); // "<lib>" stands for the test folder
        QTest::addColumn<bool>("unavailable");

        QTest::newRow("first key names the program")
            << "C:\\Tools\\msinfo32.exe"
            << "-" << false << true << QStringList{"C:\\Tools\\msinfo32.exe"} << false;
        QTest::newRow("first key wins over the second")
            << "C:\\Tools\\msinfo32.exe"
            << "<lib>" << true << true << QStringList{"C:\\Tools\\msinfo32.exe"} << false;
        QTest::newRow("first key found but not text: no second try")
            << ""
            << "<lib>" << true << true << QStringList{} << true;
        QTest::newRow("first key's program fails to start: no second try")
            << "C:\\Tools\\msinfo32.exe"
            << "<lib>" << true << false << QStringList{"C:\\Tools\\msinfo32.exe"} << true;
        QTest::newRow("second key's folder holds the program")
            << "-"
            << "<lib>" << true << true << QStringList{"<lib>/msinfo32.exe"} << false;
        QTest::newRow("second key's folder with a trailing separator")
            << "-"
            << "<lib>\\" << true << true << QStringList{"<lib>/msinfo32.exe"} << false;
        QTest::newRow("second key's folder lacks the program")
            << "-"
            << "<lib>" << false << true << QStringList{} << true;
        QTest::newRow("second key's folder does not exist")
            << "-"
            << "<lib>\\nowhere" << false << true << QStringList{} << true;
        QTest::newRow("second key found but not text") << "-"
                                                       << "" << false << true << QStringList{} << true;
        QTest::newRow("neither key") << "-"
                                     << "-" << false << true << QStringList{} << true;
        QTest::newRow("program in the folder fails to start")
            << "-"
            << "<lib>" << true << false << QStringList{"<lib>/msinfo32.exe"} << true;
    }

    void findsAndStartsTheProgram() {
        QFETCH(QString, programValue);
        QFETCH(QString, folderValue);
        QFETCH(bool, folderHoldsProgram);
        QFETCH(bool, startSucceeds);
        QFETCH(QStringList, expectedStarts);
        QFETCH(bool, unavailable);

        LibraryFixture library;
        if (folderHoldsProgram)
            library.write("msinfo32.exe", "MZ");
        const QString dir = library.folder().dir();
        FixedRegistry registry;
        if (programValue != "-")
            registry.setValue(kProgramKey, "PATH", programValue);
        if (folderValue != "-")
            registry.setValue(kFolderKey, "MSINFO", folderValue.replace("<lib>", asRegistryFolder(dir)));
        RecordingStarter starter;
        starter.succeeds = startSucceeds;
        RecordingMessages messages;

        SystemInfoLauncher(registry, &SystemInfoLauncher::fileExists, starter, messages).run();

        QCOMPARE(starter.started, expectedStarts.replaceInStrings("<lib>", dir));
        QCOMPARE(messages.texts, unavailable ? QStringList{kUnavailable} : QStringList{});
        QCOMPARE(messages.titles, unavailable ? QStringList{QString()} : QStringList{});
    }

    void theFileCheckIsAsked() {
        FixedRegistry registry;
        registry.setValue(kFolderKey, "MSINFO", "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
        RecordingStarter starter;
        RecordingMessages messages;
        QStringList asked;
        const auto recordingCheck = [&asked](const QString &path) {
            asked.append(path);
            return true;
        };
        SystemInfoLauncher(registry, recordingCheck, starter, messages).run();
        QCOMPARE(asked,
                 QStringList{"C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\MSINFO32.EXE"});
        QCOMPARE(starter.started.size(), 1);
        QVERIFY(messages.texts.isEmpty());
    }

    void registryKeysIgnoreLetterCase() {
        FixedRegistry registry;
        registry.setValue("Software\\Microsoft\\Shared Tools\\msinfo", "Path", "x");
        QCOMPARE(registry.readMachineValue(kProgramKey, "PATH"), std::optional<QString>("x"));
        QCOMPARE(registry.readMachineValue(kFolderKey, "MSINFO"), std::nullopt);
    }

    void detachedStarterReportsWhetherTheProgramStarted() {
        DetachedProgramStarter starter;
        QVERIFY(!starter.start(QDir::temp().filePath("no-such-program-here/MSINFO32.EXE")));
#ifndef Q_OS_WIN
        QVERIFY(starter.start("/bin/true"));
#endif
    }

    // The system's own registry, in a sandbox of the test's: on Windows the program that
    // HKEY_LOCAL_MACHINE names is started; where the value is missing or not text, or the system has
    // no registry, the message says plainly that System Information is unavailable.
    void systemRegistryNamesTheProgram_data() {
        QTest::addColumn<QVariant>("value"); // nothing when no value is set
        QTest::newRow("the program named") << QVariant(QStringLiteral("C:\\Tools\\msinfo32.exe"));
        QTest::newRow("a number, not a name") << QVariant(7);
        QTest::newRow("no value") << QVariant();
    }

    void systemRegistryNamesTheProgram() {
        QFETCH(QVariant, value);
        SettingsSandbox sandbox;
        const bool registered =
            value.isValid() && sandbox.setMachineRegistryValue(kProgramKey, "PATH", value);
        const bool named = registered && value.typeId() == QMetaType::QString;
        const std::unique_ptr<Registry> registry = systemRegistry();
        QCOMPARE(registry->readMachineValue(kProgramKey, "PATH"),
                 registered ? std::optional<QString>(named ? value.toString() : QString()) : std::nullopt);

        RecordingStarter starter;
        RecordingMessages messages;
        SystemInfoLauncher(*registry, &SystemInfoLauncher::fileExists, starter, messages).run();
        QCOMPARE(starter.started, named ? QStringList{value.toString()} : QStringList{});
        QCOMPARE(messages.texts, named ? QStringList{} : QStringList{kUnavailable});
    }
};

QTEST_GUILESS_MAIN(SystemInfoTest)
#include "tst_system_info.moc"
