// platform/gfx: the status codes every engine call returns. The values are fixed: the imaging
// layer above shows them to the user with their numbers.
#pragma once

#include <cstdint>

namespace gfx {

enum class Status : int32_t {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedVersion = 17,
    NotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};

constexpr int32_t statusCode(Status status)
{
    return static_cast<int32_t>(status);
}

// Failures of the engine, by cause:
//   missing file            FileNotFound
//   no access               AccessDenied
//   not a known format      UnknownImageFormat
//   corrupt or cut data     GenericError
//   too large, no memory    OutOfMemory
//   bad argument or enum    InvalidParameter
//   write failure           Win32Error

} // namespace gfx
