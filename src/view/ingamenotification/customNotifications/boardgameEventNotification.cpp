#include "src/view/ingamenotification/customNotifications/boardgameEventNotification.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kHeight = 58;
}

std::shared_ptr<BoardgameEventNotification> BoardgameEventNotification::create() {
    return std::make_shared<BoardgameEventNotification>();
}

void BoardgameEventNotification::build(Banner& banner) {
    const auto theme = engine::json::getString(*banner.record.p_notificationData, "theme", "", "boardgameEventNotification");
    picture(banner, "background", "ingamenotification/boardgame/notification_" + theme + ".png");
    title_ = text(banner, {.text = kit::S_("boardgame.notification_title"),
                           .size = 16,
                           .font = uiManager->getBoldFont(),
                           .color = kit::Utils::gradient("fff3c4", "e8c15a"),
                           .y = kHeight / 2 - 10,
                           .glowColor = "000000"});
    subtitle_ = text(banner, {.text = kit::S_("boardgame.notification_sub_title"),
                              .size = 11,
                              .font = uiManager->getRegularFont(),
                              .color = std::string("000000"),
                              .y = kHeight / 2 + 10,
                              .shadowColor = "ffffff",
                              .shadowAlpha = 0.3});
}

void BoardgameEventNotification::place(Banner& banner) {
    putPicture(banner, "background", 0, kHeight / 2);
}

void BoardgameEventNotification::show(Banner& banner) {
    sound(banner, "bigwinner_note", 100);
    bannerMotion::dropIn(*banner.tweens, title_, 10, 300, 400);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 300, 500);
}
