#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class DisplayObject;
class Group;
}
class TweenGroup;
namespace kit {
class RemoteSourceImage;
}

// What the slot-race views need of the competition they show, handed in by
// the event display: they never ask the competition service themselves.
struct SlotRaceSetup {
    std::string assetPack = "slotrace2019";  // the scenario's asset folder
    // Sounds play only while this answers true (the in-game frame is open
    // and in view); none: silent.
    std::function<bool()> isInGameVisible = {};
};

namespace slotrace {

// The channel slot race's pack: "eventslotrace" + the race's theme.
SlotRaceSetup channelRaceSetup();

// "<pack>/<name>", the name given relative to the asset folder.
std::string asset(const SlotRaceSetup& setup, std::string_view name);
// Plays "<pack>/sounds/<name>" while the in-game frame is in view.
void playSound(const SlotRaceSetup& setup, std::string_view name);

// The address an avatar from server data is fetched from: "https:" before an
// address without a scheme; empty (logged under `context`) for any address
// the one address rule refuses.
std::string avatarAddress(const std::string& url, std::string_view context);

// An avatar of size x size pixels shown at `look.scale`, masked by the pack
// picture `mask` (or, with `look.resourceMask`, by that mask of the app's
// resources at `look.maskScale`), the placeholder "common/friends_facebook"
// until it loads (and for good when its address is refused or the download
// fails).
struct AvatarLook {
    double scale = 0.5;
    std::string resourceMask = {};
    double maskScale = 1;
};
std::shared_ptr<kit::RemoteSourceImage> addAvatar(engine::Group& parent, const SlotRaceSetup& setup,
                                                  const std::string& url, double size, std::string_view mask,
                                                  std::string_view context, const AvatarLook& look = {});

// The brightness of `object` rises to `peak` in riseMs, waits holdMs and
// falls to 0 in fallMs, over and over while the tween group and the object
// live; nothing for an object without a brightness effect.
struct BrightnessPulse {
    double peak = 1;
    std::int64_t riseMs = 500, holdMs = 0, fallMs = 1000;
};
void pulseBrightness(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& object,
                     const BrightnessPulse& pulse);

// A standings row sliding to y in 200 ms while it swells to 1.2 and back;
// `arrived` runs when it is there.
void moveRow(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::Group>& row, double y,
             std::function<void()> arrived = {});

}  // namespace slotrace
