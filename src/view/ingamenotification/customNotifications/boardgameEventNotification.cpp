/*
 * Fills the shared banner cycle with a themed picture, an outlined title and a shadowed subtitle,
 * then drops the two texts in one after the other.
 */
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

// A shared owner is required: the base cycle's callbacks use weak_from_this(), which would be
// empty otherwise and leave them with nothing to do.
std::shared_ptr<BoardgameEventNotification> BoardgameEventNotification::create() {
    return std::make_shared<BoardgameEventNotification>();
}

void BoardgameEventNotification::build(Banner& banner) {
    // The theme picks the file: a record with "x" asks for notification_x.png.
    const auto theme = engine::json::getString(*banner.record.p_notificationData, "theme", "", "boardgameEventNotification");
    picture(banner, "background", "ingamenotification/boardgame/notification_" + theme + ".png");
    // A hard black outline: the light gold would fade into a soft glow on the
    // green ground.
    const kit::TextOption title{.text = kit::S_("boardgame.notification_title"),
                                .size = 16,
                                .font = uiManager->getBoldFont(),
                                .y = kHeight / 2 - 10};
    // The outline needs its own factory, so text() is bypassed and its two duties follow by hand:
    // joining the text group, which hides and shows the texts together, and recording the words in
    // texts.
    title_ = kit::Utils::createBorderTextOption(title, kit::Utils::gradient("fff3c4", "e8c15a"), "000000", 1, 1);
    banner.textGroup->insert(title_->group());
    banner.texts.push_back(title.text);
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
    // The title lands at 700 ms and the subtitle, started 100 ms later, at 800 ms.
    bannerMotion::dropIn(*banner.tweens, title_, 10, 300, 400);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 300, 500);
}
