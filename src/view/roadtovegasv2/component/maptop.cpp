/*
 * Builds the bar above the map and keeps its clocks, goals and buttons in step with
 * roadToVegasManager. RoadToVegasMapTop creates a single tween group and hands it to its parts,
 * which hold it only weakly, so timers and tweens end with the bar. updateData() reads the manager
 * afresh and passes the state down; between those calls the two counters re-arm their own
 * one-second ticks. The pieces sit in content_, which show() slides and fades as one. Touches go
 * the other way, through the tab and start button callbacks in the params to the owner.
 */
#include "src/view/roadtovegasv2/component/maptop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/ui/effects/paticleSparkleEffect.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr std::int64_t kTickMs = 1000;
constexpr const char* kGold = "ffca02";

// A bold line whose `x` is its left end, centre or right end by `align`,
// shrunk to `width` when given.
std::shared_ptr<kit::TextObject> line(engine::Group& parent, const std::string& text, double size, double x,
                                      const std::string& colour = "ffffff", const std::string& align = "center",
                                      std::optional<double> width = {}) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = size;
    o.x = x;
    o.color = colour;
    o.align = align;
    o.anchorX = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    o.maxWidth = width;
    return kit::Utils::createTextOption(&parent, o);
}

// The displays' texts stand above their bar; a display without a bar keeps
// its text on the middle line.
constexpr double kDisplayTextY = -5, kDisplayBarY = 9, kDisplayInset = 6;
// Distance of the star goals' centres: wide enough that a goal's reward of
// seven digits keeps clear of the next one's.
constexpr double kStarSpacing = 56;
// The reward line under a goal stays above the tab bar, which starts 25
// below the bar's middle.
constexpr double kRewardY = 17;

// One clock for both counters: the time left and the own time are each worked out anew from it at
// every tick, so a late timer never adds up to a drift.
std::int64_t now() { return dataManager->getServerTime(); }

}  // namespace

// --- Period countdown ----------------------------------------------------------------------------

std::shared_ptr<RoadToVegasMapTopCountdown> RoadToVegasMapTopCountdown::init(const std::shared_ptr<TweenGroup>& tweens) {
    auto countdown = std::make_shared<RoadToVegasMapTopCountdown>();
    countdown->tweens_ = tweens;
    countdown->view_ = kit::_newGrp();
    countdown->view_->setName("roadtovegasv2.maptop.countdown");
    auto plate = kit::_newImg(countdown->view_, roadToVegasV2Asset("/map_top/display"));
    // The title at the plate's left end, the time at its right end.
    const double half = plate->width() / 2 - kDisplayInset;
    // Title and time share the plate without meeting: on a plate 112 wide half is 50, so the title
    // may take 40, from -50 to -10, and the time 60, from 50 back to -10. Changing one factor
    // means changing the other, as 0.8 and 1.2 add up to the whole inner width.
    line(*countdown->view_, kit::S_("journeyv2.resetTime"), 9, -half, "ffffff", "left", half * 0.8)
        ->group()
        ->setY(kDisplayTextY);
    countdown->time_ = line(*countdown->view_, "-", 10, half, kGold, "right", half * 1.2);
    countdown->time_->group()->setY(kDisplayTextY);
    auto empty = kit::_newImg(countdown->view_, roadToVegasV2Asset("/map_top/display_bar_empty"));
    empty->setY(kDisplayBarY);
    // A picture without a width leaves fullWidth_ at its default of 100, so the bar keeps a usable
    // length.
    if (empty->width() > 0) countdown->fullWidth_ = empty->width() - 6;
    auto left = kit::_newImg(countdown->view_, roadToVegasV2Asset("/map_top/display_bar_fill_left"));
    left->setPosition(-countdown->fullWidth_ / 2 - 2, kDisplayBarY);
    countdown->middle_ = kit::_newImg(countdown->view_, roadToVegasV2Asset("/map_top/display_bar_fill_middle"));
    // Anchored at its left end, so that scaling by the fill lengthens the piece to the right only
    // and its start stays beside the left cap.
    countdown->middle_->setAnchor(0, 0.5);
    countdown->middle_->setPosition(-countdown->fullWidth_ / 2, kDisplayBarY);
    countdown->right_ = kit::_newImg(countdown->view_, roadToVegasV2Asset("/map_top/display_bar_fill_right"));
    countdown->right_->setAnchor(0, 0.5);
    // Comes last because it writes to the time, the middle and the right cap, which has no
    // position until then. It also starts the first tick.
    countdown->update();
    return countdown;
}

