#include "pages/SampleFigure.h"

#include <QCoreApplication>

namespace SampleFigure {

QString fileName(int number) {
    return QStringLiteral("example%1.jpg").arg(number);
}

QString caption(const QString &name) {
    for (int number = 1; number <= kCount; ++number)
        if (name.compare(fileName(number), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("SampleFigure", "Figure %1").arg(number);
    return QString();
}

} // namespace SampleFigure
