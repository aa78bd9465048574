#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/TeaserAvatar.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/RemoteSourceImage.h"

namespace dbc {

std::string teaserAvatarAddress(const nlohmann::json& person, const char* context) {
    return kit::address::pictureAddress(engine::json::getString(person, "avatarUrl", "", context), context);
}

namespace {

// The picture comes at whatever size the server keeps it: the round mask is
// fitted to it, so that it cuts the picture itself instead of a circle wider
// than its corners. Nothing to do until both are there.
void fitMaskToPicture(kit::RemoteSourceImage& avatar) {
    const auto& picture = avatar.getImage();
    const auto* mask = engine::mask(*avatar.getDisplayGroup());
    if (!picture || !mask || !(mask->naturalWidth > 0) || !(mask->naturalHeight > 0)) return;
    engine::setMaskScale(*avatar.getDisplayGroup(), picture->width() / mask->naturalWidth,
                         picture->height() / mask->naturalHeight);
}

}  // namespace

std::shared_ptr<kit::RemoteSourceImage> makeRoundAvatar(const std::string& address, double scale) {
    auto avatar = kit::RemoteSourceImage::create({.url = address, .onLoaded = fitMaskToPicture});
    const auto& group = avatar->getDisplayGroup();
    group->setScale(scale, scale);
    if (auto mask = assetManager->getAssetMask("assets/masks/player_img_mask")) mask->applyTo(*group, 1 / mask->scale);
    fitMaskToPicture(*avatar);
    return avatar;
}

}  // namespace dbc
