/*
 * Builds the pictures shown in banners on one shared base, which owns an outer group and the
 * current remote picture. Each derived icon works out an address and calls request, which nests
 * the picture in an inner group at the wanted place; the icon then scales, masks or turns what it
 * got back. Arrival and failure come later through callbacks that first check whether the icon
 * still lives. Loading on an ended icon does nothing.
 */
#include "src/view/ingamenotification/components/bannerIcons.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

constexpr double kThumbnailSize = 110;
constexpr double kAvatarSize = 79;
// Added to the asset manager's mask size, not multiplied by it: a mask size of 1 would give 1.08.
constexpr double kAvatarMaskExtra = 0.08;
constexpr double kPrizeTurnDegrees = 10, kPrizeLift = 3;
constexpr const char* kContext = "banner icon";

}  // namespace

BannerIcon::BannerIcon(Loaded onLoaded) : group_(engine::Group::create()), onLoaded_(std::move(onLoaded)) {}

BannerIcon::~BannerIcon() { destroy(); }

std::string BannerIcon::pictureUrl() const { return remote_ ? remote_->url() : std::string(); }

// True after destroy and also when something else removed the group, so loaders and callbacks need
// just this one test.
bool BannerIcon::gone() const { return destroyed_ || group_->isRemoved(); }

void BannerIcon::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so a call that comes back in during it returns at once.
    destroyed_ = true;
    *alive_ = false;
    if (remote_) remote_->destroy();
    group_->removeSelf();
}

std::shared_ptr<engine::Group> BannerIcon::request(const std::string& url, bool fromContentServer, std::optional<double> size,
                                                   const std::string& placeholder, double x, double y) {
    auto inner = engine::Group::create(group_.get());
    inner->setPosition(x, y);
    // The callbacks hold a raw self, so they need proof that it still exists: the weak pointer
    // fails to lock once the object is deleted, and the flag reads false after destroy. These
    // tests must stay ahead of self->gone(), which already reads the object.
    std::weak_ptr<bool> alive = alive_;
    auto* self = this;
    // The picture asked for before is ended first, so just the newest request feeds the callbacks.
    if (remote_) remote_->destroy();
    remote_ = kit::RemoteSourceImage::create({.url = url,
                                              .placeholder = placeholder,
                                              .width = size,
                                              .height = size,
                                              .onLoaded =
                                                  [alive, self](kit::RemoteSourceImage&) {
                                                      auto live = alive.lock();
                                                      if (!live || !*live || self->gone()) return;
                                                      if (self->onLoaded_) self->onLoaded_(self->group_);
                                                  },
                                              .fromContentServer = fromContentServer});
    remote_->setErrorCallback([alive, self](const std::string&) {
        auto live = alive.lock();
        if (!live || !*live || self->gone()) return;
        // Read when the failure arrives, so the handler in force is the one set last, not the one
        // at request time.
        if (self->onFailed_) self->onFailed_();
    });
    inner->insert(remote_->getDisplayGroup());
    return inner;
}

// --- SlotMachineIcon -------------------------------------------------------------

std::shared_ptr<SlotMachineIcon> SlotMachineIcon::create(std::string imageSuffix, Loaded onLoaded) {
    return std::make_shared<SlotMachineIcon>(std::move(imageSuffix), std::move(onLoaded));
}

SlotMachineIcon::SlotMachineIcon(std::string imageSuffix, Loaded onLoaded)
    : BannerIcon(std::move(onLoaded)), suffix_(std::move(imageSuffix)) {}

std::string SlotMachineIcon::thumbnailPath(const std::string& slug) const {
    if (slug.empty()) return "games-live/generic/thumbnail" + suffix_ + ".png";
    const auto game = dataManager->getGameBySlug(slug);
    const auto& mobile = engine::json::field(game, "mobile");
    // A missing value reads as 0, so the plain thumbnail is the default.
    const bool multilingual = engine::json::getInt(mobile, "multilingual", 0, kContext) == 1;
    const std::string locale = multilingual ? "_" + localizationManager->getLocaleShort() : "";
    return "games-live/" + slug + "/thumbnail" + locale + suffix_ + ".png";
}

