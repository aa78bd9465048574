/*
 * Builds a bar teaser with the player's spin points and, when asked for, a countdown below them.
 * create makes the object and then starts it; onBuilt adds the labels, fills them once and sets up
 * the refresh that repeats each second.
 */
#include "src/view/events-v2/spinpoints/MainBarTeaserClass.h"

#include <utility>

#include "src/manager/dataManager.h"
#include "src/view/events-v2/components/MainBarCountdown.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
// The two labels share the row: the points above, the time under them.
constexpr double kPointsY = -7, kTimeY = 8;
}  // namespace

std::shared_ptr<MainBarTeaserSpinpoints> MainBarTeaserSpinpoints::create(const std::string& slug,
                                                                         bool withCountdown) {
    auto teaser = std::make_shared<MainBarTeaserSpinpoints>(slug, withCountdown);
    teaser->start();
    return teaser;
}

MainBarTeaserSpinpoints::MainBarTeaserSpinpoints(std::string slug, bool withCountdown)
    : MainBarTeaserBase(std::move(slug)), withCountdown_(withCountdown) {}

void MainBarTeaserSpinpoints::onBuilt() {
    setAmountLabel(makeValueLabel({.y = withCountdown_ ? kPointsY : 0}));
    if (withCountdown_) {
        timeLabel_ = makeValueLabel(
            {.size = 12, .y = kTimeY, .offsetKeyX = "offset_label2_x", .offsetKeyY = "offset_label2_y"});
    }
    refresh();
    refreshEverySecond();
}

void MainBarTeaserSpinpoints::refresh() {
    if (!amountLabel()) return;
    if (timeLabel_) {
        const auto secondsLeft = mainBarSecondsLeft(params());
        timeLabel_->setText(mainBarCountdownText(secondsLeft));
        // The time label is already written at this point, so with 0 seconds left it shows the
        // run-out text while the points keep their last value. Without a countdown this branch is
        // skipped and the points go on updating.
        if (secondsLeft <= 0) return;
    }
    amountLabel()->setText(kit::Utils::formatNumber(dataManager->getSpinPoints()));
}
