// platform/os: reading and setting the times of a file or folder. Times are instants in whole
// seconds; nothing here goes through local clock time, so a date keeps its instant across a
// daylight-saving change. Linux cannot set a creation time.
#pragma once

#include <QDateTime>
#include <QFlags>
#include <QString>

namespace os {

enum class FileTime {
    Access = 0x1,
    Modification = 0x2,
};
Q_DECLARE_FLAGS(FileTimes, FileTime)

// Sets the chosen times of the file or folder (symbolic links followed) to the instant, cut to
// its whole second; the others stay as they are. False when the path does not exist, the
// instant is invalid, no time is chosen, or the system refuses.
bool setFileTimes(const QString &path, const QDateTime &instant, FileTimes times);

// The modification date of the file or folder (symbolic links followed) as an instant in whole
// seconds, in local time; an invalid QDateTime when it cannot be read.
QDateTime FileDateTime(const QString &path);

} // namespace os

Q_DECLARE_OPERATORS_FOR_FLAGS(os::FileTimes)
