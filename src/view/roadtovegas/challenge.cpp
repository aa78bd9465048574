/*
 * Draws one stage's window over the map and sends its buttons' requests to journeyManager. show()
 * builds the frame and the top stars, then the goals or, once the time is up, the failed display;
 * later displays replace panel_ through clearCurrentDisplay(). Starting a stage runs through the
 * count-in before the request goes out. Answers may come late, so they compare the stage they were
 * sent for with the one on show. Tweens and timers run in tweens_, which teardown() cancels before
 * it removes the view.
 */
#include "src/view/roadtovegas/challenge.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/roadtovegas/effects/travelshineeffect.h"
#include "src/view/roadtovegas/introWindow.h"
#include "src/view/scrapbook/effects/firework.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

// Buttons, timers and answers reach the window through this global; only the countdown's tick
// captures the window itself.
engine::Global<RoadToVegasChallengeWindow> roadToVegasChallengeWindow;

using nlohmann::json;
namespace jr = engine::json;
using Display = RoadToVegasChallengeWindow::Display;

namespace {

// next() goes no further than this: from stage 30 it shows stage 30 again.
constexpr int kLastStage = 30;
constexpr const char* kMask = "assets/masks/roadtovegas/challange_bg_mask";
constexpr const char* kGreen = "86d638";
// The room for text, narrower than the ground: a line or paragraph gets 420 - 40 = 380 units by
// default.
constexpr double kWidth = 420;
// The window's ground (bg_ui, 440 x 314) fits a 320-unit-high screen: its
// head and close at its top, the goals' plate it draws under the star goal
// and the buttons above its bottom edge.
constexpr double kGroundWidth = 440, kGroundHeight = 314;
// The ground ends at 314 / 2 = 157, so the centre of the button row lies 29 units above its lower
// edge.
constexpr double kButtonY = 128;
// Column centres of the goals table and the widest text each may take.
constexpr double kStarsX = -190, kGoalX = -50, kChipX = 40, kRewardX = 115, kBadgeX = 190;
constexpr double kGoalWidth = 120, kRewardWidth = 130;
constexpr double kTopStarsX = -150, kTopStarScale = 0.6;

struct Burst {
    std::int64_t offsetMs;
    const char* colour;
};
// The entries need no time order, as each carries its own delay: the latest is set for 1800 + 1900
// = 3700 ms.
constexpr std::array<Burst, 6> kBursts{{{0, "df6c1f"},
                                        {500, "ffe682"},
                                        {800, "f2494d"},
                                        {1450, "dcd983"},
                                        {1000, "e8f429"},
                                        {1900, "ffde59"}}};
constexpr std::int64_t kFirstBurstMs = 1800;

// Stars are keyed by the strings "1" to "3". The result is a reference, so it must not be kept
// past a change of the record.
const json& starConfig(const json& record, int n) {
    return jr::field(jr::field(jr::field(record, "config"), "stars"), std::to_string(n));
}

// One line, shrunk to `width` when longer.
std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size, double x, double y,
                                      const std::string& colour = "ffffff", bool bold = true,
                                      double width = kWidth - 40) {
    auto line = roadToVegasText(parent, value, bold, size, x, y, colour);
    line->setMaxSize(width, std::nullopt);
    return line;
}

// A paragraph, wrapped within the window.
std::shared_ptr<kit::TextObject> paragraph(engine::Group& parent, const std::string& value, double size, double y) {
    return roadToVegasText(parent, value, false, size, 0, y, "ffffff", kWidth - 40);
}

}  // namespace

// --- State read from the stage's record ---------------------------------------------------

const json* RoadToVegasChallengeWindow::record() const { return journeyManager->getStatus(challenge_); }

int RoadToVegasChallengeWindow::collectedStars() const {
    const json* r = record();
    return r ? static_cast<int>(jr::getInt(*r, "collectedStars", 0, "road to vegas", jr::range::kCount)) : 0;
}

int RoadToVegasChallengeWindow::reachedStars() const { return journeyManager->getChallengeStars(challenge_); }

// Held to 1..3 because starConfig() is asked for this star: 0 gives 1, 4 gives 3, and no record
// gives 1.
int RoadToVegasChallengeWindow::currentStar() const {
    const json* r = record();
    // All three reached reads as the third.
    return std::clamp(r ? static_cast<int>(jr::getInt(*r, "currentStar", 1, "road to vegas", jr::range::kCount)) : 1, 1, 3);
}

// Only a running stage can run out of time. Either sign is enough: timeLeft at or below 0, or
// endDate not after the server's time. A value that is no number says nothing, so a stage with
// neither does not fail.
bool RoadToVegasChallengeWindow::timeIsUp() const {
    const json* r = record();
    if (!r || !journeyManager->isRunning(challenge_)) return false;
    const json& left = jr::field(*r, "timeLeft");
    const json& end = jr::field(*r, "endDate");
    return (left.is_number() && left.get<double>() <= 0) ||
           (end.is_number() && end.get<double>() <= static_cast<double>(dataManager->getServerTime()));
}

