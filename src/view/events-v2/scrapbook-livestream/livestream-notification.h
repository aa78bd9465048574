#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The live-stream reminder banner: one translated picture of the event's
// theme, with the "big winner" note; it stays 10 s, and a tap opens the
// stream through the record's callback.
class LivestreamNotification final : public CustomBanner {
public:
    static constexpr const char* kModule = "src.view.events-v2.scrapbook-livestream.livestream-notification";
    static constexpr std::int64_t kShowMs = 10000;

    static std::shared_ptr<LivestreamNotification> create() { return std::make_shared<LivestreamNotification>(); }

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    double topOffset() const override { return 5; }
};

void registerLivestreamNotification(BannerViewRegistry& registry);
