// The interstitial checks of the ad manager.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"
#include "engine/json/JsonRead.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/adManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/uiManager.h"
#include "src/native/nativeLibs.h"

namespace {

using nlohmann::json;

constexpr const char* kGroupA = "ad-interstitial-a";
constexpr const char* kGroupB = "ad-interstitial-b";
constexpr const char* kGroupC = "ad-interstitial-c";

// A setting that does not read as a number becomes 0, which turns its check off: isMultiple()
// refuses a rate of 0, and a counted mode of 0 requests nothing.
double setting(const char* key) {
    return jsonvalues::toNumber(FeatureConfigManager::getValue(AdManager::kFeature, key)).value_or(0);
}

bool inGroup(const char* group) { return splitTestManager->isInTestGroup(AdManager::kInterstitialTest, group); }

// A count that is a whole multiple of a positive rate.
bool isMultiple(std::int64_t count, double rate) {
    if (rate <= 0) return false;
    // With a rate of 5 the counts 5 and 10 pass and 7 leaves 2. A count of 0 passes at any
    // positive rate.
    return std::fmod(static_cast<double>(count), rate) == 0;
}

// Year, month and day come out at fixed widths, largest unit first, so comparing two results as
// strings orders them by date: "20240131" is less than "20240201".
std::string localDay(std::int64_t seconds) { return engine::formatTime("%Y%m%d", seconds); }

void run(const std::function<void()>& fn) {
    if (fn) fn();
}

}  // namespace

bool AdManager::excluded() { return deviceConfig->isHuaweiDevice() || deviceConfig->isAmazonDevice(); }

bool AdManager::interstitialsAllowed() {
    return engine::json::field(dataManager->sessionField("advertisements"), "interstitials") == true;
}

void AdManager::showAdMobInterstitial(const std::string& adUnit, std::function<void()> callback) {
    // Each request keeps its own callback: a close or failure report ends
    // the oldest request still waiting, so no caller is lost or run twice.
    const std::uint64_t id = ++interstitialIds_;
    // Queued before the plug-in is asked, because the function handed over below may run during
    // that call and looks for this id; a request queued later would not be found and its callback
    // would be lost.
    interstitialCallbacks_.push_back({id, std::move(callback)});
    nativeLibs->showAdMobInterstitial(adUnit, [this, id] {
        // Without the plug-in nothing will report: end this request now.
        auto it = std::find_if(interstitialCallbacks_.begin(), interstitialCallbacks_.end(),
                               [id](const WaitingInterstitial& waiting) { return waiting.id == id; });
        if (it == interstitialCallbacks_.end()) return;
        // The entry leaves the queue before its callback runs, since the callback may ask for
        // another interstitial, and a push to the deque would invalidate the iterator.
        auto done = std::move(it->done);
        interstitialCallbacks_.erase(it);
        run(done);
    });
}

void AdManager::onInterstitialEvent() {
    appsflyerManager->trackAdClosed();
    if (interstitialCallbacks_.empty()) return;
    auto done = std::move(interstitialCallbacks_.front().done);
    interstitialCallbacks_.pop_front();
    run(done);
}

void AdManager::requestInterstitial(const std::string& adUnit, std::function<void()> onDone) {
    uiManager->showWaitBlocker();
    showAdMobInterstitial(adUnit, [onDone = std::move(onDone)] {
        uiManager->hideWaitBlocker();
        run(onDone);
    });
}

void AdManager::showGameStartInterstitial(std::function<void()> onDone) {
    // The time is stored when the ad is requested, not when it closes, so a request that fails
    // still uses up the day for group A.
    dataManager->setLocalConfigValue(kLastInterstitialKey, dataManager->getServerTime());
    requestInterstitial(kGameStartInterstitial, std::move(onDone));
}

// The split-test group decides first: A gets one ad a day, B and C one at each start, and the rate
// setting counts just for players in none of the three.
void AdManager::checkGameStartInterstitial(std::function<void()> onDone) {
    if (excluded() || !interstitialsAllowed()) return run(onDone);
    if (inGroup(kGroupA)) {
        const auto stored = jsonvalues::toNumber(dataManager->getLocalConfigValue(kLastInterstitialKey));
        const bool firstToday =
            !stored || localDay(engine::json::wholeNumber(*stored)) < localDay(dataManager->getServerTime());
        if (firstToday) return showGameStartInterstitial(std::move(onDone));
        return run(onDone);
    }
    if (inGroup(kGroupB) || inGroup(kGroupC)) return showGameStartInterstitial(std::move(onDone));
    if (isMultiple(dataManager->getGameStarts(), setting("gamestart-interstitial-rate")) &&
        dataManager->isFeatureEnabled("gamestart-interstitial")) {
        return showGameStartInterstitial(std::move(onDone));
    }
    uiManager->hideWaitBlocker();
    run(onDone);
}

void AdManager::checkGameSpinInterstitial() {
    engine::log::debug("adManager.checkGameSpinInterstitial");
    if (excluded() || !interstitialsAllowed()) return;
    if (!isMultiple(dataManager->getGameSpinCount(), setting("spincount-interstitial-rate"))) return;
    requestInterstitial(kGameStartInterstitial, {});
}

// A positive mode caps the requests for this counter, -1 lifts the cap, and other values request
// nothing. With mode 2 the counter values 0 and 1 pass, and the third call goes straight to
// onDone. The counter grows with the request, whether or not an ad is then shown.
void AdManager::checkCountedInterstitial(const char* modeKey, const char* adUnit, int& counter,
                                         std::function<void()> onDone) {
    if (excluded() || !interstitialsAllowed()) return run(onDone);
    auto mode = engine::json::wholeNumber(setting(modeKey));
    // While the split test is active its groups replace the setting altogether: group C has no cap
    // and everyone else gets no ad.
    if (splitTestManager->isTestActive(kInterstitialTest)) mode = inGroup(kGroupC) ? -1 : 0;
    if ((mode > 0 && counter < mode) || mode == -1) {
        ++counter;
        return requestInterstitial(adUnit, std::move(onDone));
    }
    run(onDone);
}

void AdManager::checkPJPInterstitial(std::function<void()> onDone) {
    checkCountedInterstitial("pjp-interstitial-mode", kPJPInterstitial, pjpCount_, std::move(onDone));
}

void AdManager::checkRevarevsInterstitial(std::function<void()> onDone) {
    checkCountedInterstitial("revarevs-interstitial-mode", kRevarevsInterstitial, revarevsCount_, std::move(onDone));
}

void AdManager::checkTimedInterstitial() {
    if (excluded()) return;
    const auto& ads = dataManager->sessionField("advertisements");
    // A null record goes on to the group check; one that is present must hold the boolean true.
    if (!ads.is_null() && engine::json::field(ads, "interstitials") != true) return;
    if (!inGroup(kGroupC)) return;
    requestInterstitial(kGameStartInterstitial, {});
}
