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
    const NamesIndex &english() const { return m_english; }

private:
    NamesIndex m_english;
    QHash<QString, QString> m_local; // by symbol
};

// The names file of `locale`'s language that the folder holds ("names_pt_BR.txt", else
// "names_pt.txt"); empty when it holds none.
QString shownNamesFile(const LibraryFolder &folder, const QLocale &locale = QLocale());

// "names.txt" with the names file of the language shown laid over it.
Result<ShownNames> ReadShownNames(const LibraryFolder &folder);

// An equation title as the lists show it in the language shown: each English name of the title
// that "names.txt" gives to a symbol becomes that symbol's name in the language shown; the key,
// the signs between the names and every name unknown to "names.txt" stay as they are.
// `shownNameOf` maps an English name to its name in the language shown (shownNameOfEnglish).
QHash<QString, QString> shownNameOfEnglish(const ShownNames &names);
QString shownTitle(const QString &title, const QHash<QString, QString> &shownNameOf);
QStringList shownTitles(const LibraryFolder &folder, const QStringList &titles);
