/*
 * Builds the frame the race's banners share and registers a factory for the three of them.
 * buildFrame reads the race's setup and places the pictures; packPicture resolves names against
 * that setup, and textWidth measures the background once it stands.
 */
#include "src/view/events-v2/slot-race/slotRaceBanner.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/slot-race/raceCountDownNotification.h"
#include "src/view/events-v2/slot-race/raceResultNotification.h"
#include "src/view/events-v2/slot-race/waitingForPlayersNotification.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kBannerCaptionY = -21, kCaptionWidth = 60, kArrowsY = -21, kTextInset = 20;
}

void SlotRaceBanner::buildFrame(Banner& banner, const char* captionSlug) {
    // Comes before the pictures: packPicture resolves their names through setup_, so a picture
    // made earlier would take its name from the old setup.
    setup_ = slotrace::channelRaceSetup();
    background_ = packPicture(banner, "top_notification/top_bg", 0, 0);
    auto arrows = packPicture(banner, "lobby_layer/arrows", 0, kArrowsY);
    arrows->setScale(0.5, 0.7);
    arrows->setAlpha(0.7);
    slotrace::pulseBrightness(banner.tweens, arrows, {.peak = 0.5, .riseMs = kArrowRiseMs, .holdMs = 0,
                                                      .fallMs = kArrowFallMs});
    text(banner, {.text = kit::S_(captionSlug), .size = 6, .font = UiBlockers::getItalicFont(), .y = kBannerCaptionY,
                  .maxWidth = kCaptionWidth});
}

std::shared_ptr<engine::DisplayObject> SlotRaceBanner::packPicture(Banner& banner, const char* name, double x, double y,
                                                                   engine::Group* into) {
    return resource(banner, slotrace::asset(setup_, name), x, y, into);
}

// A background 300 wide leaves 280 for text. Without one the result is -20, so it means something
// only after buildFrame.
double SlotRaceBanner::textWidth() const { return (background_ ? background_->width() : 0) - kTextInset; }

void SlotRaceBanner::destroy() {
    // The manager may not exist when a banner goes, hence the check.
    if (slotRaceManager.exists()) slotRaceManager->removePlayerJoinListener();
    CustomBanner::destroy();
}

void registerSlotRaceBanners(BannerViewRegistry& registry) {
    // The factories make a new banner per call, so no background or setup carries over from an
    // earlier one.
    registry.add(RaceCountDownNotification::kModule, [] { return std::make_shared<RaceCountDownNotification>(); });
    registry.add(WaitingForPlayersNotification::kModule, [] { return std::make_shared<WaitingForPlayersNotification>(); });
    registry.add(RaceResultNotification::kModule, [] { return std::make_shared<RaceResultNotification>(); });
}