// Collected is tested first, since a collected star may count as reached too. With 1 collected and
// 2 reached the rows are Collected, Reached and Plain.
RoadToVegasChallengeWindow::Row RoadToVegasChallengeWindow::rowState(int star) const {
    if (collectedStars() >= star) return Row::Collected;
    if (reachedStars() >= star) return Row::Reached;
    return Row::Plain;
}

std::string RoadToVegasChallengeWindow::challengeCountdownText() const { return countdown_ ? countdown_->text() : ""; }

// --- Showing and closing --------------------------------------------------------------------

void RoadToVegasChallengeWindow::show(int challenge, engine::Group& mainView, Close onClose, bool fadeIn) {
    // Stored before an open window is destroyed, so destroy() calls the new callback and not the
    // earlier one. reshow() passes the held callback on, which therefore also runs when an open
    // window is shown again.
    onClose_ = std::move(onClose);
    if (view_) destroy();
    challenge_ = challenge;
    // reshow() needs the map's view again, so mainView must be owned by a shared_ptr; parent_
    // itself does not keep it alive.
    parent_ = std::static_pointer_cast<engine::Group>(mainView.shared_from_this());
    googleAnalyticsManager->trackScreen("Journey Challenge");
    engine::trace::emit("overlay", {{"action", "show"}, {"name", kModule}, {"challenge", challenge}});
    // A new group for each showing, so cancelling it ends this showing's tweens and timers
    // together.
    tweens_ = TWEEN->createTweenGroup();
    view_ = kit::_newGrp(&mainView);
    engine::screenkinds::tag(view_, "view-module", kModule);
    view_->setName("roadtovegas.challenge");
    // The map's view has its origin at the screen's centre.
    view_->setPosition(0, 0);
    // Twice the screen's size leaves no edge open, and the touches it swallows do not reach the
    // map underneath.
    auto darkener = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    darkener->setFillColor(0, 0, 0, 0.8);
    kit::Utils::stopPropagation(*darkener);
    kit::_newImg(view_, roadToVegasImage("bg_ui"));
    // Made right after the ground and before the texts, so shines inserted here later still pass
    // behind the texts.
    background_ = kit::_newGrp(view_);
    // The mask's size is the image's divided by its scale; when there is no mask the group is left
    // unmasked.
    if (auto mask = assetManager->getAssetMask(kMask)) {
        mask->applyTo(*background_, assetManager->getMaskSize() / mask->scale);
    }
    const double top = -kGroundHeight / 2 + 17;
    text(*view_, kit::S_("journey.challenge_head"), 11, 0, top, "ffcd44", false);
    text(*view_, kit::S_("journey.challenge_head_nr") + " " + std::to_string(challenge), 16, 0, top + 17);
    auto close = kit::Interface::createCloseButton(view_.get(), [] { roadToVegasChallengeWindow->fadeoutLayer(); });
    if (close.view) {
        close.view->setName("roadtovegas.challenge.close");
        close.view->setPosition(kGroundWidth / 2 - 22, -kGroundHeight / 2 + 22);
    }
    topStars_.clear();
    const int collected = collectedStars();
    // Three stars are made even when none is collected: createCollectedDisplay() picks them by
    // index and makes hidden ones visible. Their x is -176, -150 and -124, with the middle one 4
    // units higher.
    for (int n = 1; n <= 3; ++n) {
        auto star = kit::_newImg(view_, roadToVegasImage("star" + std::to_string(n)));
        // Left of the challenge's number, clear of the star goal below.
        star->setScale(kTopStarScale, kTopStarScale);
        star->setPosition(kTopStarsX + (n - 2) * 26, top + 12 - (n == 2 ? 4 : 0));
        star->setVisible(collected >= n);
        // The pulse drives a parameter of the effect, so it starts only if the effect was set. The
        // random delay keeps the stars out of step.
        if (collected >= n && engine::setFillEffect(*star, "exposure")) {
            tweens_->to(star, {.effect = {{"intensity", 0.4}},
                               .timeMs = 6000,
                               .delayMs = kit::_random(0, 1500),
                               .easing = engine::easing::continuousLoop,
                               .iterations = -1});
        }
        topStars_.push_back(star);
    }
    // The failed display starts the shine itself; returning here also leaves out the fade-in
    // below.
    if (timeIsUp()) return createFailed();
    createTable1();
    initShineEffect();
    if (fadeIn) {
        view_->setAlpha(0);
        tweens_->to(view_, {.alpha = 1, .timeMs = 600, .easing = engine::easing::outCubic});
    }
}