// Works out text and fill from the manager's start and end at each call, then arms the next tick.
// The pending tick is stopped first, so calls from updateData() between two ticks do not pile up
// timers.
void RoadToVegasMapTopCountdown::update() {
    auto tweens = tweens_.lock();
    if (!tweens || !view_) return;
    tweens->stopTimer(tick_);
    tick_ = {};
    const auto end = roadToVegasManager->endJounreyTime();
    const auto start = roadToVegasManager->startJounreyTime();
    const auto left = end - now();
    if (left <= 0) {
        time_->setText("-");
        fill_ = 1;
    } else {
        const double span = static_cast<double>(end - start);
        // The share of the period already gone: with a span of 1000 and 250 left it is 1 - 250 /
        // 1000 = 0.75. Before the start more is left than the span, which the clamp turns into 0;
        // a span of zero or less counts as full and avoids the division.
        fill_ = span > 0 ? std::clamp(1 - static_cast<double>(left) / span, 0.0, 1.0) : 1;
        time_->setText(kit::Utils::timeToClockAndDay(left));
    }
    // The middle keeps a sliver of width at fill 0, while the cap's place and fill() use the
    // unraised value. With a full width of 100 and a fill of 0.25 the middle starts at -50 and the
    // cap goes to -25.
    middle_->setScale(std::max(fill_, 0.001), 1);
    right_->setPosition(middle_->x() + fullWidth_ * fill_, kDisplayBarY);
    // A passed period arms no further tick. The countdown then rests until update() is called
    // again and finds a new end time.
    if (left <= 0) return;
    std::weak_ptr<engine::Group> shown = view_;
    tick_ = tweens->timer(kTickMs, [this, shown] {
        // The firing timer is spent, so its handle is dropped before update() would try to stop
        // it.
        tick_ = {};
        if (shown.lock()) update();
    });
}

void RoadToVegasMapTopCountdown::setVisible(bool visible) {
    if (view_) view_->setVisible(visible);
}

std::string RoadToVegasMapTopCountdown::mapCountdownText() const { return time_ ? time_->text() : ""; }

// The tick's callback holds a plain this, so the owner calls this before letting go of the
// countdown. With view_ gone, update() and setVisible() return early and cannot bring the tick
// back.
void RoadToVegasMapTopCountdown::destroy() {
    if (auto tweens = tweens_.lock()) tweens->stopTimer(tick_);
    tick_ = {};
    if (view_) view_->removeSelf();
    view_.reset();
}

// --- Own time ------------------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasYourTimeCounter> RoadToVegasYourTimeCounter::init(const std::shared_ptr<TweenGroup>& tweens) {
    auto counter = std::make_shared<RoadToVegasYourTimeCounter>();
    counter->tweens_ = tweens;
    counter->view_ = kit::_newGrp();
    counter->view_->setName("roadtovegasv2.maptop.yourtime");
    auto plate = kit::_newImg(counter->view_, roadToVegasV2Asset("/map_top/display"));
    // The title ends just left of the middle, the time starts just right of it.
    const double half = plate->width() / 2 - kDisplayInset;
    line(*counter->view_, kit::S_("journeyv2.yourTime"), 9, -2, "ffffff", "right", half - 2);
    // Both texts get the same room: with half at 50 each may be 48 wide, the title from -50 to -2
    // and the time from 2 to 50.
    counter->time_ = line(*counter->view_, "-", 10, 2, kGold, "left", half - 2);
    counter->tick();
    return counter;
}

