#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <map>

// The atoms and the charge of one compound symbol as the library writes formulas:
//   element symbols with their counts         H2O, C2H5OH
//   groups in parentheses or brackets          Ca(OH)2, [Cu(NH3)4]^2+
//   hydrate parts after a dot, count in front  CuSO4.5H2O
//   a charge after a caret, at the very end    Na^+, SO4^2-, Fe^3+
// A count or charge of one is never written (H2O, not H2O1; Na^+, not Na^1+), so every compound
// has one spelling. Anything else is refused with a message that says where the symbol goes wrong.
class ChemicalFormula {
public:
    static Result<ChemicalFormula> parse(const QString &symbol);
    // The elements of a symbol in the order they are first written: atoms() is kept by symbol,
    // which would list NaCl's chlorine before its sodium.
    static QStringList elementsAsWritten(const QString &symbol);

    // Element symbol -> number of atoms.
    const std::map<QString, int> &atoms() const { return m_atoms; }
    int charge() const { return m_charge; }

private:
    ChemicalFormula(std::map<QString, int> atoms, int charge) : m_atoms(std::move(atoms)), m_charge(charge) {}

    std::map<QString, int> m_atoms;
    int m_charge = 0;
};
