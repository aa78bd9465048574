/*
 * Runs the reward slot from the server's prize to its collection. init() loads the reward,
 * onReward() checks it and preloads the symbols, and build() creates three reels that a frame
 * listener steps. When the third reel stops, one of two presentations plays and then calls
 * collect(); only a successful reply shows the win and brings in the collect button. The prize is
 * fixed before the reels turn, so the random draws affect only how it is shown. Server callbacks
 * may arrive late and therefore check that the overlay still exists.
 */
#include "src/view/dailychallenges/slotReels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/dailychallenges/slotReel.h"
#include "utils/kit/Anim.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr const char* kReelArt = "dailychallenge/slot/";
constexpr const char* kSpin = "slot_spin";
constexpr const char* kSpin2 = "slot_spin2";
constexpr const char* kLoop = "slot_loop";
// Passes held back for each reel, left to right, when the player taps stop; see stopTapped().
constexpr int kStopBackBy[3] = {0, 1, 3};
// Speed of the right reel while it alone still turns in a first chance win; the normal speed is
// SlotReel::kStartSpeed, 25.
constexpr double kFastSpeed = 35;
// Inside the machine, in the band under the reels' window, clear of its
// lower rim; the title has the same band over the window.
constexpr double kButtonY = 102;
constexpr double kSlotTitleY = -101;
constexpr double kLowered = 8;
// Where the collect button waits and where the stop button slides to.
constexpr double kOffScreenY = 400;
constexpr double kWinWidth = 300;  // the win display's width

std::string reelArt(const char* name) { return std::string(kReelArt) + name; }

// Anything but an array gives an empty list and entries that are not strings are dropped, so
// onReward() needs only one check for an unusable collection.
std::vector<std::string> textList(const json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace

// Puts the prize into every strip when prizeReel is negative, else only into that reel's strip,
// and notes where each reel is to rest. {a, b, c, d} with the prize P becomes {a, b, P, c, d} with
// stop 2; a reel without the prize keeps {a, b, c, d} and rests on c, also index 2. Strips shorter
// than two symbols use index 0.
DailyChallengesSlotOverlay::Strips DailyChallengesSlotOverlay::makeStrips(const std::string& prize,
                                                                          std::vector<std::vector<std::string>> shuffled,
                                                                          int prizeReel) {
    Strips out;
    for (std::size_t r = 0; r < shuffled.size(); ++r) {
        auto strip = std::move(shuffled[r]);
        if (prizeReel < 0 || static_cast<int>(r) == prizeReel) {
            const std::size_t at = strip.size() >= 2 ? strip.size() - 2 : 0;
            strip.insert(strip.begin() + static_cast<std::ptrdiff_t>(at), prize);
            out.stops.push_back(at);
        } else {
            out.stops.push_back(strip.size() >= 2 ? strip.size() - 2 : 0);
        }
        out.strips.push_back(std::move(strip));
    }
    return out;
}

void DailyChallengesSlotOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    reward_ = json();
    // The flags guard single events: collected_ is set by the server's reply, collectTaken_ and
    // stopTaken_ by the first tap on each button.
    collected_ = collectTaken_ = stopTaken_ = false;
    stoppedCount_ = 0;
    // Stays up over both loads; build() and the failure branches that close the overlay take it
    // down.
    uiManager->showWaitBlocker();
    std::weak_ptr<Overlay> weak = weak_from_this();
    dailyChallengesManager->loadReward([this, weak](const json& reward) {
        // `this` is a bare pointer, so the weak pointer must be asked first; isDestroyed() then
        // covers an overlay that is still referenced but already torn down.
        if (!weak.lock() || isDestroyed()) return;
        onReward(reward);
    });
}

