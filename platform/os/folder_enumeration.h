// platform/os: reading the entries of one folder, the way every folder scan of the program sees
// them: hidden entries included, names in a stable order that does not depend on the file
// system, and only names that a QString carries without loss.
#pragma once

#include "platform/os/file_identity.h"

#include <QList>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace os {

enum class EntryKind {
    File,   // a regular file, or a symbolic link to one
    Folder, // a folder, or a symbolic link to one
    Other   // devices, pipes, sockets and dangling links: nothing a scan should open
};

struct FolderEntry
{
    QString name;
    EntryKind kind = EntryKind::Other;
};

// Entries of the folder ("." and ".." excepted) in name order: compared without regard to case,
// equal names then by their bytes. Names that are not valid UTF-8 are left out. An empty folder
// path means the current folder. ok (when given) is false when the folder cannot be read; the
// entries read before a failure are still returned.
QList<FolderEntry> folderEntries(const QString &folder, bool *ok = nullptr);

// The name order of folderEntries.
bool isNameBefore(const QString &left, const QString &right);

// What makes a folder the same folder whatever path leads to it (symbolic links followed).
using FolderIdentity = FileIdentity;

// Empty when the path does not lead to a folder.
std::optional<FolderIdentity> folderIdentity(const QString &folder);

// Whether a file name matches a pattern of "*" (any run of characters) and "?" (any one
// character), without regard to case, so camera files named ".JPG" match "*.jpg". "*.*" matches
// every name, also names without a dot.
bool matchesFilePattern(const QString &name, const QString &pattern);

} // namespace os
