// common: path helpers.
#include "common/paths.h"

namespace {

// Only blanks (code 32) count; tabs and other control characters stay part of the path.
QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString AddBackslash(const QString &path)
{
    const QString trimmed = trimBlanks(path);
    if (trimmed.isEmpty() || trimmed.endsWith(u'/'))
        return trimmed;
    return trimmed + u'/';
}
