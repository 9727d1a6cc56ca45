// Renders the README's Self Test pictures from a student's four tests of five questions on the
// sample library: the summary of the last test on screen (self-test-summary.png) and printed to
// a PDF file (self-test-summary.pdf), the Results view with its chart (self-test-results.png), and
// the window as the last test ended (self-test-window.png).
// render_self_test_screenshots <application-folder> <output-folder> [language]
// A language ("de", "pt_BR") draws them in that language, for its translators to read.
#include "app/LanguageSwitch.h"
#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "platform/ProgramInfo.h"
#include "platform/QtPrinter.h"
#include "selftest/SelfTestWindow.h"
#include "widgets/ChildWindow.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
// Says nothing and answers yes: the pictures show the windows, not message boxes.
class Silent : public Messages {
public:
    void message(const QString &, const QString &, Icon) override {}
    bool ask(const QString &, const QString &, Icon) override { return true; }
};

// A computer without a printer, whose student saves the summary as `path`.
class PdfOnly : public QtPrinter {
public:
    explicit PdfOnly(QString path) : m_path(std::move(path)) {}
    bool hasDefaultPrinter() const override { return false; }
    QString choosePdfFile(const QString &) override { return m_path; }

private:
    QString m_path;
};

QDialog *topDialog(const QString &name) {
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return static_cast<QDialog *>(widget);
    return nullptr;
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvane Learning"));
    QApplication::setApplicationName(kApplicationTitle);
    installFontSubstitutions();
    QTextStream err(stderr);
    if (argc != 3 && argc != 4) {
        err << "usage: " << argv[0] << " <application-folder> <output-folder> [language]\n";
        return 2;
    }
    LanguageSwitch languages(QStringLiteral(":/translations"));
    if (argc == 4 && !languages.show(QString::fromLocal8Bit(argv[3]))) {
        err << "no translation into " << argv[3] << "\n";
        return 2;
    }
    // The student's settings and records are those of this run alone.
    QTemporaryDir scratch;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, scratch.path());
    qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toLocal8Bit());
    const QDir output(QString::fromLocal8Bit(argv[2]));

    ProgramState state;
    const LibraryFolder folder(QString::fromLocal8Bit(argv[1]));
    Silent messages;
    PdfOnly printer(output.filePath(QStringLiteral("self-test-summary.pdf")));
    MainWindow window(state, folder, messages);
    registerWindows(window);
    window.registerWindow(QStringLiteral("Form4"), [&](WindowContext &context) {
        return new SelfTestWindow(context, std::make_unique<ClockSeededRandom>(), &printer);
    });
    window.resize(1280, 800);
    window.show();
    window.open(QStringLiteral("Form4"));
    ChildWindow *selfTest = window.openWindow(QStringLiteral("Form4"));
    const auto click = [&](const char *name) {
        selfTest->findChild<QAbstractButton *>(QLatin1String(name))->click();
        QApplication::processEvents();
    };
    selfTest->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Sam Carter"));
    // Which questions of each test are answered wrong.
    const QList<QList<int>> wrong{{0, 1, 2}, {1, 3}, {4}, {1, 3}};
    for (const QList<int> &mistakes : wrong) {
        click("cmdStart");
        for (int question = 0; question < 5; ++question) {
            click("cmdDisplay");
            for (int slot = 0; slot < 6; ++slot) {
                const double right = state.CurrentEquation.coefficient[static_cast<std::size_t>(slot)];
                const double typed = mistakes.contains(question) && slot == 0 ? right + 1 : right;
                if (state.CurrentEquation.used(slot))
                    selfTest->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(slot))
                        ->setText(QString::number(typed));
            }
            click("cmdCheck");
            if (mistakes.contains(question) && question % 2 == 1)
                click("cmdWhy");
            click("cmdDisplay2");
        }
        click("cmdDisplay");
        if (QDialog *summary = topDialog(QStringLiteral("dlgSummary")); summary && &mistakes != &wrong.last())
            summary->close();
    }
    QDialog *summary = topDialog(QStringLiteral("dlgSummary"));
    if (!summary) {
        err << "the summary did not show\n";
        return 1;
    }
    QApplication::processEvents();
    summary->findChild<QPushButton *>(QStringLiteral("cmdPrintSummary"))->click();
    selfTest->findChild<QAction *>(QStringLiteral("mnuResults"))->trigger();
    QApplication::processEvents();
    QDialog *results = topDialog(QStringLiteral("dlgResults"));
    const bool saved = window.grab().save(output.filePath(QStringLiteral("self-test-window.png"))) &&
                       summary->grab().save(output.filePath(QStringLiteral("self-test-summary.png"))) &&
                       results &&
                       results->grab().save(output.filePath(QStringLiteral("self-test-results.png")));
    if (!saved || !QFileInfo::exists(output.filePath(QStringLiteral("self-test-summary.pdf")))) {
        err << "cannot write the pictures into " << output.path() << "\n";
        return 1;
    }
    return 0;
}
