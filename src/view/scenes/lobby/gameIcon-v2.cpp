#include "src/view/scenes/lobby/gameIcon-v2.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using namespace kit;
namespace ease = engine::easing;

namespace {

constexpr double kContentLift = 20;
constexpr double kTickerY = 78;
constexpr double kLogoY = 102;
constexpr double kAmountSize = 10, kMinBetSize = 8;

const nlohmann::json& firstJackpot(const nlohmann::json& game) {
    static const nlohmann::json none;
    const auto& list = engine::json::getArray(game, "jackpots", "GameRecord");
    return list.is_array() && !list.empty() && list[0].is_object() ? list[0] : none;
}

double designNumber(const char* id, double fallback) { return themeManager->getDesignNumber(id).value_or(fallback); }

}  // namespace

std::shared_ptr<GameIconV2> GameIconV2::create(const nlohmann::json& game) {
    return std::make_shared<GameIconV2>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconV2(const nlohmann::json& game) { return GameIconV2::create(game); }

GameIconV2::GameIconV2(Key, const nlohmann::json& game) : GameIconBase(game, lockrule::Icon::SecondGeneration) {}

double GameIconV2::getThumbSize() const { return designNumber("lobby_special_sloticon_size", 0); }

std::string GameIconV2::logoFor(const std::string& integrationType) {
    if (integrationType == "html5_zurivud") return "lobby-v2/logo_zurivud";
    if (integrationType == "html5_spinomenal") return "lobby-v2/logo_spinomenal";
    if (integrationType == "html5_betsoft2") return "lobby-v2/logo_betsoft";
    if (integrationType == "html5_full") return "slot-release/logo_lunqagames";
    if (integrationType == "html5_bgaming") return "slot-release/logo_bgaming";
    if (integrationType == "html5_ballywulff") return "slot-release/logo_ballywulff";
    return {};
}

void GameIconV2::createFullDisplay(int index) {
    const auto& mobile = engine::json::getObject(*record_, "mobile", "GameRecord");
    if (const auto logo = logoFor(engine::json::getString(mobile, "integrationType", {}, "GameRecord"));
        !logo.empty()) {
        auto image = _newImg(content_, logo);
        image->setName("lobby.gameIcon.logo");
        image->setY(kLogoY);
    }
    loadThumbnail("", std::nullopt, "", {});
    if (firstJackpot(*record_).is_object()) createTicker();
    if (index > 1) {
        divider_ = _newImg("lobby-v2/lobby_game_div");
        divider_->setName("lobby.gameIcon.divider");
        divider_->setX(-itemWidth / 2);
        group_->insert(0, divider_);
    }
    content_->setY(-kContentLift);
    createLock();
}

void GameIconV2::createTicker() {
    ticker_ = _newGrp(content_);
    ticker_->setName("lobby.gameIcon.ticker");
    ticker_->setY(kTickerY);
    _newImg(ticker_, "jackpot-v2/jp_single_lobby/bg_jackpot");
    TextOption o;
    o.text = Utils::formatNumber(jackpotAmount());
    o.size = kAmountSize;
    o.font = themeManager->getDesignText("lobby_special_slotbet_font").value_or("Lato-Bold");
    o.color = themeManager->getDesignText("lobby_special_slotbet_color").value_or("ffffff");
    o.shadowColor = themeManager->getDesignText("lobby_special_slotbet_shadow_color");
    o.maxWidth = designNumber("lobby_special_slotbet_text_max_width", kSlotWidth);
    tickerText_ = Utils::createTextOption(ticker_.get(), o);
    tickerText_->group()->setName("lobby.gameIcon.ticker.text");
    light_ = _newImg(ticker_, "jackpot-v2/jp_single_lobby/light");
    light_->setAlpha(0);
}

double GameIconV2::jackpotAmount() const {
    const auto shared = dataManager->getGameBySlug(slug_);
    const auto& game = shared.is_object() ? shared : *record_;
    return engine::json::getNumber(firstJackpot(game), "amount", 0, "GameRecord");
}

void GameIconV2::raiseJackpot(double to) {
    // The amount grows in the game list's record, which the server's pushed
    // amounts overwrite again, and in this icon's copy.
    auto write = [to](nlohmann::json& game) {
        auto& list = game["jackpots"];
        if (list.is_array() && !list.empty() && list[0].is_object()) list[0]["amount"] = to;
    };
    dataManager->updateGameBySlug(slug_, write);
    write(*record_);
}

void GameIconV2::onIntoView(int index) {
    if (removed_ || !content_ || inView_) return;
    inView_ = true;
    GameIconBase::onIntoView(index);
    startTicker();
}

void GameIconV2::onOutOfView() {
    if (removed_ || !content_ || !inView_) return;
    inView_ = false;
    GameIconBase::onOutOfView();
    stopTicker();
}

void GameIconV2::startTicker() {
    stopTicker();
    if (!ticker_) return;
    amountStepNext_ = true;
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    textTimer_ = tween_->timer(_random(500, 2000), [weak] {
        if (auto self = alive(weak)) static_cast<GameIconV2&>(*self).textStep();
    });
    sweepTimer_ = tween_->timer(_random(250, 3000), [weak] {
        if (auto self = alive(weak)) static_cast<GameIconV2&>(*self).sweep();
    });
}

void GameIconV2::stopTicker() {
    tween_->stopTimer(textTimer_);
    tween_->stopTimer(sweepTimer_);
    textTimer_ = {};
    sweepTimer_ = {};
}

void GameIconV2::textStep() {
    textTimer_ = {};
    if (removed_ || !inView_) return;
    const auto& jackpot = firstJackpot(*record_);
    std::int64_t nextMs = 0;
    if (amountStepNext_) {
        const double old = jackpotAmount();
        tickerText_->setFontSize(kAmountSize);
        tickerText_->setText(Utils::formatNumber(old));
        if (engine::json::getString(jackpot, "type", {}, "GameRecord") != "joker") {
            const double grown =
                old + engine::json::getNumber(jackpot, "minBetAmount", 0, "GameRecord") * 0.2 * _random();
            raiseJackpot(grown);
            Utils::showScore2(tickerText_, grown, old, 500, {.easing = ease::inOutQuad});
        }
        nextMs = _random(2000, 5000);
    } else {
        tickerText_->setFontSize(kMinBetSize);
        tickerText_->setText(S_("jackpot.minbet") + " " +
                             Utils::formatNumber(engine::json::getNumber(jackpot, "minBetAmount", 0, "GameRecord")));
        nextMs = _random(1500, 3000);
    }
    amountStepNext_ = !amountStepNext_;
    Utils::scaleText(*tickerText_, designNumber("lobby_special_slotbet_text_max_width", kSlotWidth));
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    textTimer_ = tween_->timer(nextMs, [weak] {
        if (auto self = alive(weak)) static_cast<GameIconV2&>(*self).textStep();
    });
}

void GameIconV2::sweep() {
    sweepTimer_ = {};
    if (removed_ || !inView_) return;
    if (!content_->isVisible()) {
        light_->setAlpha(0);
        return;
    }
    light_->setX(-30);
    light_->setScale(0.5, 0.5);
    light_->setAlpha(0);
    tween_->to(light_, {.x = 10, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 300});
    tween_->to(light_, {.x = 40, .alpha = 0, .xScale = 0.5, .yScale = 0.5, .timeMs = 300, .delayMs = 300});
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    sweepTimer_ = tween_->timer(_random(2000, 8000), [weak] {
        if (auto self = alive(weak)) static_cast<GameIconV2&>(*self).sweep();
    });
}

void GameIconV2::removeSelf() {
    if (removed_) return;
    stopTicker();
    GameIconBase::removeSelf();
}
