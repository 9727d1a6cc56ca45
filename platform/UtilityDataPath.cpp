#include "platform/UtilityDataPath.h"

#include <QStandardPaths>

QString utilityDataPath() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:/mirelo");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/mirelo");
#endif
}
