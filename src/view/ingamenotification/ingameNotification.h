#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/ingamenotification/bannerSlot.h"

class ImageEffects;
class SlotMachineIcon;
namespace kit {
class RemoteSourceImage;
}

// The generic banner: draws every standard record (the server's pushed
// messages and the journey's star messages). It waits out of sight above
// the top edge until its pictures have arrived, slides in, stays for the
// record's duration, slides out and reports its end. A picture that fails,
// pictures still missing 10 s after init, or a record without a target or
// slug end the banner at once, with the end report, so the queue goes on.
class IngameNotification final : public BannerSlot, public std::enable_shared_from_this<IngameNotification> {
public:
    static constexpr double kHeight = 58;
    static constexpr double kWidth = 570;
    static constexpr std::int64_t kSlideMs = 500;
    static constexpr std::int64_t kStarDelayMs = 500;
    static constexpr std::int64_t kPictureLimitMs = 10000;

    static std::shared_ptr<IngameNotification> create();
    IngameNotification();
    ~IngameNotification() override;

    void init(const notificationDataVO& record, OnHide onHide) override;

    // The shown banner (tests and the tap read it); null when none.
    struct Banner;
    std::shared_ptr<Banner> banner() const;
    // Runs the tap action of the current banner.
    void tap();

private:
    void build(Banner& banner);
    void addPicture(Banner& banner, const std::string& path, double width, double height, double x, double y);
    // The jackpot's game thumbnail (the generic one for an unknown game).
    void addThumbnail(Banner& banner, const std::string& slug);
    void layoutJackpot(Banner& banner);
    void layoutJourney(Banner& banner);
    void layoutUser(Banner& banner);
    void layoutMagicBonus(Banner& banner);
    void layoutStateInfo(Banner& banner);
    void arrived(const std::shared_ptr<Banner>& banner);
    void tryStart(const std::shared_ptr<Banner>& banner);
    void slideOut(const std::shared_ptr<Banner>& banner);
    void releaseParts(Shown& banner) override;
};

struct IngameNotification::Banner : BannerSlot::Shown {
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> pictures;
    std::shared_ptr<ImageEffects> stars;
    std::shared_ptr<SlotMachineIcon> thumbnail;
    std::vector<engine::Handle> timers;
    std::vector<std::string> texts;  // what the banner says, top to bottom
    int needed = 0, loaded = 0;
    int achievedStars = 0;
    bool initialised = false, started = false, tapped = false;
};
