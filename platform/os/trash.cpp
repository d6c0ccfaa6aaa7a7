// platform/os: the freedesktop.org trash, done here rather than by QFile::moveToTrash: Qt 6.4
// retries for ever when it cannot create the .trashinfo file (a name near NAME_MAX, an info
// folder it may not write, a full file system), and falls back to the working directory when
// it cannot set up the home trash. Here every step is tried a bounded number of times, and a
// file that cannot go to a proper trash stays where it is.
#include "platform/os/trash.h"

#include "platform/os/random_name_number.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

const QByteArray infoSuffix = QByteArrayLiteral(".trashinfo");
// The info file's name is the trashed name plus the suffix, and both must fit into NAME_MAX.
const qsizetype longestTrashedName = NAME_MAX - infoSuffix.size();
// An extension longer than this is no extension worth keeping when a name must be shortened.
constexpr qsizetype longestKeptExtension = 16;
// Numbered names first ("photo.2.jpg"), then random ones, so a trash full of one name costs a
// few attempts more and never an endless loop.
constexpr int numberedAttempts = 16;
constexpr int randomAttempts = 16;

struct TrashFolder
{
    QByteArray path;      // holds files/ and info/
    QByteArray topFolder; // the file system's top folder; empty for the home trash
};

QString homeDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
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

// The home trash with its files and info folders, created where missing.
std::optional<TrashFolder> homeTrash()
{
    const QString dataFolder = homeDataFolder();
    // A relative data home is invalid: it would name a folder below the working directory.
    if (dataFolder.isEmpty() || QDir::isRelativePath(dataFolder))
        return std::nullopt;
    const QString trash = dataFolder + QLatin1String("/Trash");
    if (!makePrivateFolders(trash + QLatin1String("/files")) ||
        !makePrivateFolders(trash + QLatin1String("/info")))
        return std::nullopt;
    return TrashFolder{QFile::encodeName(trash), QByteArray()};
}

std::optional<dev_t> deviceOf(const QByteArray &path)
{
    struct stat status
    {
    };
    if (::stat(path.constData(), &status) != 0)
        return std::nullopt;
    return status.st_dev;
}

