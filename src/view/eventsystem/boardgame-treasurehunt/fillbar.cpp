/*
 * Draws a percentage as a left cap, a stretched middle and a right cap, with a number over them.
 * The constructor builds the parts and calls set(0), so a new bar is consistent before its first
 * real value.
 */
#include "src/view/eventsystem/boardgame-treasurehunt/fillbar.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

BoardFillBar::BoardFillBar(const std::shared_ptr<engine::Group>& parent, double fullWidth, double imageScale)
    : fullWidth_(fullWidth), view_(kit::_newGrp(parent)) {
    auto part = [this, imageScale](const char* path) {
        auto image = kit::_newImg(view_, path);
        image->setAnchor(0, 0.5);
        image->setYScale(imageScale);
        return image;
    };
    start_ = part(kStart);
    middle_ = part(kMiddle);
    end_ = part(kEnd);
    label_ = kit::Utils::createTextOption(view_.get(), {.text = "0%", .size = 9, .font = FNT->bold(), .color = "FFFFFF"});
    label_->group()->setName("boardgame.fillbar.text");
    set(0);
}

void BoardFillBar::set(double progress) {
    // NaN and infinities count as 0, since clamp would let NaN through into the positions.
    const double p = std::isfinite(progress) ? std::clamp(progress, 0.0, 100.0) : 0;
    filled_ = fullWidth_ * p / 100;
    const bool shown = p > 0;
    for (const auto& part : {start_, middle_, end_}) part->setVisible(shown);
    const double left = -fullWidth_ / 2;
    const double startWidth = start_->width(), endWidth = end_->width();
    // With a full width of 78 and caps of 5 each, 50 % fills 39 and leaves 29 for the middle.
    // Small progress stops at 0 instead of going negative.
    const double middleWidth = std::max(0.0, filled_ - startWidth - endWidth);
    start_->setX(left);
    middle_->setX(left + startWidth);
    middle_->setXScale(middle_->width() > 0 ? middleWidth / middle_->width() : 0);
    end_->setX(left + startWidth + middleWidth);
    // Rounded down, so 99.9 reads "99%" and "100%" appears only at the full value.
    label_->setText(std::to_string(engine::json::wholeNumber(std::floor(p), 0, engine::json::range::kProgress)) + "%");
}

bool BoardFillBar::picturesVisible() const { return start_->isVisible(); }

