// common: path helpers.
#include "common/paths.h"

namespace {

// Only blanks (code 32) count; tabs and other control characters stay part of the path.
QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

// Position of the "." that starts the extension of the last path element, or -1.
qsizetype extensionDot(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || path.lastIndexOf(u'/') > dot)
        return -1;
    return dot;
}

} // namespace

QString AddBackslash(const QString &path)
{
    const QString trimmed = trimBlanks(path);
    if (trimmed.isEmpty() || trimmed.endsWith(u'/'))
        return trimmed;
    return trimmed + u'/';
}

QString RemoveTrailingSlash(const QString &path)
{
    if (path.size() > 1 && path.endsWith(u'/'))
        return path.chopped(1);
    return path;
}

QString GetFileNamePart(const QString &path, bool stripTrailingSlash)
{
    const QString source = stripTrailingSlash ? RemoveTrailingSlash(path) : path;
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
    return path.mid(dot + 1);
}

QString RemoveExtension(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    if (dot < 0)
        return path;
    return path.left(dot);
}
