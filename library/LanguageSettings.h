#pragma once

#include <QSettings>
#include <QString>

// The language the student chose, in the program's settings (beside the balance sheet's). Read
// from the user's file and then from the system-wide one, where a teacher sets the language of
// every user of a computer:
//     [General]
//     Language=de
// Empty while neither names one: the system's language then holds.
class LanguageSettings {
public:
    QString chosen() const;
    void setChosen(const QString &language);

private:
    QSettings m_settings;
};
