#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

// The five kinds of equation, in the order used everywhere (options, master list).
enum class EquationType { Synthesis, Decomposition, Replacement, Ionic, Complex };

struct EquationTypeInfo {
    EquationType type;
    const char *caption; // option caption in Practice, English (context "EquationType")
    QString listFile;    // the type's EquationListFile
    QChar letter;        // first character of the type's titles
};

const std::array<EquationTypeInfo, 5> &allEquationTypes();
const EquationTypeInfo &equationTypeInfo(EquationType type);
// Type captions in the language shown, from the English captions that files and records keep; a
// caption that names no type stays as it is.
QStringList shownTypeCaptions(const QStringList &captions);