// Keeps the parent and the callback of the last show(). When the map's view is gone there is
// nothing to draw on, so the window is only taken down and the callback is not called.
void RoadToVegasChallengeWindow::reshow(int challenge) {
    auto parent = parent_.lock();
    if (!parent) return teardown();
    show(challenge, *parent, onClose_);
}

void RoadToVegasChallengeWindow::fadeoutLayer() {
    // A set fadeTimer_ marks a close under way, so a second tap starts no second fade.
    if (!view_ || fadeTimer_) return;
    tweens_->to(view_, {.alpha = 0, .timeMs = kFadeOutMs, .easing = engine::easing::outQuart});
    // The window is destroyed 20 ms before the fade would end, and teardown() cancels the rest of
    // the tween.
    fadeTimer_ = tweens_->timer(kFadeOutMs - 20, [] { roadToVegasChallengeWindow->destroy(); });
}

void RoadToVegasChallengeWindow::teardown() {
    // Cancelled first, so that no tween or timer acts on the objects removed below. The method may
    // run again on a closed window. challenge_, parent_ and onClose_ stay as they are, because
    // reshow() and the answers still read them.
    if (tweens_) tweens_->cancelAll();
    countdownTimer_ = countInTimer_ = fadeTimer_ = {};
    if (view_) {
        // Only the collected display makes fireworks; the flag it sets asks for their unloading
        // here, before the view goes.
        if (fireworks_) fireworkEffects->unloadAll();
        destroyShineEffect();
        view_->removeSelf();
    }
    fireworks_ = false;
    view_.reset();
    background_.reset();
    panel_.reset();
    countIn_.reset();
    countdown_.reset();
    topStars_.clear();
    buttonIds_.clear();
    display_ = Display::None;
}

void RoadToVegasChallengeWindow::destroy() {
    teardown();
    // Called through a copy, so a callback that opens the window again or clears onClose_ does not
    // destroy the function it is running in.
    if (auto close = onClose_) close();
}

void RoadToVegasChallengeWindow::release() {
    // Cleared and not merely skipped, so a later destroy() calls nothing either.
    onClose_ = nullptr;
    teardown();
}

// --- Displays ---------------------------------------------------------------------------------

void RoadToVegasChallengeWindow::clearCurrentDisplay() {
    // Takes away what a display builder put up and leaves the frame, the top stars and the shines.
    // The four builders call it first, as they all write panel_ and buttonIds_.
    if (panel_) panel_->removeSelf();
    panel_.reset();
    // This text was a child of the panel; tick() takes an empty countdown_ as the sign to do
    // nothing.
    countdown_.reset();
    buttonIds_.clear();
    if (tweens_) tweens_->stopTimer(countdownTimer_);
    countdownTimer_ = {};
}

void RoadToVegasChallengeWindow::addButton(engine::Group& parent, const std::string& id, const std::string& label,
                                           const std::string& colour, double x, double y, std::function<void()> onTap,
                                           const std::string& icon, double width) {
    std::shared_ptr<engine::Group> view;
    // With an icon the button is 196 wide and `width` is not used.
    if (icon.empty()) {
        view = kit::Utils::getGenericButton(label, width, std::move(onTap), colour, 38, 14).view;
    } else {
        // Wide enough for the longer of the two ways on to stand at its size beside its icon.
        // A size under the plain buttons' so the longer way on keeps a margin
        // to the button's right end, as the shorter one does.
        view = kit::Utils::getGenericIconButton(kit::_newImg(roadToVegasImage(icon)), label, 196, std::move(onTap),
                                                colour, 40, 12)
                   .view;
    }
    view->setName("roadtovegas.challenge." + id);
    view->setPosition(x, y);
    parent.insert(view);
    buttonIds_.push_back(id);
}

