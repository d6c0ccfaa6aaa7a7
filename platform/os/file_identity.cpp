// platform/os: a file's identity from the file system.
#include "platform/os/file_identity.h"

#include <QFile>

#include <sys/stat.h>

namespace os {

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat status = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{uint64_t(status.st_dev), uint64_t(status.st_ino)};
}

} // namespace os
