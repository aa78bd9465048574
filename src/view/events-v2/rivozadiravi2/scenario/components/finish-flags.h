#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class DisplayObject;
}
class TweenGroup;

namespace slotrace {

// How the two chequered flags of a finish come in.
struct FlagEntrance {
    double x = 0;      // they end at -x and x
    double entry = 0;  // from this much further out
    std::optional<double> angle = {};  // turning from 0 to -angle and angle; none: no turn
    std::int64_t timeMs = 0, flagDelayMs = 0, placeDelayMs = 0;
};

// The flags swing in from the sides (the right one mirrored) while fading
// in, and the place image grows in after them.
void enterFinish(TweenGroup& tweens, const FlagEntrance& entrance, const std::shared_ptr<engine::DisplayObject>& left,
                 const std::shared_ptr<engine::DisplayObject>& right,
                 const std::shared_ptr<engine::DisplayObject>& place);

}  // namespace slotrace
