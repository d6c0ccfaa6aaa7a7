// platform/gfx: splitting work on rows over the machine's cores. The caller waits until every
// band is done, so callers stay single-threaded from the outside.
#pragma once

#include <functional>

namespace gfx {

// Calls work(begin, end) for consecutive bands covering [0, count), at most one band per core
// and no band smaller than minimumPerBand (small jobs run on the calling thread). work must not
// throw; it returns false to report a failure. Returns true when every band succeeded.
bool runInBands(int count, int minimumPerBand, const std::function<bool(int begin, int end)> &work);

} // namespace gfx
