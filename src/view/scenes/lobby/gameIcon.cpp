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

bool listedAsNew(const std::string& slug) {
    const auto& list = dataManager->getConfigValue("new_games");
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(), [&](const nlohmann::json& entry) {
        return entry.is_string() && entry.get<std::string>() == slug;
    });
}

}  // namespace

std::shared_ptr<GameIcon> GameIcon::create(const nlohmann::json& game) {
    return std::make_shared<GameIcon>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIcon(const nlohmann::json& game) { return GameIcon::create(game); }

GameIcon::GameIcon(Key, const nlohmann::json& game) : GameIconBase(game, lockrule::Icon::Classic) {}

std::string GameIcon::cornerBadgeFor(const nlohmann::json& game, double ownFreeSpins) {
    const auto& premium = engine::json::field(engine::json::getObject(game, "mobile"), "isPremium");
    if (premium.is_boolean() && premium.get<bool>()) return "lobby/premium_badge";
    if (ownFreeSpins > 0) return "lobby/badge_freespin";
    if (listedAsNew(engine::json::getString(game, "slug"))) return "games/new_badge";
    return {};
}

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

    const auto spins = dataManager->getFreeSpinsForGame(slug_);
    drawnFreeSpins_ = spins.game;
    if (spins.game > 0 || spins.publisher > 0) {
        freeSpins_ = lobbyItemRegistry->createFreeSpinDisplay(lobbymodules::kFreespinBadge,
                                                              {.amount = spins.game,
                                                               .betAmount = 0,
                                                               .publisherFreeSpins = spins.publisher,
                                                               .publisher = spins.publisherSlug.value_or("")});
        if (freeSpins_) {
            content_->insert(freeSpins_->group());
            freeSpins_->group()->setY(kFreeSpinsY);
        }
    }

    if (const auto badge = cornerBadgeFor(*record_, spins.game); !badge.empty()) {
        badge_ = _newImg(content_, badge);
        badge_->setPosition(kCorner, kCorner);
        wobble(true);
    }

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
    if (badge_) badge_->toFront();
    if (lock) {
        if (auto view = lock->lockView()) view->toFront();
    }
    if (rankIcon_) rankIcon_->toFront();
}

void GameIcon::wobble(bool out) {
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    tween_->to(badge_, {.rotation = out ? kWobbleDegrees : 0,
                        .timeMs = kWobbleMs,
                        .delayMs = _random(100, 1000),
                        .onComplete = [weak, out](engine::DisplayObject&) {
                            if (auto self = alive(weak)) static_cast<GameIcon&>(*self).wobble(!out);
                        }});
}

void GameIcon::removeSelf() {
    if (removed_) return;
    if (freeSpins_) freeSpins_->destroy();
    GameIconBase::removeSelf();
}
