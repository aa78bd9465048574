#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/ads/Ads.h"

namespace engine::platform {

// The app's stand-in for the advertising plug-in: each ad "plays" for a
// fixed time on the runtime clock and then reports a full watch.
//   rewarded video: StartPlaying at once, then Rewarded and Closed
//   interstitial:   Closed
//   Amazon ad:      AmazonInterstitialRewarded
class PlaceholderAds : public AdBackend {
public:
    explicit PlaceholderAds(std::int64_t playMs = 3000) : playMs_(playMs) {}
    bool present() const override { return true; }
    void handle(const AdCall& call) override;

private:
    std::int64_t playMs_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::platform
