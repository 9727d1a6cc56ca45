#pragma once

#include "platform/Messages.h"
#include "platform/Printer.h"

#include <functional>

// Sends a printout to the default printer or, where there is none, offers to save it as a PDF
// file. `confirm` (when given) is asked before printing and can cancel it; the printout is made
// only once it is wanted. A failure is said to the user.
void deliverPrintout(Printer &printer, Messages &messages, const std::function<Printout()> &makePrintout,
                     const std::function<bool()> &confirm = {});
