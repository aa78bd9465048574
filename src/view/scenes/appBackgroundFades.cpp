// The app background's pictures: the cross-fades and the season's background.
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/seasonEventManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/scenes/appBackground.h"

namespace {
constexpr const char* kSeasonTag = "onSeasonEventChanged_main";
constexpr const char* kSwitchSignal = "SWITCH_VUZIDI";
constexpr const char* kRealVuzidiListener = "appBackgroundClass";
}  // namespace

void AppBackground::centre(engine::DisplayObject& object) const {
    object.setAnchor(0.5, 0.5);
    object.setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
}

// The first picture is requested before the layers are arranged. Its fade-in has not ended yet, so
// on a first start background_ is still null and initBackground only places the effect layer and
// sends the picture layer to the back.
void AppBackground::init() {
    makeLayers();
    setDefaultBackground();
    initBackground();
    realVuzidiManager->addSignalListener(kRealVuzidiListener, [](const std::string& signal, const nlohmann::json& data) {
        appBackground->onRealVuzidiSignal(signal, data);
    });
    seasonEventManager->addChangeListener(kSeasonTag, [] { appBackground->onSeasonEventChanged(); });
}

void AppBackground::setDefaultBackground() { updateBackground(kDefault); }
void AppBackground::setRealVuzidiBackground() { updateBackground(kRealVuzidi); }

void AppBackground::onRealVuzidiSignal(const std::string& signal, const nlohmann::json& realVuzidiVisible) {
    if (signal != kSwitchSignal) return;
    // Only a JSON true selects the real-money picture; false, null, a number or any other value
    // falls back to the default.
    if (realVuzidiVisible.is_boolean() && realVuzidiVisible.get<bool>()) {
        setRealVuzidiBackground();
    } else {
        setDefaultBackground();
    }
}

void AppBackground::setBackgroundLayer() {
    if (background_ && !background_->isRemoved()) centre(*background_);
}

void AppBackground::initBackground() {
    makeLayers();
    setBackgroundLayer();
    effect_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    layer_->toBack();
}

void AppBackground::updateBackground(const std::string& name) {
    // The name is recorded when requested, not when shown, so a repeat during the fade is dropped.
    // Before the first request the optional is empty and equals no name.
    if (currentScreen_ == name) return;
    currentScreen_ = name;
    makeLayers();
    if (!tweens_) tweens_ = TWEEN->createTweenGroup();
    // background_ is the picture whose fade-in last finished, or the season's. One still fading in
    // is not faded out here; it goes when a later fade-in ends.
    if (background_) {
        tweens_->to(background_, {.alpha = 0, .timeMs = kFadeOutMs, .easing = engine::easing::inOutQuad});
    }
    auto image = assetManager->getImageRect(name);
    image->setAlpha(0);
    layer_->insert(image);
    centre(*image);

    auto& rt = engine::runtime();
    effect_->setAlpha(1);
    // At most one recentring is pending. It is due at 500 ms, before this 850 ms fade-in ends, so
    // it acts on whatever background_ holds then; the new picture is centred above and again on
    // completion.
    rt.cancelTimer(recentre_);
    recentre_ = rt.performWithDelay(kRecentreDelayMs, [](const engine::TimerEvent&) {
        appBackground->setBackgroundLayer();
    });
    // The fade-in ends by removing whatever background is current then, so
    // of overlapping requests only the newest picture remains.
    std::weak_ptr<engine::DisplayObject> weakImage = image;
    // Example: with A shown, B and then C are requested. B's end removes A and makes B current;
    // C's end removes B.
    tweens_->to(image, {.alpha = 1,
                        .timeMs = kFadeInMs,
                        .easing = engine::easing::inOutQuad,
                        .onComplete = [weakImage](engine::DisplayObject&) {
                            auto shown = weakImage.lock();
                            if (!shown || !appBackground.exists()) return;
                            auto& self = appBackground.get();
                            if (self.background_ && self.background_ != shown) self.background_->removeSelf();
                            self.background_ = shown;
                            self.centre(*shown);
                        }});
}

void AppBackground::onSeasonEventChanged() {
    if (!seasonEventManager->eventActive) return;
    auto season = seasonEventManager->getBackground();
    if (!season) return;
    makeLayers();
    // A cross-fade still running would end by making its own picture current
    // and removing the season's: the season takes over from it.
    if (tweens_) tweens_->cancelAll();
    // The child list is taken before the loop, because removeSelf changes the layer's children.
    // This also clears half-faded pictures, which background_ does not hold.
    const auto pictures = layer_->children();
    for (const auto& picture : pictures) picture->removeSelf();
    centre(*season);
    background_ = season;
    layer_->insert(season);
    layer_->toBack();
    // Hides the effect layer over the season's picture; the next updateBackground that goes
    // through sets it to 1 again.
    effect_->setAlpha(0);
}
