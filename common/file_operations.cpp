// common: the recycle bin and file times on top of platform/os.
#include "common/file_operations.h"

#include "platform/os/file_times.h"
#include "platform/os/trash.h"

#include <QStringList>

namespace {

// Bit 1, the creation time, has no counterpart: Linux keeps no creation time that can be set.
constexpr int32_t accessTimeBit = 2;
constexpr int32_t writeTimeBit = 4;

QString withoutTrailingSlash(const QString &path)
{
    return path.endsWith(u'/') ? path.chopped(1) : path;
}

} // namespace

int32_t DeleteFileToRecycleBin(const QString &path, bool silent)
{
    Q_UNUSED(silent); // the trash never asks
    if (path.isEmpty())
        return -1;
    bool allTrashed = true;
    bool anyPath = false;
    const QStringList paths = path.split(QChar(0), Qt::SkipEmptyParts);
    for (const QString &entry : paths) {
        const QString target = withoutTrailingSlash(entry);
        anyPath = true;
        // "/" loses its slash and names nothing: that, too, is a failure, never the root.
        if (target.isEmpty() || !os::moveToTrash(target))
            allTrashed = false;
    }
    return anyPath && allTrashed ? 0 : 1;
}

bool SetFileDateTime(const QString &fileName, const QDateTime &dateTime, int32_t &mask)
{
    if (mask == 0)
        mask = writeTimeBit;
    os::FileTimes times;
    if (mask & accessTimeBit)
        times |= os::FileTime::Access;
    if (mask & writeTimeBit)
        times |= os::FileTime::Modification;
    return os::setFileTimes(fileName, dateTime, times);
}
