// platform/os: what makes a file the same file whatever path leads to it.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace os {

// Device and inode, symbolic links followed: two paths with the same identity name one file
// (a hard link, a link, a path through another mount of the same file system).
struct FileIdentity
{
    uint64_t device = 0;
    uint64_t inode = 0;
    auto operator<=>(const FileIdentity &) const = default;
};

// Empty when the path leads to nothing (or is empty).
std::optional<FileIdentity> fileIdentity(const QString &path);

} // namespace os
