#include "library/LanguageSettings.h"

namespace {
const QString kLanguage = QStringLiteral("Language");
} // namespace

QString LanguageSettings::chosen() const {
    return m_settings.value(kLanguage).toString().trimmed();
}

void LanguageSettings::setChosen(const QString &language) {
    if (language.isEmpty())
        m_settings.remove(kLanguage); // the system's language, or the teacher's, holds again
    else
        m_settings.setValue(kLanguage, language);
}
