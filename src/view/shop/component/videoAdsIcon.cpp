/*
 * Wraps the video-ad picture in a touch button, moves onTap into it and gives the view a fixed
 * name.
 */
#include "src/view/shop/component/videoAdsIcon.h"

#include "engine/display/Group.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

std::shared_ptr<kit::TouchGroupButton> createVideoAdsIcon(std::function<void()> onTap) {
    auto icon = kit::TouchGroupButton::create(kit::_newImg("shop/overlay/video_ad"), std::move(onTap));
    icon->view()->setName("shop.videoAd");
    return icon;
}
