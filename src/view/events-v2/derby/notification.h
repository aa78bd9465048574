#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

namespace channelrace::horse {

// The horse race's banner: its message in capitals on the race's plate,
// sliding in from above with an alert; it stays for the record's showTime
// (5000 ms when absent, for good with -1) or until tapped.
class DerbyNotification : public CustomBanner {
public:
    static constexpr const char* kPath = "src.view.events-v2.derby.notification";
    static constexpr std::int64_t kTitleDelayMs = 300, kTitleInMs = 600;
    static constexpr double kTitleDrop = 10;

protected:
    void build(Banner& banner) override;
    void place(Banner&) override {}
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner& banner) const override;
    bool builtAtOnce() const override { return true; }
    double startY() const override { return kHiddenY; }
};

void registerDerbyBanner(BannerViewRegistry& registry);

}  // namespace channelrace::horse
