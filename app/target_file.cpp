/*
 * Answers questions the conversion asks before it writes: whether two paths reach one file,
 * whether a file's first bytes match the JPEG or PNG signature for a format letter, and a copy
 * that replaces its target only once the whole copy is committed. IsSameFile compares canonical
 * paths first, then the identities from os::fileIdentity. CopyFileReplacing reads the source
 * through a raw descriptor and streams it in 1 MiB chunks into an os::ReplacingFile, reporting the
 * errno of the first failing step.
 */
#include "app/target_file.h"

#include "platform/os/file_identity.h"
#include "platform/os/replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool IsSameFile(const QString &first, const QString &second)
{
    const QString firstCanonical = QFileInfo(first).canonicalFilePath();
    const QString secondCanonical = QFileInfo(second).canonicalFilePath();
    // An empty canonical path means the file does not exist, so a missing path never counts as the
    // same file, even when both texts are equal.
    if (firstCanonical.isEmpty() || secondCanonical.isEmpty())
        return false;
    if (firstCanonical == secondCanonical)
        return true;
    const auto firstFile = os::fileIdentity(first);
    // A first lookup that yields no identity gives false, so two failed lookups never compare
    // equal.
    return firstFile && firstFile == os::fileIdentity(second);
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
    // Only as many bytes as the signature has are read; a shorter file gives fewer bytes and
    // compares unequal.
    return file.read(expected->size()) == *expected;
}

bool CopyFileReplacing(const QString &source, const QString &target, int *systemError)
{
    const auto failed = [systemError](int error) {
        // A failure that left errno at 0 is still reported as an error, as EIO.
        if (systemError)
            *systemError = error != 0 ? error : EIO;
        return false;
    };
    const QByteArray sourcePath = QFile::encodeName(source);
    // O_NONBLOCK keeps the open from waiting on a FIFO; the regular-file check below then refuses
    // it.
    const int input = ::open(sourcePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (input < 0)
        return failed(errno);
    const auto closeInput = qScopeGuard([input] { ::close(input); });
    struct stat sourceStatus
    {
    };
    if (::fstat(input, &sourceStatus) != 0)
        return failed(errno);
    // A folder, a pipe or a device is no picture to copy.
    if (!S_ISREG(sourceStatus.st_mode))
        return failed(S_ISDIR(sourceStatus.st_mode) ? EISDIR : EINVAL);

    os::ReplacingFile output;
    if (!output.open(QFile::encodeName(target).toStdString()))
        return failed(output.systemError());
    std::vector<char> chunk(size_t(1) << 20);
    for (;;) {
        const ssize_t count = ::read(input, chunk.data(), chunk.size());
        if (count < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR)
                continue;
            return failed(errno);
        }
        if (count == 0)
            break;
        if (!output.write(chunk.data(), size_t(count)))
            return failed(output.systemError());
    }
    if (!output.commit())
        return failed(output.systemError());
    if (systemError)
        *systemError = 0;
    return true;
}
