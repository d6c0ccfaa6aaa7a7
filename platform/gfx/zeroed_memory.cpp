// platform/gfx: anonymous mappings with large pages advised.
#include "platform/gfx/zeroed_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <utility>

namespace gfx {

// Takes the other's mapping and leaves it empty, so its destructor unmaps nothing.
ZeroedMemory::ZeroedMemory(ZeroedMemory &&other) noexcept
    : memory_(std::exchange(other.memory_, nullptr))
    , bytes_(std::exchange(other.bytes_, 0))
{}

ZeroedMemory &ZeroedMemory::operator=(ZeroedMemory &&other) noexcept
{
    // Without this check, a self-move would unmap the buffer and then take back the null pointer
    // that release left.
    if (this != &other) {
        release();
        memory_ = std::exchange(other.memory_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

bool ZeroedMemory::allocate(size_t bytes)
{
    release();
    // mmap rejects a length of zero, so zero is raised to one byte; the earlier release leaves the
    // buffer empty if mapping fails.
    bytes = std::max<size_t>(bytes, 1);
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return false;
    // Only advice: when refused, the mapping still works with normal pages.
    madvise(memory, bytes, MADV_HUGEPAGE);
    memory_ = memory;
    bytes_ = bytes;
    return true;
}

void ZeroedMemory::release()
{
    if (memory_ != nullptr)
        munmap(memory_, bytes_);
    memory_ = nullptr;
    bytes_ = 0;
}

} // namespace gfx
