#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` in one step: a temporary file beside it is written,
// checked and renamed over it, so a failed write leaves the old file whole. On failure the
// message is the system's reason.
Status replaceFileAtomically(const QString &path, const QByteArray &bytes);

namespace AtomicFileTesting {
// When set, called with the path and the new content once the content is written and checked,
// just before it takes the old file's place: where fault tests stop the process or make the
// rename fail.
inline void (*beforeReplacing)(const QString &path, const QByteArray &bytes) = nullptr;
} // namespace AtomicFileTesting
