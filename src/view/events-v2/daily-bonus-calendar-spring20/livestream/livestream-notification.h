#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The calendar's live-draw reminder: one translated picture of the draw's
// theme over the running slot; it stays 10 s, and a tap closes it and opens
// the calendar's live view through the record's callback.
class DbcLivestreamNotification final : public CustomBanner {
public:
    // The same banner under each calendar edition's module path.
    static constexpr const char* kModule =
        "src.view.events-v2.daily-bonus-calendar-spring20.livestream.livestream-notification";
    static constexpr const char* kWinterModule =
        "src.view.events-v2.daily-bonus-calendar-xmas19.livestream.livestream-notification";
    static constexpr const char* kClassicModule =
        "src.view.events-v2.daily-bonus-calendar.livestream.livestream-notification";
    static constexpr std::int64_t kShowMs = 10000;
    static constexpr std::int64_t kSoundDelayMs = 100;

    static std::shared_ptr<DbcLivestreamNotification> create() {
        return std::make_shared<DbcLivestreamNotification>();
    }

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    double topOffset() const override { return 5; }
};

void registerDbcLivestreamNotification(BannerViewRegistry& registry);
