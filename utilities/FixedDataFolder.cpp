#include "utilities/FixedDataFolder.h"

#include "platform/UtilityDataPath.h"

#include <QCoreApplication>
#include <QDir>

QString FixedDataFolder::standardPath() {
    return utilityDataPath();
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
