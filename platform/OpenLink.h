#pragma once

#include <QString>

// Hands a web address to the desktop, which opens it with its default handler (the browser).
// Whether the page could be opened is not examined: a link that fails does so silently.
void OpenLink(const QString &address);
