// platform/os: replacing a file's whole content through a temporary file.
#include "platform/os/file_replacement.h"

#include <QSaveFile>

namespace os {

bool replaceFileContents(const QString &path, std::initializer_list<QByteArrayView> parts)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    qint64 expectedSize = 0;
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            file.cancelWriting();
            return false;
        }
        expectedSize += part.size();
    }
    // QSaveFile commits a file whose buffered tail failed to reach the disk (a short write at a
    // size limit or on a full disk), so the flush and the size on disk are checked first.
    if (!file.flush() || file.size() != expectedSize) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace os
