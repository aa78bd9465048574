#pragma once

struct ssl_ctx_st;

namespace engine::net {

// Adds the extra trusted authorities (setExtraCaFile) to a TLS context that
// already trusts the system's. Returns false when one could not be added.
bool addExtraAuthorities(ssl_ctx_st* context);

}  // namespace engine::net
