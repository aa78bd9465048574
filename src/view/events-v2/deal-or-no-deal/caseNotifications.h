#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The banners of a briefcase that came in while playing slots: how many are
// still needed (the new-case banner) or that all are collected (the
// all-cases banner), with the counter of collected against needed. The
// counts come from the game the briefcase global holds; a tap opens it.
class BriefcaseCaseNotification final : public CustomBanner {
public:
    static constexpr std::int64_t kShowMs = 10000;
    static constexpr double kTitleWidth = 300;
    // The picture both banners of the first theme show: a fixed path,
    // whatever the event's theme or slug.
    static constexpr const char* kPicture = "events/deal-or-no-deal/notification/notification_fettebeute.png";

    // textGroup: "dealnodeal." ahead of the texts; allCases: the all-cases banner.
    BriefcaseCaseNotification(std::string textGroup, std::string picture, bool allCases);

    // What is shown (tests read these); empty without a banner.
    std::string caseNotificationTitleText() const;
    std::string subtitleText() const;
    std::string caseNotificationCounterText() const;

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    double topOffset() const override { return 5; }

    std::string textGroup_, picture_;
    bool allCases_;
    std::shared_ptr<kit::TextObject> title_, subtitle_, count_, max_;
};

// The new-case and all-cases banners of both themes under their modules.
void registerBriefcaseBanners(BannerViewRegistry& registry);
