#pragma once

#include <memory>
#include <string>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The spin-rewards event's two banners on one plate: a clock, the localized
// headline and a display at the right with a small label above its value.
// The claim banner shows the chips just paid out, the restart banner the
// reward of the new period and its time left, computed once when the
// pictures arrive. Both come from "events/<theme>/notification/".
class SpinRewardsBanner : public CustomBanner {
public:
    // The banner's folder, or empty when the theme is no plain name.
    static std::string folder(const notificationDataVO& record);
    // What the display shows (tests read it); empty without a banner.
    std::string bannerAmountText() const;

protected:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;

    // The title, the subtitle and the display's label, already translated.
    virtual std::string title(const Banner& banner) const = 0;
    virtual std::string subtitle(const Banner& banner) const = 0;
    virtual std::string label() const = 0;
    virtual std::string value(const Banner& banner) const = 0;
    virtual double subtitleSize() const { return 12; }

private:
    std::shared_ptr<kit::TextObject> title_, subtitle_, label_, value_;
};

class SpinRewardsClaimNotification final : public SpinRewardsBanner {
public:
    static constexpr const char* kModule = "src.view.events-v2.spinrewards.claimNotification";
    static std::shared_ptr<SpinRewardsClaimNotification> create() {
        return std::make_shared<SpinRewardsClaimNotification>();
    }

private:
    std::string title(const Banner& banner) const override;
    std::string subtitle(const Banner& banner) const override;
    std::string label() const override;
    std::string value(const Banner& banner) const override;
};

class SpinRewardsRestartNotification final : public SpinRewardsBanner {
public:
    static constexpr const char* kModule = "src.view.events-v2.spinrewards.restartNotification";
    static std::shared_ptr<SpinRewardsRestartNotification> create() {
        return std::make_shared<SpinRewardsRestartNotification>();
    }

private:
    std::string title(const Banner& banner) const override;
    std::string subtitle(const Banner& banner) const override;
    std::string label() const override;
    std::string value(const Banner& banner) const override;
    double subtitleSize() const override { return 16; }
    // A record without a period to show closes at once.
    std::int64_t stayMs(const Banner& banner) const override;
};

void registerSpinRewardsBanners(BannerViewRegistry& registry);
