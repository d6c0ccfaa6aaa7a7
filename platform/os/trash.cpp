// platform/os: the trash on top of QFile::moveToTrash, with the checks it lacks. When Qt cannot
// set up the home trash (no ~/.local/share yet, as on a fresh account) it reports success after
// moving the file into files/ and info/ folders of the current working directory. So the home
// trash is created beforehand, and the place the file went to is checked afterwards: a file that
// did not land in a trash folder is moved back and the call fails.
#include "platform/os/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

QString homeDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Creates every missing level with mode 0700, as the freedesktop.org trash standard asks
// for the data home and the trash folders (other users must not see what was deleted).
bool makePrivateFolders(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    if (parent != path && !makePrivateFolders(parent))
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST)
        return QFileInfo(path).isDir();
    return false;
}

// The home trash with its files and info folders, created where missing. False when it cannot
// be set up.
bool prepareHomeTrash()
{
    const QString dataFolder = homeDataFolder();
    // A relative data home is invalid; Qt would resolve it against the working directory.
    if (dataFolder.isEmpty() || QDir::isRelativePath(dataFolder))
        return false;
    const QString trash = dataFolder + QLatin1String("/Trash");
    return makePrivateFolders(trash + QLatin1String("/files")) &&
           makePrivateFolders(trash + QLatin1String("/info"));
}

QString canonicalFolder(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

bool isOnHomeFileSystem(const QString &path)
{
    return QStorageInfo(path) == QStorageInfo(QDir::home());
}

// Puts a file back where it was, without ever replacing something that took its place meanwhile.
bool moveBack(const QString &pathInTrash, const QString &originalPath)
{
    const QByteArray from = QFile::encodeName(pathInTrash);
    const QByteArray to = QFile::encodeName(originalPath);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // The file system knows no RENAME_NOREPLACE.
    struct stat status = {};
    if (::lstat(to.constData(), &status) == 0)
        return false;
    return ::rename(from.constData(), to.constData()) == 0;
}

// The .trashinfo file Qt wrote beside the stray files folder.
void removeInfoFile(const QString &pathInTrash)
{
    const QFileInfo trashed(pathInTrash);
    const QString trashFolder = QFileInfo(trashed.path()).path();
    QFile::remove(trashFolder + QLatin1String("/info/") + trashed.fileName() +
                  QLatin1String(".trashinfo"));
}

bool isRootFolder(const QString &absolutePath)
{
    return QDir::cleanPath(absolutePath) == QLatin1String("/");
}

// The files folders of every trash that may take a file from sourcePath, each below the canonical
// path of a folder that exists already (Qt may create the trash folder itself during the move).
// Computed before the move: the file system of a path is only known while the path exists.
QStringList acceptedTrashFolders(const QString &sourcePath)
{
    QStringList folders;
    const auto accept = [&folders](const QString &base, const QString &below) {
        const QString canonicalBase = canonicalFolder(base);
        if (canonicalBase.isEmpty())
            return;
        const QString folder = canonicalBase == QLatin1String("/") ? below : canonicalBase + below;
        if (!folders.contains(folder))
            folders << folder;
    };

    const QString dataFolder = homeDataFolder();
    if (!dataFolder.isEmpty() && !QDir::isRelativePath(dataFolder)) {
        accept(dataFolder, QStringLiteral("/Trash/files"));
        // The home trash is the user's own: a symbolic link there is a choice, not an attack.
        accept(dataFolder + QLatin1String("/Trash/files"), QString());
    }
    const QString userId = QString::number(::getuid());
    // The source's own file system (a symbolic link counts by its target, as Qt chooses) and the
    // one of its folder.
    for (const QString &path : {sourcePath, QFileInfo(sourcePath).path()}) {
        const QStorageInfo storage(path);
        if (!storage.isValid())
            continue;
        accept(storage.rootPath(), QLatin1String("/.Trash-") + userId + QLatin1String("/files"));
        accept(storage.rootPath(), QLatin1String("/.Trash/") + userId + QLatin1String("/files"));
    }
    return folders;
}

} // namespace

bool isInTrashFolder(const QString &pathInTrash, const QString &originalPath)
{
    return acceptedTrashFolders(originalPath)
        .contains(canonicalFolder(QFileInfo(pathInTrash).path()));
}

bool moveToTrash(const QString &path, QString *pathInTrash)
{
    if (path.isEmpty())
        return false;
    const QString absolutePath =
        QDir::isRelativePath(path) ? QDir::currentPath() + u'/' + path : path;
    if (isRootFolder(absolutePath))
        return false;
    const QFileInfo source(absolutePath);
    if (!source.exists())
        return false;

    // Qt takes the home trash for a file on the home file system; when that trash cannot be set
    // up it would fall back to the working directory, so do not even try.
    if (!prepareHomeTrash() && isOnHomeFileSystem(absolutePath))
        return false;

    const QStringList trashFolders = acceptedTrashFolders(absolutePath);
    QString trashed;
    if (!QFile::moveToTrash(absolutePath, &trashed))
        return false;
    if (!trashFolders.contains(canonicalFolder(QFileInfo(trashed).path()))) {
        if (moveBack(trashed, absolutePath))
            removeInfoFile(trashed);
        return false;
    }
    if (pathInTrash)
        *pathInTrash = trashed;
    return true;
}

} // namespace os
