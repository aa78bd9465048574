/*
 * Runs rewarded videos from the request to the booked reward. A poll asks the server whether a
 * video bonus can be booked and tells the listeners. Starting a video asks again, plays it through
 * the native layer, and the plug-in's events then lead to the booking. Videos that shorten the
 * magic bonus wait skip the server check and the booking, and run a stored callback instead. State
 * belongs to one login: the entry points call followSession first, and wrapped answers are dropped
 * after a login change or the object's end.
 */
#include "src/manager/adManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/ads/FullScreenVideo.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/admanager/AdLinks.h"
#include "src/manager/apiManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/native/nativeLibs.h"

engine::Global<AdManager> adManager;

namespace {

namespace events = engine::platform::adEvents;
using nlohmann::json;
using engine::json::field;

constexpr const char* kOfferBlockReason = "ad";
constexpr double kOfferBlockSeconds = 60;
constexpr std::int64_t kSystemBarsMs = 200;
constexpr std::int64_t kFallbackCallbackMs = 2000;
constexpr const char* kMagicWheelPath = "video/magicWheel";

// The start guard and the ad block are measured on this runtime clock, nextPollTime_ on the
// server's, so the two kinds of time must not be compared.
std::int64_t now() { return static_cast<std::int64_t>(engine::runtime().getTimer()); }

bool isAmazonBuild() { return deviceConfig->isAmazonDevice(); }

}  // namespace

AdManager::AdManager() {
    listen(events::kRewardedStartPlaying, [] { uiManager->hideWebView(true); });
    // The handlers capture this, so the destructor has to remove each listener.
    listen(events::kRewarded, [this] { onRewarded(); });
    listen(events::kRewardedClosed, [this] { onRewardedClosed(); });
    listen(events::kRewardedFailedToLoad, [this] { onVideoFailedToLoad(); });
    listen(events::kAmazonInterstitialRewarded, [this] { onInterstitialDidHide("amazonInterstitialAd"); });
    listen(events::kInterstitialClosed, [this] { onInterstitialEvent(); });
    listen(events::kInterstitialFailedToLoad, [this] { onInterstitialEvent(); });

    firstPoll_ = after(kFirstPollMs, [this] { checkAdBonusStatus(); });
    // An iteration count of -1 repeats without end. The check itself decides whether the server is
    // asked, so most ticks can be free of requests.
    poll_ = after(kPollMs, [this] { checkAdBonusStatus(); }, -1);
    timedInterstitial_ = after(kTimedInterstitialMs, [this] { checkTimedInterstitial(); }, -1);
}

engine::Handle AdManager::after(std::int64_t delayMs, std::function<void()> fn, int iterations) {
    // alive_ goes along as the timer's owner. Timers whose handle is not kept, such as those for
    // the wait blocker, depend on it, since the destructor cancels only the four it knows.
    return engine::runtime().performWithDelay(
        std::weak_ptr<const void>(alive_), delayMs, [fn = std::move(fn)](const engine::TimerEvent&) { fn(); },
        iterations);
}

AdManager::~AdManager() {
    auto& rt = engine::runtime();
    for (auto handle : runtimeListeners_) rt.events().removeEventListener(handle);
    for (auto timer : {firstPoll_, poll_, timedInterstitial_, systemBars_}) {
        if (timer) rt.cancelTimer(timer);
    }
}

void AdManager::listen(const char* event, std::function<void()> handler) {
    runtimeListeners_.push_back(engine::runtime().events().addEventListener(
        event, [handler = std::move(handler)](const engine::NamedEvent&) { handler(); }));
}

void AdManager::followSession() {
    const auto generation = loginSession->generation();
    // Within one login this returns at once, which lets each entry point call it freely.
    if (generation == session_) return;
    session_ = generation;
    adBonusBookable = false;
    statusUnsettled_ = true;
    nextPollTime_ = 0;
    // A leftover timer reduction unit would send the next reward event to the callback path.
    lastAdUnit_.clear();
    videoCallback_ = nullptr;
    // No video of this session plays yet: a late reward event of the last
    // one books nothing for this player.
    standardRewardOff_ = true;
    rewardShown_ = false;
}

