#include "app/target_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

bool IsSameFile(const QString &first, const QString &second)
{
    const QString firstCanonical = QFileInfo(first).canonicalFilePath();
    const QString secondCanonical = QFileInfo(second).canonicalFilePath();
    if (firstCanonical.isEmpty() || secondCanonical.isEmpty())
        return false;
    if (firstCanonical == secondCanonical)
        return true;
    struct stat firstStatus
    {
    };
    struct stat secondStatus
    {
    };
    if (stat(QFile::encodeName(first).constData(), &firstStatus) != 0 ||
        stat(QFile::encodeName(second).constData(), &secondStatus) != 0)
        return false;
    return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

bool FileHasPictureFormat(const QString &fileName, const QString &picfmt)
{
    static const QByteArray jpegStart("\xFF\xD8\xFF", 3);
    static const QByteArray pngStart("\x89PNG\r\n\x1A\n", 8);
    const QString format = picfmt.toUpper();
    const QByteArray *expected = nullptr;
    if (format == u"J")
        expected = &jpegStart;
    else if (format == u"P")
        expected = &pngStart;
    else
        return false;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(expected->size()) == *expected;
}

bool CopyFileReplacing(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunkSize = qint64(1) << 20;
    qint64 written = 0;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(chunkSize);
        if (input.error() != QFileDevice::NoError || output.write(chunk) != chunk.size()) {
            output.cancelWriting();
            return false;
        }
        written += chunk.size();
    }
    // A buffered tail that fails to reach the disk (a full disk) would still be committed, so
    // the flush and the size on disk are checked first.
    if (!output.flush() || output.size() != written || written != input.size()) {
        output.cancelWriting();
        return false;
    }
    return output.commit();
}
