#include "src/view/scenes/lobby/gameIconJackpot.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {

constexpr double kPlateY = -40;     // the plate at the top of the icon
constexpr double kCorner = -38;     // the corner badge's place, both axes
constexpr double kFreeSpinsY = 46;  // the free-spin display under the thumbnail
constexpr double kAmountSize = 10;

double maxTextWidth() { return jackpotkit::designNumber("lobby_special_slotbet_text_max_width", 100); }

}  // namespace

std::shared_ptr<GameIconJackpot> GameIconJackpot::create(const nlohmann::json& game) {
    return std::make_shared<GameIconJackpot>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconJackpot(const nlohmann::json& game) { return GameIconJackpot::create(game); }

GameIconJackpot::GameIconJackpot(Key, const nlohmann::json& game)
    : GameIconBase(game, lockrule::Icon::SecondGeneration) {}

bool GameIconJackpot::isJoker() const {
    return engine::json::getString(jackpotkit::jackpotAt(*record_, 0), "type", {}, "GameRecord") == "joker";
}

void GameIconJackpot::createFullDisplay(int) {
    jackpotGrp_ = _newGrp(content_);
    jackpotGrp_->setName("lobby.jackpot.group");
    jackpotGrp_->setY(kPlateY);
    plate_ = _newImg(jackpotGrp_, isJoker() ? "jackpot-v2/jp_single_lobby/jackpot_single_joker"
                                            : "jackpot-v2/jp_single_lobby/bg_jackpot");
    text_ = jackpotkit::themedText(jackpotGrp_, Utils::formatNumber(jackpotkit::amountOf(slug_, *record_, 0)),
                                   kAmountSize, maxTextWidth());
    text_->group()->setName("lobby.jackpot.amount");
    light_ = _newImg(jackpotGrp_, "jackpot-v2/jp_single_lobby/light");
    light_->setAlpha(0);

    const auto [own, publisher] = drawFreeSpins(content_, kFreeSpinsY);
    drawCornerBadge(content_, own + publisher, kCorner, kCorner);
    createLock();

    loadThumbnail(
        "", std::nullopt, "games/game_empty",
        [this] {
            thumbnail_->getDisplayGroup()->toBack();
            jackpotGrp_->toFront();
            raiseBadges();
        },
        0);
    thumbnail_->getDisplayGroup()->setScale(kThumbScale, kThumbScale);
    button_->view()->toFront();
}

void GameIconJackpot::onIntoView(int index) {
    if (removed_ || !content_ || inView_) return;
    GameIconBase::onIntoView(index);
    stopTimers();
    amountStepNext_ = true;
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    textTimer_ = tween_->timer(_random(500, 2000), [weak] {
        if (auto self = alive(weak)) static_cast<GameIconJackpot&>(*self).textStep();
    });
    sweepTimer_ = tween_->timer(_random(250, 3000), [weak] {
        if (auto self = alive(weak)) static_cast<GameIconJackpot&>(*self).sweep();
    });
    inView_ = true;
}

void GameIconJackpot::onOutOfView() {
    if (removed_ || !content_ || !inView_) return;
    GameIconBase::onOutOfView();
    stopTimers();
    inView_ = false;
}

void GameIconJackpot::stopTimers() {
    tween_->stopTimer(textTimer_);
    tween_->stopTimer(sweepTimer_);
    textTimer_ = {};
    sweepTimer_ = {};
}

void GameIconJackpot::textStep() {
    textTimer_ = {};
    // A joker jackpot keeps the amount drawn first: no growth, no minimum bet.
    if (removed_ || !inView_ || isJoker()) return;
    jackpotkit::countingStep(text_, amountStepNext_, true, slug_, *record_, maxTextWidth());
    const std::int64_t nextMs = amountStepNext_ ? _random(2000, 5000) : _random(1500, 3000);
    amountStepNext_ = !amountStepNext_;
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    textTimer_ = tween_->timer(nextMs, [weak] {
        if (auto self = alive(weak)) static_cast<GameIconJackpot&>(*self).textStep();
    });
}

void GameIconJackpot::sweep() {
    sweepTimer_ = {};
    if (removed_ || !inView_) return;
    if (!content_->isVisible()) {
        light_->setAlpha(0);
        return;
    }
    jackpotkit::sweepLight(*tween_, light_);
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    sweepTimer_ = tween_->timer(_random(2000, 8000), [weak] {
        if (auto self = alive(weak)) static_cast<GameIconJackpot&>(*self).sweep();
    });
}

void GameIconJackpot::removeSelf() {
    if (removed_) return;
    stopTimers();
    GameIconBase::removeSelf();
}
