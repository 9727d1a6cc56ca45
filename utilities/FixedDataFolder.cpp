#include "utilities/FixedDataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString FixedDataFolder::standardPath() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:/mirelo");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/mirelo");
#endif
}

Status FixedDataFolder::create() const {
    if (QDir().mkpath(m_files.dir()))
        return Status::success();
    return Status::failure(
        QCoreApplication::translate("FixedDataFolder",
                                    "The data folder %1 could not be created, so nothing was written "
                                    "there. Check that the place is writable and try again.")
            .arg(QDir::toNativeSeparators(m_files.dir())));
}
