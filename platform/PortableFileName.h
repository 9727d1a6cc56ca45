#pragma once

#include <QString>

// True when `name` can name a file both on Linux and on Windows: not empty, no control character
// and none of / \ : * ? " < > |, no trailing dot or blank, and not a Windows device name (CON,
// NUL, COM1, ...) with or without blanks and an extension.
bool isPortableFileName(const QString &name);