// Draws the elapsed time at once and arms the next tick. init() calls it for the first text, later
// calls come from its own timer or from the one update() sets.
void RoadToVegasYourTimeCounter::tick() {
    auto tweens = tweens_.lock();
    if (!tweens || !view_) return;
    tweens->stopTimer(tick_);
    tick_ = {};
    const auto start = roadToVegasManager->myStartTime();
    const auto elapsed = now() - start;
    // A start of 0 or less means no journey, and is tested by itself because now minus 0 would
    // otherwise pass for a huge elapsed time. No tick is armed here, so the counter stands still
    // until update() wakes it.
    if (elapsed <= 0 || start <= 0) return time_->setText("-");
    time_->setText(kit::Utils::timeToClockAndDay(elapsed));
    std::weak_ptr<engine::Group> shown = view_;
    tick_ = tweens->timer(kTickMs, [this, shown] {
        tick_ = {};
        if (shown.lock()) tick();
    });
}

// Unlike the countdown's update(), this leaves the text alone and only starts a fresh wait of 1000
// ms, after which tick() draws. It is what gets the counter going again when a journey has begun
// since tick() last stopped on "-".
void RoadToVegasYourTimeCounter::update() {
    auto tweens = tweens_.lock();
    if (!tweens || !view_) return;
    tweens->stopTimer(tick_);
    std::weak_ptr<engine::Group> shown = view_;
    tick_ = tweens->timer(kTickMs, [this, shown] {
        tick_ = {};
        if (shown.lock()) tick();
    });
}

void RoadToVegasYourTimeCounter::setVisible(bool visible) {
    if (view_) view_->setVisible(visible);
}

std::string RoadToVegasYourTimeCounter::yourTimeText() const { return time_ ? time_->text() : ""; }

void RoadToVegasYourTimeCounter::destroy() {
    if (auto tweens = tweens_.lock()) tweens->stopTimer(tick_);
    tick_ = {};
    if (view_) view_->removeSelf();
    view_.reset();
}

// --- Star goal ---------------------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasMapTopStar> RoadToVegasMapTopStar::init(const json& goal, int sortIndex,
                                                                   const std::shared_ptr<TweenGroup>& tweens) {
    auto star = std::make_shared<RoadToVegasMapTopStar>();
    star->tweens_ = tweens;
    // A goal without a usable number counts as 0, here as in the bar's sorting.
    star->goal_ = jsonvalues::toNumber(jr::field(goal, "goal")).value_or(0);
    // The whole number serves as label, as part of the group's name and as part of the picture's
    // path, so a goal of 30 needs a picture "/map_top/top_30".
    const std::string number = std::to_string(jr::wholeNumber(star->goal_, 0, jr::range::kCount, "road to vegas:goal"));
    star->view_ = kit::_newGrp();
    star->view_->setName("roadtovegasv2.maptop.star." + number);
    kit::_newImg(star->view_, roadToVegasV2Asset("/map_top/top_" + number));
    // Each place in the sorted row lifts the number by another 4: the first goal's stands at 0,
    // the third's at -8.
    line(*star->view_, number, 10, 0, "000000")->group()->setY(-4.0 * sortIndex);
    star->check_ = kit::_newImg(star->view_, roadToVegasV2Asset("/map_top/checker"));
    star->check_->setVisible(false);
    // The chips right-aligned before the chip image, narrow enough to leave
    // the next goal's reward clear.
    auto chip = kit::_newImg(star->view_, roadToVegasV2Asset("/map_top/chip"));
    chip->setPosition(kStarSpacing / 2 - chip->width() / 2, kRewardY);
    // With a chip 10 wide its centre is at 23 and its right edge at 28, half the spacing. The text
    // then ends at 17 and may be 44 wide, reaching back to -27, so the whole reward stays within
    // the goal's own 56.
    const double textRight = chip->x() - chip->width() / 2 - 1;
    line(*star->view_, kit::Utils::formatNumber(jr::getNumber(jr::field(goal, "reward"), "chips", 0)), 8, textRight,
         "ffffff", "right", kStarSpacing - chip->width() - 2)
        ->group()
        ->setY(kRewardY);
    star->time_ = line(*star->view_, "--", 7, 0);
    star->time_->group()->setY(-26);
    return star;
}

