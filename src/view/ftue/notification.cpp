/*
 * Lays out a picture with one line of glowing text as the banner, plays a sound when it is shown,
 * and registers a factory, so that each banner made through the registry is a new object.
 */
#include "src/view/ftue/notification.h"

#include "engine/display/DisplayObject.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<FtueNotification> FtueNotification::create() { return std::make_shared<FtueNotification>(); }

void FtueNotification::build(Banner& banner) {
    auto picture = resource(banner, "ftue/notification", 0, 0);
    // Half its height down, the centred picture has its top at y 0: one 60 high spans 0 to 60,
    // with the text at 30.
    picture->setY(picture->height() / 2);
    text(banner, {.text = kit::S_("ftue.congratulations1") + " " + kit::S_("ftue.collect_reward2"),
                  .size = 15,
                  .font = UiManager::getBoldFont(),
                  .color = std::string("FFFFFF"),
                  .y = picture->height() / 2,
                  .glowColor = std::string("FF8C00"),
                  .maxWidth = 300.0,
                  .maxHeight = picture->height()});
}

void FtueNotification::show(Banner& banner) { sound(banner, "notification"); }

void registerFtueBanner(BannerViewRegistry& registry) {
    registry.add(FtueNotification::kModule, [] { return FtueNotification::create(); });
}
