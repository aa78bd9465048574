/*
 * Shared helpers for the slot-race views, which build asset names and sound paths from the setup's
 * pack, create masked avatars and run two animations. The animations work on a tween group owned
 * by the caller, and callbacks stored in it refer back to the group and the views only weakly, so
 * an animation does not keep a closed view alive.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/RemoteSourceImage.h"

namespace slotrace {

// isInGameVisible stays empty here, so playSound() is silent with this setup until the caller
// fills it in.
SlotRaceSetup channelRaceSetup() {
    SlotRaceSetup setup;
    setup.assetPack = "eventslotrace" + slotRaceManager->getTheme();
    return setup;
}

std::string asset(const SlotRaceSetup& setup, std::string_view name) {
    return setup.assetPack + "/" + std::string(name);
}

void playSound(const SlotRaceSetup& setup, std::string_view name) {
    // Calling an empty std::function throws, so its presence is tested before it is asked.
    if (!setup.isInGameVisible || !setup.isInGameVisible()) return;
    soundManager->playSFX(setup.assetPack + "/sounds/" + std::string(name));
}

std::string avatarAddress(const std::string& url, std::string_view context) {
    // Leaves before the log line below, so only an address that was given and then refused is
    // logged.
    if (url.empty()) return {};
    std::string address = kit::address::pictureAddress(url, context);
    if (address.empty()) engine::log::info(std::string(context) + " keeps the placeholder for the avatar \"" + url + "\"");
    return address;
}

std::shared_ptr<kit::RemoteSourceImage> addAvatar(engine::Group& parent, const SlotRaceSetup& setup,
                                                  const std::string& url, double size, std::string_view mask,
                                                  std::string_view context, const AvatarLook& look) {
    auto avatar = kit::RemoteSourceImage::create({.url = avatarAddress(url, context),
                                                  .placeholder = "common/friends_facebook",
                                                  .width = size,
                                                  .height = size});
    const auto& group = avatar->getDisplayGroup();
    // The scale sits on the group that also gets the mask: at 0.5, an avatar of 100 pixels is
    // shown 50 wide.
    group->setScale(look.scale, look.scale);
    parent.insert(group);
    if (!look.resourceMask.empty()) {
        // The mask scale is set only once a mask is in place. If the resource mask fails, the
        // avatar stays unmasked; the pack picture is not tried instead.
        if (engine::setMask(*group, look.resourceMask)) engine::setMaskScale(*group, look.maskScale, look.maskScale);
        return avatar;
    }
    // The mask picture is drawn for the shown (half) size, so in the
    // avatar's own units it takes its full pixel size.
    if (auto picture = assetManager->getAssetMask(asset(setup, mask))) picture->applyTo(*group, 1 / picture->scale);
    return avatar;
}

void pulseBrightness(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& object,
                     const BrightnessPulse& pulse) {
    if (!object || !engine::setFillEffect(*object, "brightness")) return;
    engine::setEffectParam(*object, "intensity", 0);
    // Static functions of a local struct can name each other, which two lambdas could not do as
    // simply. Each one starts a tween whose completion calls the other; with the default values a
    // round takes 500 + 0 + 1000 ms.
    struct Step {
        static void rise(const std::weak_ptr<TweenGroup>& weakTweens, const std::weak_ptr<engine::DisplayObject>& weak,
                         const BrightnessPulse& p) {
            // The loop has no other end than this: once the group or the object is gone, no
            // further tween starts. Strong pointers in the callback would let the group keep
            // itself alive.
            auto t = weakTweens.lock();
            auto o = weak.lock();
            if (!t || !o) return;
            t->to(o, {.effect = {{"intensity", p.peak}}, .timeMs = p.riseMs,
                      .onComplete = [weakTweens, weak, p](engine::DisplayObject&) { fall(weakTweens, weak, p); }});
        }
        static void fall(const std::weak_ptr<TweenGroup>& weakTweens, const std::weak_ptr<engine::DisplayObject>& weak,
                         const BrightnessPulse& p) {
            auto t = weakTweens.lock();
            auto o = weak.lock();
            if (!t || !o) return;
            // The hold is the delay of the falling tween, so the brightness rests at its peak for
            // that time.
            t->to(o, {.effect = {{"intensity", 0}}, .timeMs = p.fallMs, .delayMs = p.holdMs,
                      .onComplete = [weakTweens, weak, p](engine::DisplayObject&) { rise(weakTweens, weak, p); }});
        }
    };
    Step::rise(tweens, object, pulse);
}

void moveRow(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::Group>& row, double y,
             std::function<void()> arrived) {
    constexpr std::int64_t kMoveMs = 200;
    constexpr double kMoveSwell = 1.2;
    // Drops a move still under way, so that two tweens do not pull the row to different heights.
    // It must come before both tweens below, or it would cancel them too.
    tweens->cancel(row);
    tweens->to(row, {.y = y,
                     .timeMs = kMoveMs,
                     .easing = engine::easing::inOutCubic,
                     .onComplete = [arrived = std::move(arrived)](engine::DisplayObject&) {
                         if (arrived) arrived();
                     }});
    // Runs beside the slide without disturbing it, as it touches only the scale: 100 ms up and 100
    // ms down fill the 200 ms of the move. The way back sets 1 outright, so a row interrupted
    // while swollen still ends at its normal size.
    tweens->to(row, {.xScale = kMoveSwell,
                     .yScale = kMoveSwell,
                     .timeMs = kMoveMs / 2,
                     .onComplete =
                         [weak = std::weak_ptr<TweenGroup>(tweens), held = std::weak_ptr<engine::Group>(row)](
                             engine::DisplayObject&) {
                             auto group = weak.lock();
                             auto view = held.lock();
                             if (group && view) group->to(view, {.xScale = 1, .yScale = 1, .timeMs = kMoveMs / 2});
                         }});
}

}  // namespace slotrace
