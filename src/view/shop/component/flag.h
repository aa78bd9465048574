#pragma once

#include <string>

#include "engine/display/Forward.h"

// The ribbon at the foot of a shop card: "best_offer" or "most_popular".
namespace flag {
inline constexpr const char* kBestOffer = "best_offer";
inline constexpr const char* kMostPopular = "most_popular";

// Adds the flag of kind to parent; another kind shows its own picture with
// the best-value text.
void showComponent(engine::Group& parent, const std::string& kind);
// The kind a shop entry asks for: best offer wins; empty for none.
std::string kindOf(bool bestOffer, bool mostPopular);
}  // namespace flag
