/*
 * Assembles a podium from a stand, a name plate, an optional place sign and a masked avatar, and
 * starts its entrance from the constructor. The stand and the avatar sit in separate groups so
 * they can move apart: both first travel up together, then the avatar alone climbs the rest of the
 * way. The tweens run on the view's tween group, and the view is created with the caller's group
 * as parent.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Podest.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/baseClasses/BaseDisplayClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Polaroid.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {
// The avatar's ring ends clear above the name plate.
constexpr double kPlateY = -45, kNameMargin = 14, kSignY = 5, kAvatarY = -92;
// Indexed by place minus one, so the order here is the order of places.
constexpr const char* kSigns[] = {"1st", "2nd", "3rd", "4th"};
}  // namespace

DerbyPodest::DerbyPodest(const std::string& name, double place, const std::string& colour,
                         const std::string& avatarURL, const std::shared_ptr<TweenGroup>& parentTweens)
    : view_(BaseDisplayClass::create(parentTweens)) {
    view_->setName("derby.win.podest");
    stand_ = kit::_newGrp(view_);
    kit::_newImg(stand_, derbywin::winlayer("podium"));
    auto plate = kit::_newImg(stand_, derbywin::winlayer("username_box"));
    plate->setY(kPlateY);
    name_ = kit::Utils::createTextOption(stand_.get(), {.text = name,
                                                        .size = 11,
                                                        .font = "Lato-Bold",
                                                        .y = kPlateY,
                                                        .maxWidth = plate->width() - kNameMargin});
    // The place is a double, so the sign needs a whole number from 1 to 4 before the cast: 3 takes
    // kSigns[2], "3rd", while 0, 2.5 or 5 leave sign_ null.
    if (place >= 1 && place <= 4 && std::floor(place) == place) {
        sign_ = kit::_newImg(stand_, derbywin::winlayer(kSigns[static_cast<int>(place) - 1]));
        sign_->setY(kSignY);
    }
    avatarGroup_ = kit::_newGrp(view_);
    avatarGroup_->setY(kAvatarY + kAvatarRise);
    kit::_newImg(avatarGroup_, derbywin::winlayer(colour + "_avatar"));
    avatar_ = kit::RemoteSourceImage::create({.url = slotrace::avatarAddress(avatarURL, "derby result"),
                                              .placeholder = "common/friends_facebook",
                                              .width = kAvatarSize,
                                              .height = kAvatarSize});
    avatarGroup_->insert(avatar_->getDisplayGroup());
    // Without the mask the avatar is still shown, only uncut.
    if (auto mask = assetManager->getAssetMask("derby2019/track/src_player_mask")) {
        // Twice the scale the track gives it, where the same mask cuts 30-unit avatars.
        mask->applyTo(*avatar_->getDisplayGroup(), 2 / mask->scale);
    }

    stand_->setY(kRise);
    // The avatar group starts at 300 - 92 + 60 = 268 and goes to -32, the same 300 units as the
    // stand with the same time and delay, so the two rise as one piece.
    avatarGroup_->setY(kRise + kAvatarY + kAvatarRise);
    view_->tween->to(stand_, {.y = 0, .timeMs = kRiseMs, .delayMs = kRiseDelayMs, .easing = engine::easing::outQuad});
    // The callback holds weak pointers, so a waiting tween does not keep the view or the group
    // alive, and it gives up when either is gone.
    view_->tween->to(avatarGroup_, {.y = kAvatarY + kAvatarRise,
                                    .timeMs = kRiseMs,
                                    .delayMs = kRiseDelayMs,
                                    .easing = engine::easing::outQuad,
                                    .onComplete = [weak = std::weak_ptr(view_), group = std::weak_ptr(avatarGroup_)](
                                                      engine::DisplayObject&) {
                                        auto view = weak.lock();
                                        auto avatar = group.lock();
                                        if (!view || !avatar || !view->tween) return;
                                        // Waits another 200 ms, then lifts the avatar the last 60
                                        // units, from -32 to -92.
                                        view->tween->to(avatar, {.y = kAvatarY,
                                                                 .timeMs = kRiseMs,
                                                                 .delayMs = kAvatarDelayMs - kRiseDelayMs,
                                                                 .easing = engine::easing::outBack});
                                    }});
}
