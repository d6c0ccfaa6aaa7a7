// common: the file and folder dialog front ends.
#include "common/dialogs.h"

#include "common/language.h"
#include "common/paths.h"
#include "platform/forms/services.h"

#include <QFileInfo>

namespace {

// The filter text and the number of pairs that follow its all-files entry. The all-files entry is
// filter index 1, so the own entries are indexes 2 to ownEntryCount + 1.
struct OfferedFilter
{
    QString filter;
    int32_t ownEntryCount = 0;
};

OfferedFilter buildFilter(const QString &descriptions, const QString &extensions)
{
    OfferedFilter result;
    result.filter = AddFilterEntry(
        QString(), LngFormatText(2054, QStringLiteral("Alle Dateien")) + QStringLiteral(" (*.*)"),
        QStringLiteral("*.*"));
    QStringList descriptionItems;
    QStringList extensionItems;
    result.ownEntryCount =
        SplitFilterLists(descriptions, extensions, descriptionItems, extensionItems);
    // SplitFilterLists fills elements 1..n and leaves element 0 empty, hence the 1-based loop.
    // Descriptions "JPEG|GIF" with extensions "jpg|gif" add "JPEG (*.jpg)" and "GIF (*.gif)" after
    // the all-files entry, and the count is 2.
    for (int32_t i = 1; i <= result.ownEntryCount; ++i) {
        const QString pattern = QStringLiteral("*.") + extensionItems.at(i);
        result.filter = AddFilterEntry(
            result.filter, descriptionItems.at(i) + QStringLiteral(" (") + pattern + u')', pattern);
    }
    return result;
}

int32_t defaultFilterIndex(const OfferedFilter &offered)
{
    // With no own entries the all-files entry at index 1 is the only choice, so it is preselected.
    return offered.ownEntryCount > 0 ? 2 : 1;
}

// The extension the save dialog appends: the first pattern of the first extension item. The
// extensions text may hold several "|"-separated items, and a wildcard is no extension.
QString defaultExtension(const QString &extensions)
{
    // Only the first "|" item is read, then cut at its first ";". "jpg;*.gif|png" gives "jpg",
    // while "*" or "jp?" gives an empty text, so nothing is appended.
    const QString first = TextBeforeSemicolon(extensions.section(u'|', 0, 0));
    if (first.contains(u'*') || first.contains(u'?'))
        return {};
    return first;
}

void dropDotNames(QString &path)
{
    // Only the exact names "." and ".." are cleared; "./x" or "..." pass unchanged.
    if (path == QStringLiteral(".") || path == QStringLiteral(".."))
        path.clear();
}

void giveDefaultTitle(QString &title, int32_t messageId, const QString &defaultText)
{
    if (title.isEmpty())
        title = LngFormatText(messageId, defaultText);
}

FileDialogRequest fileRequest(QWidget *ownerForm, const OfferedFilter &offered,
                              const QString &title, const QString &initialDir,
                              const QString &extensions)
{
    FileDialogRequest request;
    request.hWndOwner = ownerForm;
    request.Filter = offered.filter;
    request.FilterIndex = defaultFilterIndex(offered);
    request.Title = title;
    request.InitialDir = initialDir;
    request.DefaultExt = defaultExtension(extensions);
    return request;
}

} // namespace

QString SelectSaveFile(QWidget *ownerForm, const QString &descriptions, const QString &extensions,
                       QString &title, QString &initialDir, QString &defaultName)
{
    giveDefaultTitle(title, 2053, QStringLiteral("Datei speichern :"));
    const OfferedFilter offered = buildFilter(descriptions, extensions);
    dropDotNames(defaultName);
    dropDotNames(initialDir);
    // The request takes the already tidied title and initial folder, and those same tidied values
    // are written back to the caller.
    FileDialogRequest request = fileRequest(ownerForm, offered, title, initialDir, extensions);
    request.DefaultName = defaultName;
    // The FilterIndex that ShowSaveFileDialog writes back stays in the local request and does not
    // reach the caller.
    return ShowSaveFileDialog(request) != 0 ? request.FileName : QString();
}

QString SelectOpenFile(QWidget *ownerForm, const QString &descriptions, const QString &extensions,
                       QString &title, QString &initialDir, QString &defaultName,
                       int32_t filterIndex)
{
    giveDefaultTitle(title, 2076, QStringLiteral("Datei öffnen :"));
    const OfferedFilter offered = buildFilter(descriptions, extensions);
    dropDotNames(defaultName);
    dropDotNames(initialDir);
    FileDialogRequest request = fileRequest(ownerForm, offered, title, initialDir, extensions);
    request.DefaultName = defaultName;
    // The upper bound counts the all-files entry. With two own entries, indexes 1 to 3 are
    // accepted, and anything else keeps the default from fileRequest.
    if (filterIndex >= 1 && filterIndex <= offered.ownEntryCount + 1)
        request.FilterIndex = filterIndex;
    return ShowOpenFileDialog(request) != 0 ? request.FileName : QString();
}

int32_t SelectOpenFiles(QWidget *ownerForm, QStringList &files, const QString &descriptions,
                        const QString &extensions, QString &title, const QString &initialDir)
{
    giveDefaultTitle(title, 2078, QStringLiteral("Dateien wählen :"));
    const OfferedFilter offered = buildFilter(descriptions, extensions);
    FileDialogRequest request = fileRequest(ownerForm, offered, title, initialDir, extensions);
    // A cancelled dialog returns before SplitMultiSelection, so the caller's files list is not
    // touched.
    if (ShowOpenFilesDialog(request) == 0)
        return 0;
    return SplitMultiSelection(request.FileName, files);
}

QString BrowseForFolder(QWidget *ownerForm, const QString &title, QString &startFolder,
                        int32_t statusFlag, bool keepCase, bool newStyle)
{
    // Qt's folder dialog takes none of these, so they are accepted only for the callers' sake.
    Q_UNUSED(statusFlag)
    Q_UNUSED(keepCase)
    Q_UNUSED(newStyle)
    startFolder = RemoveTrailingSlash(startFolder);

    forms::FolderDialogRequest request;
    request.owner = ownerForm;
    request.title = title.trimmed();
    request.startFolder = startFolder;
    QString folder = forms::services().existingFolder(request);
    // Taken as it is: a Linux folder name may end with blanks.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    // Every folder returned ends with exactly one "/", so callers can append a file name directly;
    // "/" itself stays "/".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