void RoadToVegasChallengeWindow::createTable1() {
    clearCurrentDisplay();
    display_ = Display::Goals;
    const json* r = record();
    // Without a record display_ already says Goals, but no panel or button is made.
    if (!r) return;
    panel_ = kit::_newGrp(view_);
    panel_->setName("roadtovegas.challenge.goals");
    const int collected = collectedStars();
    const int current = currentStar();
    const bool running = journeyManager->isRunning(challenge_);
    const bool ready = journeyManager->isReadyToCollect(challenge_);
    auto heading = text(*panel_, jr::getString(starConfig(*r, current), "text", ""), 15, 0, -86);
    // With three stars collected the heading is only dimmed; otherwise it shrinks into place from
    // five times its size.
    if (collected >= 3) {
        heading->setAlpha(0.4);
    } else {
        heading->group()->setScale(5, 5);
        heading->group()->setAlpha(0);
        tweens_->to(heading->group(),
                    {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outCubic});
    }
    text(*panel_, kit::S_("journey.challenge_target"), 11, kGoalX, -54, "ffcd44", false, kGoalWidth);
    text(*panel_, kit::S_("journey.challenge_reward"), 11, kRewardX, -54, "ffcd44", false, kRewardWidth);
    for (int n = 1; n <= 3; ++n) {
        auto row = kit::_newGrp(panel_);
        row->setName("roadtovegas.challenge.row." + std::to_string(n));
        // The rows rest at y -32, -4 and 24, and each holds as many stars as its number.
        row->setY(-32 + (n - 1) * 28);
        const json& star = starConfig(*r, n);
        for (int i = 0; i < n; ++i) kit::_newImg(row, roadToVegasImage("ico_star"))->setX(kStarsX + i * 16);
        // Goals, days and chips are never below zero; a value out of range reads as 0.
        const auto whole = [](const json& record, const char* key, jr::Range range) {
            return static_cast<double>(jr::getInt(record, key, 0, "road to vegas", range));
        };
        text(*row, kit::Utils::formatNumber(whole(star, "value", jr::range::kAmount)), 14, kGoalX, 0, "ffffff", true,
             kGoalWidth);
        const json& rewards = jr::field(star, "rewards");
        // A numeric premium comes first: the row then shows its days, and chips in the same reward
        // are not shown.
        if (jr::field(rewards, "premium").is_number()) {
            kit::_newImg(row, "common/avatar_premium_badge")->setX(kChipX);
            text(*row,
                 kit::Utils::formatNumber(whole(rewards, "premium", jr::range::kCount)) + " " +
                     kit::S_("journey.challenge_days_premium"),
                 13, kRewardX, 0, "ffffff", true, kRewardWidth);
        } else {
            kit::_newImg(row, roadToVegasImage("table_chip"))->setX(kChipX);
            text(*row, kit::Utils::formatNumber(whole(rewards, "chips", jr::range::kAmount)), 14, kRewardX, 0, "ffffff",
                 true, kRewardWidth);
        }
        const Row state = rowState(n);
        if (state == Row::Reached) {
            text(*row, kit::S_("journey.challenge_task_complete"), 9, kGoalX, 12, kGreen, true, kGoalWidth);
            kit::_newImg(row, roadToVegasImage("ico_collectable_a"))->setX(kBadgeX);
        } else if (state == Row::Collected) {
            row->setAlpha(0.5);
            text(*row, kit::S_("journey.challenge_task_collected"), 9, kRewardX, 12, kGreen, true, kRewardWidth);
            kit::_newImg(row, roadToVegasImage("ico_check"))->setX(kBadgeX);
        }
        // Rows drop in one after another.
        const double restY = row->y();
        row->setY(-60);
        // Read after the state has set it, so a collected row fades in to 0.5 and not to 1. The
        // third row starts after 800 + 2 * 300 = 1400 ms and settles at 2400 ms.
        const double alpha = row->alpha();
        row->setAlpha(0);
        tweens_->to(row, {.y = restY,
                          .alpha = alpha,
                          .timeMs = 1000,
                          .delayMs = 800 + (n - 1) * 300,
                          .easing = engine::easing::outBack});
    }
    if (collected < 3) {
        const json& time = jr::field(jr::field(*r, "config"), "time");
        const std::string limit = time.is_number() ? kit::S_("journey.challenge_time_to_finish") + " " +
                                                         kit::Utils::timeToClock(engine::json::wholeNumber(time.get<double>(), 0, engine::json::range::kSeconds, "journey challenge:time"))
                                                   : kit::S_("journey.challenge_time_to_finish_none");
        // The clock leads its line: the pair is centred, the clock just before the words.
        auto clock = kit::_newImg(panel_, roadToVegasImage("ico_timer"));
        auto line = text(*panel_, limit, 11, 0, 50, "ffffff", false, 200);
        constexpr double kClockGap = 6;
        // Measured once the text is set and fitted. A line of 100 and a clock of 20 take 126 with
        // the gap: the clock is centred at -53 and covers -63 to -43, the line is centred at 13
        // and covers -37 to 63.
        const double lineW = line->getWidth(), clockW = clock->width();
        line->group()->setX((clockW + kClockGap) / 2);
        clock->setPosition(-(lineW + kClockGap) / 2, 50);
        const std::string defaultColour = themeManager->getDefaultButtonHexColor();
        // Three sets of buttons share one row, so their conditions exclude each other: cancel and
        // togames while running and not ready, start when neither holds, collect once ready.
        if (running && !ready) {
            addButton(*panel_, "cancel", kit::S_("journey.challenge_cancel_button"), "ff0000", -75, kButtonY,
                      [] { roadToVegasChallengeWindow->cancel(); });
            addButton(*panel_, "togames", kit::S_("journey.challenge_togames_button"), defaultColour, 75, kButtonY,
                      [] { roadToVegasChallengeWindow->toGames(); });
        }
        if (running) createActiveBar(*panel_, 88);
        if (!running && !ready) {
            addButton(*panel_, "start", kit::S_("journey.challenge_start_button"), defaultColour, 0, kButtonY,
                      [] { roadToVegasChallengeWindow->start(); });
        }
    } else {
        auto badge = kit::_newGrp(panel_);
        badge->setName("roadtovegas.challenge.completed");
        badge->setY(62);
        kit::_newImg(badge, roadToVegasImage("ico_success"))->setX(-80);
        text(*badge, kit::S_("journey.challenge_completed"), 16, 20, 0, kGreen);
        badge->setScale(5, 5);
        badge->setAlpha(0);
        tweens_->to(badge, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 1700,
                            .easing = engine::easing::inQuint});
    }
    // Stands outside the branch above, so a stage that is ready offers its collection whatever the
    // number of stars already collected.
    if (ready) {
        addButton(*panel_, "collect", kit::S_("journey.challenge_collect_button"), "a4d300", 0, kButtonY,
                  [] { roadToVegasChallengeWindow->collect(); });
    }
    // The panel slides as a whole while its rows still drop; the tweens move different groups, so
    // their movements add up.
    panel_->setY(-100);
    panel_->setAlpha(0);
    tweens_->to(panel_, {.y = 0, .alpha = 1, .timeMs = 750, .delayMs = 250, .easing = engine::easing::outCubic});
}

