// platform/os: the bytes of a profile (INI) file on disk. Reads tell a missing file apart from one
// that exists but cannot be read; writes replace the file through a temporary file in the same
// folder, so a failed write never leaves a half-written settings file behind.
#pragma once

#include <QByteArray>
#include <QString>

namespace os {

struct ProfileBytes
{
    enum class Status {
        Read,       // bytes holds the whole file
        Missing,    // nothing of that name (or a path through a regular file)
        Unreadable, // it exists but cannot be read (a folder, no permission, an I/O error)
    };
    Status status = Status::Missing;
    QByteArray bytes;
};

ProfileBytes readProfileBytes(const QString &path);

// Writes bytes to a temporary file beside path and renames it onto path (an existing file keeps
// its permissions). True only when both steps succeeded; otherwise the old file is unchanged.
bool replaceProfileBytes(const QString &path, const QByteArray &bytes);

} // namespace os
