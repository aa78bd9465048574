#pragma once

#include <cstdint>

struct ssl_ctx_st;

namespace engine::net {

// Makes a TLS context trust the system's authorities and the extra ones
// (setExtraCaFile), from one store read once per change of the setting and
// shared by every context. Returns false when some could not be read.
bool useTrustedAuthorities(ssl_ctx_st* context);

// Starts reading the system's authorities on a worker thread, so that the
// first handshake (a blocking request before the splash's first frame)
// finds them read: the bundle takes some 40 ms. Called once at launch;
// useTrustedAuthorities waits for the reading if it is not done.
void prepareTrustedAuthorities();

// Goes up whenever the trusted authorities change, so that connections made
// under the old setting are not used again.
std::uint64_t trustGeneration();

}  // namespace engine::net