std::function<void(const json&)> AdManager::inSession(std::function<void(const json&)> fn) {
    // The token is taken when the request is prepared, not when the answer arrives, so an answer
    // stays tied to the login that asked. The alive check comes first because fn may use this.
    return [token = loginSession->token(), alive = std::weak_ptr<int>(alive_), fn = std::move(fn)](const json& reply) {
        if (alive.expired() || !LoginSession::isLive(token)) return;
        fn(reply);
    };
}

// --- Availability poll ---------------------------------------------------------

void AdManager::checkAdBonusStatus() {
    // Has to run before the due test: a new login marks the status unsettled, which makes the
    // check due at once.
    followSession();
    if (dataManager->getUserData().is_null() || !connectionManager->isUserLoggedIn()) return;
    // A bookable bonus stops the polling until something marks the status unsettled. Otherwise the
    // wait decides: at server time 1000 with nextVideo 300, the next question goes out once the
    // time is past 1300.
    const bool due = statusUnsettled_ || (!adBonusBookable && dataManager->getServerTime() > nextPollTime_);
    if (!due) return;
    connectionManager->isBookableAdBonus(inSession([this](const json& reply) {
        const auto& video = field(reply, "video");
        // Only a JSON true counts; the number 1 or the text "true" is taken as not bookable.
        if (field(video, "video") == true) {
            adBonusBookable = true;
            nextPollTime_ = 0;
        } else {
            if (auto next = jsonvalues::toNumber(field(video, "nextVideo"))) {
                // Summed as a double: a huge wait saturates instead of overflowing.
                nextPollTime_ = engine::json::wholeNumber(static_cast<double>(dataManager->getServerTime()) + *next);
            }
            adBonusBookable = false;
        }
        // Cleared only by an answer, so a question that gets none is repeated at the next poll.
        statusUnsettled_ = false;
        callEventListener(MAGIC_BONUS_CHANGE);
    }));
}

// --- Starting a video ------------------------------------------------------------

void AdManager::startVideoAd(bool suppressAlert, const std::string& adUnit, std::function<void()> callback) {
    followSession();
    const std::string unit = adUnit.empty() ? kShopDefault : adUnit;
    // Offers are held back from the start of the video; the booking lifts the block early under
    // the same reason.
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferBlockReason);
    videoCallback_ = std::move(callback);
    lastAdUnit_ = unit;

    // This unit needs no answer from the server and ignores the start guard. It plays as forced,
    // so its end books no standard reward.
    if (unit == kTimerReductionUnit) {
        showBlockedFor(kWaitBlockerMs);
        play(unit, true);
        return;
    }
    // A second start within kStartGuardMs of the last accepted one ends here, before the server is
    // asked.
    if (now() < startGuard_) return;
    startGuard_ = now() + kStartGuardMs;
    // Has to be set here because play returns early on Amazon builds and never reaches its own
    // assignment; the reward would stay off there.
    standardRewardOff_ = false;
    connectionManager->isBookableAdBonus(inSession(
        [this, suppressAlert, unit](const json& reply) { onBookableReply(reply, suppressAlert, unit); }));
    hideSystemBarsSoon();
}

std::int64_t AdManager::limitWaitMinutes(const json& reply) {
    // A missing `nextVideo` (or `video`) waits the shortest time the alert can name.
    const double seconds = jsonvalues::toNumber(field(field(reply, "video"), "nextVideo")).value_or(0);
    // 120 seconds give 2 minutes, and 10 seconds still give 1, so the alert never names a wait of
    // 0.
    return std::max<std::int64_t>(1, jsonvalues::roundHalfUp(seconds / 60, 1));
}

