#pragma once

#include <cstdint>

struct ssl_ctx_st;

namespace engine::net {

// Adds the extra trusted authorities (setExtraCaFile) to a TLS context that
// already trusts the system's. Returns false when one could not be added.
bool addExtraAuthorities(ssl_ctx_st* context);

// Goes up whenever the trusted authorities change, so that connections made
// under the old setting are not used again.
std::uint64_t trustGeneration();

}  // namespace engine::net
