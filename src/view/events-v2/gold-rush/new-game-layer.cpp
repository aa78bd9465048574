/*
 * Puts a question with three buttons on screen and reports one answer to a callback. init fixes
 * the deadline on the server clock and starts a repeating timer; tick works out the remaining time
 * afresh from that deadline, so a late tick cannot make the clock drift. A button and the expired
 * clock both end in choose, where answered_ lets only the first answer through.
 */
#include "src/view/events-v2/gold-rush/new-game-layer.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/gold-rush/logo-intro.h"
#include "src/view/events-v2/gold-rush/playon-parts.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace channelrace::gold {

namespace {
// Three buttons side by side keep a clear margin to the plate's side frames.
constexpr double kClockY = 5, kClockTilt = 2, kButtonX = 100, kButtonY = 55, kButtonScale = 0.7;
constexpr std::int64_t kTickMs = 1000;
}  // namespace

void NewGameLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    const auto* onSelect = params.get<OnSelect>("onSelect");
    onSelect_ = onSelect ? *onSelect : OnSelect{};
    answered_ = false;
    const auto* seconds = params.get<double>("time");
    // A missing, negative, NaN or infinite time falls back to the default; 0 is accepted and gives
    // the answer on the first tick.
    const double time = seconds && std::isfinite(*seconds) && *seconds >= 0 ? *seconds : kDefaultSeconds;
    // Rounded up, so 9.2 counts as 10 seconds and the player never gets less than asked for.
    endTime_ = dataManager->getServerTime() + engine::json::wholeNumber(std::ceil(time), 0, engine::json::range::kSeconds);
    present();
    auto& content = *this->content();
    logo_ = addQuestionHead(content, *tweenGroup(), "goldrushevent/playon/bg_teamswitch",
                            kit::S_("goldrushevent.what_you_do"), "gold-rush.newgame.title");
    clock_ = kit::Utils::createDropShadowText({.text = "00:00", .size = 16, .font = UiBlockers::getBoldFont(),
                                               .color = std::string("ffe590"), .y = kClockY},
                                              "000000", 0.8, 1);
    clock_->group()->setName("gold-rush.newgame.clock");
    clock_->group()->setRotation(kClockTilt);
    content.insert(clock_->group());
    // From left to right the answers are 2, 1 and 3, so the number sent is not the button's
    // position.
    const struct {
        const char* slug;
        const char* name;
        int choice;
        bool grey;
        double x;
    } buttons[] = {{"goldrushevent.team_new", "gold-rush.newgame.new", 2, false, -kButtonX},
                   {"goldrushevent.team_same", "gold-rush.newgame.same", 1, false, 0},
                   {"goldrushevent.stop_digging", "gold-rush.newgame.stop", 3, true, kButtonX}};
    for (const auto& b : buttons) {
        // Captured by value, because the tap comes long after the loop variable is gone.
        const int choice = b.choice;
        addQuestionButton(content, *tweenGroup(), b.grey, kit::Utils::toUpper(kit::S_(b.slug)), b.name, b.x, kButtonY,
                          [this, choice] { choose(choice); }, kButtonScale);
    }
    soundManager->playSFX("slide_small3");
    soundManager->playSFX("goldrushevent/sounds/newgame_intro");
    // Ends with the layer's tween group.
    tweenGroup()->timer(kTickMs, [this] { tick(); }, 0, true);
}

void NewGameLayer::tick() {
    if (answered_) return;
    const std::int64_t remaining = endTime_ - dataManager->getServerTime();
    if (remaining > 0) {
        clock_->setText(kit::Utils::timeToClock(remaining, true));
        return;
    }
    // The clock ran out: the same team digs on.
    choose(1);
}

void NewGameLayer::choose(int choice) {
    if (answered_) return;
    answered_ = true;
    // Called through a copy: the callback may lead to destroy, which empties onSelect_ while the
    // function would still be running.
    auto onSelect = onSelect_;
    if (onSelect) onSelect(choice);
    close();
}

void NewGameLayer::destroy() {
    onSelect_ = {};
    logo_.reset();
    clock_.reset();
    BaseOverlay::destroy();
}

}  // namespace channelrace::gold