void AdManager::onBookableReply(const json& reply, bool suppressAlert, const std::string& adUnit) {
    if (field(field(reply, "video"), "video") != true) {
        const auto minutes = limitWaitMinutes(reply);
        if (!suppressAlert) {
            engine::platform::alerts().show(kit::S_("shop.alert_video_limit_head"),
                                            kit::S_("shop.alert_video_text", {{"timeValue", minutes}}),
                                            {kit::S_("div.label_ok")}, {});
        }
        return;
    }
    if (adUnit != kIngameUnit) {
        showBlockedFor(kWaitBlockerMs);
    } else {
        // The blocker is not shown, but one shown earlier still goes on time.
        after(kWaitBlockerMs, [] { uiManager->hideWaitBlocker(); });
    }
    // Reset before each standard video, so that its close event can tell a video that earned
    // nothing from one that was rewarded.
    rewardShown_ = false;
    play(adUnit, false);
}

void AdManager::showBlockedFor(std::int64_t ms) {
    uiManager->showWaitBlocker();
    // The blocker goes after this time even if the plug-in never answers.
    after(ms, [] { uiManager->hideWaitBlocker(); });
}

void AdManager::play(const std::string& adUnit, bool forced) {
    // The Amazon path uses neither the unit nor forced; its result comes back through the
    // amazonInterstitialAd listener.
    if (isAmazonBuild()) {
        nativeLibs->showAmazonInterstitialAd();
        return;
    }
    standardRewardOff_ = forced;
    nativeLibs->showAdMobRewardedVideo(adUnit);
    hideSystemBarsSoon();
}

void AdManager::hideSystemBarsSoon() {
    auto& rt = engine::runtime();
    // startVideoAd and play both call this, so a later call replaces the pending timer and the 200
    // ms count from the last one.
    if (systemBars_) rt.cancelTimer(systemBars_);
    systemBars_ = after(kSystemBarsMs, [this] {
        systemBars_ = {};
        deviceConfig->hideSystemStatusBarUI();
    });
}

// --- The plug-in's answers -------------------------------------------------------

void AdManager::runVideoCallback() {
    // The callback is taken out before it runs. It runs once, and a new video started from inside
    // it can store its own callback without losing it here.
    auto callback = std::move(videoCallback_);
    videoCallback_ = nullptr;
    if (callback) callback();
    uiManager->hideWaitBlocker();
}

void AdManager::onRewarded() {
    followSession();
    if (lastAdUnit_ == kTimerReductionUnit) {
        // Clearing the unit makes the callback path run once per video; a repeated reward event
        // goes on to the booking, which the forced play has switched off.
        lastAdUnit_.clear();
        runVideoCallback();
        return;
    }
    // Set before the booking, so that the close event leaves the web view hidden under the reward
    // screen.
    rewardShown_ = true;
    onInterstitialDidHide("admob");
}

void AdManager::onRewardedClosed() {
    appsflyerManager->trackAdClosed();
    if (!rewardShown_) uiManager->showWebViewElement(false);
}

void AdManager::onVideoFailedToLoad() {
    if (!dataManager->isFeatureEnabled("fallbackVideo")) return;
    uiManager->hideWebView(true);
    const std::string url = appConfig->fallbackVideoUrl + "mobile/app/videos/fallback-" + dataManager->getBundleName() +
                            "-" + localizationManager->getLocaleShort() + ".mp4";
    const std::weak_ptr<int> alive = alive_;
    // A video that cannot play counts as ended, so the game's web view comes back.
    auto ended = [this, alive] {
        // The player may report the end after this object is gone, so the weak pointer is tested
        // before this is used.
        if (!alive.expired()) onFallbackEnded();
    };
    engine::platform::video().play(url, ended, ended);
}

void AdManager::onFallbackEnded() {
    followSession();
    uiManager->showWebViewElement(false);
    // The fallback ends the same two ways as a real video: the stored callback for the timer
    // reduction, here after 2 seconds, or the booking for the other units.
    if (lastAdUnit_ == kTimerReductionUnit) {
        lastAdUnit_.clear();
        after(kFallbackCallbackMs, [this] { runVideoCallback(); });
        return;
    }
    onInterstitialDidHide("fallback");
}

// --- Booking ---------------------------------------------------------------------

double AdManager::getVideoReward(const json& reply) {
    // An answer without a booked amount gives 0, and the collect overlay then opens with 0.
    const auto& booked = field(field(reply, "video"), "booked");
    return jsonvalues::toNumber(booked).value_or(0);
}

