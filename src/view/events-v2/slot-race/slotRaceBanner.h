#pragma once

#include <cstdint>
#include <memory>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The frame the slot race's banners share: built at once from the race's
// pack, it slides from above the screen to 33 below the visible top, shows
// the race's caption over arrows whose brightness pulses while it lives, and
// keeps to its own schedule. A tap never runs the record's callback; the
// banner's end takes the race's join listener with it.
class SlotRaceBanner : public CustomBanner {
public:
    static constexpr double kRestBelowTop = 33;
    static constexpr std::int64_t kArrowRiseMs = 500, kArrowFallMs = 1000;

    void destroy() override;

    // The background the banner stands on; null before the first banner.
    const std::shared_ptr<engine::DisplayObject>& background() const { return background_; }

protected:
    // The background, the caption `captionSlug` and the pulsing arrows.
    void buildFrame(Banner& banner, const char* captionSlug);
    // A picture of the race's pack in the background group (or `into`).
    std::shared_ptr<engine::DisplayObject> packPicture(Banner& banner, const char* name, double x, double y,
                                                       engine::Group* into = nullptr);
    // The room for a text across the background.
    double textWidth() const;

    void place(Banner&) override {}
    bool builtAtOnce() const override { return true; }
    double topOffset() const override { return kRestBelowTop; }
    double startY() const override { return kHiddenY; }
    std::int64_t stayMs(const Banner&) const override { return -1; }
    bool tapRunsCallback() const override { return false; }

    SlotRaceSetup setup_;

private:
    std::shared_ptr<engine::DisplayObject> background_;
};

// The waiting, countdown and result banners under their module paths.
void registerSlotRaceBanners(BannerViewRegistry& registry);
