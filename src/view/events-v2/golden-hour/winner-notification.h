#pragma once

#include <cstdint>
#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;
class PriceIcon;
class UserAvatarIcon;

// The banner that names a golden-hour winner: the word for winner, the
// name, the avatar and the prize box on the event's plate, for 10 s. A tap
// slides it out and opens the raffles (while the feature is on).
class GoldenHourWinnerNotification final : public CustomBanner {
public:
    static constexpr const char* kModule = "src.view.events-v2.golden-hour.winner-notification";
    static constexpr std::int64_t kShowMs = 10000, kSoundDelayMs = 100;

private:
    std::shared_ptr<UserAvatarIcon> avatar_;
    std::shared_ptr<PriceIcon> prize_;

    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    double topOffset() const override { return 5; }
};

void registerGoldenHourWinnerNotification(BannerViewRegistry& registry);
