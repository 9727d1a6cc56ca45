#include "chemistry/ChemicalFormula.h"

#include "chemistry/Elements.h"
#include "platform/ShortQuote.h"

#include <QCoreApplication>
#include <optional>

namespace {

using AtomCounts = std::map<QString, int>;

struct Reading {
    AtomCounts atoms;
    int charge = 0;
};

// Atom counts past this are no formula a student balances; the limit also keeps sums in range.
constexpr long long kMostAtoms = 100000;
// Groups nest this deep at most: far beyond any real formula, and the reader recurses per group.
constexpr int kDeepestNesting = 32;

// Reads one symbol from left to right; the first fault found ends the reading with its message.
class FormulaReader {
public:
    explicit FormulaReader(const QString &symbol) : m_text(symbol) {}

    Result<Reading> read() {
        if (m_text.isEmpty())
            return fail(QCoreApplication::translate("ChemicalFormula", "it is empty"));
        AtomCounts atoms;
        if (!readPart(atoms, false))
            return fail(m_fault);
        while (peek() == u'.') {
            ++m_pos;
            if (!readPart(atoms, true))
                return fail(m_fault);
        }
        int charge = 0;
        if (peek() == u'^' && !readCharge(charge))
            return fail(m_fault);
        if (m_pos < m_text.size())
            return fail(QCoreApplication::translate("ChemicalFormula", "\"%1\" cannot stand at character %2")
                            .arg(m_text[m_pos])
                            .arg(m_pos + 1));
        return Reading{std::move(atoms), charge};
    }

private:
    // Only ASCII counts: QChar::isDigit() would take other scripts' digits too.
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    QChar peek() const { return m_pos < m_text.size() ? m_text[m_pos] : QChar(); }

    Result<Reading> fail(const QString &fault) const {
        return Result<Reading>::failure(
            QCoreApplication::translate("ChemicalFormula", "The symbol \"%1\" is not a formula: %2.")
                .arg(shortQuote(m_text), fault));
    }

    bool fault(const QString &text) {
        m_fault = text;
        return false;
    }

    // A count of two or more: 1 to 3 digits without a leading zero. Absent gives 1.
    std::optional<int> readCount() {
        if (!isDigit(peek()))
            return 1;
        const qsizetype start = m_pos;
        while (isDigit(peek()))
            ++m_pos;
        const QString digits = m_text.mid(start, m_pos - start);
        if (digits.startsWith(u'0') || digits.size() > 3 || digits == QStringLiteral("1")) {
            fault(QCoreApplication::translate(
                      "ChemicalFormula",
                      "the count \"%1\" at character %2 is not written so (counts run from 2 to 999)")
                      .arg(digits)
                      .arg(start + 1));
            return std::nullopt;
        }
        return digits.toInt();
    }

    // part := count? unit+ ; a leading count only in a hydrate part after a dot (the 5 of 5H2O).
    bool readPart(AtomCounts &atoms, bool afterDot) {
        int multiplier = 1;
        if (afterDot) {
            const std::optional<int> count = readCount();
            if (!count)
                return false;
            multiplier = *count;
        } else if (isDigit(peek())) {
            return fault(QCoreApplication::translate(
                "ChemicalFormula", "it begins with a number; the coefficient belongs in its own line"));
        }
        AtomCounts part;
        if (!readUnits(part, QChar()))
            return false;
        return add(atoms, part, multiplier);
    }

