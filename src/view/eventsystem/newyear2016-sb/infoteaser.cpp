/*
 * Fills in the hooks of a scrapbook intro layer with new-year content. The build hooks create the
 * pictures and the tick box and keep pointers to them, and startScene then animates those same
 * objects, so it needs the build hooks to have run. It also sets off a chain of timers in which
 * each rocket schedules the next. The tick lives only in the visibility of one picture, which
 * beforeCallBack reads before destroyScene lets go of it.
 */
#include "src/view/eventsystem/newyear2016-sb/infoteaser.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/newyear2016-sb/rocket.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

ScrapbookIntroLayer::Member newYear() {
    // headlineDelayMs equals the 800 ms delay that startScene gives the star and the tick box, so
    // change them together if they are to keep arriving together.
    return {.slug = "newyear2016-sb",
            .folder = "newyear2016Teaser",
            .band = "dd4cad",
            .inner = "653874",
            .outer = "1d0f21",
            .base = "aaaaaa",
            .button = "00FF00",
            .openSound = "newyear_intro",
            .closeSounds = {{"newyear_heuler", 0}},
            .titleBottom = "aaaaaa",
            .headlineBelow = 20,
            .chipsLess = 30,
            .headlineDelayMs = 800,
            .headlineFrom = 0,
            .streamers = false};
}

}  // namespace

NewYearIntroLayer::NewYearIntroLayer() : ScrapbookIntroLayer(newYear()) {}

// A null tick, before buildFront or after destroyScene, reads as not ticked.
bool NewYearIntroLayer::isTicked() const { return tick_ && tick_->isVisible(); }

void NewYearIntroLayer::buildBehindFireworks(engine::Group& top) {
    launched_ = 0;
    background2_ = image(top, "background2");
    background2_->setAnchor(0.5, 1);
}

void NewYearIntroLayer::buildInFront(engine::Group& top) {
    // In front of the cards and chips, behind the headline.
    star_ = image(top, "headline_star");
    // The clamp keeps a negative index from becoming a huge size_t in the cast.
    top.insert(static_cast<std::size_t>(std::max(0, top.indexOf(*headline()))), star_);
    // Its anchor six of its heights below its top: it swings in on a wide arc.
    star_->setAnchor(0.5, 6);
    // This places the pivot, not the picture: at rotation 0 the star's middle rests 5.5 of its
    // heights above y -100.
    star_->setPosition(0, -100);
    star_->setRotation(-70);
    star_->setAlpha(0);
}

void NewYearIntroLayer::buildFront(engine::Group& root) {
    auto group = kit::_newGrp();
    auto box = assetManager->getImageRectAdd(group.get(), "common-v2/misc/checkbox");
    const double boxWidth = box->width(), boxHeight = box->height();
    // The label starts a little right of the box, not on its edge.
    auto label = kit::Utils::createTextOption(
        group.get(), {.text = kit::S_("fortunewheel.intro_dont_show_tut"), .size = 10, .font = UiManager::getBoldFont(),
                      .x = boxWidth / 2 + 4, .maxAreaWidth = 100, .align = "left", .anchorX = 0});
    label->group()->setName("intro.dontshow.text");
    tick_ = assetManager->getImageRectAdd(group.get(), "common-v2/misc/checker");
    tick_->setVisible(false);
    // Held weakly, so the button's callback does not keep the picture alive, and a tap after it
    // has gone changes nothing.
    std::weak_ptr<engine::DisplayObject> weakTick = tick_;
    auto button = kit::TouchGroupButton::create(group, [weakTick] {
        soundManager->playSFX("click1");
        if (auto tick = weakTick.lock()) tick->setVisible(!tick->isVisible());
    });
    checkbox_ = button->view();
    checkbox_->setName("intro.dontshow");
    // Bottom left corner: on a 480 wide screen a box 30 wide gets x -240 + 15 + 10 = -215, so its
    // left edge stands 10 in from the screen's.
    checkbox_->setPosition(-kit::_screenWidth() / 2 + boxWidth / 2 + 10, kit::_screenHeight() / 2 - boxHeight / 2 - 5);
    root.insert(checkbox_);
}

void NewYearIntroLayer::startScene() {
    // The resting place has to be read before the next line moves the picture up; the tween brings
    // it back there.
    const double place = background2_->y();
    background2_->setY(-kit::_screenHeight() / 2);
    tweenGroup()->to(background2_, {.y = place, .timeMs = 1000, .delayMs = 100, .easing = engine::easing::outQuad});
    tweenGroup()->to(star_, {.alpha = 1, .rotation = 0, .timeMs = 500, .delayMs = 800, .easing = engine::easing::linear});
    checkbox_->setAlpha(0);
    tweenGroup()->to(checkbox_, {.alpha = 1, .timeMs = 500, .delayMs = 800, .easing = engine::easing::outQuad});
    later(kRocketsMs, [this] { rocketStep(); });
}

void NewYearIntroLayer::rocketStep() {
    // Ends the chain: once the layer is closed or the fireworks group is gone, no further rocket
    // is scheduled.
    if (!isOpen() || !fireworks()) return;
    newyearrocket::launch(*fireworks(), tweenGroup(), newyearrocket::draw());
    ++launched_;
    later(kit::_random(400, 600), [this] { rocketStep(); });
}

void NewYearIntroLayer::beforeCallBack() {
    // Without a tick nothing is written, so a splash flag stored earlier is left as it was.
    if (isTicked()) scrapbookEventManager->setSplash(true);
}

void NewYearIntroLayer::destroyScene() {
    background2_.reset();
    star_.reset();
    tick_.reset();
    checkbox_.reset();
}

void registerNewYearIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers) {
    registerScrapbookIntroLayer(overlays, teasers, "newyear2016-sb", [] { return std::make_shared<NewYearIntroLayer>(); });
}
