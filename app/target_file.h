// app: facts about source and target files that decide whether a conversion may write: are two
// paths one file, is a file already in a target format, and a copy that replaces its target only
// when it succeeded as a whole.
#pragma once

#include <QString>

// True when both paths name one existing file: the same canonical path (links resolved) or the
// same device and inode (hard links). False when either does not exist.
bool IsSameFile(const QString &first, const QString &second);

// True when the file's content begins as a JPEG ("J") or a PNG ("P") file does; the letter is
// compared without regard to case. The name's extension plays no part.
bool FileHasPictureFormat(const QString &fileName, const QString &picfmt);

// Copies source byte for byte to target through os::ReplacingFile (a synced temporary file in the
// target's folder renamed into place; an existing target without write permission is refused).
// True only when reading, writing and the rename succeeded; on failure an existing target stays
// as it was and systemError (when given) receives the errno of the failing step (0 on success).
bool CopyFileReplacing(const QString &source, const QString &target, int *systemError = nullptr);
