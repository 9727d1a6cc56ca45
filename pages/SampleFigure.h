#pragma once

#include <QString>

// The six figures of the sample problem: "example1.jpg" to "example6.jpg" in the application
// folder, shown under "Figure 1" to "Figure 6".
namespace SampleFigure {
constexpr int kCount = 6;
QString fileName(int number);
// "Figure 5" for "example5.jpg" (any letter case); empty for a name that is not a figure's.
QString caption(const QString &fileName);
} // namespace SampleFigure
