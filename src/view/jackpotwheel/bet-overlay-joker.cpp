#include "src/view/jackpotwheel/bet-overlay-joker.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpotwheel/components/chooseBetLayer.h"
#include "src/view/jackpotwheel/components/jackpotBetDisplay.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

const json& firstJackpot(const json& session) {
    const json& jackpots = jr::getArray(session, "jackpots", "gameSession");
    static const json none;
    return jackpots.is_array() && !jackpots.empty() ? jackpots[0] : none;
}

}  // namespace

BetLayerRecord JokerBetOverlay::record() {
    return BetLayerRecord::count(session(), true, [this](std::optional<double> bet) { choose(bet); });
}

void JokerBetOverlay::init(const OverlayParams& params) {
    buying_ = false;
    if (!begin(params)) return;
    const json gameSession = session();
    const json& joker = jr::getObject(firstJackpot(gameSession), "joker", "jackpots");
    buyStep_ = !jr::getBool(joker, "activated", false, "joker");
    const json& config = jr::getObject(joker, "config", "joker");
    if (!joker.is_object() || (buyStep_ && !config.is_object())) {
        // Without the joker's terms there is nothing to offer, and no game starts.
        closing_ = true;
        uiManager->hideOverlay();
        return;
    }
    auto layerRecord = record();
    std::shared_ptr<ChooseBetLayer> layer;
    if (buyStep_) {
        // A price in jokers is never below zero ("for -5 jokers"); the int
        // it is kept in holds any count a player can own.
        const int cost = static_cast<int>(jr::getInt(config, "cost", 0, "joker.config", {0, jr::range::kInt.max}));
        ChooseBetLayer::BuyRows rows{.spins = static_cast<int>(jr::getInt(config, "spins", 0, "joker.config", jr::range::kCount)),
                                     .cost = cost,
                                     .onBuy = [this, cost] { buy(cost); },
                                     .onWithout = [this] { choose(std::nullopt); }};
        layer = ChooseBetLayer::init(layerRecord, ChooseBetLayer::Kind::JokerBuy, rows);
    } else {
        layer = ChooseBetLayer::init(layerRecord, ChooseBetLayer::Kind::JokerSelect);
    }
    build(std::move(layer), layerRecord, "jackpotbet-joker/close_button");
}

void JokerBetOverlay::buy(int cost) {
    if (closing_ || buying_ || !buyStep_ || isDestroyed()) return;
    if (cost > dataManager->getJackpotJoker()) {
        // The bail-out takes this overlay's place; no game starts.
        closing_ = true;
        uiManager->showOverlay(kBailout, {}, {}, {.ignoreBlock = true});
        return;
    }
    // One request at a time, so the jokers are not spent twice.
    buying_ = true;
    const std::uint64_t showing = showing_;
    const std::string slug = jr::getString(dataManager->getGameById(jr::field(session(), "gameId")), "slug", "", "GameRecord");
    std::weak_ptr<Overlay> self = weak_from_this();
    jackpotWheelManager->buyJokerJackpotSpins(
        slug,
        [self, showing](bool bought) {
            auto overlay = std::static_pointer_cast<JokerBetOverlay>(self.lock());
            if (!overlay || !overlay->isShowing(showing)) return;
            overlay->buying_ = false;
            if (bought) overlay->toSelectStep();
        },
        // A failed call leaves the buy rows for another tap.
        [self, showing](const json& reply) {
            auto overlay = std::static_pointer_cast<JokerBetOverlay>(self.lock());
            if (!overlay || !overlay->isShowing(showing)) return;
            overlay->buying_ = false;
            servicealerts::showServerMessage(reply);
        });
}

void JokerBetOverlay::toSelectStep() {
    if (closing_ || !buyStep_) return;
    buyStep_ = false;
    const std::uint64_t showing = showing_;
    layer_->rollOutView(kSwapDelayMs, [this, showing] {
        if (!isShowing(showing)) return;
        auto old = std::move(layer_);
        auto layerRecord = record();
        layer_ = ChooseBetLayer::init(layerRecord, ChooseBetLayer::Kind::JokerSelect);
        addToContent(layer_->getView());
        layer_->getView()->setY(kLayerY);
        layer_->rollInView(0);
        // The select frame may be taller than the buy frame: the display
        // stays under it.
        if (display_) {
            display_->getView()->toFront();
            display_->getView()->setY(kLayerY + layer_->bottom() + kDisplayGap);
        }
        // Last: the old layer's motion is what called back.
        old->destroy();
    });
}

void JokerBetOverlay::destroy() {
    buying_ = false;
    BetOverlay::destroy();
}
