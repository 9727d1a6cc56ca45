#pragma once

#include "library/LibraryFolder.h"

#include <QByteArray>
#include <QString>

// The library folder of the targets that read files: a temporary folder made on first use and
// removed when the process ends. Inputs are written into it under fixed names only.
const LibraryFolder &fuzzFolder();

// Makes `bytes` the whole content of the folder's file `name`.
void putFuzzFile(const QString &name, const QByteArray &bytes);
