#pragma once

#include "library/LibraryFolder.h"

#include <QList>
#include <QMap>
#include <QStringList>

// Programs at a class's computers writing one library folder at once, and what the folder must
// hold afterwards. Shared by the tests that run them side by side in one folder and through two
// mounts of a file server's share.
namespace ClassroomWriters {
// A small library: two equations and one name pair.
QMap<QString, QByteArray> library();

// Saves `count` equations A<n> + B<n> -> AB<n> from `firstNumber` on through the editor, each with
// a number, symbols and names of its own and a short pause after it, as people would save. One
// text a Save: empty when it was done, otherwise what it said.
QStringList saveEquations(const LibraryFolder &folder, int firstNumber, int count);
// Starts `count` Self Tests; what the refused ones said.
QStringList startSelfTests(const LibraryFolder &folder, int count);

// Adds `count` finished tests of `name` to the results record in `folder`, test i with one wrong
// question whose key is "<name><i>"; what the refused ones said.
QStringList keepResults(const QString &folder, const QString &name, int count);
// Checks that the record in `folder` holds one header and each test of every writer exactly once,
// whole and in the order its writer added them.
void checkResults(const QString &folder, const QStringList &names, int count);

// Checks, as a test does, that each saved equation is in the folder exactly once (record, list
// line, inventory line, name pairs), that a refused one left nothing, that the master list (where
// there is one) is whole, and that no lock or temporary file is left.
void checkFolder(const LibraryFolder &folder, const QList<int> &saved, const QList<int> &refused);
} // namespace ClassroomWriters
