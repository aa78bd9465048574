/*
 * Shows the running challenge as a bar at the bottom of the screen, with its star progress and a
 * clock that counts down. The build function reads the journey manager once, so title, stars and
 * fill keep the values of that moment, while a timer refreshes the clock each second. Rolling in
 * and out goes through moveTo, which slides and fades the whole group. The tween group is held
 * weakly and drives both clock and slide.
 */
#include "src/view/roadtovegas/infoBar.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegas/introWindow.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {
constexpr const char* kInfoBarMask = "assets/masks/roadtovegas/info_bar_fill_mask";
constexpr const char* kZeroClock = "00:00:00";
constexpr double kDefaultHeight = 60;
}  // namespace

// Measures the background picture without a bar having to exist; a picture that reports no height
// counts as 60.
double RoadToVegasInfoBar::height() {
    auto probe = kit::_newImg(roadToVegasImage("info_bar_bg"));
    return probe->height() > 0 ? probe->height() : kDefaultHeight;
}

std::shared_ptr<RoadToVegasInfoBar> RoadToVegasInfoBar::build(engine::Group& parent, TweenGroup& tweens,
                                                             std::function<void()> onTouch) {
    const json* running = journeyManager->getCurrentChallenge();
    // Without a running challenge there is no bar, so callers must expect null.
    if (!running) return nullptr;
    auto bar = std::make_shared<RoadToVegasInfoBar>();
    bar->tweens_ = tweens.shared_from_this();
    bar->view_ = kit::_newGrp(&parent);
    auto& view = *bar->view_;
    view.setName("roadtovegas.map.infobar");
    auto background = kit::_newImg(bar->view_, roadToVegasImage("info_bar_bg"));
    if (background->height() > 0) bar->height_ = background->height();
    // The bar spans the screen whatever the picture's width; its fill and
    // mask stretch with it.
    const double stretch = background->width() > 0 ? kit::_screenWidth() / background->width() : 1;
    background->setXScale(stretch);
    roadToVegasText(view, journeyManager->getCurrentText(), true, 11, 0, -bar->height_ / 4, "ffffff", 230);
    bar->title_ = roadToVegasText(
        view, kit::S_("journey.bar_current_challange", {{"number", std::to_string(journeyManager->getCurrentChallengeId())}}),
        false, 10, 0, bar->height_ / 4, "ffcd44");
    auto fillGroup = kit::_newGrp(bar->view_);
    fillGroup->setXScale(stretch);
    auto fill = kit::_newImg(fillGroup, roadToVegasImage("info_bar_fill"));
    fill->setName("roadtovegas.map.infobar.fill");
    const double progress = std::clamp(journeyManager->getCurrentStarProgress(), 0.0, 1.0);
    // The fill slides left by the share still missing: at a width of 320 and a progress of 0.25 it
    // moves to -240, which leaves its right quarter over the bar's left end. The clamp keeps it
    // from sliding past either end.
    fill->setX(-fill->width() * (1 - progress));
    if (auto mask = assetManager->getAssetMask(kInfoBarMask)) mask->applyTo(*fillGroup, assetManager->getMaskSize() / mask->scale);
    auto star = kit::_newImg(bar->view_, roadToVegasImage("info_bar_star"));
    star->setX(-kit::_screenWidth() / 2 + 40);
    roadToVegasText(view, std::to_string(journeyManager->getCurrentChallangeTotalStars()), true, 14, star->x(), 0,
                    "ffffff");
    bar->time_ = roadToVegasText(view, kZeroClock, true, 12, kit::_screenWidth() / 2 - 50, 0, "ffffff");
    const json& time = jr::field(jr::field(*running, "config"), "time");
    const json& end = jr::field(*running, "endDate");
    // A time of false, or an end date that is no number, leaves the clock at its zero text and
    // starts no timer.
    if (time != false && end.is_number()) {
        const double endDate = end.get<double>();
        std::weak_ptr<kit::TextObject> weak = bar->time_;
        std::weak_ptr<TweenGroup> group = bar->tweens_;
        // The callback must stop its own timer, but the timer's handle exists only after the
        // callback has been passed in. Sharing the handle lets the stored copy see the value
        // assigned later.
        auto handle = std::make_shared<engine::Handle>();
        auto tick = [weak, endDate, group, handle] {
            auto text = weak.lock();
            const double left = endDate - static_cast<double>(dataManager->getServerTime());
            if (text && left > 0) {
                return text->setText(
                    kit::Utils::timeToClock(jr::wholeNumber(left, 0, jr::range::kSeconds, "road to vegas:endDate")));
            }
            if (text) {
                text->setText(kZeroClock);
                text->field()->setFillColor(0xff / 255.0, 0, 0x54 / 255.0);
            }
            // Reached when the time is up or the text is gone, so the endless timer ends itself.
            if (auto g = group.lock()) g->stopTimer(*handle);
        };
        // Called once by hand so the right time shows at once, not after the first second.
        tick();
        *handle = tweens.timer(1000, tick, -1);
        bar->tick_ = *handle;
    }
    // The bar swallows touches; one ending on it opens the running challenge.
    view.addTouchListener([onTouch](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Ended && onTouch) onTouch();
        return true;
    });
    bar->restY_ = kit::_screenHeight() / 2 - bar->height_ / 2;
    // Starts one bar height below the resting place. With a screen of 480 and a bar of 60 it rests
    // at 210 and starts at 270, its top edge just on the screen's bottom edge at 240. Position and
    // alpha match the end of rollIn.
    view.setY(bar->restY_ + bar->height_);
    view.setAlpha(0.75);
    bar->rollOut(100);
    return bar;
}

RoadToVegasInfoBar::~RoadToVegasInfoBar() {
    if (auto tweens = tweens_.lock()) {
        tweens->stopTimer(tick_);
        if (view_) tweens->cancel(view_);
    }
    if (view_) view_->removeSelf();
}

// The running slide is cancelled first, so a reversed roll sets out from where the bar is now. The
// bar is made visible before moving because an earlier rollIn may have hidden it.
void RoadToVegasInfoBar::moveTo(double y, double alpha, std::int64_t delayMs, bool hideAtEnd) {
    auto tweens = tweens_.lock();
    if (!tweens || !view_) return;
    tweens->cancel(view_);
    view_->setVisible(true);
    tweens->to(view_, {.y = y,
                       .alpha = alpha,
                       .timeMs = kRollMs,
                       .delayMs = delayMs,
                       .easing = engine::easing::outCubic,
                       .onComplete = [hideAtEnd](engine::DisplayObject& view) {
                           // Below the bottom edge the bar is out of reach: it takes no touch there.
                           if (hideAtEnd) view.setVisible(false);
                       }});
}

// The state changes when the slide begins, not when it ends. A repeated call does nothing, while
// rollIn can turn the bar round midway.
void RoadToVegasInfoBar::rollOut(std::int64_t delayMs) {
    if (roll_ == Roll::Out) return;
    moveTo(restY_, 1, delayMs, false);
    roll_ = Roll::Out;
}

void RoadToVegasInfoBar::rollIn() {
    if (roll_ == Roll::In) return;
    moveTo(restY_ + height_, 0.75, 0, true);
    roll_ = Roll::In;
}

std::string RoadToVegasInfoBar::infoBarTitleText() const { return title_ ? title_->text() : ""; }
std::string RoadToVegasInfoBar::infoBarTimeText() const { return time_ ? time_->text() : ""; }
