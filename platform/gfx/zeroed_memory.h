// platform/gfx: large zero-filled buffers taken straight from the system.
//
// Fresh pages come zeroed; mapping them instead of clearing what malloc returns saves a pass
// over the memory, and for buffers of tens of megabytes large pages (where the system allows
// them) save most of the page faults, which cost more than the decoding that fills them.
#pragma once

#include <cstddef>

namespace gfx {

class ZeroedMemory
{
public:
    ZeroedMemory() = default;
    ~ZeroedMemory() { release(); }
    ZeroedMemory(ZeroedMemory &&other) noexcept;
    ZeroedMemory &operator=(ZeroedMemory &&other) noexcept;
    ZeroedMemory(const ZeroedMemory &) = delete;
    ZeroedMemory &operator=(const ZeroedMemory &) = delete;

    // Replaces the buffer by `bytes` zero bytes (at least one). False when the system has no
    // memory for it; the buffer is empty then.
    bool allocate(size_t bytes);
    void release();

    void *data() const { return memory_; }
    size_t size() const { return bytes_; }

private:
    void *memory_ = nullptr;
    size_t bytes_ = 0;
};

} // namespace gfx
