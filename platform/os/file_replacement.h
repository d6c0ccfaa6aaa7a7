// platform/os: replacing a file's whole content safely. The bytes go to a temporary file in the
// same folder, which is renamed onto the target only when every byte reached the disk; a failed
// write leaves the old file as it was and no temporary file behind.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace os {

// Writes the parts one after another as the file's new content. An existing file keeps its
// permissions. True only when the write and the rename both succeeded.
bool replaceFileContents(const QString &path, std::initializer_list<QByteArrayView> parts);

inline bool replaceFileContents(const QString &path, const QByteArray &bytes)
{
    return replaceFileContents(path, {QByteArrayView(bytes)});
}

} // namespace os