void DailyChallengesSlotOverlay::onReward(const json& reward) {
    const json& prize = engine::json::field(reward, "winSlug");
    const auto others = textList(engine::json::field(reward, "rewardCollection"));
    if (!prize.is_string() || others.empty()) {
        engine::log::warn("daily challenges: no reward to present, the reward slot closes");
        uiManager->hideWaitBlocker();
        uiManager->hideOverlay();
        return;
    }
    // Kept for later: build() reads the prize and the collection from it, showWin() the prize and
    // the title. The check above guarantees build() a string prize and at least one other symbol.
    reward_ = reward;
    std::vector<std::string> urls;
    for (const auto& category : others) urls.push_back(slotSymbolPath(category));
    // Added separately, as the prize need not be part of the collection.
    urls.push_back(slotSymbolPath(prize.get<std::string>()));
    std::weak_ptr<Overlay> weak = weak_from_this();
    persistantManager->preload(
        urls,
        [this, weak] {
            if (weak.lock() && !isDestroyed()) build();
        },
        [this, weak] {
            if (!weak.lock() || isDestroyed()) return;
            // Without its symbols the slot cannot show the prize; it is
            // still open on the server and the next opening tries again.
            engine::log::warn("daily challenges: the reward slot's symbols did not load, it closes");
            uiManager->hideWaitBlocker();
            uiManager->hideOverlay();
        });
}

// Runs only after every symbol has been preloaded. Presents the overlay, draws the kind of win,
// shuffles the strips and starts the reels.
void DailyChallengesSlotOverlay::build() {
    uiManager->hideWaitBlocker();
    BaseOverlay::present();
    getDarkener()->setAlpha(0.8);
    auto& tweens = *tweenGroup();
    // Stops a fade of the darkener that may be running, which would otherwise overwrite the alpha
    // just set.
    tweens.cancel(getDarkener());

    // A little below the middle, so the title and its diamond above the
    // machine stay clear of the top bar.
    content()->setY(content()->y() + kLowered);
    machine_ = kit::_newGrp(content());
    kit::_newImg(machine_, reelArt("background"));
    kit::_newImg(machine_, reelArt("sparkle_left"))->setX(-170);
    kit::_newImg(machine_, reelArt("sparkle_right"))->setX(170);
    // Created before the reels, so the markers added to it later are drawn behind them.
    markerLine_ = kit::_newGrp(machine_);

    auto& random = engine::runtime().random();
    // The numbers 5 to 10 out of 1 to 10 give a first chance win, six in ten: all three reels then
    // stop on the prize. Otherwise prizeReel_ names the one reel that holds it, and -1 is the sign
    // for all three that makeStrips() expects.
    firstChance_ = random.integer(1, 10) >= 5;
    prizeReel_ = firstChance_ ? -1 : static_cast<int>(random.integer(0, 2));
    const auto others = textList(reward_["rewardCollection"]);
    std::vector<std::vector<std::string>> shuffled;
    for (int r = 0; r < 3; ++r) {
        auto strip = others;
        // Fisher-Yates shuffle from the end: each place swaps with a random one at or before it.
        // Every reel gets its own order.
        for (std::size_t i = strip.size(); i > 1; --i) {
            std::swap(strip[i - 1], strip[static_cast<std::size_t>(random.integer(0, static_cast<std::int64_t>(i) - 1))]);
        }
        shuffled.push_back(std::move(strip));
    }
    auto strips = makeStrips(reward_["winSlug"].get<std::string>(), std::move(shuffled), prizeReel_);
    reels_.clear();
    for (int r = 0; r < 3; ++r) {
        auto reel = std::make_unique<SlotReel>(*machine_, strips.strips[r], strips.stops[r], kTargets[r]);
        // The reels stand at -kReelStep, 0 and kReelStep; startPresentation() places the markers
        // by the same formula, so the two must change together.
        reel->view()->setX((r - 1) * kReelStep);
        // The bare `this` is fine for a reel's lifetime, as the overlay owns the reels and
        // destroy() drops them.
        reel->onStop = [this](SlotReel& stopped) { onReelStopped(stopped); };
        reels_.push_back(std::move(reel));
    }

    auto titleGroup = kit::_newGrp(content());
    // Inside the machine, between its upper rim and the reels' window, so
    // no rim line runs through the letters; the diamond sits on the rim.
    titleGroup->setY(kSlotTitleY);
    auto diamond = kit::_newImg(titleGroup, reelArt("diamond"));
    diamond->setScale(0.6, 0.6);
    diamond->setY(-19);
    auto title = kit::Utils::createGlowTextOption({.text = kit::S_("dailychallenges.yourbonus"), .size = 18,
                                                   .font = "Lato-Bold"},
                                                  "ffffff", "ffd200");
    titleGroup->insert(title->group());

    const std::string hex = themeManager->getDefaultBuyButtonHexColor();
    const std::string colour = hex.empty() ? "3aa02c" : hex;
    stopButton_ = kit::Utils::getGenericButton(kit::S_("dailychallenges.stopreel"), 140, [this] { stopTapped(); },
                                               colour, 36, 14)
                      .view;
    stopButton_->setName(kStop);
    stopButton_->setY(kButtonY);
    content()->insert(stopButton_);
    collectButton_ = kit::Utils::getGenericButton(kit::S_("journey.overlay_collect_button"), 175,
                                                  [this] { collectTapped(); }, colour, 36, 14)
                         .view;
    collectButton_->setName(kCollect);
    // Parked out of view until showWin() slides it up to the stop button's place.
    collectButton_->setY(kOffScreenY);
    content()->insert(collectButton_);

    soundManager->playSFX(kSpin, {.loops = -1, .durationMs = 6500, .fadeInMs = 200});
    // One listener steps all reels, left to right. It is removed when the third reel stops, or in
    // destroy() if the overlay closes sooner.
    frames_ = engine::runtime().addFrameListener(*view(), [this](const auto&) {
        for (auto& reel : reels_) reel->step();
    });
}

