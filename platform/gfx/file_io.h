// platform/gfx: reading image files and replacing files safely. Paths are UTF-8.
#pragma once

#include "platform/gfx/status.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace gfx {

// Files larger than this are refused with OutOfMemory before anything is read.
constexpr int64_t maximumFileBytes = int64_t(1) << 31;

// The status that an errno value from opening or reading a file stands for.
Status statusFromErrno(int error);

// The whole file. FileNotFound, AccessDenied (also for a folder), OutOfMemory or Win32Error.
Status readFileBytes(const std::string &path, std::vector<uint8_t> &bytes);

// At most maximumBytes from the start of the file (fewer when it is shorter).
Status readFileHead(const std::string &path, size_t maximumBytes, std::vector<uint8_t> &bytes);

// A new file written under a temporary name in the target's folder and renamed onto the target
// by commit(). Whatever was not committed is removed again, so the target is either the old
// file or the complete new one.
class ReplacingFile
{
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Creates the temporary file. Win32Error when it cannot be created.
    Status open(const std::string &targetPath);
    // The open temporary file, for writers that need a stream (libpng).
    std::FILE *stream() const { return stream_; }
    // Appends bytes; false once any write has failed.
    bool write(const void *data, size_t size);
    // Flushes, closes and renames onto the target. Ok only when every step succeeded.
    Status commit();

private:
    void discard();

    std::string targetPath_;
    std::string temporaryPath_;
    std::FILE *stream_ = nullptr;
    bool failed_ = false;
};

} // namespace gfx
