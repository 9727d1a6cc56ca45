#pragma once

#include "library/Result.h"

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` in one step: a temporary file beside it is written,
// checked and renamed over it, so a failed write leaves the old file whole. On failure the
// message is the system's reason.
Status replaceFileAtomically(const QString &path, const QByteArray &bytes);
