#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The language of every window: the program's own translation ("quorvane_de.qm") and Qt's for
// its dialogs ("qtbase_de.qm"), both from the folder `translations` beside the executable. A
// language is named as its files are ("de", "pt_BR"); English is the program's own and needs
// no file. Choosing one installs its translations, which tells every open window to show its
// texts anew, and makes it QLocale's default, which the chemical names follow.
class LanguageSwitch {
public:
    static inline const QString kEnglish = QStringLiteral("en");

    explicit LanguageSwitch(const QString &translationsFolder);
    ~LanguageSwitch();

    // English and every language the folder holds a translation of, in that order, sorted.
    const QStringList &languages() const { return m_languages; }
    // The student's choice from the settings, else the first of the system's languages (`system`)
    // that has a translation, matched by language and region and then by language alone
    // ("pt_PT" reads Brazilian Portuguese); English where none does.
    QString startingLanguage(const QLocale &system = QLocale::system()) const;
    // Shows `language` (one of languages()); false, with English shown, when its translation
    // cannot be loaded.
    bool show(const QString &language);
    // Shows `language` and keeps it as the student's choice.
    bool choose(const QString &language);
    QString shown() const { return m_shown; }
    // The language's name in itself, as the menu offers it ("Deutsch", "Português (Brasil)"): as
    // its translation names it, else as Qt knows it.
    QString nativeName(const QString &language) const;

private:
    QString m_folder;
    QStringList m_languages;
    QHash<QString, QString> m_nativeNames;
    QTranslator m_program;
    QTranslator m_qt;
    QString m_shown = kEnglish;
};
