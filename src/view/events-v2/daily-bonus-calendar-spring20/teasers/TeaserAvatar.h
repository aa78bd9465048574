#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace kit {
class RemoteSourceImage;
}

// Another player's picture on a calendar teaser card.
namespace dbc {

// The person's `avatarUrl` as the one address rule allows it: one without a
// scheme gets "https:" first; anything else gives empty (logged).
std::string teaserAvatarAddress(const nlohmann::json& person, const char* context);

// The picture at that address, scaled and cut to the round player mask;
// the caller inserts its display group and destroys it with the card.
std::shared_ptr<kit::RemoteSourceImage> makeRoundAvatar(const std::string& address, double scale);

}  // namespace dbc
