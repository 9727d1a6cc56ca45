#pragma once

class QWidget;

// What the start-up programs that the suite launches tell it on standard output, one line each:
// "shown <resident KiB>" as soon as `window` is on screen and painted, then
// "every window <resident KiB>" after they have opened everything there is to open.
void reportShown(QWidget &window);
void reportEveryWindowOpen();
