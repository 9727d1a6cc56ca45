#pragma once

#include <QTranslator>

// A language of its own for the tests: every text a third longer, its letters accented and
// followed by non-Latin ones, between brackets that show where a text starts and ends. Place
// markers (%1), accelerators (&) and line breaks stay as they are. A text shown without these
// brackets skipped translation; one that does not fit would not fit a longer language either.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
    static bool isPseudo(const QString &text);
};
