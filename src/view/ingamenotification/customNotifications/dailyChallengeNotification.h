#pragma once

#include <memory>
#include <string>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

// The daily challenges' two banners on one plate with three diamond slots:
// the success banner drops in one diamond per completed challenge (and with
// all three a final flash and a call to action); the wait banner shows all
// three and counts down to the next set of challenges.
class DailyChallengeBanner : public CustomBanner {
public:
    static constexpr const char* kFolder = "ingamenotification/daily-challenge-success/";

protected:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    // The title and subtitle dropping in and the glows fading in.
    void showCommon(Banner& banner);
    // The white diamonds flashing over the diamonds, from delayMs on.
    void flash(Banner& banner, std::int64_t delayMs);

    std::shared_ptr<kit::TextObject> title_, subtitle_;
};

class DailyChallengeSuccessNotification final : public DailyChallengeBanner {
public:
    static constexpr std::int64_t kFinalMs = 1650;
    static std::shared_ptr<DailyChallengeSuccessNotification> create();
    // The diamonds shown: `unlocked` from 0 to 3.
    static int diamonds(const notificationDataVO& record);

private:
    void build(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner& banner) const override;

    std::shared_ptr<kit::TextObject> action_;
};

class DailyChallengeWaitNextNotification final : public DailyChallengeBanner {
public:
    static constexpr std::int64_t kTickMs = 999;
    static std::shared_ptr<DailyChallengeWaitNextNotification> create();

private:
    void build(Banner& banner) override;
    void show(Banner& banner) override;

    std::shared_ptr<kit::TextObject> countdown_;
};
