#include "src/view/scenes/lobby/gameIcon.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

using namespace kit;

namespace {

constexpr double kContentY = 7;     // the content group sits this much lower
constexpr double kCorner = -38;     // the corner badge's place, both axes
constexpr double kRankY = 28;       // the rank icon in the lower half
constexpr double kFreeSpinsY = 46;  // the free-spin display under the thumbnail
constexpr double kVipThumbScale = 0.88;
constexpr double kVipThumbRaise = 5;

}  // namespace

std::shared_ptr<GameIcon> GameIcon::create(const nlohmann::json& game) {
    return std::make_shared<GameIcon>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIcon(const nlohmann::json& game) { return GameIcon::create(game); }

GameIcon::GameIcon(Key, const nlohmann::json& game) : GameIconBase(game, lockrule::Icon::Classic) {}

void GameIcon::createFullDisplay(int) {
    content_->setY(kContentY);
    const double vipLevel = lockrule::vipLevelOf(*record_);
    const int rank = loyaltyManager->getCurrentRank();
    if (vipLevel > 0) {
        frame_ = _newImg(content_, "vip/vip_gameframe");
        frame_->setName("lobby.gameIcon.vipFrame");
        if (rank >= vipLevel) {
            rankIcon_ =
                _newImg(content_, "loyalty/ico_top_" + LoyaltyManager::getLoyaltyRankName(static_cast<int>(vipLevel)));
            rankIcon_->setName("lobby.gameIcon.rank");
            rankIcon_->setScale(0.8, 0.8);
            rankIcon_->setY(kRankY);
        }
    }

    // The plain icon's free-spin badge counts the game's own spins only.
    const double ownSpins = drawFreeSpins(content_, kFreeSpinsY).first;
    drawCornerBadge(content_, ownSpins, kCorner, kCorner);

    createLock();

    // Right above the frame, so that a thumbnail that never arrives does not
    // hide the badges and the lock under its placeholder.
    loadThumbnail(
        assetManager->getImageSuffix(), kThumbSize, "games/game_empty", [this] { thumbnailArrived(); }, frame_ ? 1 : 0);
    thumbnail_->getDisplayGroup()->setScale(kThumbScale, kThumbScale);
}

void GameIcon::thumbnailArrived() {
    auto picture = thumbnail_->getDisplayGroup();
    if (frame_) {
        picture->setScale(kThumbScale * kVipThumbScale, kThumbScale * kVipThumbScale);
        picture->setY(picture->y() - kVipThumbRaise);
    }
    raiseBadges();
    if (rankIcon_) rankIcon_->toFront();
}
