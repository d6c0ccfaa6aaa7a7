#include "app/target_paths.h"

#include "common/paths.h"
#include "common/text.h"

#include <QDir>
#include <QFileInfo>

int32_t CommonPrefixLen(const QString &a, const QString &b)
{
    const qsizetype limit = qMin(a.size(), b.size());
    qsizetype count = 0;
    while (count < limit && a.at(count) == b.at(count))
        ++count;
    // Half a character is no prefix: stop before a high surrogate whose low half differs.
    if (count > 0 && a.at(count - 1).isHighSurrogate())
        --count;
    return static_cast<int32_t>(count);
}

QString GetCommonSourceFolder(const QStringList &sourcePaths)
{
    QString common;
    bool first = true;
    for (const QString &sourcePath : sourcePaths) {
        // Read from the file system, so a blank at either end belongs to the folder's name.
        const QString folder = WithTrailingSlash(GetFolderPart(sourcePath));
        if (first) {
            common = folder;
            first = false;
        }
        const int32_t length = CommonPrefixLen(common, folder);
        // A root cut inside a name ("/d/a" of "/d/a/" and "/d/ab/") would give the sources of
        // different folders one relative path; it goes back to the last whole folder.
        common = length > 0 ? folder.left(folder.lastIndexOf(u'/', length - 1) + 1) : QString();
        if (common.isEmpty())
            break;
    }
    return common;
}

namespace {

// Every missing level of the folder, its name taken exactly (CreateFolderPath trims blanks, which
// would create "Urlaub" for the source folder "Urlaub "). A failure shows when the target is
// written.
void createFolders(const QString &folder)
{
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

} // namespace

QString BuildTargetPath(const QString &targetFolder, const QString &commonRoot,
                        const QString &sourcePath, bool keepPath, const QString &picfmt)
{
    QString relative = sourcePath;
    if (!keepPath && sourcePath.startsWith(commonRoot, Qt::CaseSensitive))
        relative = sourcePath.mid(commonRoot.size());
    // Where a drive colon was removed, the root "/" goes: the rest is a path below the target.
    qsizetype leadingSlashes = 0;
    while (leadingSlashes < relative.size() && relative.at(leadingSlashes) == u'/')
        ++leadingSlashes;
    relative.remove(0, leadingSlashes);

    // The typed target folder is trimmed; the part taken from the source keeps its blanks.
    QString target = AddBackslash(targetFolder) + relative;

    const QString format = picfmt.toUpper();
    QString extension;
    if (format == u"J")
        extension = QStringLiteral(".jpg");
    else if (format == u"P")
        extension = QStringLiteral(".png");
    target = RemoveExtension(target) + extension;

    if (IsBelowFolder(targetFolder, target))
        createFolders(GetFolderPart(target));
    return target;
}

namespace {

bool isUsableFileTitle(const QString &title)
{
    return !title.isEmpty() && title != u"." && title != u".." && !title.contains(u'/') &&
           !title.contains(QChar(0));
}

} // namespace

QString ReplaceInTargetName(const QString &targetPath, const QString &searchText,
                            const QString &replacement)
{
    if (searchText.isEmpty())
        return targetPath;

    // The folder is kept exactly as it is (no trimming), including its final "/".
    const qsizetype slash = targetPath.lastIndexOf(u'/');
    const QString folder = targetPath.left(slash + 1);
    const QString name = targetPath.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    QString title = dot < 0 ? name : name.left(dot);
    const QString extensionPart = dot < 0 ? QString() : name.mid(dot);

    if (ReplaceAll(title, searchText, replacement, CompareIgnoringCase) == 0)
        return targetPath;
    if (!isUsableFileTitle(title))
        return QString();
    return folder + title + extensionPart;
}

bool IsBelowFolder(const QString &targetFolder, const QString &targetPath)
{
    const QString folderText = targetFolder.trimmed();
    if (folderText.isEmpty() || targetPath.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(QFileInfo(folderText).absoluteFilePath());
    const QString target = QDir::cleanPath(QFileInfo(targetPath).absoluteFilePath());
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return target.size() > prefix.size() && target.startsWith(prefix, Qt::CaseSensitive);
}
