#include "app/LanguageSwitch.h"
#include "app/MainWindow.h"
#include "app/WindowCatalog.h"
#include "library/LanguageSettings.h"
#include "tests/app/PseudoTranslator.h"
#include "tests/support/IsolatedSettings.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "widgets/ChildWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyleOptionButton>
#include <QtTest>

namespace {
// Every window of the program; the About box last, as it closes the welcome page.
const QStringList kWindows{"frmWelcome",    "frmhelp", "Form7", "Form3", "Form4",   "Form6",
                           "frmDirections", "Form8",   "Form2", "Form5", "frmAbout"};

// Controls whose English text leaves less than a third of their room free, so that no text a
// third longer fits: their translations are kept short, and the pseudo-language measures every
// other control.
const QStringList kTightControls{
    "Form2 Label5",         "Form2 cmdBlank2",      "Form3 Label2",        "Form3 Label6",
    "Form4 Label2",         "Form4 Label7(0)",      "Form6 Label1",        "Form7 Label1(0)",
    "Form7 Label1(1)",      "Form7 Label1(6)",      "frmWelcome Label5",   "frmhelp Label4",
    "frmDirections Label2", "frmDirections Label5", "frmAbout cmdSysInfo", "frmAbout lblDisclaimer",
    "Form4 AnswerHeading",  "Form7 Fig5",           "Form7 cmdFig6"};

// Where a control's text must fit, and whether it may break between words onto further lines.
struct TextRoom {
    QRect area;
    bool wraps = false;
};

TextRoom roomOf(QWidget *control) {
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool push = qobject_cast<QPushButton *>(control) != nullptr;
        QRect area = button->style()->subElementRect(
            push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option, button);
        return {area, push};
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        return {label->contentsRect(), label->wordWrap()};
    return {};
}

QSize neededFor(QWidget *control, const QString &text, const TextRoom &room) {
    const QFontMetrics metrics(control->font());
    const QString plain = QString(text).remove(u'&');
    return (room.wraps ? metrics.boundingRect(QRect(QPoint(), QSize(room.area.width(), 100000)),
                                              Qt::TextWordWrap, plain)
                       : metrics.boundingRect(QRect(), Qt::TextExpandTabs, plain))
        .size();
}

// The texts of a language may take as much room as the control gives, or as the English text
// takes where the window's own layout already gives it less.
QString overflow(const QString &text, const QSize &needed, const QSize &room, const QSize &english) {
    if (needed.width() <= qMax(room.width(), english.width()) &&
        needed.height() <= qMax(room.height(), english.height()))
        return {};
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Names of the maker, the program and files, web addresses and numbers stay as they are in every language.
bool isUntranslated(const QWidget *control, const QString &text) {
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{3}"));
    return control->inherits("LinkLabel") || !text.contains(words) || text.endsWith(QStringLiteral(".txt")) ||
           QStringList{"Quorvane", "Quorvane Learning", "12 Example Street", "Anytown"}.contains(text);
}
} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

    IsolatedSettings m_settings;
    // One equation, its names in English and, but for chlorine, in German.
    LibraryFixture m_library{{
        {"Synthesis.txt", "S2  sodium + chlorine ------> sodium chloride\r\n"},
        {"S2  .dat", LibraryFixture::record("S2  sodium + chlorine ------> sodium chloride",
                                            {"2", "Na", "1", "Cl2", "", "", "2", "NaCl"})},
        {"names.txt", "Na\r\nsodium\r\nCl2\r\nchlorine\r\nNaCl\r\nsodium chloride\r\n"},
        {"names_de.txt", "Na\r\nNatrium\r\nNaCl\r\nNatriumchlorid\r\n"},
    }};
    ProgramState m_state;
    RecordingMessages m_messages;

    // Every shown text of every window, by window and control, with the room it needs.
    struct Shown {
        QString text;
        QSize needed, room;
        bool translatable;
    };
    QHash<QString, Shown> shownTexts(LanguageSwitch &languages) {
        auto main = openMain(languages);
        QHash<QString, Shown> shown;
        for (const QString &name : kWindows) {
            main->open(name);
            ChildWindow *window = main->openWindow(name);
            if (!window)
                continue;
            QCoreApplication::processEvents();
            for (QWidget *control : window->findChildren<QWidget *>()) {
                const TextRoom room = roomOf(control);
                QString text = control->property("text").toString();
                if (auto *frame = qobject_cast<QGroupBox *>(control))
                    text = frame->title();
                if (text.isEmpty() || !control->isVisibleTo(window) || room.area.isNull())
                    continue;
                // A frame's title may run past its edge, as the window's own titles do.
                const QSize needed =
                    qobject_cast<QGroupBox *>(control) ? QSize() : neededFor(control, text, room);
                shown.insert(name + u' ' + control->objectName(),
                             {text, needed, room.area.size(), !isUntranslated(control, text)});
            }
        }
        return shown;
    }

