#pragma once

#include <memory>
#include <string>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;
namespace kit {
class RemoteSourceImage;
}

// The league's rank banner: another player overtook the player or was
// overtaken (the two avatars swap places), or the season is about to end
// with a promotion, a relegation or a stay (a countdown to the season's end
// and the division it leads to). Built at once; slides in from above, stays
// 10 s or until a tap, which opens the league.
class LeagueRankNotification final : public CustomBanner {
public:
    static constexpr const char* kPath = "src.view.league.components.notification";
    static constexpr std::int64_t kStayMs = 10000;
    static constexpr std::int64_t kLeaveDelayMs = 750;
    static constexpr std::int64_t kArriveDelayMs = 1000;
    static constexpr std::int64_t kAvatarMoveMs = 500;
    static constexpr std::int64_t kCountdownMs = 1000;
    static constexpr double kTopOffset = 5;

    static std::shared_ptr<LeagueRankNotification> create();

    // What it shows (tests read these); null when not shown.
    const std::shared_ptr<kit::TextObject>& title() const { return title_; }
    const std::shared_ptr<kit::TextObject>& description() const { return description_; }
    const std::shared_ptr<engine::Group>& leavingAvatar() const { return leaving_; }
    const std::shared_ptr<engine::Group>& arrivingAvatar() const { return arriving_; }

private:
    void build(Banner& banner) override;
    void place(Banner&) override {}
    void show(Banner& banner) override;
    bool builtAtOnce() const override { return true; }
    double startY() const override { return kHiddenY; }
    double topOffset() const override { return kTopOffset; }
    std::int64_t stayMs(const Banner&) const override { return kStayMs; }

    std::shared_ptr<engine::Group> avatar(Banner& banner, const std::string& url, double x, double y);
    void writeCountdown();

    std::shared_ptr<kit::TextObject> title_, description_;
    std::shared_ptr<engine::Group> leaving_, arriving_;
    std::shared_ptr<kit::RemoteSourceImage> leavingImage_, arrivingImage_, lastImage_;
    double avatarY_ = 0;
};

// Registers the banner under its module path.
void registerLeagueBanner(BannerViewRegistry& registry);
