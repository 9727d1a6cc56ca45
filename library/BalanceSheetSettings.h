#pragma once

#include <QSettings>

// The balance sheet's two settings, in the program's settings (organisation and application names
// set at start). The student's choice to hide the sheet is kept in the user's file. The
// teacher's switch that turns the sheet off in Self Test is read from the user's file and then
// from the system-wide one, so that one file serves a whole classroom:
//     [BalanceSheet]
//     SelfTest=false
class BalanceSheetSettings {
public:
    bool hiddenByStudent() const;
    void setHiddenByStudent(bool hidden);
    bool offInSelfTest() const;

private:
    QSettings m_settings;
};
