#include "platform/os/random_name_number.h"

#include <ctime>
#include <sys/random.h>
#include <unistd.h>

namespace os {

uint32_t randomNameNumber()
{
    uint32_t value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) == ssize_t(sizeof value))
        return value;
    // No entropy yet (early boot): the clock and the process still make names differ.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    static uint32_t counter = 0;
    return uint32_t(now.tv_nsec) ^ (uint32_t(::getpid()) << 16) ^ ++counter;
}

} // namespace os
