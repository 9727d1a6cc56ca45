#include "library/BalanceSheetSettings.h"

namespace {
const QString kHidden = QStringLiteral("BalanceSheet/Hidden");
const QString kSelfTest = QStringLiteral("BalanceSheet/SelfTest");
} // namespace

bool BalanceSheetSettings::hiddenByStudent() const {
    return m_settings.value(kHidden, false).toBool();
}

void BalanceSheetSettings::setHiddenByStudent(bool hidden) {
    m_settings.setValue(kHidden, hidden);
}

bool BalanceSheetSettings::offInSelfTest() const {
    return !m_settings.value(kSelfTest, true).toBool();
}
