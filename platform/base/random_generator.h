// platform/base: the classic deterministic 24-bit random generator.
//
// The colour filters were tuned against this exact sequence, so a fresh process must draw the
// same numbers every time.
#pragma once

#include <cstdint>

namespace base {

class RandomGenerator
{
public:
    static constexpr uint32_t initialState = 327680;

    // The next value in [0, 1).
    float next()
    {
        state_ = (1140671485u * state_ + 12820163u) & 0xFFFFFFu;
        return static_cast<float>(state_) / 16777216.0f;
    }

    uint32_t state() const { return state_; }
    void setState(uint32_t state) { state_ = state & 0xFFFFFFu; }

private:
    uint32_t state_ = initialState;
};

} // namespace base
