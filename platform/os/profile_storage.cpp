// platform/os: reading and atomically replacing profile files.
#include "platform/os/profile_storage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace os {

ProfileBytes readProfileBytes(const QString &path)
{
    ProfileBytes result;
    if (path.isEmpty())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A dangling link or a path through a regular file counts as missing: there is nothing
        // to read, and a write would fail or create the file.
        result.status = QFileInfo::exists(path) ? ProfileBytes::Status::Unreadable
                                                : ProfileBytes::Status::Missing;
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.status = ProfileBytes::Status::Unreadable;
        return result;
    }
    result.status = ProfileBytes::Status::Read;
    return result;
}

bool replaceProfileBytes(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace os
