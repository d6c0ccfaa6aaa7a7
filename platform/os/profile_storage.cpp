// platform/os: reading and atomically replacing profile files.
#include "platform/os/profile_storage.h"

#include "platform/os/file_replacement.h"

#include <QFile>
#include <QFileInfo>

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
    return replaceFileContents(path, bytes);
}

} // namespace os
