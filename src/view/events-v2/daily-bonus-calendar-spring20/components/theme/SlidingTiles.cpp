/*
 * Keeps a row of tiles in motion by restarting the same short slide on a timer, with homes_
 * holding the start position of the tile at the same index in tiles_.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SlidingTiles.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Globals.h"

namespace dbc {

SlidingTiles::SlidingTiles(std::shared_ptr<TweenGroup> tweenGroup, const std::shared_ptr<engine::Group>& parent)
    : tweenGroup_(std::move(tweenGroup)) {
    for (int i = 0; i < kCount; ++i) {
        auto tile = kit::_newImg(parent, themeImage("cookiefactory/bar_fill"));
        tile->setScale(0.5, 0.5);
        // For an image 100 wide, shown at 50, the homes are -100, -50, 0, 50 and 100.
        const double home = (i - (kCount - 1) / 2.0) * tile->width() * 0.5;
        tile->setX(home);
        tiles_.push_back(std::move(tile));
        homes_.push_back(home);
    }
    slide();
    timer_ = tweenGroup_->timer(kSlideMs, [this] { slide(); }, 0);
}

SlidingTiles::~SlidingTiles() {
    // The timer calls into this object, so it must stop before the object goes.
    tweenGroup_->stopTimer(timer_);
    for (const auto& tile : tiles_) tweenGroup_->cancel(tile);
}

// Each tile slides right by half its shown width, then starts again from home.
void SlidingTiles::slide() {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tweenGroup_->cancel(tiles_[i]);
        tiles_[i]->setX(homes_[i]);
        tweenGroup_->to(tiles_[i], {.x = homes_[i] + tiles_[i]->width() * 0.25, .timeMs = kSlideMs});
    }
}

}  // namespace dbc
