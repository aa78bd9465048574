/*
 * Checks a player's picture address against the address rule and builds the scaled, round picture
 * that teaser cards insert.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/TeaserAvatar.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/RemoteSourceImage.h"

namespace dbc {

std::string teaserAvatarAddress(const nlohmann::json& person, const char* context) {
    return kit::address::pictureAddress(engine::json::getString(person, "avatarUrl", "", context), context);
}

std::shared_ptr<kit::RemoteSourceImage> makeRoundAvatar(const std::string& address, double scale) {
    auto avatar = kit::RemoteSourceImage::create({.url = address});
    const auto& group = avatar->getDisplayGroup();
    group->setScale(scale, scale);
    // A mask asset of scale 2 is applied at 1 / 2 = 0.5; without the mask the picture is returned
    // scaled but uncut.
    if (auto mask = assetManager->getAssetMask("assets/masks/player_img_mask")) mask->applyTo(*group, 1 / mask->scale);
    return avatar;
}

}  // namespace dbc