void RoadToVegasChallengeWindow::createStar(engine::Group& parent, int n, double x, double y) {
    const json* progress = journeyManager->getCurrentProgress();
    const int achieved =
        progress ? static_cast<int>(jr::getInt(*progress, "achievedStars", 0, "road to vegas", jr::range::kCount)) : 0;
    const int collected = collectedStars();
    // The collected count comes from the stage's record and the achieved one from the current
    // progress; either lights the star.
    const bool lit = n <= collected || n <= achieved;
    auto star = kit::_newImg(&parent, roadToVegasImage(lit ? "ico_star" : "ico_star_blank"));
    star->setName("roadtovegas.challenge.barstar." + std::to_string(n));
    star->setPosition(x, y);
    if (lit && engine::setFillEffect(*star, "exposure")) {
        engine::setEffectParam(*star, "intensity", 1);
        // The flash fades from 1 to 0 in 2500 ms, and the pulse on the same parameter waits just
        // as long, so the two follow each other instead of competing.
        tweens_->to(star, {.effect = {{"intensity", 0}}, .timeMs = 2500, .easing = engine::easing::inOutCubic});
        tweens_->to(star, {.effect = {{"intensity", 0.4}},
                           .timeMs = 5000,
                           .delayMs = 2500,
                           .easing = engine::easing::continuousLoop,
                           .iterations = -1});
    }
    // The conditional gives a json of its own, a copy or an empty one, and the reference keeps
    // that temporary alive to the end of the function.
    const json& share = progress ? jr::field(jr::field(*progress, "stars"), std::to_string(n)) : json();
    // A star collected before is dimmed until the current progress fills it again: a share of 0.6
    // sets alpha 0.4, a share of 1 leaves it full.
    if (n <= collected && !(share.is_number() && share.get<double>() >= 1)) star->setAlpha(0.4);
}

