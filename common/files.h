// common: existence tests, creating folder paths and reading and writing whole files. File
// names are used as given (relative ones against the working folder); wildcard characters are
// ordinary characters of Linux names. Texts in files are UTF-8, without a byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>

// True when an entry of that name exists: a file, a folder or anything else (a symbolic link
// counts when its target exists). False for an empty name and for ".".
bool FileExists(const QString &fileName);

// True when path names an existing folder (a link to a folder counts); one trailing "/" is
// allowed. False for files and for an empty path.
bool FolderExists(const QString &path);

// False for an empty path, else FolderExists(path).
bool IsExistingFolder(const QString &path);

// Creates every missing folder level of path (trimmed of blanks; the first level of a relative
// path included). True when the folder exists afterwards, also when it existed before.
bool CreateFolderPath(const QString &path);

// Reads the whole file as UTF-8 into text and returns its size in bytes. A missing file gives
// 0 and leaves text alone; a file that exists but cannot be read (a folder, a read error, more
// than 2 GiB) gives 0 and an empty text.
qint32 ReadFileText(const QString &fileName, QString &text);

// Reads length bytes from the 1-based byte position startPos into bytes and returns length.
// A length of 0 stands for the file's size and is written back. Bytes that lie beyond the end
// of the file are 0. The result is 0, and bytes and length stay as they were, for a missing or
// empty file, a file that cannot be read, a startPos below 1 or a negative length.
qint32 ReadFileBytes(const QString &fileName, QByteArray &bytes, qint32 startPos, qint32 &length);

// Writes text as UTF-8 into a temporary file in the target's folder and renames it into place
// (an existing file keeps its permissions). True only when both succeeded; on failure the old
// file is left as it was.
bool WriteFileText(const QString &fileName, const QString &text);
