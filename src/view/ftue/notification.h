#pragma once

#include <memory>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The banner over a running slot that says the treasure-path task is done
// and a reward waits; a tap opens the path's screen at once.
class FtueNotification final : public CustomBanner {
public:
    static constexpr const char* kModule = "src.view.ftue.notification";
    static constexpr std::int64_t kShowMs = 10000;
    static std::shared_ptr<FtueNotification> create();

private:
    void build(Banner& banner) override;
    void place(Banner&) override {}
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    bool builtAtOnce() const override { return true; }
    double startY() const override { return kHiddenY; }
    double topOffset() const override { return 5; }
};

void registerFtueBanner(BannerViewRegistry& registry);
