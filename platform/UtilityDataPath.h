#pragma once

#include <QString>

// Where the utility window keeps its own data: "c:\mirelo" on Windows; elsewhere "mirelo" in the
// user's application data folder, as Linux has no drive to put it on. The application's
// organisation and name must be set first.
QString utilityDataPath();