// Called by each reel once, from within its step(). The count, not the reel's identity, decides
// what follows, so the reels may stop in any order.
void DailyChallengesSlotOverlay::onReelStopped(SlotReel& reel) {
    auto symbol = reel.stopSymbolView();
    symbol->setScale(1.2, 1.2);
    tweenGroup()->to(symbol, {.xScale = 1, .yScale = 1, .timeMs = 500});
    kit::Anim::flash(symbol, 1, 500);
    soundManager->playSFX("slot_stop");
    ++stoppedCount_;
    auto& right = *reels_[2];
    // Two reels already show the prize and the right one is still open, so it speeds up to raise
    // the tension. In a second chance game there is no such moment.
    if (firstChance_ && stoppedCount_ == 2 && !right.stopped()) {
        // Past its target the reel is on its final approach, where step() would set the speed back
        // anyway.
        if (right.revolutions <= right.target) right.speed = kFastSpeed;
        soundManager->stopSound(kSpin);
        soundManager->playSFX(kSpin2, {.loops = -1, .durationMs = 10000, .fadeInMs = 500});
    }
    if (stoppedCount_ < 3) return;
    engine::runtime().removeFrameListener(frames_);
    // After a tap on stop the button has already been sent away.
    if (!stopTaken_) slideOut(stopButton_);
    soundManager->stopSound(kSpin);
    soundManager->stopSound(kSpin2);
    startPresentation();
}

// Does not halt the reels but shortens their way. A reel stops when revolutions exceed its target,
// so with 0, 1 and 3 held back they need one, two and four more passes of their stop symbol, which
// keeps the stops staggered. A reel already at rest ignores the new count.
void DailyChallengesSlotOverlay::stopTapped() {
    if (stopTaken_) return;
    stopTaken_ = true;
    for (int r = 0; r < 3; ++r) reels_[r]->revolutions = kTargets[r] - kStopBackBy[r];
    slideOut(stopButton_);
}

void DailyChallengesSlotOverlay::slideOut(const std::shared_ptr<engine::DisplayObject>& object) {
    tweenGroup()->to(object, {.y = kOffScreenY, .timeMs = 500, .easing = engine::easing::inBack});
}

// The markers are made only now, after all reels rest. They share markerLine_, so
// presentFirstChance() can scale them and their connectors as one.
void DailyChallengesSlotOverlay::startPresentation() {
    markers_.clear();
    for (int r = 0; r < 3; ++r) {
        auto marker = kit::_newGrp(markerLine_);
        marker->setX((r - 1) * kReelStep);
        kit::_newImg(marker, reelArt("marker"));
        kit::_newImg(marker, reelArt("marker_reflect"));
        markers_.push_back(marker);
    }
    if (firstChance_) {
        presentFirstChance();
    } else {
        presentSecondChance();
    }
}

