/*
 * Shows a number on a flip board, one tile per character. The row turns its input into optional
 * digits in values_, makes a tile for each and calls the tile's set, at once or from a timer that
 * is later for each further place. The tile then draws its empty face and two flaps, and step
 * books itself again on the tile's tweens until the digit's picture replaces them. values_ is what
 * reset redraws from, so setNumber must keep it in line with the tiles.
 */
#include "src/view/events-v2/daily-bonus-calendar/components/theme/summer19/AirportNumber.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

std::optional<int> digitOf(const nlohmann::json& value) {
    const auto number = jsonvalues::toNumber(value);
    // The range is tested before the cast; 3.5 then fails because it differs from 3.
    if (!number || *number < 0 || *number > 9 || *number != static_cast<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::string boardImage(const std::string& name) { return themeImage("numberboard/" + name); }

}  // namespace

AirportNumber::AirportNumber(const std::shared_ptr<TweenGroup>& parentTween)
    : tweenGroup_(parentTween ? parentTween->createSubTweenGroup() : TweenGroup::create()), view_(kit::_newGrp()) {
    tile_ = kit::_newImg(view_, boardImage("tile_empty"));
}

AirportNumber::~AirportNumber() {
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

void AirportNumber::clearFlaps() {
    if (down_) down_->removeSelf();
    if (up_) up_->removeSelf();
    down_.reset();
    up_.reset();
}

void AirportNumber::set(const nlohmann::json& value) {
    // The old flip's timers go first, so no earlier step can act on the flaps made below.
    tweenGroup_->cancelAll();
    clearFlaps();
    digit_.reset();
    if (tile_) tile_->removeSelf();
    tile_ = kit::_newImg(view_, boardImage("tile_empty"));
    const auto digit = digitOf(value);
    if (!digit) return;
    down_ = kit::_newImg(view_, boardImage("tile_moving_down"));
    up_ = kit::_newImg(view_, boardImage("tile_moving_up"));
    // The flaps start in opposite states, and since each step toggles both, just one is visible at
    // a time: down after step 1, up after step 2, down after step 3.
    down_->setVisible(false);
    step(1, *digit);
}

void AirportNumber::step(int n, int value) {
    tweenGroup_->timer(kStepMs, [this, n, value] {
        if (!down_ || !up_) return;
        // The fourth step toggles nothing: it puts the digit's picture in place, and only now does
        // digit() report the value.
        if (n == kSteps) {
            tile_->removeSelf();
            tile_ = kit::_newImg(view_, boardImage("tile_" + std::to_string(value)));
            tile_->toBack();
            clearFlaps();
            digit_ = value;
            return;
        }
        for (const auto& [flap, timeMs] : {std::pair{down_, 100}, std::pair{up_, 50}}) {
            flap->setVisible(!flap->isVisible());
            if (!flap->isVisible()) continue;
            // The flap that has just appeared starts at double height and shrinks to its normal
            // one.
            flap->setYScale(2);
            tweenGroup_->to(flap, {.yScale = 1.0, .timeMs = timeMs});
        }
        step(n + 1, value);
    });
}

AirportNumberArray::AirportNumberArray(const nlohmann::json& numberStr, const std::shared_ptr<TweenGroup>& parentTween,
                                       double extraPadding, bool noDelay, bool withBg)
    : tweenGroup_(parentTween ? parentTween->createSubTweenGroup() : TweenGroup::create()),
      view_(kit::_newGrp()),
      padding_(extraPadding),
      noDelay_(noDelay) {
    if (withBg) kit::_newImg(view_, boardImage("numberboard_bg"));
    std::string text;
    if (numberStr.is_string()) text = numberStr.get<std::string>();
    else if (numberStr.is_number()) text = std::to_string(engine::json::wholeNumber(numberStr.get<double>()));
    // A character that is no digit still takes its place, as an empty value with an empty tile.
    for (std::size_t i = 0; i < std::min(text.size(), kMaxPlaces); ++i) values_.push_back(digitOf(std::string(1, text[i])));
    reset();
}

AirportNumberArray::~AirportNumberArray() {
    tiles_.clear();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

void AirportNumberArray::reset() {
    tiles_.clear();
    // Waiting timers hold raw tile pointers, so they are dropped in the same call that destroys
    // the tiles.
    if (rowTween_) rowTween_->cancelAll();
    rowTween_ = tweenGroup_->createSubTweenGroup();
    if (row_) row_->removeSelf();
    row_ = kit::_newGrp(view_);
    for (std::size_t i = 0; i < values_.size(); ++i) placeTile(i + 1, values_[i], !noDelay_);
    // Centred on the board: the tiles stand from one step right of the
    // row's origin, so half the row's width alone would leave them a step
    // to the right of the middle.
    const double step = kTileStep + padding_;
    // Three tiles without padding stand at 21, 42 and 63; the row moves by -21 * 4 / 2 = -42,
    // which puts the middle one at 0.
    row_->setX(-step * (static_cast<double>(values_.size()) + 1) / 2);
}

void AirportNumberArray::placeTile(std::size_t index, std::optional<int> value, bool delay) {
    // Places skipped by this growth hold null, and tileAt returns null for them.
    if (tiles_.size() < index) tiles_.resize(index);
    auto tile = std::make_unique<AirportNumber>(rowTween_);
    tile->view()->setX(static_cast<double>(index) * (kTileStep + padding_));
    row_->insert(tile->view());
    auto* raw = tile.get();
    tiles_[index - 1] = std::move(tile);
    if (!value) return;
    const nlohmann::json shown = *value;
    // The first tile has a delay of 0 by the formula below, so it is set directly without a timer.
    if (!delay || index == 1) {
        raw->set(shown);
        return;
    }
    rowTween_->timer(static_cast<std::int64_t>(index - 1) * kStaggerMs, [raw, shown] { raw->set(shown); });
}

void AirportNumberArray::setNumber(std::size_t index, const nlohmann::json& value, bool delay) {
    if (index == 0 || index > kMaxPlaces) return;
    const auto digit = digitOf(value);
    // Only a place that holds a digit flips in its existing tile; an empty or new place gets a new
    // tile further down.
    const bool held = index <= values_.size() && values_[index - 1].has_value();
    if (held) {
        if (values_[index - 1] == digit) return;
        values_[index - 1] = digit;
        auto* tile = tiles_[index - 1].get();
        const nlohmann::json shown = digit ? nlohmann::json(*digit) : nlohmann::json();
        if (!delay || index == 1) return tile->set(shown);
        rowTween_->timer(static_cast<std::int64_t>(index - 1) * kStaggerMs, [tile, shown] { tile->set(shown); });
        return;
    }
    // In a row of three, setting place 6 leaves 4 and 5 empty and without tiles, and the new tile
    // stands at 126 without padding. A later reset draws all six and centres them anew.
    if (values_.size() < index) values_.resize(index);
    values_[index - 1] = digit;
    if (index <= tiles_.size() && tiles_[index - 1]) tiles_[index - 1].reset();
    placeTile(index, digit, delay);
}

const AirportNumber* AirportNumberArray::tileAt(std::size_t index) const {
    return index >= 1 && index <= tiles_.size() ? tiles_[index - 1].get() : nullptr;
}

}  // namespace dbc
