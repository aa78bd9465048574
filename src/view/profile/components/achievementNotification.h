#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The banner of a completed achievement whose reward waits: its picture by
// the record's theme, two lines, 10 s at the top of the screen; a tap opens
// the profile on the achievements tab (the record's callback).
class AchievementNotification final : public CustomBanner {
public:
    static constexpr const char* kModule = "src.view.profile.components.achievement-notification";
    static constexpr std::int64_t kShowMs = 10000;
    static std::shared_ptr<AchievementNotification> create();

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    double topOffset() const override { return 5; }
};

void registerAchievementBanner(BannerViewRegistry& registry);
