// platform/os: replacing a file through a synced temporary file.
#include "platform/os/replacing_file.h"

#include "platform/os/random_name_number.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

constexpr size_t bufferSize = size_t(1) << 16;
// Name collisions are next to impossible with 32 random bits; a folder that keeps answering
// EEXIST is not one to wait for.
constexpr int nameAttempts = 16;

// ".vx" + 8 hex digits + ".tmp": fixed length, so a target whose name uses the whole NAME_MAX
// still gets a temporary beside it.
std::string temporaryName()
{
    char name[ReplacingFile::temporaryNameLength + 1];
    std::snprintf(name, sizeof name, ".vx%08x.tmp", unsigned(randomNameNumber()));
    return name;
}

// A link to an existing file is written through: the file it points to is replaced, and the
// link stays a link.
std::string resolvedLink(const std::string &path)
{
    struct stat status
    {
    };
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

bool writeAll(int descriptor, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

} // namespace

int checkWritable(const std::string &path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return errno;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    // root passes the access check whatever the bits say; a file nobody may write stays so.
    if (::geteuid() == 0 && !S_ISDIR(status.st_mode) && (status.st_mode & 0222) == 0)
        return EACCES;
    return 0;
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::fail(int error)
{
    systemError_ = error != 0 ? error : EIO;
    discard();
    return false;
}

bool ReplacingFile::open(const std::string &targetPath)
{
    discard();
    systemError_ = 0;
    if (targetPath.empty())
        return fail(ENOENT);
    if (targetPath.back() == '/') // "folder/" names no file
        return fail(EISDIR);
    targetPath_ = resolvedLink(targetPath);
    const size_t slash = targetPath_.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : targetPath_.substr(0, slash + 1);

    struct stat existing
    {
    };
    const bool replacing = ::stat(targetPath_.c_str(), &existing) == 0;
    if (!replacing && errno != ENOENT)
        return fail(errno);
    if (replacing) {
        if (S_ISDIR(existing.st_mode))
            return fail(EISDIR);
        if (const int error = checkWritable(targetPath_); error != 0)
            return fail(error);
    }

    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        std::string candidate = folder + temporaryName();
        // The mode goes through the umask, which is what a new target should get.
        const int descriptor =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return fail(errno);
        }
        descriptor_ = descriptor;
        temporaryPath_ = std::move(candidate);
        if (replacing) {
            // Owner first: a change of owner may clear set-id bits the mode then restores.
            // Only root may keep another user's file theirs, and only a member of the group
            // its group; what cannot be kept becomes the writer's own, as in any rewritten file.
            if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
                ::fchown(descriptor_, existing.st_uid, existing.st_gid) != 0 &&
                existing.st_gid != ::getegid()) {
                [[maybe_unused]] const int ignored =
                    ::fchown(descriptor_, uid_t(-1), existing.st_gid);
            }
            if (::fchmod(descriptor_, existing.st_mode & 07777) != 0)
                return fail(errno);
        }
        return true;
    }
    return fail(EEXIST);
}

bool ReplacingFile::flushBuffer()
{
    if (buffer_.empty())
        return true;
    const bool written = writeAll(descriptor_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return written || fail(errno);
}

bool ReplacingFile::write(const void *data, size_t size)
{
    if (descriptor_ < 0)
        return false;
    const char *bytes = static_cast<const char *>(data);
    if (buffer_.size() + size <= bufferSize) {
        if (buffer_.capacity() < bufferSize)
            buffer_.reserve(bufferSize);
        buffer_.insert(buffer_.end(), bytes, bytes + size);
        return true;
    }
    if (!flushBuffer())
        return false;
    if (size < bufferSize) {
        buffer_.insert(buffer_.end(), bytes, bytes + size);
        return true;
    }
    return writeAll(descriptor_, bytes, size) || fail(errno);
}

bool ReplacingFile::commit()
{
    if (descriptor_ < 0)
        return false;
    if (!flushBuffer())
        return false;
    // The rename must never put a name on data that a crash could still lose.
    if (::fdatasync(descriptor_) != 0 && errno != EINVAL)
        return fail(errno);
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // Some network file systems report write errors only at close.
    if (::close(descriptor) != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0)
        return fail(errno);
    temporaryPath_.clear();
    return true;
}

void ReplacingFile::discard()
{
    buffer_.clear();
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporaryPath_.empty()) {
        ::unlink(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

} // namespace os
