/*
 * Loads a player's picture through BannerIcon, masks it and lays the profile frame over it in the
 * same inner group. The avatar comes from remote_, so request has to run first.
 */
#include "src/view/ingamenotification/components/userAvatarIcon.h"

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/assetManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

constexpr double kAvatarSize = 79;
constexpr double kAvatarMaskExtra = 0.08;

}  // namespace

std::shared_ptr<UserAvatarIcon> UserAvatarIcon::create(std::string avatarUrl, Loaded onLoaded) {
    return std::make_shared<UserAvatarIcon>(std::move(avatarUrl), std::move(onLoaded));
}

UserAvatarIcon::UserAvatarIcon(std::string avatarUrl, Loaded onLoaded)
    : BannerIcon(std::move(onLoaded)), url_(std::move(avatarUrl)) {}

void UserAvatarIcon::init(double x, double y, std::optional<double> scale) {
    if (gone()) return;
    auto inner = request(url_, false, kAvatarSize, "common/friends_facebook", x, y);
    const auto& avatar = remote_->getDisplayGroup();
    // The mask is scaled only if it could be set; without it the avatar stays unmasked and the
    // rest goes on.
    if (engine::setMask(*avatar, "assets/masks/player_img_mask.png")) {
        const double maskScale = assetManager->getMaskSize() + kAvatarMaskExtra;
        engine::setMaskScale(*avatar, maskScale, maskScale);
    }
    auto frame = kit::_newImg(inner, "profile/profile_player");
    frame->setWidth(kAvatarSize);
    frame->setHeight(kAvatarSize);
    frame->setPosition(0, 1);
    // A percentage, 50 giving 0.5, put on both parts so they keep fitting; the frame's offset of 1
    // is unaffected.
    if (scale) {
        avatar->setScale(*scale / 100, *scale / 100);
        frame->setScale(*scale / 100, *scale / 100);
    }
}