void RoadToVegasChallengeWindow::createActiveBar(engine::Group& panel, double y) {
    auto bar = kit::_newGrp(&panel);
    bar->setName("roadtovegas.challenge.activebar");
    bar->setY(y);
    auto back = kit::_newImg(bar, roadToVegasImage("barbg"));
    auto fill = kit::_newImg(bar, roadToVegasImage("bar_fill"));
    fill->setName("roadtovegas.challenge.activebar.fill");
    // An image without a width would put the fill's start and the stars on one point, so 200 is
    // used instead.
    const double width = back->width() > 0 ? back->width() : 200;
    // Anchored at its left end, the fill grows to the right only. Progress is held to 0..1, and 0
    // is drawn as 0.001 so that the scale is never zero.
    fill->setAnchor(0, 0.5);
    fill->setX(-width / 2);
    fill->setScale(std::max(std::clamp(journeyManager->getCurrentStarProgress(), 0.0, 1.0), 0.001), 1);
    // The stars mark the ends of the bar's thirds: at a width of 300 they stand at -50, 50 and
    // 150.
    for (int n = 1; n <= 3; ++n) createStar(*bar, n, -width / 2 + width * n / 3, 0);
    // The label and the countdown share the line above the bar, one at each end.
    text(*bar, kit::S_("journey.challenge_active"), 10, -width / 4, -14, "ffcd44", true, width / 2 - 4);
    countdown_ = text(*bar, "", 11, width / 4, -14, "ffffff", true, width / 2 - 4);
    const json* r = record();
    const json& end = r ? jr::field(*r, "endDate") : json();
    // Without an end date there is no countdown, and the bar stands in place at once instead of
    // sliding in.
    if (!end.is_number()) return;
    const double endDate = end.get<double>();
    auto tick = [this, endDate] {
        // Taken from the server's time at each tick and not by counting ticks, so a late tick
        // still shows the right remainder.
        const double left = endDate - static_cast<double>(dataManager->getServerTime());
        if (!countdown_) return;
        if (left > 0) {
            return countdown_->setText(
                kit::Utils::timeToClock(jr::wholeNumber(left, 0, jr::range::kSeconds, "road to vegas:endDate")));
        }
        countdown_->setText(kit::S_("journey.overlay_timeelapsed"));
        // The reshow gets a timer of its own because it clears countdown_ and cancels the group
        // this tick belongs to. By then endDate is not after the server's time, the same limit
        // timeIsUp() uses for a running stage.
        tweens_->stopTimer(countdownTimer_);
        // The time is up: the window turns to the failed display.
        tweens_->timer(0, [] { roadToVegasChallengeWindow->reshow(roadToVegasChallengeWindow->challenge()); });
    };
    // The handle is stored before tick() is called by hand: that call fills the text at once and
    // may have to stop the timer if the end has already passed.
    countdownTimer_ = tweens_->timer(1000, tick, -1);
    tick();
    bar->setX(-100);
    bar->setAlpha(0);
    tweens_->to(bar, {.x = 0, .alpha = 1, .timeMs = 750, .delayMs = 800, .easing = engine::easing::outBack});
}

void RoadToVegasChallengeWindow::createFailed() {
    clearCurrentDisplay();
    display_ = Display::Failed;
    // Needed here because show() returns after this display, before it reaches its own call.
    initShineEffect();
    const json* r = record();
    panel_ = kit::_newGrp(view_);
    panel_->setName("roadtovegas.challenge.failed");
    // With no record the panel stays empty, without a retry button.
    if (!r) return;
    text(*panel_, jr::getString(starConfig(*r, currentStar()), "text", ""), 15, 0, -86);
    auto icon = kit::_newImg(panel_, roadToVegasImage("ico_fail"));
    icon->setY(-30);
    auto title = text(*panel_, kit::S_("journey.challenge_failed_title"), 20, 0, 20, "FF0054");
    const json& time = jr::field(jr::field(*r, "config"), "time");
    text(*panel_,
         kit::S_("journey.challenge_time_to_finish") + " " +
             (time.is_number() ? kit::Utils::timeToClock(engine::json::wholeNumber(time.get<double>(), 0, engine::json::range::kSeconds, "journey challenge:time")) : std::string()),
         12, 0, 50, "ffffff", false);
    // Alone under the panel: wide enough for its long label to keep a margin.
    addButton(*panel_, "retry", kit::S_("journey.challenge_retry_button"), themeManager->getDefaultButtonHexColor(), 0,
              kButtonY, [] { roadToVegasChallengeWindow->retry(); }, {}, 220);
    using Timed = std::pair<std::shared_ptr<engine::DisplayObject>, std::int64_t>;
    // The icon comes in after 1 s and the title 250 ms behind it. Alpha goes to 0 right away, so
    // neither is seen at its large scale before its turn.
    for (const auto& [object, delay] : std::vector<Timed>{{icon, 1000}, {title->group(), 1250}}) {
        object->setScale(5, 5);
        object->setAlpha(0);
        tweens_->to(object, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = delay,
                             .easing = engine::easing::inQuint});
    }
}

void RoadToVegasChallengeWindow::createSwitchDisplay() {
    clearCurrentDisplay();
    display_ = Display::Switch;
    panel_ = kit::_newGrp(view_);
    panel_->setName("roadtovegas.challenge.switch");
    // Inside the plate, clear of its frame line and of the title below.
    kit::_newImg(panel_, roadToVegasImage("ico_alert"))->setY(-50);
    text(*panel_, kit::S_("journey.challenge_other_active_title"), 18, 0, -25, "ff0054");
    // Only this group slides in; the alert and the title stand from the start. Its buttons are
    // listed in buttonIds_ like others, since addButton() does not look at the parent.
    auto lower = kit::_newGrp(panel_);
    paragraph(*lower, kit::S_("journey.challenge_other_active_desc"), 12, 10);
    text(*lower, kit::S_("journey.challenge_force_start"), 13, 0, 45);
    const std::string colour = themeManager->getDefaultButtonHexColor();
    addButton(*lower, "no", kit::S_("journey.challenge_no_button"), colour, -75, kButtonY,
              [] { roadToVegasChallengeWindow->answerSwitch(false); });
    addButton(*lower, "yes", kit::S_("journey.challenge_yes_button"), colour, 75, kButtonY,
              [] { roadToVegasChallengeWindow->answerSwitch(true); });
    lower->setX(100);
    lower->setAlpha(0);
    tweens_->to(lower, {.x = 0, .alpha = 1, .timeMs = 750, .delayMs = 250, .easing = engine::easing::outCubic});
}

