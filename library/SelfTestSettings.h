#pragma once

#include "library/EquationType.h"

#include <QList>
#include <QSettings>
#include <QString>

// The Self Test's settings, beside the balance sheet's in the program's settings. A teacher sets
// the types for every user of a computer, may lock them, and may name a folder (on the class's
// file server) where every computer adds its tests, in the system-wide file:
//     [SelfTest]
//     Types=Synthesis, Ionic
//     LockTypes=true
//     ResultsFolder=/srv/class/results
// Unlocked types and the folder are read from the user's file first, as the balance sheet's switch
// is; the lock, and the types it locks, from the system-wide file alone. The student's name is
// kept in the user's file.
class SelfTestSettings {
public:
    // The types ticked when the window opens: those named (by caption or list file, in any letter
    // case; others are passed over), or all five when none is.
    QList<EquationType> types() const;
    bool typesLocked() const;
    // Empty when the teacher named no folder.
    QString classResultsFolder() const;
    QString studentName() const;
    void setStudentName(const QString &name);

private:
    QSettings m_settings;
    QSettings m_systemWide{QSettings::SystemScope};
};
