#pragma once

#include "library/LibraryFolder.h"
#include "library/NamesIndex.h"
#include "platform/Result.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

// The chemical names in the language shown (QLocale's default, which the language choice sets).
// A names file per language stands beside "names.txt": "names_de.txt", "names_pt_BR.txt", ...
// It is UTF-8 and holds pairs of lines, a symbol and then its name; a line is one field, commas
// included ("1,2-Dibromethan"). A symbol it does not name keeps the name of "names.txt", and so do
// all symbols while no such file is there. The library's own files never change for a language:
// keys and titles stay those of "names.txt".
class ShownNames {
public:
    ShownNames() = default;
    ShownNames(NamesIndex english, QHash<QString, QString> local);

    // The symbol's name in the language shown, else its name in "names.txt"; empty when neither
    // names it.
    QString nameOf(const QString &symbol) const;
    // An equation title as the lists show it: each name of the title that "names.txt" gives to a
    // symbol with a name in the language shown becomes that name; the key, the signs between the
    // names and every other name stay as they are.
    QString shownTitle(const QString &title) const;

private:
    NamesIndex m_english;
    QHash<QString, QString> m_local;     // by symbol
    QHash<QString, QString> m_byEnglish; // the local name by the English name of its symbol
};

// The names file of `locale`'s language that the folder holds ("names_pt_BR.txt", else
// "names_pt.txt"); empty when it holds none.
QString shownNamesFile(const LibraryFolder &folder, const QLocale &locale = QLocale());

// "names.txt" with the names file of the language shown laid over it. What was read is kept while
// both files stay as they were, as the library's own readers keep theirs.
Result<ShownNames> ReadShownNames(const LibraryFolder &folder);

// Titles as the lists show them in the language shown (ShownNames::shownTitle).
QStringList shownTitles(const LibraryFolder &folder, const QStringList &titles);