RoadToVegasMapTopStar::~RoadToVegasMapTopStar() { destroy(); }

// Takes the time needed for this goal, where 0 stands for not collected. shown_ starts at -1, so a
// first value of 0 is still drawn, while a repeated value costs nothing.
void RoadToVegasMapTopStar::updateTime(std::int64_t seconds) {
    if (!view_ || seconds == shown_) return;
    shown_ = seconds;
    const bool active = seconds != 0;
    time_->setText(active ? kit::Utils::timeToClockAndDay(seconds) : "--");
    setTimeActive(active);
}

// Switches colour, check mark and sparkle together. An active goal keeps the text updateTime() has
// just set; an inactive one is put back to "--".
void RoadToVegasMapTopStar::setTimeActive(bool active) {
    if (!view_) return;
    // The active colour is kGold written as channels from 0 to 1, which setFillColor() takes; a
    // change of one needs the other changed too.
    const auto rgb = active ? std::array<double, 3>{1, 0xca / 255.0, 0x02 / 255.0} : std::array<double, 3>{1, 1, 1};
    time_->field()->setFillColor(rgb[0], rgb[1], rgb[2]);
    if (!active) time_->setText("--");
    check_->setVisible(active);
    // The sparkle exists only while the goal is active: a second active call keeps the running
    // one, and going inactive destroys it.
    if (active && !sparkle_) {
        sparkle_ = PaticleSparkleEffect::init(tweens_.lock());
        sparkle_->view()->setAlpha(0.9);
        sparkle_->view()->setScale(1.1, 1.1);
        sparkle_->view()->setY(20);
        // Inserted at the front of the child list, so that the picture, number and check mark are
        // drawn over it.
        view_->insert(0, sparkle_->view());
    } else if (!active && sparkle_) {
        sparkle_->destroy();
        sparkle_.reset();
    }
}

std::string RoadToVegasMapTopStar::starTimeText() const { return time_ ? time_->text() : ""; }
bool RoadToVegasMapTopStar::isChecked() const { return check_ && check_->isVisible(); }

// Ends the sparkle before removing the view it sits in. The destructor calls this as well, and a
// second run finds both pointers empty and does nothing.
void RoadToVegasMapTopStar::destroy() {
    if (sparkle_) sparkle_->destroy();
    sparkle_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}

// --- Start button ------------------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasMapTopStartButton> RoadToVegasMapTopStartButton::init(bool isRestart,
                                                                                 std::function<void(bool)> onPress,
                                                                                 const std::shared_ptr<TweenGroup>& tweens) {
    auto button = std::make_shared<RoadToVegasMapTopStartButton>();
    button->onPress_ = std::move(onPress);
    button->tweens_ = tweens;
    auto face = kit::_newGrp();
    button->background_ = kit::_newImg(face, roadToVegasV2Asset("/map_top/btn_start"));
    engine::setFillEffect(*button->background_, "exposure");
    button->start_ = line(*face, kit::Utils::toUpper(kit::S_("journeyv2.btn_main_start")), 14, 0);
    button->restartLabel_ = line(*face, kit::Utils::toUpper(kit::S_("journeyv2.btn_main_restart")), 11, 0);
    std::weak_ptr<RoadToVegasMapTopStartButton> weak = button;
    // Held weakly, since the touch callback outlives this function and a strong pointer could keep
    // the button alive through its own view.
    auto touch = kit::TouchGroupButton::create(face, [weak] {
        if (auto self = weak.lock()) self->press();
    });
    button->view_ = touch->view();
    button->view_->setName("roadtovegasv2.maptop.start");
    // Forced, because restart_ is already false: a plain call with false would return early,
    // leaving both labels visible on top of each other and no pulse. It also needs view_ set,
    // without which pulse() returns.
    button->setIsRestart(isRestart, true);
    return button;
}

