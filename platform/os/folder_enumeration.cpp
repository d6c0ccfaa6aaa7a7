// platform/os: folder entries through std::filesystem with error codes, so an unreadable folder
// is a result, never an exception.
#include "platform/os/folder_enumeration.h"

#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace os {

namespace {

EntryKind kindOf(const std::filesystem::directory_entry &entry)
{
    std::error_code error;
    // status() follows symbolic links: a link to a folder is walked like the folder itself (the
    // scanner keeps loops out), a dangling link is nothing.
    const std::filesystem::file_status status = entry.status(error);
    if (error)
        return EntryKind::Other;
    if (std::filesystem::is_directory(status))
        return EntryKind::Folder;
    if (std::filesystem::is_regular_file(status))
        return EntryKind::File;
    return EntryKind::Other;
}

// A name goes into a QString only when it comes back out as the same bytes; anything else would
// name a different file (or none) when the path is used again.
std::optional<QString> nameFromBytes(const std::string &bytes)
{
    const QByteArray raw(bytes.data(), qsizetype(bytes.size()));
    QString name = QString::fromUtf8(raw);
    if (name.toUtf8() != raw)
        return std::nullopt;
    return name;
}

std::vector<char32_t> foldedCodePoints(const QString &text)
{
    std::vector<char32_t> folded;
    folded.reserve(size_t(text.size()));
    for (char32_t codePoint : text.toUcs4())
        folded.push_back(QChar::toCaseFolded(codePoint));
    return folded;
}

} // namespace

bool isNameBefore(const QString &left, const QString &right)
{
    const int order = QString::compare(left, right, Qt::CaseInsensitive);
    if (order != 0)
        return order < 0;
    // Byte order of UTF-8 is code point order, which UTF-16 code units do not keep.
    return left.toUtf8() < right.toUtf8();
}

QList<FolderEntry> folderEntries(const QString &folder, bool *ok)
{
    QList<FolderEntry> entries;
    const QByteArray encoded = folder.isEmpty() ? QByteArray(".") : QFile::encodeName(folder);
    const std::filesystem::path path(std::string(encoded.constData(), size_t(encoded.size())));

    std::error_code error;
    std::filesystem::directory_iterator iterator(path, error);
    for (; !error && iterator != std::filesystem::directory_iterator(); iterator.increment(error)) {
        const std::optional<QString> name = nameFromBytes(iterator->path().filename().native());
        if (!name)
            continue;
        entries.append(FolderEntry{*name, kindOf(*iterator)});
    }
    if (ok)
        *ok = !error;

    std::stable_sort(entries.begin(), entries.end(),
                     [](const FolderEntry &left, const FolderEntry &right) {
                         return isNameBefore(left.name, right.name);
                     });
    return entries;
}

std::optional<FolderIdentity> folderIdentity(const QString &folder)
{
    const QByteArray encoded = folder.isEmpty() ? QByteArray(".") : QFile::encodeName(folder);
    struct stat status = {};
    if (::stat(encoded.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FolderIdentity{uint64_t(status.st_dev), uint64_t(status.st_ino)};
}

bool matchesFilePattern(const QString &name, const QString &pattern)
{
    if (pattern == QLatin1String("*.*"))
        return true;
    const std::vector<char32_t> text = foldedCodePoints(name);
    const std::vector<char32_t> wildcard = foldedCodePoints(pattern);

    // Greedy matching that returns to the last "*" on a mismatch: linear in practice, and never
    // exponential however many stars the pattern has.
    size_t textPosition = 0;
    size_t patternPosition = 0;
    std::optional<size_t> starPosition;
    size_t textAtStar = 0;
    while (textPosition < text.size()) {
        if (patternPosition < wildcard.size() && wildcard[patternPosition] == U'*') {
            starPosition = patternPosition++;
            textAtStar = textPosition;
        } else if (patternPosition < wildcard.size() &&
                   (wildcard[patternPosition] == U'?' ||
                    wildcard[patternPosition] == text[textPosition])) {
            ++textPosition;
            ++patternPosition;
        } else if (starPosition) {
            patternPosition = *starPosition + 1;
            textPosition = ++textAtStar;
        } else {
            return false;
        }
    }
    while (patternPosition < wildcard.size() && wildcard[patternPosition] == U'*')
        ++patternPosition;
    return patternPosition == wildcard.size();
}

} // namespace os
