// common: the file dialog wrappers on top of forms::services().
#include "common/dialog_wrappers.h"

#include "common/dialog_filters.h"
#include "platform/forms/services.h"

namespace {

constexpr QChar nullCharacter = u'\0';

forms::FileDialogRequest serviceRequest(const FileDialogRequest &request)
{
    forms::FileDialogRequest result;
    result.owner = request.hWndOwner;
    result.title = request.Title;
    result.startFolder = request.InitialDir;
    result.defaultName = request.DefaultName;
    result.filters = qtNameFilters(request.Filter);
    const bool indexInRange =
        request.FilterIndex >= 1 && request.FilterIndex <= result.filters.size();
    result.selectedFilter = indexInRange ? request.FilterIndex - 1 : 0;
    return result;
}

// The folder that all paths share, as the text before a "/" that every path has at the same
// place ("/" itself for the root), and each path's rest after it.
QString commonFolder(const QStringList &paths)
{
    QString prefix = paths.first();
    for (const QString &path : paths) {
        qsizetype length = 0;
        const qsizetype limit = std::min(prefix.size(), path.size());
        while (length < limit && prefix.at(length) == path.at(length))
            ++length;
        prefix.truncate(length);
    }
    const qsizetype slash = prefix.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : prefix.first(slash);
}

// The classic multiple-selection form: one full path, or the folder and the names in it.
QString multiSelectionText(const QStringList &paths)
{
    if (paths.size() == 1)
        return paths.first();
    const QString folder = commonFolder(paths);
    const qsizetype cut =
        folder.isEmpty() ? 0 : (folder.endsWith(u'/') ? folder.size() : folder.size() + 1);
    QString text = folder;
    for (const QString &path : paths)
        text += nullCharacter + path.sliced(cut);
    return text;
}

} // namespace

int32_t ShowOpenFileDialog(FileDialogRequest &request)
{
    // The chosen path is taken as it is: a Linux name may begin or end with blanks.
    const QString chosen = forms::services().openFileName(serviceRequest(request));
    request.FileName = chosen.isEmpty() ? TrimDialogBuffer(request.DefaultName) : chosen;
    return chosen.isEmpty() ? 0 : 1;
}

int32_t ShowOpenFilesDialog(FileDialogRequest &request)
{
    QStringList chosen = forms::services().openFileNames(serviceRequest(request));
    chosen.removeAll(QString());
    request.FileName =
        chosen.isEmpty() ? TrimDialogBuffer(request.DefaultName) : multiSelectionText(chosen);
    return chosen.isEmpty() ? 0 : 1;
}

int32_t ShowSaveFileDialog(FileDialogRequest &request)
{
    forms::FileDialogRequest saveRequest = serviceRequest(request);
    // Only the save dialog appends it: an open dialog would look for "name.ext" when "name" is
    // typed.
    saveRequest.defaultExtension = request.DefaultExt;
    const QString chosen = forms::services().saveFileName(saveRequest);
    if (chosen.isEmpty()) {
        request.FileName = TrimDialogBuffer(request.DefaultName);
        return 0;
    }
    request.FileName = chosen;
    request.FilterIndex = saveRequest.selectedFilter + 1;
    return 1;
}

QString TrimDialogBuffer(const QString &buffer)
{
    const auto isPadding = [](QChar character) {
        return character == u'\0' || character == u'\t' || character == u' ';
    };
    qsizetype start = 0;
    qsizetype end = buffer.size();
    while (start < end && isPadding(buffer.at(start)))
        ++start;
    while (end > start && isPadding(buffer.at(end - 1)))
        --end;
    return buffer.mid(start, end - start);
}

int32_t SplitMultiSelection(const QString &result, QStringList &files)
{
    QStringList items = result.split(nullCharacter);
    // The folder may be empty (relative names without a shared folder); names never are.
    const QString folder = items.takeFirst();
    items.removeAll(QString());
    const bool severalNames = !items.isEmpty();
    // Names beginning with ";" are dropped, as from every null-separated list.
    items.removeIf([](const QString &name) { return name.startsWith(u';'); });
    if (items.isEmpty()) {
        // A selection whose every name was dropped chose nothing; its folder is no file.
        if (folder.isEmpty() || severalNames)
            return 0;
        files = QStringList{QString(), folder};
        return 1;
    }
    const QString prefix = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    files = QStringList(QString());
    for (const QString &name : items)
        files.append(prefix + name);
    return static_cast<int32_t>(items.size());
}