void SlotMachineIcon::loadIcon(const nlohmann::json& game, double x, double y, std::optional<double> scale) {
    // Just the slug is taken from the given record; the multilingual setting comes from the data
    // manager's own record in thumbnailPath.
    const auto slug = engine::json::getString(game, "slug", "", kContext);
    if (slug.empty()) return loadDefaultIcon(x, y, scale);
    load(thumbnailPath(slug), x, y, scale);
}

void SlotMachineIcon::loadDefaultIcon(double x, double y, std::optional<double> scale) {
    load(thumbnailPath({}), x, y, scale);
}

void SlotMachineIcon::load(const std::string& path, double x, double y, std::optional<double> scale) {
    if (gone()) return;
    auto inner = request(path, true, kThumbnailSize, "games/game_empty", x, y);
    if (scale) {
        // The shown side is 100 x scale over the picture's side.
        const double side = 100 * *scale / kThumbnailSize;
        // The side is divided by the thumbnail size a second time to become a factor: scale 121
        // gives side 110 and factor 1, scale 100 gives about 90.9 and 0.83. Without a scale the
        // factor is left alone.
        inner->setScale(side / kThumbnailSize, side / kThumbnailSize);
    }
}

// --- UserAvatarIcon --------------------------------------------------------------

std::shared_ptr<UserAvatarIcon> UserAvatarIcon::create(std::string avatarUrl, Loaded onLoaded) {
    return std::make_shared<UserAvatarIcon>(std::move(avatarUrl), std::move(onLoaded));
}

UserAvatarIcon::UserAvatarIcon(std::string avatarUrl, Loaded onLoaded)
    : BannerIcon(std::move(onLoaded)), url_(std::move(avatarUrl)) {}

void UserAvatarIcon::init(double x, double y, std::optional<double> scale) {
    if (gone()) return;
    auto inner = request(url_, false, kAvatarSize, "common/friends_facebook", x, y);
    // remote_ is set by request, so this must come after it.
    const auto& avatar = remote_->getDisplayGroup();
    if (engine::setMask(*avatar, "assets/masks/player_img_mask.png")) {
        const double maskScale = assetManager->getMaskSize() + kAvatarMaskExtra;
        engine::setMaskScale(*avatar, maskScale, maskScale);
    }
    // Added to the same inner group after the avatar, so the frame lies over it and both share the
    // position x, y.
    auto frame = kit::_newImg(inner, "profile/profile_player");
    frame->setWidth(kAvatarSize);
    frame->setHeight(kAvatarSize);
    frame->setPosition(0, 1);
    // A percentage: 50 halves avatar and frame. They are scaled one by one, so the frame's offset
    // of 1 stays unscaled.
    if (scale) {
        avatar->setScale(*scale / 100, *scale / 100);
        frame->setScale(*scale / 100, *scale / 100);
    }
}

// --- PriceIcon -------------------------------------------------------------------

std::shared_ptr<PriceIcon> PriceIcon::create(std::string prizeSlug, std::string imageSuffix, Loaded onLoaded) {
    return std::make_shared<PriceIcon>(std::move(prizeSlug), std::move(imageSuffix), std::move(onLoaded));
}

PriceIcon::PriceIcon(std::string prizeSlug, std::string imageSuffix, Loaded onLoaded)
    : BannerIcon(std::move(onLoaded)), slug_(std::move(prizeSlug)), suffix_(std::move(imageSuffix)) {}

void PriceIcon::init(double x, double y, std::optional<double> scale) {
    if (gone()) return;
    request("treasure-card/" + slug_ + "/prize_box" + suffix_ + ".png", true, std::nullopt, {}, x, y);
    const auto& prize = remote_->getDisplayGroup();
    prize->setRotation(kPrizeTurnDegrees);
    // Relative to the inner group, which already stands at y: init with y 20 shows the box at 17.
    prize->setY(-kPrizeLift);
    if (scale) prize->setScale(*scale / 100, *scale / 100);
}
