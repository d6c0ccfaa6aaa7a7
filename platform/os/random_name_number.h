// platform/os: the random part of names that must not collide with names other processes make
// at the same moment (temporary files, trash entries).
#pragma once

#include <cstdint>

namespace os {

uint32_t randomNameNumber();

} // namespace os
