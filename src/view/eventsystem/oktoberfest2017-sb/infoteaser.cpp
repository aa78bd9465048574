/*
 * Sets the colours and sounds of a confetti intro and adds two garlands to its decoration group.
 * buildBehind creates them high up, startScene drops them to their resting places, and
 * destroyScene releases them before the base does its own part.
 */
#include "src/view/eventsystem/oktoberfest2017-sb/infoteaser.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"

namespace {

ScrapbookIntroLayer::Member oktoberfest() {
    return {.slug = "oktoberfest2017-sb",
            .folder = "oktoberfest2017Teaser",
            .band = "8cc742",
            .inner = "8cc742",
            .outer = "155833",
            .base = "002a0a",
            .button = "ff8a00",
            .openSound = "carnival_intro",
            .closeSounds = {{"carnival_drum_hit", 0}, {"carnival_tada", 400}},
            .cardsBelow = 0,
            .headlineBelow = 10,
            .cardsLess = 0};
}

}  // namespace

OktoberfestIntroLayer::OktoberfestIntroLayer() : ConfettiIntroLayer(oktoberfest(), {"00a5f7", "ffffff", "0796d2"}) {}

void OktoberfestIntroLayer::buildBehind(engine::Group&) {
    auto& decoration = *this->decoration();
    right_ = image(decoration, "deko-garland");
    right_->setAnchor(0, 0.5);
    right_->setPosition(10, -200);
    left_ = image(decoration, "deko-garland");
    left_->setAnchor(0, 0.5);
    // Mirrored about its anchored edge, so the garlands spread outwards from x -10 and 10, leaving
    // a gap of 20 between them.
    left_->setXScale(-1);
    left_->setPosition(-10, -200);
    right_->setName("intro.garland");
    left_->setName("intro.garland");
}

void OktoberfestIntroLayer::startScene() {
    tweenGroup()->to(right_, {.y = -80, .timeMs = 1000, .delayMs = 800, .easing = engine::easing::outBack});
    // Comes to rest 5 higher than the right one, so the pair hangs slightly uneven.
    tweenGroup()->to(left_, {.y = -85, .timeMs = 1000, .delayMs = 800, .easing = engine::easing::outBack});
}

void OktoberfestIntroLayer::destroyScene() {
    left_.reset();
    right_.reset();
    ConfettiIntroLayer::destroyScene();
}
