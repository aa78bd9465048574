/*
 * Runs a jackpot ticker that swaps between the growing amount and the minimum bet, and a light
 * that sweeps over it. Coming into view starts two independent one-shot timers of the base class;
 * a step does its work and then schedules the next, and leaving view cancels both. The steps need
 * what createTicker stores in tickerText_ and light_.
 */
#include "src/view/scenes/lobby/CountingJackpotIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

CountingJackpotIcon::CountingJackpotIcon(const nlohmann::json& game, lockrule::Icon kind) : GameIconBase(game, kind) {
    languageListener_ = localizationManager->addLanguageChangeListener([this] { onLanguageChange(); });
}

// The listener captures this, so it must be gone before the icon is. The manager itself may no
// longer exist at that point.
CountingJackpotIcon::~CountingJackpotIcon() {
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
}

void CountingJackpotIcon::onLanguageChange() {
    if (removed_ || !tickerText_) return;
    // The same step again without growing: what the ticker shows now, in
    // the new language's grouping.
    jackpotkit::countingStep(tickerText_, !minBetShown_, false, slug_, *record_, maxTextWidth());
}

bool CountingJackpotIcon::isJoker() const {
    return engine::json::getString(jackpotkit::jackpotAt(*record_, 0), "type", {}, "GameRecord") == "joker";
}

std::shared_ptr<engine::Group> CountingJackpotIcon::createTicker(double y) {
    constexpr double kAmountSize = 10;
    auto ticker = _newGrp(content_);
    ticker->setName("lobby.gameIcon.ticker");
    ticker->setY(y);
    _newImg(ticker, "jackpot-v2/jp_single_lobby/bg_jackpot");
    tickerText_ = jackpotkit::themedText(ticker, Utils::formatNumber(jackpotkit::amountOf(slug_, *record_, 0)),
                                         kAmountSize, maxTextWidth());
    tickerText_->group()->setName("lobby.gameIcon.ticker.text");
    light_ = _newImg(ticker, "jackpot-v2/jp_single_lobby/light");
    light_->setAlpha(0);
    return ticker;
}

void CountingJackpotIcon::onIntoView(int index) {
    // A fresh entry starts with the amount; a repeated call while in view leaves the alternation
    // alone.
    if (!inView_) amountStepNext_ = true;
    intoViewWithSteps(index, {500, 2000}, {250, 3000});
}

void CountingJackpotIcon::onOutOfView() { outOfViewWithSteps(); }

void CountingJackpotIcon::textStep() {
    if (removed_ || !inView_ || !tickerText_) return;
    const bool joker = isJoker();
    if (joker && jokerStopsTicker()) return;
    // With amountStepNext_ true the amount is shown and stays for 2 to 5 seconds; the flag then
    // flips, and the minimum bet stays for 1.5 to 3 seconds.
    jackpotkit::countingStep(tickerText_, amountStepNext_, !joker, slug_, *record_, maxTextWidth());
    minBetShown_ = !amountStepNext_;
    scheduleTextStep(amountStepNext_ ? _random(2000, 5000) : _random(1500, 3000));
    amountStepNext_ = !amountStepNext_;
}

void CountingJackpotIcon::lightStep() {
    if (removed_ || !inView_ || !light_) return;
    if (!content_->isVisible()) {
        light_->setAlpha(0);
        // Nothing is scheduled here, so the sweeps stop until the icon leaves view and comes back.
        return;
    }
    jackpotkit::sweepLight(*tween_, light_);
    scheduleLightStep(_random(2000, 8000));
}
