/*
 * Decides which redirects the cache's requests may follow and where they lead. Both functions are
 * stateless; counting hops is left to the callers.
 */
#include "src/manager/persistant/Redirects.h"

#include "engine/net/Url.h"

namespace redirects {

bool isRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::optional<std::string> target(std::string_view current, std::string_view location) {
    while (!location.empty() && (location.back() == ' ' || location.back() == '\r')) location.remove_suffix(1);
    auto base = engine::net::Url::parse(current);
    if (!base || !base->isHttp()) return std::nullopt;
    auto next = engine::net::resolveUrl(*base, location);
    if (!next || !next->isHttp()) return std::nullopt;
    // Moving from http up to https passes, as does staying on the same scheme.
    if (base->isSecure() && !next->isSecure()) return std::nullopt;
    return next->text();
}

}  // namespace redirects
