#include "src/view/scenes/lobby/gameIconJackpot.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {

constexpr double kPlateY = -40;     // the plate at the top of the icon
constexpr double kJackpotCorner = -38;     // the corner badge's x
constexpr double kJackpotBadgeY = 18;      // and its y, below the plate and the name, above the free-spin display
constexpr double kJackpotFreeSpinsY = 46;  // the free-spin display under the thumbnail
constexpr double kJackpotAmountSize = 10;

}  // namespace

std::shared_ptr<GameIconJackpot> GameIconJackpot::create(const nlohmann::json& game) {
    return std::make_shared<GameIconJackpot>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconJackpot(const nlohmann::json& game) { return GameIconJackpot::create(game); }

GameIconJackpot::GameIconJackpot(Key, const nlohmann::json& game)
    : CountingJackpotIcon(game, lockrule::Icon::SecondGeneration) {}

double GameIconJackpot::maxTextWidth() const {
    return jackpotkit::designNumber("lobby_special_slotbet_text_max_width", 100);
}

void GameIconJackpot::createFullDisplay(int) {
    jackpotGrp_ = _newGrp(content_);
    jackpotGrp_->setName("lobby.jackpot.group");
    jackpotGrp_->setY(kPlateY);
    plate_ = _newImg(jackpotGrp_, isJoker() ? "jackpot-v2/jp_single_lobby/jackpot_single_joker"
                                            : "jackpot-v2/jp_single_lobby/bg_jackpot");
    tickerText_ = jackpotkit::themedText(jackpotGrp_, Utils::formatNumber(jackpotkit::amountOf(slug_, *record_, 0)),
                                   kJackpotAmountSize, maxTextWidth());
    tickerText_->group()->setName("lobby.jackpot.amount");
    light_ = _newImg(jackpotGrp_, "jackpot-v2/jp_single_lobby/light");
    light_->setAlpha(0);

    const auto [own, publisher] = drawFreeSpins(content_, kJackpotFreeSpinsY);
    drawCornerBadge(content_, own + publisher, kJackpotCorner, kJackpotCorner);
    // The plate's text (amount, then the minimum bet) spans the plate's whole
    // width and the game's name stands just under the plate: the badge keeps
    // to the left edge below both instead of over their first letters.
    if (badge_) badge_->setY(kJackpotBadgeY);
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
