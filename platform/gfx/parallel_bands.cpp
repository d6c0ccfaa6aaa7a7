// platform/gfx: one thread per band, joined before returning. Thread start-up costs some tens of
// microseconds, which is nothing against the decode of a photograph.
#include "platform/gfx/parallel_bands.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace gfx {

bool runInBands(int count, int minimumPerBand, const std::function<bool(int, int)> &work)
{
    if (count <= 0)
        return true;
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int bands = std::clamp(count / std::max(1, minimumPerBand), 1, cores);
    if (bands == 1)
        return work(0, count);

    std::atomic<bool> succeeded{true};
    std::vector<std::thread> threads;
    threads.reserve(size_t(bands));
    auto bandStart = [count, bands](int band) { return int(int64_t(count) * band / bands); };
    for (int band = 1; band < bands; ++band) {
        const int begin = bandStart(band), end = bandStart(band + 1);
        try {
            threads.emplace_back([&work, &succeeded, begin, end] {
                if (!work(begin, end))
                    succeeded = false;
            });
        } catch (const std::system_error &) {
            // No thread to be had: do the band here.
            if (!work(begin, end))
                succeeded = false;
        }
    }
    if (!work(0, bandStart(1)))
        succeeded = false;
    for (std::thread &thread : threads)
        thread.join();
    return succeeded;
}

} // namespace gfx