void RoadToVegasChallengeWindow::createCollectedDisplay() {
    clearCurrentDisplay();
    display_ = Display::Collected;
    // Read from the record now, and not remembered from when the window opened, so the record's
    // present count decides which stars appear.
    const int collected = collectedStars();
    for (int n = 1; n <= 3; ++n) {
        auto& star = topStars_[static_cast<std::size_t>(n - 1)];
        // Stars not collected stay hidden. The others, those collected earlier included, turn into
        // place after 100, 600 and 1100 ms.
        if (n > collected) continue;
        star->setVisible(true);
        star->setRotation(180);
        star->setScale(5, 5);
        star->setAlpha(0);
        tweens_->to(star, {.alpha = 1, .xScale = kTopStarScale, .yScale = kTopStarScale, .rotation = 0, .timeMs = 1000,
                           .delayMs = 100 + (n - 1) * 500, .easing = engine::easing::inBack});
    }
    fireworks_ = true;
    for (const auto& burst : kBursts) {
        // High in the window's head, beside its title: the sparks fall
        // into the head's free room rather than over the table's frame.
        fireworkEffects->create(*view_, -kWidth / 4 + kit::_random(-40, 40), -kit::_screenHeight() / 4 - 28,
                                kFirstBurstMs + burst.offsetMs, burst.colour);
    }
    panel_ = kit::_newGrp(view_);
    panel_->setName("roadtovegas.challenge.collected");
    kit::_newImg(panel_, roadToVegasImage("ico_success"))->setY(-60);
    // The title and the line under it share the table's room below the icon.
    auto title = text(*panel_, kit::S_("journey.challenge_reward_collected_title"), 18, 0, 10, kGreen);
    title->group()->setAlpha(0);
    tweens_->to(title->group(), {.alpha = 1, .timeMs = 800, .delayMs = 100, .easing = engine::easing::outQuad});
    auto lower = kit::_newGrp(panel_);
    text(*lower, kit::S_("journey.challenge_what_next"), 13, 0, 52, "ffffff", false);
    const std::string colour = themeManager->getDefaultButtonHexColor();
    // Buttons with an icon are 196 wide, so at -104 and 104 these two leave 12 units between them.
    addButton(*lower, "continue", kit::S_("journey.challenge_continue_button"), colour, -104, kButtonY,
              [] { roadToVegasChallengeWindow->continueSame(); }, "ico_continue");
    addButton(*lower, "next", kit::S_("journey.challenge_next_button"), colour, 104, kButtonY,
              [] { roadToVegasChallengeWindow->next(); }, "ico_next");
    lower->setX(100);
    lower->setAlpha(0);
    tweens_->to(lower, {.x = 0, .alpha = 1, .timeMs = 750, .delayMs = 250, .easing = engine::easing::outCubic});
}

// --- Shine -------------------------------------------------------------------------------------

void RoadToVegasChallengeWindow::initShineEffect() {
    // Both show() and createFailed() call this, so existing shines are kept and not doubled.
    // Without background_ there is nothing to put them on, and one theme bundle goes without them.
    if (!shines_.empty() || !background_ || themeManager->getBundleName() == "pelisso") return;
    auto spot = roadToVegasImage("spot");
    auto yellow = TravelShineEffect::create(*background_, *tweens_, spot, "fafc5c", 6000);
    if (yellow->shine()) yellow->shine()->setScale(1, 1.2);
    auto green = TravelShineEffect::create(*background_, *tweens_, spot, "77FF77", 4000, 30);
    if (green->shine()) green->shine()->setScale(0.8, 0.8);
    shines_ = {yellow, green};
}

void RoadToVegasChallengeWindow::destroyShineEffect() {
    for (auto& shine : shines_) shine->destroy();
    shines_.clear();
}

// --- Buttons -----------------------------------------------------------------------------------

void RoadToVegasChallengeWindow::start() {
    // A count-in under way takes no second start. When a stage is already current the player is
    // asked first, and answerSwitch() carries on from there.
    if (!view_ || countIn_) return;
    if (journeyManager->getCurrentChallenge()) return createSwitchDisplay();
    startCountIn();
}

// An answer counts only while the question is up. Yes starts this stage's count-in; no builds the
// window anew through reshow().
void RoadToVegasChallengeWindow::answerSwitch(bool yes) {
    if (display_ != Display::Switch) return;
    if (yes) return startCountIn();
    reshow(challenge_);
}

