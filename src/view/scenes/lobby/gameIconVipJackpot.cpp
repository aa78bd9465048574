#include "src/view/scenes/lobby/gameIconVipJackpot.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "src/manager/assetManager.h"
#include "src/manager/cdnManager.h"
#include "src/manager/persistantManager.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {

constexpr double kVipCorner = -38;     // the corner badge's place, both axes
constexpr double kVipFreeSpinsY = 46;  // the free-spin display under the thumbnail

}  // namespace

std::shared_ptr<GameIconVipJackpot> GameIconVipJackpot::create(const nlohmann::json& game) {
    return std::make_shared<GameIconVipJackpot>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconVipJackpot(const nlohmann::json& game) {
    return GameIconVipJackpot::create(game);
}

// The classic lock rule: the VIP lock first, then the level lock carrying
// the VIP level.
GameIconVipJackpot::GameIconVipJackpot(Key, const nlohmann::json& game)
    : SteppingJackpotIcon(game, lockrule::Icon::Classic) {
    longTouch_ = false;
}

void GameIconVipJackpot::createFullDisplay(int) {
    jackpotGrp_ = _newGrp();
    jackpotGrp_->setName("lobby.jackpot.group");
    content_->insert(0, jackpotGrp_);
    auto frame = _newImg(jackpotGrp_, "vip/vip_jp_frame");
    // The design's frame, thumbnail, box and amount are drawn for a cell as
    // wide as the frame's picture: in a narrower list cell all of them
    // shrink by the same share, so the box and its amount stay on the
    // thumbnail's foot inside the cell instead of hanging below it.
    fit_ = itemWidth > 0 && frame->width() > itemWidth ? itemWidth / frame->width() : 1;
    jackpotGrp_->setScale(fit_, fit_);
    // The box and the amount lie in the content group, over the thumbnail,
    // in a group of their own that carries the shrinking (the amount's own
    // scale is its fitting to the box).
    plate_ = _newGrp(content_);
    plate_->setScale(fit_, fit_);
    box_ = _newImg(plate_, "vip/vip_jp_box");
    box_->setY(jackpotkit::designNumber("lobby_special_slotbet_text_y", 0) + kLower);
    drawAmountText(plate_, kLower);
    for (const char* name : {"vip/vip_jp_light1", "vip/vip_jp_light2", "vip/vip_jp_light3"}) {
        auto light = _newImg(jackpotGrp_, name);
        light->setAlpha(0);
        lights_.push_back({light});
    }
    startChase();
    startTicker();

    const auto [own, publisher] = drawFreeSpins(content_, kVipFreeSpinsY);
    drawCornerBadge(content_, own + publisher, kVipCorner, kVipCorner);
    createLock();

    const double size = getThumbSize();
    const std::string remote = thumbnailPath(*record_, assetManager->getImageSuffix());
    // Only the index is asked: no network before the thumbnail is requested.
    if (!persistantManager->getFileFromCacheWithoutOnlineCheck(cdnManager->createUrlWithoutParam(remote))) {
        if (auto image = jackpotkit::resourcePicture(slug_, "thumbnail" + localePart(*record_), size, size)) {
            image->setScale(kThumbScale * fit_, kThumbScale * fit_);
            image->setY(kLower * fit_);
            image->setName("lobby.jackpot.resourceThumbnail");
            content_->insert(1, image);
            resourceThumb_ = image;
        }
    }
    loadThumbnail(
        assetManager->getImageSuffix(), size, resourceThumb_ ? "" : "games/game_empty",
        [this] { thumbnailArrived(); }, 1);
    auto picture = thumbnail_->getDisplayGroup();
    picture->setScale(kThumbScale * fit_, kThumbScale * fit_);
    picture->setY(kLower * fit_);
    raiseBadges();
    button_->view()->toFront();
}

void GameIconVipJackpot::thumbnailArrived() {
    if (resourceThumb_) {
        resourceThumb_->removeSelf();
        resourceThumb_ = nullptr;
    }
    // From the bottom: the jackpot group, the thumbnail, the box, the amount,
    // the corner badge and the lock.
    thumbnail_->getDisplayGroup()->toBack();
    jackpotGrp_->toBack();
    plate_->toFront();
    raiseBadges();
}

void GameIconVipJackpot::removeSelf() {
    if (removed_) return;
    GameIconBase::removeSelf();
    group_->removeSelf();
}
