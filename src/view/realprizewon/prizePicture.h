#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Where a won prize's picture lies on the content server, shared by the
// prize overlay's card and the delivery form.
namespace realprize {

// The picture folder's slug: a jackpot win (with "game") names its prize
// in "prize", every other record in "slug"; "loyalty-100" has a folder per
// edition.
std::string pictureSlug(const nlohmann::json& record);
// "treasure-card/<slug>/prize_box.png"; nothing (logged) when the slug is
// not a plain name, as it comes from the server.
std::optional<std::string> picturePath(const nlohmann::json& record);

}  // namespace realprize
