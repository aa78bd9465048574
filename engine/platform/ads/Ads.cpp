/*
 * Sends each ad request through one path that traces it, records it and hands it to the current
 * backend. Results come back separately, as app-wide events from raiseAdEvent. The placeholder and
 * scripted backends schedule those events with deliver and pass alive_ along, so answers still
 * pending are dropped once the backend is destroyed.
 */
#include "engine/platform/ads/Ads.h"

#include <nlohmann/json.hpp>

#include "engine/core/KeptRecords.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/platform/Timing.h"
#include "engine/platform/ads/PlaceholderAds.h"
#include "engine/platform/ads/ScriptedAds.h"

namespace engine::platform {
namespace {

class AbsentAds : public AdBackend {
public:
    bool present() const override { return false; }
    void handle(const AdCall&) override {}
};

}  // namespace

Ads::Ads() { runtime().addResetHook([this] { reset(); }); }

bool Ads::present() const { return backend().present(); }

void Ads::showAdMobRewardedVideo(const std::string& adUnit, std::optional<bool> isPayUser) {
    send({"showAdMobRewardedVideo", adUnit, isPayUser});
}

void Ads::showAdMobInterstitial(const std::string& adUnit, std::optional<bool> isPayUser) {
    send({"showAdMobInterstitial", adUnit, isPayUser});
}

void Ads::showAmazonInterstitialAd() { send({"showAmazonInterstitialAd", {}, std::nullopt}); }

void Ads::send(AdCall call) {
    AdBackend& b = backend();
    nlohmann::json fields = {{"call", call.name}, {"present", b.present()}};
    if (!call.adUnit.empty()) fields["adUnit"] = call.adUnit;
    // An unknown pay state is traced as null to keep it apart from false, whereas an empty ad unit
    // is left out.
    fields["isPayUser"] = call.isPayUser ? nlohmann::json(*call.isPayUser) : nlohmann::json(nullptr);
    trace::emit("ad", fields);
    keepRecord(calls_, call);
    b.handle(call);
}

void Ads::setBackend(std::shared_ptr<AdBackend> backend) { backend_ = std::move(backend); }

AdBackend& Ads::backend() const {
    // Created on first use, even from present(), which therefore answers true until another
    // backend is set.
    if (!backend_) backend_ = std::make_shared<PlaceholderAds>();
    return *backend_;
}

void Ads::reset() {
    // Pending answers end with the backend, but only when nobody else holds it: a test that keeps
    // the pointer from install() also keeps alive_ valid.
    backend_.reset();
    calls_.clear();
}

Ads& ads() {
    static Ads instance;
    return instance;
}

std::shared_ptr<AdBackend> makeAbsentAds() { return std::make_shared<AbsentAds>(); }

void raiseAdEvent(const std::string& name) {
    trace::emit("ad", {{"event", name}});
    runtime().events().dispatchEvent(name);
}

void PlaceholderAds::handle(const AdCall& call) {
    auto later = [this](std::int64_t ms, std::vector<const char*> events) {
        deliver(Timing::after(ms), alive_, "placeholder ad", [events] {
            for (const char* e : events) raiseAdEvent(e);
        });
    };
    if (call.name == "showAdMobRewardedVideo") {
        later(0, {adEvents::kRewardedStartPlaying});
        // Both events share one timer, so Rewarded always comes before Closed; with the default of
        // 3000 ms they follow the call by three seconds.
        later(playMs_, {adEvents::kRewarded, adEvents::kRewardedClosed});
    } else if (call.name == "showAdMobInterstitial") {
        later(playMs_, {adEvents::kInterstitialClosed});
    } else if (call.name == "showAmazonInterstitialAd") {
        later(playMs_, {adEvents::kAmazonInterstitialRewarded});
    }
}

std::shared_ptr<ScriptedAds> ScriptedAds::install() {
    auto scripted = std::make_shared<ScriptedAds>();
    ads().setBackend(scripted);
    return scripted;
}

void ScriptedAds::script(const std::string& callName, std::vector<AdStep> steps) {
    scripts_[callName].push_back(std::move(steps));
}

void ScriptedAds::handle(const AdCall& call) {
    received_.push_back(call);
    // A name without scripts gets an empty queue here and so takes the same silent path as one
    // whose scripts are used up.
    auto& queue = scripts_[call.name];
    if (queue.empty()) return;
    std::vector<AdStep> steps = std::move(queue.front());
    queue.pop_front();
    // Delays count from the call, not from the previous step: steps of 500 and 800 fire 300 ms
    // apart.
    for (const auto& step : steps) raise(step.event, Timing::after(step.afterMs));
}

void ScriptedAds::raise(const std::string& event, Timing timing) {
    deliver(timing, alive_, "scripted ad", [event] { raiseAdEvent(event); });
}

}  // namespace engine::platform
