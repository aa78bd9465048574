#include "src/view/eventsystem/vivudadar/superteaser.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/Globals.h"

namespace {

constexpr double kWidth = 212.5, kHeight = 360;
// The first bug's centre, in the lower left of the card.
constexpr double kRowX = -kWidth / 2 + 15 + BallDropSuperTeaser::kBugWidth / 2;
constexpr double kRowY = kHeight / 2 - 20 - BallDropSuperTeaser::kBugHeight / 2;

}  // namespace

BallDropSuperTeaser::BallDropSuperTeaser()
    : SuperTeaserBase({.fixedWidth = kWidth,
                       .fixedHeight = kHeight,
                       .infoButtonSize = std::pair<double, double>{59, 61},
                       .shadowRight = true}) {}

void BallDropSuperTeaser::requestExtras() {
    // Above the background and the button layer, which the base built first.
    // Its origin stays at the card's: an empty row adds nothing to the bounds.
    bugRow_ = kit::_newGrp(view());
    nextBugX_ = 0;
    placedBugs_ = 0;
}

void BallDropSuperTeaser::showBugProgress() {
    const int count = std::clamp(theBallManager->getBalls(), 0, kMaxBugs);
    // The bugs never carry the locale.
    nlohmann::json plain = record();
    plain["multilanguage"] = false;
    const std::string url = legacyteaser::imagePath(plain, "super_bug");
    for (int i = 1; i <= count; ++i) {
        loadPicture(url, kBugWidth, kBugHeight, [this, i](const std::shared_ptr<engine::Group>& bug) {
            if (!bugRow_) return;
            bug->setName("balldrop.superteaser.bug." + std::to_string(++placedBugs_));
            bug->setPosition(kRowX + nextBugX_, kRowY);
            nextBugX_ += kBugWidth + kBugGap;
            bug->setScale(5, 5);
            bug->setAlpha(0);
            bugRow_->insert(bug);
            tweens()->to(bug, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 100 * i,
                               .easing = engine::easing::inBack});
        });
    }
}

void registerBallDropSuperTeaser(LegacyTeaserRegistry& registry) {
    auto card = std::make_shared<BallDropSuperTeaser>();
    registry.addView("vivudadar", "superteaser", [card] { return card; });
}
