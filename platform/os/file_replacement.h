// platform/os: replacing a file's whole content safely, for the Qt layers (see ReplacingFile in
// replacing_file.h, which does the work). A failed write leaves the old file as it was and no
// temporary file behind.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace os {

// Writes the parts one after another as the file's new content. True only when the write, the
// sync and the rename all succeeded; otherwise systemError (when given) receives the errno of
// the failing step.
bool replaceFileContents(const QString &path, std::initializer_list<QByteArrayView> parts,
                         int *systemError = nullptr);

inline bool replaceFileContents(const QString &path, const QByteArray &bytes,
                                int *systemError = nullptr)
{
    return replaceFileContents(path, {QByteArrayView(bytes)}, systemError);
}

} // namespace os
