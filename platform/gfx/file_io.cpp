// platform/gfx: file access with errno-based failures; no exceptions leave here.
#include "platform/gfx/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

namespace gfx {

namespace {

// Opens a regular file for reading; folders count as no access, as on the platform the
// program comes from, and so does anything else that is no regular file: opening a pipe would
// wait for a writer, and reading a device need never end. The open itself must not wait.
Status openForReading(const std::string &path, int *descriptor, int64_t *size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return statusFromErrno(errno);
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return statusFromErrno(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Status::AccessDenied;
    }
    *descriptor = fd;
    *size = int64_t(info.st_size);
    return Status::Ok;
}

Status readUpTo(int fd, size_t limit, std::vector<uint8_t> &bytes)
{
    size_t filled = 0;
    while (filled < limit) {
        if (bytes.size() < limit && filled == bytes.size())
            bytes.resize(std::min(limit, std::max<size_t>(bytes.size() * 2, 65536)));
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return statusFromErrno(errno);
        }
        if (count == 0)
            break;
        filled += size_t(count);
    }
    bytes.resize(filled);
    return Status::Ok;
}

} // namespace

Status statusFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return Status::FileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return Status::AccessDenied;
    case ENOMEM:
        return Status::OutOfMemory;
    default:
        return Status::Win32Error;
    }
}

Status readFileBytes(const std::string &path, std::vector<uint8_t> &bytes)
{
    bytes.clear();
    int fd = -1;
    int64_t size = 0;
    if (const Status status = openForReading(path, &fd, &size); status != Status::Ok)
        return status;
    if (size > maximumFileBytes) {
        ::close(fd);
        return Status::OutOfMemory;
    }
    Status status = Status::Ok;
    try {
        // One byte more than the size, so a file that grew meanwhile is still read to its end.
        if (size > 0)
            bytes.resize(size_t(size) + 1);
        status = readUpTo(fd, size_t(maximumFileBytes) + 1, bytes);
    } catch (const std::bad_alloc &) {
        status = Status::OutOfMemory;
    }
    ::close(fd);
    if (status == Status::Ok && int64_t(bytes.size()) > maximumFileBytes)
        status = Status::OutOfMemory;
    if (status != Status::Ok)
        bytes.clear();
    return status;
}

Status readFileHead(const std::string &path, size_t maximumBytes, std::vector<uint8_t> &bytes)
{
    bytes.clear();
    int fd = -1;
    int64_t size = 0;
    if (const Status status = openForReading(path, &fd, &size); status != Status::Ok)
        return status;
    const Status status = readUpTo(fd, maximumBytes, bytes);
    ::close(fd);
    return status;
}

} // namespace gfx