void AdManager::onInterstitialDidHide(const std::string& provider) {
    followSession();
    // Stops the booking for timer reduction videos and for events that arrive after a login change
    // before a new video starts.
    if (standardRewardOff_) return;
    offerManager->removeHardBlock(kOfferBlockReason);
    // The reward screen opens at once: the game's web view stays hidden.
    if (FeatureConfigManager::isValue(kFeature, "video-gift-box-reward")) {
        uiManager->hideOverlay({.ignoreWebview = true});
        // The video is over: the blocker shown before it would otherwise stay
        // over the gift boxes until its own time ran out, and swallow the pick.
        uiManager->hideWaitBlocker();
        connectionManager->stopHeartbeat();
        const auto token = loginSession->token();
        const std::weak_ptr<int> alive = alive_;
        adLinks->showVideoReward("rewarded-video", [this, token, alive] {
            // This callback carries no server answer and so does not go through inSession; it
            // makes the same two checks itself.
            if (alive.expired() || !LoginSession::isLive(token)) return;
            // adBonusBookable may still be true from before the video, and the check below would
            // then ask nothing.
            statusUnsettled_ = true;
            checkAdBonusStatus();
        });
        return;
    }
    connectionManager->doVideoBonus(inSession([this](const json& reply) {
                                        // Marks the status for the check at the end, since the
                                        // booking may have changed what is available.
                                        statusUnsettled_ = true;
                                        uiManager->hideOverlay({.ignoreWebview = true});
                                        uiManager->hideWaitBlocker();
                                        uiManager->showOverlay(kCollectOverlay, json{{"amount", getVideoReward(reply)}});
                                        checkAdBonusStatus();
                                    }),
                                    provider);
}

// --- The magic bonus wait ----------------------------------------------------------

bool AdManager::isMagicBonusTimerReductionAvailable() const {
    if (isAmazonBuild()) return false;
    const auto& ads = dataManager->sessionField("advertisements");
    return field(ads, "magicWheelRefreshReduce") == true;
}

void AdManager::executeReducerMagicBonusTime() {
    // The steps form a chain: the video's end runs this callback, the request shortens the wait, a
    // heartbeat follows, and only its answer tells the listeners. A failed request ends the chain
    // with a warning.
    startVideoAd(true, kTimerReductionUnit, [this] {
        apiManager->request(
            kMagicWheelPath,
            inSession([this](const json&) {
                const std::weak_ptr<int> alive = alive_;
                connectionManager->makeHeartbeat([this, alive](std::optional<int>, const json&) {
                    if (!alive.expired()) callEventListener(MAGIC_BONUS_REDUCE_TIME);
                });
            }),
            [](const json&) { engine::log::warn("adManager: the magic bonus wait was not shortened"); }, json::object());
    });
}

// --- Listeners and the ad block ------------------------------------------------------

void AdManager::addEventListener(const std::string& tag, std::function<void(const std::string&)> listener) {
    // A second listener under the same tag replaces the first.
    listeners_[tag] = std::move(listener);
}

void AdManager::removeEventListener(const std::string& tag) { listeners_.erase(tag); }

void AdManager::callEventListener(const std::string& state) {
    engine::log::debug("adManager.callEventListener " + state);
    // A listener may remove itself or others while it runs.
    const auto listeners = listeners_;
    for (const auto& [tag, listener] : listeners) {
        // The copy still holds listeners removed during this run, so the live map is asked too.
        // One added meanwhile hears only the next call.
        if (listener && listeners_.count(tag)) listener(state);
    }
}

// Each call sets a new end and does not add to the old one: at 5000 with 3000 the block lasts
// until 8000.
void AdManager::enableAdBlock(std::int64_t blockMs) { adBlockTime_ = now() + blockMs; }

void AdManager::disableAdBlock() {
    adBlockTime_ = 0;
    engine::log::debug("adManager.disableAdBlock");
}

void AdManager::backToLobby() {
    engine::runtime().guard("adManager backToLobby", [] {});
}
