// platform/os: moving files and folders to the freedesktop.org trash. A file that cannot go to
// the trash stays where it is, after a bounded number of attempts; there is never a fallback to
// deleting it.
#pragma once

#include <QString>

namespace os {

// Moves the file or folder (a symbolic link itself, not its target) to the trash: the home trash,
// or the trash folder of the file's own file system. A relative path is taken from the current
// folder. On success pathInTrash (when given) receives the new path. False, with the file left in
// place, when it does not exist or no trash folder can take it (no permission, no space, ...).
// Names too long for the trash are shortened there; the info file records the original path.
bool moveToTrash(const QString &path, QString *pathInTrash = nullptr);

// Whether pathInTrash lies directly in the files folder of a trash that may hold a file trashed
// from originalPath: the home trash, or $topdir/.Trash-$uid or $topdir/.Trash/$uid of the file
// system that originalPath is on.
bool isInTrashFolder(const QString &pathInTrash, const QString &originalPath);

} // namespace os
