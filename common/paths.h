// common: splitting and joining paths. On Linux "/" is the only separator; a backslash is an
// ordinary character of a name. Paths are taken apart as plain text: nothing here touches the
// file system, changes case or resolves "." and "..".
#pragma once

#include <QString>

// The path trimmed of blanks, with "/" appended unless it is empty or already ends with "/".
// For typed text; a path read from the file system keeps its blanks with WithTrailingSlash.
QString AddBackslash(const QString &path);

// The path exactly as it is, with "/" appended unless it is empty or already ends with "/". A
// folder name may begin or end with a blank.
QString WithTrailingSlash(const QString &path);

// The path without one trailing "/" when it is longer than one character, so "/" stays "/".
QString RemoveTrailingSlash(const QString &path);

// The text after the last "/", or the whole text when there is none. With stripTrailingSlash
// one trailing "/" goes first, so "/a/b/" gives "b" instead of an empty text.
QString GetFileNamePart(const QString &path, bool stripTrailingSlash);

// The text before the last "/", without that "/"; the whole text when there is none.
// "/x.jpg" gives an empty text.
QString GetFolderPart(const QString &path);

// The file-name part without its last "." and what follows; unchanged when it has no ".".
// ".ini" gives an empty text.
QString GetFileTitle(const QString &path);

// The text after the last "." of the file-name part; empty when the name has no ".".
QString GetExtension(const QString &path);

// The path without the last "." and what follows, when that "." lies in the file-name part;
// otherwise the path unchanged ("/dir.x/file" keeps its dot).
QString RemoveExtension(const QString &path);
