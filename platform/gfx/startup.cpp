// platform/gfx: start-up tokens. Several clients may start the engine; it stays usable until
// the last one has shut it down.
#include "platform/gfx/startup.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace gfx {

namespace {

std::mutex tokenMutex;
std::vector<uint32_t> outstandingTokens;
uint32_t lastToken = 0;

} // namespace

Status startup(uint32_t version, uint32_t *token)
{
    if (token == nullptr)
        return Status::InvalidParameter;
    if (version != engineVersion)
        return Status::UnsupportedVersion;
    std::lock_guard lock(tokenMutex);
    do {
        ++lastToken;
    } while (lastToken == 0 || std::find(outstandingTokens.begin(), outstandingTokens.end(),
                                         lastToken) != outstandingTokens.end());
    outstandingTokens.push_back(lastToken);
    *token = lastToken;
    return Status::Ok;
}

void shutdown(uint32_t token)
{
    std::lock_guard lock(tokenMutex);
    const auto found = std::find(outstandingTokens.begin(), outstandingTokens.end(), token);
    if (found != outstandingTokens.end())
        outstandingTokens.erase(found);
}

bool isStarted()
{
    std::lock_guard lock(tokenMutex);
    return !outstandingTokens.empty();
}

} // namespace gfx
