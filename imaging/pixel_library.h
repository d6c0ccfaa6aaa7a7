// imaging: the optional external pixel-operation library.
//
// libVxPixOp.so is looked up once, in the executable's folder only (never the working directory
// or the loader's search path), and each operation asks it for its function by name. The library
// takes the first pixel byte, a pointer to the 32-bit buffer size, stride, width and height, then
// the operation's own arguments, and answers a 32-bit value; above 0 means "done". When the file
// or the function is missing the answer counts as 0 and the operation runs its own loop.
#pragma once

#include <cstdint>

// The library's function of this name, or nullptr when the library or the function is missing.
// The first call loads the library; later calls reuse that attempt.
void *pixelLibraryFunction(const char *name);

// Test-only: unloads the library and forgets the attempt, so that the next call looks in the
// executable folder of the services then installed.
void forgetPixelLibrary();

// Calls the library function `name` with the common arguments and the operation's own arguments
// (their C++ types fix their width in the call). Answers 0 when there is no such function.
template<typename... Extras>
int32_t callPixelLibrary(const char *name, uint8_t *bits, int32_t *size, int32_t stride,
                         int32_t width, int32_t height, Extras... extras)
{
    using Function = int32_t (*)(uint8_t *, int32_t *, int32_t, int32_t, int32_t, Extras...);
    void *address = pixelLibraryFunction(name);
    if (address == nullptr || bits == nullptr)
        return 0;
    return reinterpret_cast<Function>(address)(bits, size, stride, width, height, extras...);
}
