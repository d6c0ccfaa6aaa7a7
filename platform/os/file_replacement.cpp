// platform/os: replacing a file's whole content through a temporary file.
#include "platform/os/file_replacement.h"

#include "platform/os/replacing_file.h"

#include <QFile>

namespace os {

bool replaceFileContents(const QString &path, std::initializer_list<QByteArrayView> parts,
                         int *systemError)
{
    ReplacingFile file;
    bool written = file.open(QFile::encodeName(path).toStdString());
    // Once a write fails, the remaining parts are skipped and commit is not tried, so systemError
    // reports the step that failed.
    for (const QByteArrayView part : parts) {
        if (!written)
            break;
        written = file.write(part.data(), size_t(part.size()));
    }
    written = written && file.commit();
    // On success systemError is set to 0 rather than left as it was.
    if (systemError)
        *systemError = written ? 0 : file.systemError();
    return written;
}

} // namespace os
