#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The biggest-winner banner beside a running slot: the next step of the
// ladder and a countdown to the event's end on the theme's remote
// background. A tap opens the win overview (the record's callback).
class BigWinnerNotification final : public CustomBanner {
public:
    explicit BigWinnerNotification(std::string background) : background_(std::move(background)) {}

    // What the countdown shows (tests read it); empty without a banner.
    std::string bannerCountdownText() const;
    std::string nextStepText() const;

protected:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    double topOffset() const override { return 5; }

private:
    std::string background_;
    double end_ = 0;
    engine::Handle countdown_ = {};
    std::shared_ptr<kit::TextObject> title_, nextStep_, timeLabel_, clock_;

    void tick(Banner& banner);
};

void registerBigWinnerNotifications(BannerViewRegistry& registry);
