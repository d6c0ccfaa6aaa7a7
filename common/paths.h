// common: splitting and joining paths. On Linux "/" is the only separator; a backslash is an
// ordinary character of a name.
#pragma once

#include <QString>

// The path trimmed of blanks, with "/" appended unless it is empty or already ends with "/".
QString AddBackslash(const QString &path);
