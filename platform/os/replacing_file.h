// platform/os: the one way this program replaces a file. Plain C++ on POSIX calls, so the
// imaging engine uses it as well as the Qt layers; failures keep the errno of the failing step.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace os {

// A new file written under a short temporary name in the target's folder and renamed onto the
// target by commit(), after its data reached the disk. Whatever was not committed is removed
// again, so the target is either the old file, untouched, or the complete new one.
//
// An existing target must be writable by the permission bits (root included: a file without any
// write bit is refused); the new file takes over its permission bits and, where allowed, its
// owner. A new target gets 0666 less the umask.
class ReplacingFile
{
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Checks the target and creates the temporary file. Paths are in the local 8-bit encoding.
    bool open(const std::string &targetPath);
    // Appends bytes; false once any write has failed.
    bool write(const void *data, size_t size);
    // Writes what is buffered, syncs the data, closes and renames onto the target. True only
    // when every step succeeded; otherwise the temporary file is gone and the target unchanged.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void discard();

    // The errno of the step that failed, 0 while nothing failed.
    int systemError() const { return systemError_; }

    // Length of every temporary name, whatever the target is called.
    static constexpr size_t temporaryNameLength = 15;

private:
    bool fail(int error);
    bool flushBuffer();

    std::string targetPath_;
    std::string temporaryPath_;
    std::vector<char> buffer_;
    int descriptor_ = -1;
    int systemError_ = 0;
};

// Whether the permission bits let this process write the existing file at path (following
// links); root needs at least one write bit. 0 when writable, else the errno (EACCES, EROFS,
// ENOENT, ...).
int checkWritable(const std::string &path);

} // namespace os
