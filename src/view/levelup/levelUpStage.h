#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "engine/transition/Easing.h"
#include "src/view/levelup/levelUpRecord.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit

// The opening of the level-up screens: the star with the level number and
// its rays between two chip stacks, and the amount box below with the
// loyalty banderole and the chip counter. The standard and the new-user
// screens build and move it alike.
namespace levelup {

struct Stage {
    std::shared_ptr<engine::Group> starGroup, amountGroup;
    std::shared_ptr<engine::DisplayObject> rays, star, title, stackLeft, stackRight, amountBox, banderole;
    std::shared_ptr<kit::TextObject> number, counter;
    // The level event's star (a remote picture), in place of star and title.
    std::shared_ptr<kit::RemoteSourceImage> eventStar;
    double stackY = 0;
};

// Builds both groups into parent; the amount group is hidden. frenchTitle
// picks the title picture of the French locale.
Stage buildStage(engine::Group& parent, const nlohmann::json& record, Look look, bool frenchTitle);
// The star group to the centre, the rays growing, and without an event the
// title and rays flashing now and every 2000 ms.
void enterStage(TweenGroup& tweens, const Stage& stage, Look look);
// The amount group rises from the bottom edge to 100 below the centre.
void raiseAmount(TweenGroup& tweens, const Stage& stage);
// The chip stacks show 28 lower and slide up to their place.
void slideStacks(TweenGroup& tweens, const Stage& stage);
// The counter counts to target with the chips suffix (from start, or on
// from what it shows).
void countChips(const Stage& stage, double target, std::optional<double> start, std::int64_t timeMs);
// The amount box, chip stacks, counter and banderole fade out.
void fadeAmount(TweenGroup& tweens, const Stage& stage, std::int64_t timeMs);
// A brightness flash from `from` to `to`; the effect goes when it ends.
void flashBrightness(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double from, double to,
                     std::int64_t timeMs, std::int64_t delayMs, engine::easing::Fn easing);
// The multiplier display: "x" and the multiplier (textSize) over the
// display picture (at imageScale).
std::shared_ptr<engine::Group> multiplierDisplay(engine::Group* parent, double multiplier, double textSize,
                                                 double imageScale = 1);
inline constexpr double kLabelMultiplierSize = 25, kLabelDisplayScale = 0.46;

// After Collect: a heartbeat, and when it answers (whatever the outcome)
// the journey fetched again if this level reached it; nothing for a login
// that ended meanwhile.
void heartbeatAfterCollect();

inline constexpr std::int64_t kFlashEveryMs = 2000;

}  // namespace levelup