void DailyChallengesSlotOverlay::presentFirstChance() {
    auto& tweens = *tweenGroup();
    // The two connectors sit halfway between neighbouring reels, at -0.5 and 0.5 of a step.
    for (int c = 0; c < 2; ++c) kit::_newImg(markerLine_, reelArt("marker_connect"))->setX((c - 0.5) * kReelStep);
    // Shared so that the count survives from tick to tick; modulo 3 it lights the markers in turn,
    // 0, 1, 2, 0.
    auto flashIndex = std::make_shared<int>(0);
    tweens.timer(200, [this, flashIndex] { kit::Anim::flash(markers_[(*flashIndex)++ % 3], 0.4, 300); }, -1);
    tweens.timer(600, [this] {
        // The win display takes over once the reward is collected: the pulse ends and the three
        // symbols disappear.
        if (collected_) {
            for (auto& reel : reels_) reel->stopSymbolView()->setVisible(false);
            return;
        }
        for (int r = 0; r < 3; ++r) {
            auto symbol = reels_[r]->stopSymbolView();
            // The left symbol moves 10 to the left, the middle one stays and the right one moves
            // 10 to the right.
            const double outward = (r - 1) * 10.0;
            tweenGroup()->to(symbol, {.x = symbol->x() + outward, .xScale = 1.1, .yScale = 1.1, .timeMs = 300});
            // Takes its target from x as read now, before the first tween has moved the symbol.
            // Out and back take 300 ms each, which fills the 600 ms period, so the next pulse
            // starts from rest.
            tweenGroup()->to(symbol, {.x = symbol->x(), .xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = 300});
        }
        tweenGroup()->to(markerLine_, {.xScale = 1.1, .yScale = 1.1, .timeMs = 300});
        tweenGroup()->to(markerLine_, {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = 300});
    }, -1, true);
    soundManager->playSFX("normal_win");
    tweens.timer(2500, [this] { collect(); });
}

void DailyChallengesSlotOverlay::presentSecondChance() {
    auto& tweens = *tweenGroup();
    auto flashIndex = std::make_shared<int>(0);
    // Nine flashes at 100 ms light each marker three times and are over before the walk begins at
    // 1200 ms.
    tweens.timer(100, [this, flashIndex] { kit::Anim::flash(markers_[(*flashIndex)++ % 3], 0.4, 300); }, 9);
    soundManager->playSFX(kLoop, {.loops = -1, .durationMs = 9200});
    tweens.timer(1200, [this] { walkStep(0, engine::runtime().getTimer()); });
}

// Lights one reel after the other, ever more slowly, until it halts on the prize. Each call
// handles one reel and schedules the next; startedMs is passed on unchanged, so the slowing
// follows the time since the walk began and not the number of steps.
void DailyChallengesSlotOverlay::walkStep(int reel, double startedMs) {
    const double t = std::min((engine::runtime().getTimer() - startedMs) / 4500.0, 1.0);
    // Grows from 200 to 1500 ms: halfway through, t = 0.5 gives 200 + 1300 * 0.125 = 362.5.
    const double pause = 200 + 1300 * engine::easing::inCubic(t);
    auto& tweens = *tweenGroup();
    auto marker = markers_[reel];
    auto symbol = reels_[reel]->stopSymbolView();
    // The pause reaches 1000 ms after about 3.8 s. From then on the walk ends at its next visit to
    // the prize reel, at most two steps later. prizeReel_ must be 0 to 2 here, else the walk would
    // never end.
    if (pause >= 1000 && reel == prizeReel_) {
        soundManager->playSFX("normal_win");
        marker->setAlpha(0.5);
        tweens.to(marker, {.xScale = 1.1, .yScale = 1.1, .timeMs = 200});
        symbol->setAlpha(1);
        tweens.to(symbol, {.xScale = 1.1, .yScale = 1.1, .timeMs = 200});
        tweens.timer(1000, [this] { collect(); });
        return;
    }
    soundManager->playSFX("slot_pling");
    kit::Anim::flash(marker, 0.4, 200);
    marker->setAlpha(1);
    symbol->setAlpha(1);
    tweens.to(marker, {.xScale = 1.1, .yScale = 1.1, .timeMs = 100});
    tweens.to(symbol, {.xScale = 1.1, .yScale = 1.1, .timeMs = 100});
    // Dims the reel again after 200 ms, the shortest pause, so the light leaves it no later than
    // the next reel is due.
    tweens.timer(200, [marker, symbol, this] {
        tweenGroup()->to(marker, {.alpha = 0.5, .xScale = 1, .yScale = 1, .timeMs = 100});
        tweenGroup()->to(symbol, {.alpha = 0.5, .xScale = 1, .yScale = 1, .timeMs = 100});
    });
    tweens.timer(static_cast<std::int64_t>(pause), [this, reel, startedMs] { walkStep((reel + 1) % 3, startedMs); });
}

