#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// The advertising plug-in answers with these app-wide events (no fields).
namespace adEvents {
inline constexpr const char* kRewarded = "onAdMobRewarded";
inline constexpr const char* kRewardedClosed = "onAdMobRewardedVideoAdClosed";
inline constexpr const char* kRewardedFailedToLoad = "onAdMobRewardedVideoAdFailedToLoad";
inline constexpr const char* kRewardedStartPlaying = "onAdMobRewardedVideoAdStartPlaying";
inline constexpr const char* kInterstitialClosed = "onAdMobInterstitialAdClosed";
inline constexpr const char* kInterstitialFailedToLoad = "onAdMobInterstitialAdFailedToLoad";
inline constexpr const char* kAmazonInterstitialRewarded = "onAmazonInterstitialAdRewarded";
}  // namespace adEvents

struct AdCall {
    std::string name;  // "showAdMobRewardedVideo", "showAdMobInterstitial", "showAmazonInterstitialAd"
    std::string adUnit;
    std::optional<bool> isPayUser;  // nothing before the player's record arrived
};

class AdBackend {
public:
    virtual ~AdBackend() = default;
    virtual bool present() const = 0;
    // Answers, if at all, later with raiseAdEvent.
    virtual void handle(const AdCall& call) = 0;
};

// The advertising plug-in. Its calls are recorded and traced, then handed to
// the backend: absent (no plug-in), the app's placeholder (PlaceholderAds) or
// a scripted one in tests (ScriptedAds).
class Ads {
public:
    Ads();
    bool present() const;
    void showAdMobRewardedVideo(const std::string& adUnit, std::optional<bool> isPayUser);
    void showAdMobInterstitial(const std::string& adUnit, std::optional<bool> isPayUser);
    void showAmazonInterstitialAd();

    const std::vector<AdCall>& calls() const { return calls_; }
    // nullptr brings back the default: the placeholder player.
    void setBackend(std::shared_ptr<AdBackend> backend);
    AdBackend& backend() const;
    void reset();

private:
    mutable std::shared_ptr<AdBackend> backend_;
    std::vector<AdCall> calls_;

    void send(AdCall call);
};

Ads& ads();
// A backend without a plug-in: present() is false and calls do nothing.
std::shared_ptr<AdBackend> makeAbsentAds();
// Dispatches one of the plug-in's events app-wide, traced as an ad result.
void raiseAdEvent(const std::string& name);

}  // namespace engine::platform
