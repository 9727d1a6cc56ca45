#include "library/BalanceSheetSettings.h"

namespace {
const QString kHidden = QStringLiteral("BalanceSheet/Hidden");
const QString kSelfTest = QStringLiteral("BalanceSheet/SelfTest");
const QString kView = QStringLiteral("BalanceSheet/View");
const QStringList kViewNames = {QStringLiteral("Numbers"), QStringLiteral("Bars"),
                                QStringLiteral("Molecules")};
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

BalanceSheetSettings::View BalanceSheetSettings::view() const {
    // A name this version does not know (a file edited by hand, a later version's) shows numbers.
    return static_cast<View>(
        std::max(0, static_cast<int>(kViewNames.indexOf(m_settings.value(kView).toString()))));
}

void BalanceSheetSettings::setView(View view) {
    m_settings.setValue(kView, kViewNames.value(static_cast<int>(view)));
}