    std::unique_ptr<MainWindow> openMain(LanguageSwitch &languages) {
        auto main = std::make_unique<MainWindow>(m_state, m_library.folder(), m_messages);
        registerWindows(*main);
        main->addLanguageMenu(languages);
        main->resize(1280, 900);
        main->show();
        return main;
    }

private slots:
    void initTestCase() { m_settings.install(); }
    void cleanup() { LanguageSettings().setChosen({}); }

    void startingLanguage_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German system") << "de_DE"
                                       << ""
                                       << "de";
        QTest::newRow("Austrian German") << "de_AT"
                                         << ""
                                         << "de";
        QTest::newRow("Brazil") << "pt_BR"
                                << ""
                                << "pt_BR";
        QTest::newRow("Portugal reads Brazilian") << "pt_PT"
                                                  << ""
                                                  << "pt_BR";
        QTest::newRow("no translation") << "ja_JP"
                                        << ""
                                        << "en";
        QTest::newRow("choice over system") << "de_DE"
                                            << "fr"
                                            << "fr";
        QTest::newRow("unknown choice") << "es_ES"
                                        << "xx"
                                        << "es";
    }
    void startingLanguage() {
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        LanguageSettings().setChosen(chosen);
        const LanguageSwitch languages(QStringLiteral(":/translations"));
        QCOMPARE(languages.languages().mid(0, 5), (QStringList{"en", "de", "es", "fr", "pt_BR"}));
        QCOMPARE(languages.startingLanguage(QLocale(system)), expected);
    }

    // Run as tst_languages_german_system, with the system's language German: the first window
    // the program opens is German.
    void startsInTheSystemLanguage() {
        const QString expected = qEnvironmentVariable("QV_SYSTEM_LANGUAGE");
        if (expected.isEmpty())
            QSKIP("run with the system's language set, as tst_languages_german_system");
        LanguageSwitch languages(QStringLiteral(":/translations"));
        QCOMPARE(languages.startingLanguage(), expected);
        languages.show(languages.startingLanguage());
        auto main = openMain(languages);
        main->open("frmWelcome");
        QCOMPARE(main->openWindow("frmWelcome")->windowTitle(), QStringLiteral("Willkommen"));
        QCOMPARE(main->findChild<QAction *>("mnuPractice")->text(), QStringLiteral("Üben"));
        QVERIFY(main->findChild<QAction *>("mnuLanguage_de")->isChecked());
    }

    void teacherSetsTheLanguage() {
        m_settings.writeClassroomSettings("[General]\nLanguage=es\n");
        const LanguageSwitch languages(QStringLiteral(":/translations"));
        QCOMPARE(languages.startingLanguage(QLocale("de_DE")), QStringLiteral("es"));
        LanguageSettings().setChosen("fr");
        QCOMPARE(languages.startingLanguage(QLocale("de_DE")), QStringLiteral("fr"));
        m_settings.clearClassroomSettings();
    }

    // The menu's choice is shown at once in the open windows, the problem on the board included,
    // and is the language of the next start.
    void menuSwitchesOpenWindowsAndIsKept() {
        LanguageSwitch languages(QStringLiteral(":/translations"));
        languages.show(languages.startingLanguage(QLocale("en_US")));
        auto main = openMain(languages);
        main->open("Form3");
        ChildWindow *practice = main->openWindow("Form3");
        const auto text = [&](const char *name) {
            return practice->findChild<QWidget *>(name)->property("text");
        };
        auto *list = practice->findChild<QComboBox *>("Combo1");
        list->setCurrentIndex(0);
        practice->findChild<QPushButton *>("cmdDisplay")->click();
        // 1 Na + 1 Cl2 -> 1 NaCl: the chlorine does not balance.
        for (int box : {0, 1, 3})
            practice->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(box))->setText("1");
        QCOMPARE(text("cmdCheck"), QStringLiteral("Check Answer"));
        QCOMPARE(text("Label3(3)"), QStringLiteral("sodium chloride"));
        QCOMPARE(text("lblBalanceVerdict"),
                 QStringLiteral("Not balanced: chlorine is not the same on both sides."));

        main->findChild<QAction *>("mnuLanguage_de")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(text("cmdCheck"), QStringLiteral("Antwort prüfen"));
        QCOMPARE(text("ProblemHeading"), QStringLiteral("Aufgabe:"));
        QCOMPARE(practice->windowTitle(), QStringLiteral("Übungsmodul"));
        QCOMPARE(practice->findChild<QAction *>("mnuExit")->text(), QStringLiteral("Schließen"));
        QCOMPARE(main->findChild<QAction *>("mnuHelp")->text(), QStringLiteral("Hilfe"));
        // Names the German file gives, and the English one where it gives none.
        QCOMPARE(text("Label3(0)"), QStringLiteral("Natrium"));
        QCOMPARE(text("Label3(1)"), QStringLiteral("chlorine"));
        QCOMPARE(text("Label3(3)"), QStringLiteral("Natriumchlorid"));
        QCOMPARE(list->currentText(), QStringLiteral("S2  Natrium + chlorine ------> Natriumchlorid"));
        QCOMPARE(text("lblBalanceVerdict"),
                 QStringLiteral("Nicht ausgeglichen: Chlor ist auf beiden Seiten verschieden."));
        // The choice is in the user's settings, where the next start reads it.
        QCOMPARE(QSettings().value("Language").toString(), QStringLiteral("de"));
        QCOMPARE(LanguageSwitch(QStringLiteral(":/translations")).startingLanguage(QLocale("en_US")),
                 QStringLiteral("de"));

        main->findChild<QAction *>("mnuLanguage_en")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(text("cmdCheck"), QStringLiteral("Check Answer"));
        QCOMPARE(text("Label3(3)"), QStringLiteral("sodium chloride"));
        QCOMPARE(list->currentText(), QStringLiteral("S2  sodium + chlorine ------> sodium chloride"));
        QCOMPARE(practice->windowTitle(), QStringLiteral("Practice  Module"));
        QVERIFY(main->findChild<QAction *>("mnuLanguage_en")->isChecked());
    }

    // Qt's own dialogs (the PDF printout's file dialog) speak the language chosen too.
    void qtDialogsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de"
                            << "Abbrechen";
        QTest::newRow("fr") << "fr"
                            << "Annuler";
        QTest::newRow("es") << "es"
                            << "Cancelar";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Cancelar";
        QTest::newRow("en") << "en"
                            << "Cancel";
    }
    void qtDialogsSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        LanguageSwitch languages(QStringLiteral(":/translations"));
        QVERIFY(languages.show(language));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // A view of the Self Test that stands open, the Results view here, is shown anew in the language.
    void openResultsViewFollows() {
        LanguageSwitch languages(QStringLiteral(":/translations"));
        auto main = openMain(languages);
        main->open("Form4");
        ChildWindow *selfTest = main->openWindow("Form4");
        selfTest->findChild<QLineEdit *>("txtName")->setText("Sam");
        selfTest->findChild<QAction *>("mnuResults")->trigger();
        const auto results = [&] { return selfTest->findChild<QDialog *>("dlgResults"); };
        QVERIFY(results() && results()->isVisible());
        QCOMPARE(results()->windowTitle(), QStringLiteral("Results of Sam"));
        QVERIFY(languages.show("de"));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed view goes
        QCOMPARE(selfTest->findChildren<QDialog *>("dlgResults").size(), 1);
        QCOMPARE(results()->windowTitle(), QStringLiteral("Ergebnisse von Sam"));
        QVERIFY(results()->isVisible());
        QVERIFY(languages.show("en"));
    }

    // English chosen after another language shows every window's texts exactly as the program
    // shows them with no translation at all.
    void englishIsUnchanged() {
        LanguageSwitch languages(QStringLiteral(":/translations"));
        const auto texts = [&] {
            QMap<QString, QString> byControl;
            const QHash<QString, Shown> shown = shownTexts(languages);
            for (auto it = shown.cbegin(); it != shown.cend(); ++it)
                byControl.insert(it.key(), it->text);
            return byControl;
        };
        const QMap<QString, QString> untranslated = texts();
        QVERIFY(languages.show("fr"));
        QVERIFY(texts() != untranslated);
        QVERIFY(languages.show("en"));
        QCOMPARE(texts(), untranslated);
    }

    // Every text of every window fits its control, in every language and in the pseudo-language,
    // which also shows every text that skipped translation.
    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        // Every language the program has, a new one included, and the pseudo-language.
        QStringList languages = LanguageSwitch(QStringLiteral(":/translations")).languages();
        languages.removeOne(LanguageSwitch::kEnglish);
        for (const QString &language : languages + QStringList{"pseudo"})
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextFits() {
        QFETCH(QString, language);
        LanguageSwitch languages(QStringLiteral(":/translations"));
        const QHash<QString, Shown> english = shownTexts(languages);
        PseudoTranslator pseudo;
        if (language == "pseudo")
            QCoreApplication::installTranslator(&pseudo);
        else
            QVERIFY(languages.show(language));
        const QHash<QString, Shown> shown = shownTexts(languages);
        QCoreApplication::removeTranslator(&pseudo);
        QStringList faults;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            const Shown before = english.value(it.key());
            if (language == "pseudo" && before.translatable && !PseudoTranslator::isPseudo(it->text))
                faults << it.key() + QStringLiteral(": not translated: ") + it->text;
            const bool tight = language == "pseudo" && kTightControls.contains(it.key());
            const QString fault = tight ? QString() : overflow(it->text, it->needed, it->room, before.needed);
            if (!fault.isEmpty())
                faults << it.key() + QStringLiteral(": ") + fault;
        }
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
