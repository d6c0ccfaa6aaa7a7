// platform/os: file times through stat and utimensat.
#include "platform/os/file_times.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace os {

namespace {

timespec wholeSecond(const QDateTime &instant)
{
    // Floor, not truncation toward zero: a date before 1970 with a fraction keeps its own second.
    const qint64 milliseconds = instant.toMSecsSinceEpoch();
    qint64 seconds = milliseconds / 1000;
    if (milliseconds % 1000 < 0)
        --seconds;
    timespec time = {};
    time.tv_sec = time_t(seconds);
    time.tv_nsec = 0;
    return time;
}

timespec omitted()
{
    timespec time = {};
    time.tv_nsec = UTIME_OMIT;
    return time;
}

} // namespace

bool setFileTimes(const QString &path, const QDateTime &instant, FileTimes times)
{
    if (path.isEmpty() || !instant.isValid() ||
        !(times & (FileTime::Access | FileTime::Modification)))
        return false;
    const timespec value = wholeSecond(instant);
    const timespec newTimes[2] = {
        times.testFlag(FileTime::Access) ? value : omitted(),
        times.testFlag(FileTime::Modification) ? value : omitted(),
    };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), newTimes, 0) == 0;
}

QDateTime FileDateTime(const QString &path)
{
    struct stat status = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QDateTime();
    // tv_sec is already the floor of the instant, also before 1970 (tv_nsec is never negative).
    return QDateTime::fromSecsSinceEpoch(qint64(status.st_mtim.tv_sec));
}

} // namespace os
