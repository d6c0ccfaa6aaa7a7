// platform/gfx: start-up and shut-down of the engine. Every other engine call fails with
// Status::NotInitialized while no start-up token is outstanding.
#pragma once

#include "platform/gfx/status.h"

#include <cstdint>

namespace gfx {

// The only interface version there is.
constexpr uint32_t engineVersion = 1;

// Starts the engine for one client. The token (never 0) is handed back to shutdown(). Any
// version other than engineVersion fails with Status::UnsupportedVersion.
Status startup(uint32_t version, uint32_t *token);

// Ends the client's start-up. Unknown tokens are ignored.
void shutdown(uint32_t token);

// Whether at least one start-up is outstanding.
bool isStarted();

} // namespace gfx
