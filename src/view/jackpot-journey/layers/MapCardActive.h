#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/view/jackpot-journey/layers/MapEntry.h"

class TweenGroup;

// The card of an open map: its explore form starts the journey (one start
// request until its answer), its explored form shows the check mark.
namespace MapCardActive {
inline constexpr const char* kName = "jj.mapselection.active";
std::shared_ptr<engine::Group> create(const JourneyMapEntry& entry, const std::shared_ptr<TweenGroup>& tweenGroup);
}  // namespace MapCardActive
