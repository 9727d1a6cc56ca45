#include "app/LanguageSwitch.h"

#include "library/LanguageSettings.h"

#include <QCoreApplication>
#include <QDir>

namespace {
const QString kProgramPrefix = QStringLiteral("quorvane_");
const QString kQtPrefix = QStringLiteral("qtbase_");
//: The name of the language of this translation, written in that language, as the Language menu
//: offers it to someone who reads it: "Deutsch", "Français".
const char kOwnName[] = QT_TRANSLATE_NOOP("LanguageSwitch", "English");
} // namespace

LanguageSwitch::LanguageSwitch(const QString &translationsFolder) : m_folder(translationsFolder) {
    const QStringList files =
        QDir(m_folder).entryList({kProgramPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString language = file.mid(kProgramPrefix.size()).chopped(3);
        m_languages.append(language);
        QTranslator translation;
        if (translation.load(file, m_folder))
            m_nativeNames.insert(language, translation.translate("LanguageSwitch", kOwnName));
    }
    m_languages.prepend(kEnglish);
    m_nativeNames.insert(kEnglish, QString::fromLatin1(kOwnName));
}

LanguageSwitch::~LanguageSwitch() {
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
}

QString LanguageSwitch::startingLanguage(const QLocale &system) const {
    const QString chosen = LanguageSettings().chosen();
    if (m_languages.contains(chosen))
        return chosen;
    for (QString wanted : system.uiLanguages()) {
        wanted.replace(u'-', u'_'); // "pt-BR"
        if (m_languages.contains(wanted))
            return wanted;
        const QString language = wanted.section(u'_', 0, 0);
        for (const QString &offered : m_languages)
            if (offered.section(u'_', 0, 0) == language)
                return offered;
    }
    return kEnglish;
}

bool LanguageSwitch::show(const QString &language) {
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
    bool loaded = language == kEnglish;
    if (!loaded && m_languages.contains(language) && m_program.load(kProgramPrefix + language, m_folder)) {
        QCoreApplication::installTranslator(&m_program);
        // Qt's own words are a help, not a need: a language without them still shows ours.
        if (m_qt.load(kQtPrefix + language, m_folder))
            QCoreApplication::installTranslator(&m_qt);
        loaded = true;
    }
    m_shown = loaded ? language : kEnglish;
    // Removing and installing a translation tells every window of the change.
    QLocale::setDefault(QLocale(m_shown));
    return loaded;
}

bool LanguageSwitch::choose(const QString &language) {
    const bool shownNow = show(language);
    if (shownNow)
        LanguageSettings().setChosen(language);
    return shownNow;
}

QString LanguageSwitch::nativeName(const QString &language) const {
    if (const QString named = m_nativeNames.value(language); !named.isEmpty())
        return named;
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (language.contains(u'_'))
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}
