#pragma once

#include <QSettings>

// The balance sheet's settings, in the program's settings (organisation and application names
// set at start). The student's choice to hide the sheet is kept in the user's file. The
// teacher's switch that turns the sheet off in Self Test is read from the user's file and then
// from the system-wide one, so that one file serves a whole classroom:
//     [BalanceSheet]
//     SelfTest=false
class BalanceSheetSettings {
public:
    // How the sheet shows its counts: as numbers, bars or molecules; the student's choice.
    enum class View { Numbers, Bars, Molecules };

    bool hiddenByStudent() const;
    void setHiddenByStudent(bool hidden);
    View view() const;
    void setView(View view);
    bool offInSelfTest() const;

private:
    QSettings m_settings;
};
