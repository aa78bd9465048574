/*
 * Builds the league's top band in the constructor and keeps it current from a timer of one second.
 * Each tick takes the server's time, rewrites the clock text and slides the fill sideways under a
 * mask. The season's start and end are read once, so another season needs another bar.
 */
#include "src/view/league/components/statusBar.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace leaguev2 {

StatusBar::StatusBar(const std::shared_ptr<TweenGroup>& tweens, const nlohmann::json& season,
                     std::function<void()> onMyRanking)
    : started_(engine::json::getNumber(season, "started", 0, "league season")),
      ended_(engine::json::getNumber(season, "ended", 0, "league season")) {
    view_ = kit::_newGrp();
    view_->setName("league.statusbar");
    auto band = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kHeight);
    band->setFillColor(0, 0, 0, 0.5);
    auto bar = kit::_newImg(view_, "leaguev2/bar_bg");
    bar->setX(-50);
    // The fill has a group of its own at the bar's place, so the mask cuts neither the bar nor the
    // texts, and the fill can slide inside it.
    auto fills = kit::_newGrp(view_);
    fills->setX(bar->x());
    fill_ = kit::_newImg(fills, "leaguev2/bar_fill");
    // The unshifted width is the whole distance the fill travels between a full and an empty bar.
    fillWidth_ = fill_->width();
    if (auto mask = assetManager->getAssetMask("leaguev2/bar_mask")) mask->applyTo(*fills);
    // The bar's edges place the rest: the texts start and end 8 units inside them, and the
    // button's left edge lies 10 units beyond the right one.
    const double left = bar->x() - bar->width() / 2, right = bar->x() + bar->width() / 2;
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("league.season_ends_in"), .size = 10,
                                               .font = UiManager::getBoldFont(), .x = left + 8, .align = "left",
                                               .anchorX = 0});
    timeLeft_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 10, .font = UiManager::getBoldFont(),
                                                           .x = right - 8, .align = "right", .anchorX = 1});
    timeLeft_->group()->setName("league.statusbar.time");

    auto item = kit::_newGrp();
    auto image = kit::_newImg(item, "leaguev2/button");
    kit::Utils::createTextOption(item.get(), {.text = kit::S_("league.my_ranking"), .size = 10,
                                              .font = UiManager::getBoldFont(), .maxWidth = image->width() - 10});
    auto button = kit::TouchGroupButton::create(item, [onMyRanking = std::move(onMyRanking)] {
        if (onMyRanking) onMyRanking();
    });
    button->view()->setName("league.statusbar.myranking");
    button->view()->setX(right + 10 + image->width() / 2);
    view_->insert(button->view());

    std::weak_ptr<engine::Group> weak = view_;
    auto* self = this;
    tweens->timerId("league.statusbar", 1000, [weak, self] {
        if (weak.lock()) self->tick();
    }, 0, true);
}

std::string StatusBar::timeLeftText() const { return timeLeft_ ? timeLeft_->text() : std::string(); }

void StatusBar::tick() {
    const double now = static_cast<double>(dataManager->getServerTime());
    // Past the season's end the time left stays at 0, so the clock never shows a negative time.
    const double left = std::max(0.0, ended_ - now);
    timeLeft_->setText(kit::Utils::timeToClockAndDay(static_cast<std::int64_t>(left)));
    // A season whose end equals its start has no length: an empty bar.
    const double length = ended_ - started_;
    // With a start of 0, an end of 1000 and the time at 750, 250 are left and the share is 0.25.
    // The clamp holds the share at 1 while the server's time is still before the start.
    fraction_ = length > 0 ? std::clamp(left / length, 0.0, 1.0) : 0;
    // A full share leaves the fill at 0. At 0.25 a fill 200 wide moves 150 to the left, so its
    // last 50 units remain at the bar's left end.
    fill_->setX(-(1 - fraction_) * fillWidth_);
}

}  // namespace leaguev2