    // unit := (element | '(' unit+ ')' | '[' unit+ ']') count?
    bool readUnits(AtomCounts &atoms, QChar closing) {
        bool any = false;
        for (;;) {
            const QChar c = peek();
            AtomCounts unit;
            if (c >= u'A' && c <= u'Z') {
                QString element(c);
                ++m_pos;
                if (peek() >= u'a' && peek() <= u'z')
                    element += m_text[m_pos++];
                if (!Elements::isElement(element))
                    return fault(
                        QCoreApplication::translate("ChemicalFormula", "\"%1\" at character %2 is no element")
                            .arg(element)
                            .arg(m_pos - element.size() + 1));
                unit[element] = 1;
            } else if (c == u'(' || c == u'[') {
                if (m_depth == kDeepestNesting)
                    return fault(QCoreApplication::translate(
                                     "ChemicalFormula",
                                     "the \"%1\" at character %2 opens more than %3 groups inside "
                                     "one another")
                                     .arg(c)
                                     .arg(m_pos + 1)
                                     .arg(kDeepestNesting));
                const qsizetype open = m_pos++;
                ++m_depth;
                const bool read = readUnits(unit, c == u'(' ? u')' : u']');
                --m_depth;
                if (!read)
                    return false;
                if (peek() != (c == u'(' ? u')' : u']'))
                    return fault(QCoreApplication::translate("ChemicalFormula",
                                                             "the \"%1\" at character %2 is never closed")
                                     .arg(c)
                                     .arg(open + 1));
                ++m_pos;
            } else {
                break;
            }
            const std::optional<int> count = readCount();
            if (!count || !add(atoms, unit, *count))
                return false;
            any = true;
        }
        if (!any)
            return fault(
                peek().isNull()
                    ? QCoreApplication::translate("ChemicalFormula", "an element is missing at its end")
                    : QCoreApplication::translate("ChemicalFormula",
                                                  "an element is missing before \"%1\" at character %2")
                          .arg(peek())
                          .arg(m_pos + 1));
        if (!closing.isNull() && peek() != closing && (peek() == u')' || peek() == u']'))
            return fault(QCoreApplication::translate(
                             "ChemicalFormula",
                             "\"%1\" at character %2 closes a group that opened with another bracket")
                             .arg(peek())
                             .arg(m_pos + 1));
        return true;
    }

    bool add(AtomCounts &atoms, const AtomCounts &unit, int multiplier) {
        for (const auto &[element, count] : unit) {
            const long long total = atoms[element] + static_cast<long long>(count) * multiplier;
            if (total > kMostAtoms)
                return fault(
                    QCoreApplication::translate("ChemicalFormula", "it holds more than %1 atoms of %2")
                        .arg(kMostAtoms)
                        .arg(element));
            atoms[element] = static_cast<int>(total);
        }
        return true;
    }

    // charge := '^' (2..99)? ('+' | '-')
    bool readCharge(int &charge) {
        const qsizetype caret = m_pos++;
        int size = 1;
        if (isDigit(peek())) {
            const qsizetype start = m_pos;
            while (isDigit(peek()))
                ++m_pos;
            const QString digits = m_text.mid(start, m_pos - start);
            size = digits.toInt();
            if (digits.startsWith(u'0') || size < 2 || size > 99)
                return fault(QCoreApplication::translate(
                                 "ChemicalFormula",
                                 "the charge \"%1\" at character %2 is not written so (write ^+ or ^-, "
                                 "or a size from 2 to 99 before the sign)")
                                 .arg(digits)
                                 .arg(start + 1));
        }
        if (peek() != u'+' && peek() != u'-')
            return fault(
                QCoreApplication::translate("ChemicalFormula",
                                            "the charge after the caret at character %1 needs a + or - sign")
                    .arg(caret + 1));
        charge = m_text[m_pos++] == u'+' ? size : -size;
        return true;
    }

    QString m_text;
    qsizetype m_pos = 0;
    int m_depth = 0; // groups open at the reading position
    QString m_fault;
};

} // namespace

Result<ChemicalFormula> ChemicalFormula::parse(const QString &symbol) {
    const Result<Reading> reading = FormulaReader(symbol).read();
    if (!reading.ok())
        return Result<ChemicalFormula>::failure(reading.error());
    return ChemicalFormula(reading.value().atoms, reading.value().charge);
}

QStringList ChemicalFormula::elementsAsWritten(const QString &symbol) {
    QStringList elements;
    for (qsizetype at = 0; at < symbol.size(); ++at) {
        if (!symbol[at].isUpper())
            continue;
        QString element(symbol[at]);
        if (at + 1 < symbol.size() && symbol[at + 1].isLower())
            element += symbol[at + 1];
        if (!elements.contains(element))
            elements.append(element);
    }
    return elements;
}
