#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/view/jackpot-journey/layers/MapEntry.h"

class TweenGroup;

// The card of the map still waiting: the time left counted down each second
// (at the end the journey is fetched and the selection opens anew) and,
// with a joker price, the confirmation and the buy.
namespace MapCardLocked {
inline constexpr const char* kName = "jj.mapselection.locked";
inline constexpr const char* kTickTimer = "tick";
std::shared_ptr<engine::Group> create(const JourneyMapEntry& entry, const std::shared_ptr<TweenGroup>& tweenGroup);
}  // namespace MapCardLocked
