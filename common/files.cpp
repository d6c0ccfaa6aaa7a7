// common: whole-file and existence helpers on the Linux file system.
#include "common/files.h"

#include "common/paths.h"
#include "platform/os/file_replacement.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <limits>
#include <system_error>

namespace {

constexpr qint64 largestReadableSize = std::numeric_limits<qint32>::max();

// Reads up to size bytes into buffer; false on a read error. Stops early at the end of the
// file, leaving the rest of the buffer as it was.
bool readInto(QFile &file, char *buffer, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(buffer + done, size - done);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        done += got;
    }
    return true;
}

} // namespace

bool FileExists(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == u".")
        return false;
    return QFileInfo::exists(fileName);
}

bool FolderExists(const QString &path)
{
    const QString folder = RemoveTrailingSlash(path);
    if (folder.isEmpty())
        return false;
    return QFileInfo(folder).isDir();
}

bool IsExistingFolder(const QString &path)
{
    return !path.isEmpty() && FolderExists(path);
}

bool CreateFolderPath(const QString &path)
{
    const QString folder = AddBackslash(path);
    if (folder.isEmpty())
        return false;
    if (!IsExistingFolder(folder)) {
        // The outcome is judged by the test below: a level that exists already is no failure,
        // and one that cannot be created leaves the folder missing.
        std::error_code error;
        std::filesystem::create_directories(
            std::filesystem::path(QFile::encodeName(RemoveTrailingSlash(folder)).toStdString()),
            error);
    }
    return FolderExists(folder);
}

qint32 ReadFileText(const QString &fileName, QString &text)
{
    if (!FileExists(fileName))
        return 0;
    text.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestReadableSize)
        return 0;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.size() > largestReadableSize)
        return 0;
    text = QString::fromUtf8(data);
    return qint32(data.size());
}

qint32 ReadFileBytes(const QString &fileName, QByteArray &bytes, qint32 startPos, qint32 &length)
{
    if (!FileExists(fileName) || startPos < 1 || length < 0)
        return 0;
    QFile file(fileName);
    // A file that exists but cannot be opened (no read permission) still has its length: the
    // caller gets an array of that many zero bytes, as the classic read left it.
    const bool opened = file.open(QIODevice::ReadOnly);
    if (!opened && !QFileInfo(fileName).isFile())
        return 0;
    const qint64 fileSize = opened ? file.size() : QFileInfo(fileName).size();
    if (fileSize == 0)
        return 0;
    qint32 count = length;
    if (count == 0) {
        if (fileSize > largestReadableSize)
            return 0;
        count = qint32(fileSize);
    }
    QByteArray data(count, '\0');
    const qint64 offset = qint64(startPos) - 1;
    if (opened && offset < fileSize) {
        if (!file.seek(offset) || !readInto(file, data.data(), count))
            return 0;
    }
    bytes = data;
    length = count;
    return count;
}

bool WriteFileText(const QString &fileName, const QString &text)
{
    if (fileName.isEmpty())
        return false;
    return os::replaceFileContents(fileName, text.toUtf8());
}