// A folder of this user's own, created with mode 0700 where missing; never a symbolic link, so
// nobody else can redirect what is trashed.
bool isOwnFolder(const QByteArray &path, bool create)
{
    if (create && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status
    {
    };
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid();
}

bool hasTrashFolders(const QByteArray &trash)
{
    return isOwnFolder(joined(trash, "files"), true) && isOwnFolder(joined(trash, "info"), true);
}

// The top folder of the file system that holds canonicalFolder (on device).
QByteArray topFolderOf(const QByteArray &canonicalFolder, dev_t device)
{
    QByteArray top = canonicalFolder;
    while (top != "/") {
        const qsizetype slash = top.lastIndexOf('/');
        const QByteArray parent = slash <= 0 ? QByteArray("/") : top.left(slash);
        if (deviceOf(parent) != device)
            break;
        top = parent;
    }
    return top;
}

// $topdir/.Trash/$uid when the administrator prepared $topdir/.Trash (a real folder with the
// sticky bit), else $topdir/.Trash-$uid.
std::optional<TrashFolder> topFolderTrash(const QByteArray &topFolder)
{
    const QByteArray userId = QByteArray::number(::getuid());
    const QByteArray shared = joined(topFolder, ".Trash");
    struct stat status
    {
    };
    if (::lstat(shared.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        (status.st_mode & S_ISVTX) != 0) {
        const QByteArray own = joined(shared, userId);
        if (isOwnFolder(own, true) && hasTrashFolders(own))
            return TrashFolder{own, topFolder};
    }
    const QByteArray own = joined(topFolder, ".Trash-" + userId);
    if (isOwnFolder(own, true) && hasTrashFolders(own))
        return TrashFolder{own, topFolder};
    return std::nullopt;
}

// The name cut to at most length bytes, never inside a UTF-8 sequence.
QByteArray cutName(const QByteArray &name, qsizetype length)
{
    if (name.size() <= length)
        return name;
    qsizetype cut = std::max<qsizetype>(length, 0);
    while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.left(cut);
}

// The name the file gets in the trash on the given attempt: its own name first, then with a
// number or random digits before the extension; shortened where needed so that the info file's
// name fits into NAME_MAX. The Path line keeps the full original name.
QByteArray trashedName(const QByteArray &name, int attempt)
{
    if (attempt == 0 && name.size() <= longestTrashedName)
        return name;
    QByteArray extension;
    const qsizetype dot = name.lastIndexOf('.');
    if (dot > 0 && name.size() - dot <= longestKeptExtension)
        extension = name.mid(dot);
    const QByteArray stem = name.left(name.size() - extension.size());
    QByteArray marker;
    if (attempt == 0)
        marker = QByteArray();
    else if (attempt < numberedAttempts)
        marker = '.' + QByteArray::number(attempt + 1);
    else
        marker = '.' + QByteArray::number(randomNameNumber(), 16).rightJustified(8, '0');
    return cutName(stem, longestTrashedName - marker.size() - extension.size()) + marker +
           extension;
}

QByteArray infoText(const QByteArray &originalPath)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[32] = {};
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return QByteArrayLiteral("[Trash Info]\nPath=") + originalPath.toPercentEncoding("/") +
           QByteArrayLiteral("\nDeletionDate=") + date + '\n';
}

// Creates the info file only when no file of that name exists. 0 on success, else the errno.
int createInfoFile(const QByteArray &path, const QByteArray &text)
{
    const int descriptor =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return errno;
    qsizetype done = 0;
    int error = 0;
    while (done < text.size()) {
        const ssize_t written =
            ::write(descriptor, text.constData() + done, size_t(text.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            break;
        }
        done += written;
    }
    if (::close(descriptor) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        ::unlink(path.constData());
    return error;
}

// Renames without ever replacing what is at the target. 0 on success, else the errno.
int renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // The file system knows no RENAME_NOREPLACE (or the rename itself is invalid, which the
    // plain rename reports again).
    struct stat status
    {
    };
    if (::lstat(to.constData(), &status) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

QString canonicalFolder(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The files folders of every trash that may take a file from sourcePath, each below the canonical
// path of a folder that exists already.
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
    // The source's own file system (a symbolic link counts by its target) and the one of its
    // folder.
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
        QDir::cleanPath(QDir::isRelativePath(path) ? QDir::currentPath() + u'/' + path : path);
    if (absolutePath == QLatin1String("/"))
        return false;
    const QByteArray source = QFile::encodeName(absolutePath);
    // The entry itself counts: a symbolic link goes to the trash, not what it points to. Its
    // device is the one the rename has to stay on.
    struct stat sourceStatus
    {
    };
    if (::lstat(source.constData(), &sourceStatus) != 0)
        return false;
    const qsizetype slash = source.lastIndexOf('/');
    const QByteArray name = source.mid(slash + 1);
    const QByteArray folder = slash == 0 ? QByteArray("/") : source.left(slash);

    // What the info file records: the absolute path for the home trash, the path below the
    // top folder for a file system's own trash, so it stays valid wherever that is mounted.
    QByteArray recordedPath = source;
    std::optional<TrashFolder> trash = homeTrash();
    if (!trash || deviceOf(trash->path) != sourceStatus.st_dev) {
        // A file on the home file system belongs in the home trash and nowhere else.
        if (!trash && deviceOf(QFile::encodeName(QDir::homePath())) == sourceStatus.st_dev)
            return false;
        char *resolved = ::realpath(folder.constData(), nullptr);
        if (resolved == nullptr)
            return false;
        const QByteArray canonical(resolved);
        std::free(resolved);
        trash = topFolderTrash(topFolderOf(canonical, sourceStatus.st_dev));
        if (!trash || deviceOf(joined(trash->path, "files")) != sourceStatus.st_dev)
            return false;
        const QByteArray original = joined(canonical, name);
        recordedPath =
            trash->topFolder == "/" ? original.mid(1) : original.mid(trash->topFolder.size() + 1);
    }
    const QByteArray text = infoText(recordedPath);

    // The info file is created first, exclusively, so that its name is ours; the file follows
    // under the matching name, and when it cannot, the info file goes again.
    for (int attempt = 0; attempt < numberedAttempts + randomAttempts; ++attempt) {
        const QByteArray candidate = trashedName(name, attempt);
        const QByteArray infoPath = joined(trash->path, "info/" + candidate + infoSuffix);
        const int infoError = createInfoFile(infoPath, text);
        if (infoError == EEXIST)
            continue;
        if (infoError != 0)
            return false;
        const QByteArray filesPath = joined(trash->path, "files/" + candidate);
        const int moveError = renameWithoutReplacing(source, filesPath);
        if (moveError == 0) {
            if (pathInTrash)
                *pathInTrash = QFile::decodeName(filesPath);
            return true;
        }
        ::unlink(infoPath.constData());
        if (moveError != EEXIST && moveError != ENOTEMPTY)
            return false;
    }
    return false;
}

} // namespace os