void RoadToVegasMapTopStartButton::setIsRestart(bool restart, bool force) {
    if (restart == restart_ && !force) return;
    restart_ = restart;
    start_->group()->setVisible(!restart);
    restartLabel_->group()->setVisible(restart);
    pulse();
}

// Begins by cancelling both tweens and restoring the scale, so it may be called at any point of a
// running pulse. In a journey it stops there and the button stays at full size.
void RoadToVegasMapTopStartButton::pulse() {
    auto tweens = tweens_.lock();
    if (!tweens || !view_) return;
    tweens->cancel(view_);
    tweens->cancel(background_);
    view_->setScale(1, 1);
    if (!engine::fillEffect(*background_) || restart_) return;
    engine::setEffectParam(*background_, "intensity", 0);
    tweens->to(view_, {.xScale = 0.9, .yScale = 0.9, .timeMs = 2000, .easing = engine::easing::continuousLoop});
    // Scale and brightness share duration and easing and so stay in step. Only this tween has an
    // onComplete, which makes for one new round per 2000 ms instead of two.
    tweens->to(background_, {.effect = {{"intensity", 0.4}},
                             .timeMs = 2000,
                             .easing = engine::easing::continuousLoop,
                             .onComplete = [this](engine::DisplayObject&) { pulse(); }});
}

// The callback receives restart_, telling it whether a start or a restart is asked for. Later
// presses do nothing until the owner calls startButtonEnable(true).
void RoadToVegasMapTopStartButton::press() {
    if (!view_) return;
    if (enabled_ && onPress_) onPress_(restart_);
    // Disabled after the callback: an enable made within it does not count.
    enabled(false);
}

void RoadToVegasMapTopStartButton::enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        engine::clearFillEffect(*background_);
    } else {
        engine::setFillEffect(*background_, "grayscale");
    }
}

std::string RoadToVegasMapTopStartButton::startLabelText() const {
    return restart_ ? restartLabel_->text() : start_->text();
}

