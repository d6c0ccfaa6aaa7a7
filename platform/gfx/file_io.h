// platform/gfx: reading image files. Paths are UTF-8. Files are written through
// os::ReplacingFile.
#pragma once

#include "platform/gfx/status.h"

#include <cstdint>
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

} // namespace gfx
