// app: where each converted image goes. Every target lies below one target folder: either below
// the leading folders that all sources share, or with the source's whole path kept. Paths are
// compared exactly (Linux names differ by case) and cut as plain text.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Number of leading characters in which a and b agree, compared exactly. Never ends inside a
// surrogate pair, so a cut at that length leaves valid text.
int32_t CommonPrefixLen(const QString &a, const QString &b);

// The longest leading run of whole folders that the folders (each with a trailing "/", blanks
// kept) of all sources share, ending in "/"; "" for an empty list or when not even "/" is shared.
// "/b/A1/" and "/b/A2/" give "/b/", never "/b/A".
QString GetCommonSourceFolder(const QStringList &sourcePaths);

// The target of one source: the target folder (trimmed of blanks, as typed), then the source path
// exactly as it is below commonRoot (or the whole source path with keepPath), without leading
// "/", its last extension replaced by ".jpg" for picfmt "J" or ".png" for "P" (case-insensitive;
// removed for any other letter). The target's folders are created with their names as they are,
// but only when the target lies below the target folder.
QString BuildTargetPath(const QString &targetFolder, const QString &commonRoot,
                        const QString &sourcePath, bool keepPath, const QString &picfmt);

// The target with every occurrence of searchText in its file title replaced (without regard to
// case, searching on behind each replacement); unchanged for an empty searchText. Returns "" when
// a replacement would put "/" or a null character into the name, or leave the title empty, "."
// or "..": such a name would write somewhere else than intended, and an empty target is refused
// by the conversion.
QString ReplaceInTargetName(const QString &targetPath, const QString &searchText,
                            const QString &replacement);

// True when targetPath names a file strictly below targetFolder once "." and ".." are resolved
// as text (relative paths against the working folder). Links are not followed.
bool IsBelowFolder(const QString &targetFolder, const QString &targetPath);
