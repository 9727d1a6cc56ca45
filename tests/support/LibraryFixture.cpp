#include "tests/support/LibraryFixture.h"

#include <QFile>

LibraryFixture::LibraryFixture(const QMap<QString, QByteArray> &files) : m_folder(m_dir.path()) {
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        write(it.key(), it.value());
}

void LibraryFixture::write(const QString &name, const QByteArray &content) const {
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray LibraryFixture::read(const QString &name) const {
    QFile file(m_dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray LibraryFixture::record(const QString &title, const QList<QByteArray> &values) {
    QByteArray bytes = title.toLatin1() + "\r\n";
    for (int i = 0; i < 12; ++i)
        bytes += (i < values.size() ? values[i] : QByteArray()) + "\r\n";
    return bytes;
}