void DailyChallengesSlotOverlay::collect() {
    soundManager->playSFX("slot_pling");
    std::weak_ptr<Overlay> weak = weak_from_this();
    dailyChallengesManager->collect([this, weak](const json& reply) {
        if (!weak.lock() || isDestroyed()) return;
        onCollected(reply);
    });
}

void DailyChallengesSlotOverlay::onCollected(const json& reply) {
    if (reply.is_null()) {
        // The prize stays open on the server; the next opening presents it again.
        engine::log::warn("daily challenges: the reward was not collected, the reward slot closes");
        uiManager->hideOverlay();
        return;
    }
    // Set before anything is shown: it ends the first chance pulse and lets collectTapped() accept
    // a tap.
    collected_ = true;
    showWin();
    dailyChallengesManager->loadStatus();
}

void DailyChallengesSlotOverlay::showWin() {
    auto& tweens = *tweenGroup();
    for (auto& marker : markers_) marker->setVisible(false);
    auto win = kit::_newGrp(content());
    win->setName(kWinDisplay);
    auto plate = kit::_newImg(win, reelArt("win_display"));
    win->setXScale(0.01);
    tweens.to(win, {.xScale = 1, .timeMs = 500});
    kit::Anim::flash(plate, 1, 1000);
    const std::string category = engine::json::getString(reward_, "winSlug", "", "dailyReward");
    // The title starts at -90 and may run to 90; the 48 wide symbol is centred at -124, which
    // leaves a gap of 10 between them.
    const double left = -kWinWidth * 0.3;
    if (!category.empty()) {
        auto symbol = kit::RemoteSourceImage::create(
            {.url = slotSymbolPath(category), .width = 48, .height = 48, .fromContentServer = true});
        win->insert(symbol->getDisplayGroup());
        symbol->getDisplayGroup()->setX(left - 34);
    }
    // The server's title as it stands, unless it shows a number no player should see.
    const json& title = engine::json::field(reward_, "title");
    auto name = kit::Utils::createDropShadowText({.text = title.is_string() ? engine::json::shownText(title, "dailyReward:title") : "",
                                                  .size = 18,
                                                  .font = "Lato-Bold",
                                                  .maxWidth = kWinWidth * 0.6,
                                                  .align = "left",
                                                  .anchorX = 0},
                                                 "000000");
    name->group()->setName(kWinTitle);
    name->group()->setX(left);
    win->insert(name->group());
    // The win display was added to the content later and would otherwise cover the button.
    collectButton_->toFront();
    tweens.to(collectButton_, {.y = kButtonY, .timeMs = 500, .delayMs = 400, .easing = engine::easing::outBack});
}

// Ignored until the server has confirmed the reward, and after the first tap.
void DailyChallengesSlotOverlay::collectTapped() {
    if (collectTaken_ || !collected_) return;
    collectTaken_ = true;
    // Closing may tear the overlay down, so nothing after this touches its members.
    uiManager->hideOverlay();
    // The heartbeat brings the prize into the player's data and the bars.
    connectionManager->makeHeartbeat();
}

// Can run at any stage, even before build() has made anything. The sounds are looped and the
// listener holds a bare `this`, so both must end here; the overlay's own references go before the
// base class tears down the rest.
void DailyChallengesSlotOverlay::destroy() {
    for (const char* sound : {kLoop, kSpin, kSpin2}) soundManager->stopSound(sound);
    engine::runtime().removeFrameListener(frames_);
    reels_.clear();
    markers_.clear();
    machine_.reset();
    markerLine_.reset();
    stopButton_.reset();
    collectButton_.reset();
    BaseOverlay::destroy();
}

void registerDailyChallengesSlotOverlay(OverlayRegistry& registry) {
    registry.add(DailyChallengesManager::kRewardSlot, [] { return std::make_shared<DailyChallengesSlotOverlay>(); });
}