void RoadToVegasChallengeWindow::retry() {
    // The failed display comes up only for a stage that was running, so the question about
    // switching is not asked here.
    if (display_ == Display::Failed) startCountIn();
}

void RoadToVegasChallengeWindow::startCountIn() {
    if (!view_ || countIn_) return;
    countIn_ = kit::_newGrp(view_);
    countIn_->setName("roadtovegas.challenge.countin");
    // Covers the window's own buttons too, so they take no taps during the count-in or while the
    // answer is awaited.
    auto shade = engine::Rect::create(countIn_.get(), 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    shade->setFillColor(0, 0, 0, 0.6);
    kit::Utils::stopPropagation(*shade);
    auto plate = kit::_newImg(countIn_, roadToVegasImage("golayer"));
    plate->setScale(0.01, 0.01);
    tweens_->to(plate, {.xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 100, .easing = engine::easing::outQuad});
    auto number = text(*countIn_,
                       kit::Utils::toUpper(kit::S_("journey.start_challenge_no", {{"number", std::to_string(challenge_)}})),
                       18, 0, -25);
    auto go = text(*countIn_, kit::Utils::toUpper(kit::S_("journey.start_challenge_go")), 40, 0, 15);
    using Timed = std::pair<std::shared_ptr<engine::DisplayObject>, std::int64_t>;
    for (const auto& [object, delay] : std::vector<Timed>{{number->group(), 500}, {go->group(), 750}}) {
        object->setScale(5, 5);
        object->setAlpha(0);
        tweens_->to(object, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = delay,
                             .easing = engine::easing::outQuart});
    }
    const int stage = challenge_;
    // The request goes out only when the count-in has run its time. The timer belongs to tweens_,
    // so a window torn down before that sends nothing.
    countInTimer_ = tweens_->timer(kStartDelayMs, [stage] {
        // Each answer checks that this window still shows this stage.
        auto same = [stage] {
            // An answer can come after the window was closed or moved to another stage; it then
            // changes nothing here.
            auto& window = *roadToVegasChallengeWindow;
            return window.view() && window.challenge() == stage && window.isCountingIn();
        };
        journeyManager->startChallenge(
            stage,
            [same] {
                if (same()) roadToVegasChallengeWindow->fadeoutLayer();
            },
            [same] {
                // The stage was never started: its goals come back, and the player is told why.
                if (!same()) return;
                servicealerts::showRefusedRequest();
                auto& window = *roadToVegasChallengeWindow;
                // Dropping countIn_ also lets the player try again, as start() and startCountIn()
                // do nothing while it is set.
                if (window.countIn_) window.countIn_->removeSelf();
                window.countIn_.reset();
                window.createTable1();
            });
    });
}

namespace {
// A refused cancel or collect leaves the window as it was; the alert says the tap was heard.
void refused() {
    // The failure answer of both cancel() and collect(), which put up the wait blocker before they
    // ask.
    uiManager->hideWaitBlocker();
    servicealerts::showRefusedRequest();
}
}  // namespace

void RoadToVegasChallengeWindow::cancel() {
    if (!view_) return;
    uiManager->showWaitBlocker();
    const int stage = challenge_;
    journeyManager->cancelChallenge(
        stage,
        [stage] {
            // Lifted before the stage is compared: the blocker is uiManager's and not the
            // window's, so it must go even when the window has moved on.
            uiManager->hideWaitBlocker();
            // No check for a view is needed, as fadeoutLayer() returns without one.
            if (roadToVegasChallengeWindow->challenge() == stage) roadToVegasChallengeWindow->fadeoutLayer();
        },
        refused);
}

void RoadToVegasChallengeWindow::collect() {
    if (!view_) return;
    uiManager->showWaitBlocker();
    const int stage = challenge_;
    journeyManager->collectStars(
        stage,
        [stage](const json&) {
            uiManager->hideWaitBlocker();
            auto& window = *roadToVegasChallengeWindow;
            // A closed window has no topStars_ left, and createCollectedDisplay() indexes them, so
            // the view is checked as well as the stage.
            if (window.view() && window.challenge() == stage) window.createCollectedDisplay();
        },
        refused);
}

// Builds the whole window again, so the rows and the top stars follow the record as it stands
// after the collection.
void RoadToVegasChallengeWindow::continueSame() { reshow(challenge_); }

void RoadToVegasChallengeWindow::next() {
    const int following = challenge_ + 1;
    // From 12 it goes to 13 if that stage is available, and otherwise shows 12 again.
    reshow(following <= kLastStage && journeyManager->isAvailable(following) ? following : challenge_);
}

void RoadToVegasChallengeWindow::toGames() {
    // The map goes and takes the window with it; the close callback is not
    // called.
    release();
    // By now the window's timers are cancelled and its view is removed, so hiding the overlay
    // meets none of its objects.
    uiManager->hideOverlay();
}
