#include "library/LanguageSettings.h"

namespace {
const QString kLanguage = QStringLiteral("Language");
} // namespace

QString LanguageSettings::chosen() const {
    return m_settings.value(kLanguage).toString().trimmed();
}

void LanguageSettings::setChosen(const QString &language) {
    m_settings.setValue(kLanguage, language);
}
