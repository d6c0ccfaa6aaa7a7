// common: path helpers.
#include "common/paths.h"

#include "common/text.h"

namespace {

// Position of the "." that starts the extension of the last path element, or -1.
qsizetype extensionDot(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last "/" belongs to a folder. In "/dir.x/file" the dot is at 4 and the
    // slash at 6, so there is no extension.
    if (dot < 0 || path.lastIndexOf(u'/') > dot)
        return -1;
    return dot;
}

} // namespace

QString AddBackslash(const QString &path)
{
    // Trimming comes first, so "/tmp " gives "/tmp/" and not "/tmp /". A path of blanks only gives
    // an empty text.
    const QString trimmed = trimmedOfBlanks(path);
    if (trimmed.isEmpty() || trimmed.endsWith(u'/'))
        return trimmed;
    return trimmed + u'/';
}

QString WithTrailingSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(u'/'))
        return path;
    return path + u'/';
}

QString RemoveTrailingSlash(const QString &path)
{
    // The size check keeps the root "/" as it is.
    if (path.size() > 1 && path.endsWith(u'/'))
        return path.chopped(1);
    return path;
}

QString GetFileNamePart(const QString &path, bool stripTrailingSlash)
{
    const QString source = stripTrailingSlash ? RemoveTrailingSlash(path) : path;
    // With no "/", lastIndexOf gives -1 and mid(0) returns the whole text.
    return source.mid(source.lastIndexOf(u'/') + 1);
}

QString GetFolderPart(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return path;
    return path.left(slash);
}

QString GetFileTitle(const QString &path)
{
    const QString name = GetFileNamePart(path, false);
    // Searches the file name only, so "a.tar.gz" gives "a.tar".
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return name;
    return name.left(dot);
}

QString GetExtension(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    if (dot < 0)
        return QString();
    // "a.tar.gz" gives "gz", and "name." gives an empty text.
    return path.mid(dot + 1);
}

QString RemoveExtension(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    if (dot < 0)
        return path;
    return path.left(dot);
}