// --- The bar -----------------------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasMapTop> RoadToVegasMapTop::init(Params params) {
    auto bar = std::make_shared<RoadToVegasMapTop>();
    bar->params_ = std::move(params);
    auto& p = bar->params_;
    const double width = p.width > 0 ? p.width : kit::_screenWidth();
    bar->tweens_ = TWEEN->createTweenGroup();
    bar->view_ = kit::_newGrp();
    bar->view_->setName(kModule);
    bar->content_ = kit::_newGrp(bar->view_);
    auto& content = *bar->content_;
    kit::_newImg(bar->content_, roadToVegasV2Asset("/map_top/top_bg"));
    auto full = kit::_newImg(bar->content_, roadToVegasV2Asset("/map_top/top_full_bg"));
    if (full->width() > 0) full->setScale(width / full->width(), 1);
    const bool russian = localizationManager->getLocaleShort() == "ru";
    kit::_newImg(bar->content_, roadToVegasV2Asset(russian ? "/map_top/logo_ru" : "/map_top/logo_international"))
        ->setX(-width / 2 + 60);
    auto grayBar = kit::_newImg(bar->content_, roadToVegasV2Asset("/map_top/gray_bar"));
    // The goals as records, sorted by their number.
    json goals = roadToVegasManager->getStarGoals();
    // Anything but an array gives no records, and the bar is built without goals.
    std::vector<json> records;
    if (goals.is_array()) records.assign(goals.begin(), goals.end());
    // Compared as numbers, so 9 stands before 10. Goals with equal numbers keep their listed
    // order.
    std::stable_sort(records.begin(), records.end(), [](const json& a, const json& b) {
        return jsonvalues::toNumber(jr::field(a, "goal")).value_or(0) < jsonvalues::toNumber(jr::field(b, "goal")).value_or(0);
    });
    // The goals centred on the grey bar, which spans from the first to the last.
    constexpr double kGoalsCentre = 40;
    // As many goals as the band holds between the logo and the close: the lowest ones.
    const auto room = static_cast<std::size_t>(std::max(1.0, std::floor((width / 2 - kGoalsCentre - 50) * 2 / kStarSpacing) + 1));
    // On a width of 480 the room is floor(150 * 2 / 56) + 1 = 6 goals, with centres from -100 to
    // 180, clear of the 50 kept free at the right end. On a very narrow bar the formula may drop
    // below 1, and one goal is still shown. Sorting came first, so the cut takes the highest
    // goals.
    if (records.size() > room) {
        engine::log::warn("road to vegas: " + std::to_string(records.size()) + " star goals listed; the band shows the first " +
                          std::to_string(room));
        records.resize(room);
    }
    // Four goals span 3 * 56 = 168 and run from -44 to 124 around the centre at 40. The empty case
    // is caught first because size() - 1 is unsigned and would wrap to a huge number.
    const double span = records.empty() ? 0 : static_cast<double>(records.size() - 1) * kStarSpacing;
    grayBar->setX(kGoalsCentre);
    // A single goal has a span of 0; the grey bar then keeps its own width instead of being scaled
    // to nothing.
    if (grayBar->width() > 0 && span > 0) grayBar->setXScale(span / grayBar->width());
    double x = kGoalsCentre - span / 2;
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto star = RoadToVegasMapTopStar::init(records[i], static_cast<int>(i), bar->tweens_);
        star->getView()->setX(x);
        x += kStarSpacing;
        content.insert(star->getView());
        bar->stars_.push_back(star);
    }
    // The tabs below the background.
    auto navi = engine::Rect::create(&content, 0, 45, width, 40);
    navi->setFillColor(0x26 / 255.0, 0x10 / 255.0, 0x1d / 255.0);
    const auto n = static_cast<double>(p.naviConf.size());
    // With 480 and three tabs each is 160 - 15 = 145 wide. With the gaps of 6 the row measures
    // 447, which puts the centres at -151, 0 and 151. Without tabs the 110 only avoids a division
    // by zero, as the loop below does not run.
    const double buttonWidth = n > 0 ? width / n - 5 * n : 110;
    double tabX = -(n * buttonWidth + std::max(0.0, n - 1) * 6) / 2 + buttonWidth / 2;
    std::weak_ptr<RoadToVegasMapTop> weak = bar;
    for (const auto& tab : p.naviConf) {
        auto face = kit::_newGrp();
        auto ground = engine::RoundedRect::create(face.get(), 0, 0, buttonWidth, 30, 5);
        ground->setFillColor(0x56 / 255.0, 0x31 / 255.0, 0x43 / 255.0);
        auto icon = kit::_newImg(face, tab.icon);
        icon->setX(-buttonWidth / 2 + 5 + icon->width() / 2);
        line(*face, tab.title, 11, -buttonWidth / 2 + icon->width() + 10, "ffffff", "left",
             std::max(1.0, buttonWidth - icon->width() - 12));
        const std::string id = tab.id;
        auto button = kit::TouchGroupButton::create(face, [weak, id] {
            auto self = weak.lock();
            // A tab leaves the page: not while its spend is unanswered.
            if (!self || uiManager->isBusy()) return;
            // The focus moves before the owner is told. A tap on the tab already in focus is
            // passed on too.
            self->setNaviBarFocus(id);
            if (self->params_.onNaviTouchCallback) self->params_.onNaviTouchCallback(id);
        });
        button->view()->setName("roadtovegasv2.maptop.tab." + id);
        button->view()->setPosition(tabX, 45);
        content.insert(button->view());
        bar->tabs_.emplace_back(id, button->view());
        tabX += buttonWidth + 6;
    }
    if (!bar->tabs_.empty()) {
        // The first tab starts in focus with its alpha set directly, without a fade and without
        // calling the owner.
        bar->focus_ = bar->tabs_.front().first;
        for (auto& [id, view] : bar->tabs_) view->setAlpha(id == bar->focus_ ? 1 : 0.5);
    }
    // The bottom row.
    bar->countdown_ = RoadToVegasMapTopCountdown::init(bar->tweens_);
    bar->start_ = RoadToVegasMapTopStartButton::init(roadToVegasManager->isGameRestartState(), p.onPressMainButton,
                                                     bar->tweens_);
    bar->yourTime_ = RoadToVegasYourTimeCounter::init(bar->tweens_);
    // The free width shared out: a gap after each part, the row centred.
    const std::array<std::shared_ptr<engine::Group>, 3> row{bar->countdown_->getView(), bar->start_->getView(),
                                                            bar->yourTime_->getView()};
    double used = 0;
    for (const auto& part : row) used += part->width();
    // Half a gap is left at either end. Parts of 140, 80 and 140 on a width of 480 give a gap of
    // 40, so the row starts at -220 and the centres fall on -150, 0 and 150. Parts wider than the
    // bar get a gap of 0. The places are set once, so hiding the counters later does not move the
    // start button.
    const double gap = std::max(0.0, (width - used) / 3);
    double left = -width / 2 + gap / 2;
    for (const auto& part : row) {
        part->setPosition(left + part->width() / 2, 85);
        left += part->width() + gap;
        content.insert(part);
    }
    auto close = kit::TouchGroupButton::create(kit::_newImg(roadToVegasV2Asset("/map_top/btn_close")),
                                               [] { uiManager->closeByPlayer(); });
    close->view()->setName("roadtovegasv2.maptop.close");
    close->view()->setPosition(width / 2 - 20, -20);
    // The close folds away with the bar: collapsed, the back-to-top button
    // holds the top row's right end and brings the bar and its close back.
    content.insert(close->view());
    bar->updateData();
    return bar;
}

