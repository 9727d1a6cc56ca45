#pragma once

#include <QString>

// This test program's own open(), which stands in for the C library's: the next opening of the
// path fails once as if the file were not there, as another computer's change can make it fail over
// a file server. All other calls go to the C library.
namespace FailingOpen {
enum class Then {
    Gone,  // the file is deleted first, as another program removing it just then
    Stays, // the file is there again at once, as a rename over it leaves it
};
void missOnce(const QString &path, Then then);
} // namespace FailingOpen
