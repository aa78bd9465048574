#pragma once

#include <memory>
#include <string>
#include <utility>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The live-stream reminder banner: one translated picture of the event's
// theme (or of a fixed event folder), with the "big winner" note; it stays
// 10 s, and a tap opens the stream through the record's callback.
class LivestreamNotification final : public CustomBanner {
public:
    static constexpr const char* kModule = "src.view.events-v2.scrapbook-livestream.livestream-notification";
    // The world-cup collection's banner, always from "events/wm2018".
    static constexpr const char* kWorldCupModule = "src.view.events-v2.wm2018.livestream-notification";
    static constexpr std::int64_t kShowMs = 10000;

    // folder empty: the record's theme names it.
    explicit LivestreamNotification(std::string folder = {}) : folder_(std::move(folder)) {}
    static std::shared_ptr<LivestreamNotification> create(std::string folder = {}) {
        return std::make_shared<LivestreamNotification>(std::move(folder));
    }

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    double topOffset() const override { return 5; }

    std::string folder_;
};

void registerLivestreamNotification(BannerViewRegistry& registry);