RoadToVegasMapTop::~RoadToVegasMapTop() { destroy(); }

// Both counters are updated whatever the state is, and only their visibility follows the journey.
// init() calls this last, since it needs the row and the goals in place.
void RoadToVegasMapTop::updateData() {
    if (!view_) return;
    const bool restart = roadToVegasManager->isGameRestartState();
    start_->setIsRestart(restart);
    countdown_->update();
    countdown_->setVisible(restart);
    yourTime_->update();
    yourTime_->setVisible(restart);
    for (auto& star : stars_) star->updateTime(roadToVegasManager->getStarGoalTime(star->getStarCount()));
}

void RoadToVegasMapTop::show(bool visible) {
    if (!view_ || visible == shown_) return;
    shown_ = visible;
    // Cancelling first lets a reversed move set out from where the content is now, without two
    // tweens pulling at it.
    tweens_->cancel(content_);
    tweens_->to(content_, {.y = visible ? 0.0 : -150.0, .alpha = visible ? 1.0 : 0.0, .timeMs = 500,
                           .easing = engine::easing::outSine});
}

// Fades every tab towards its new alpha; an id that matches none leaves them all at 0.5. It does
// not call the owner, so the page can also set the focus itself.
void RoadToVegasMapTop::setNaviBarFocus(const std::string& id) {
    focus_ = id;
    for (auto& [tab, view] : tabs_) {
        tweens_->cancel(view);
        tweens_->to(view, {.alpha = tab == id ? 1.0 : 0.5, .timeMs = 500, .easing = engine::easing::outSine});
    }
}

double RoadToVegasMapTop::tabAlpha(const std::string& id) const { return id == focus_ ? 1 : 0.5; }

void RoadToVegasMapTop::startButtonEnable(bool on) {
    if (start_) start_->enabled(on);
}

void RoadToVegasMapTop::destroy() {
    if (!view_) return;
    // The start button has no destroy() of its own: its pulse runs in this group and ends here.
    // The goals and counters then clear up after themselves before the shared view goes.
    if (tweens_) tweens_->cancelAll();
    for (auto& star : stars_) star->destroy();
    stars_.clear();
    if (countdown_) countdown_->destroy();
    if (yourTime_) yourTime_->destroy();
    view_->removeSelf();
    view_.reset();
}
