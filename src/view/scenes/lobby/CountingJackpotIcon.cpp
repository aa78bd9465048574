#include "src/view/scenes/lobby/CountingJackpotIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/Globals.h"

using namespace kit;

CountingJackpotIcon::CountingJackpotIcon(const nlohmann::json& game, lockrule::Icon kind) : GameIconBase(game, kind) {}

bool CountingJackpotIcon::isJoker() const {
    return engine::json::getString(jackpotkit::jackpotAt(*record_, 0), "type", {}, "GameRecord") == "joker";
}

void CountingJackpotIcon::onIntoView(int index) {
    if (!inView_) amountStepNext_ = true;
    intoViewWithSteps(index, {500, 2000}, {250, 3000});
}

void CountingJackpotIcon::onOutOfView() { outOfViewWithSteps(); }

void CountingJackpotIcon::textStep() {
    if (removed_ || !inView_ || !tickerText_) return;
    const bool joker = isJoker();
    if (joker && jokerStopsTicker()) return;
    jackpotkit::countingStep(tickerText_, amountStepNext_, !joker, slug_, *record_, maxTextWidth());
    scheduleTextStep(amountStepNext_ ? _random(2000, 5000) : _random(1500, 3000));
    amountStepNext_ = !amountStepNext_;
}

void CountingJackpotIcon::lightStep() {
    if (removed_ || !inView_ || !light_) return;
    if (!content_->isVisible()) {
        light_->setAlpha(0);
        return;
    }
    jackpotkit::sweepLight(*tween_, light_);
    scheduleLightStep(_random(2000, 8000));
}
