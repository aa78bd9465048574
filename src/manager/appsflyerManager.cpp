/*
 * Turns player and app state into attribution events and passes them to the native plug-in. The
 * small track methods run through trackEvent, which drops events outside store builds or without a
 * plug-in and fills in the player's data at that moment. Milestones are remembered as flags in the
 * local configuration, so they hold across runs, whereas the first-spin state and the retry state
 * of the install attribution live in members and start anew with each run. Purchases take their
 * own path, because the raw price must first be converted by store.
 */
#include "src/manager/appsflyerManager.h"

#include <cctype>
#include <cmath>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"

engine::Global<AppsflyerManager> appsflyerManager;

namespace {

using engine::platform::nativePlugin;

// Text comes back without the quotes that dump would put around it, null as empty text and a
// number such as 42 as "42".
std::string asText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

std::int64_t wholeField(std::string_view name, engine::json::Range range) {
    // A field that does not read as a number counts as 0 before the range is applied.
    auto n = jsonvalues::toNumber(dataManager->userField(name));
    return engine::json::wholeNumber(n.value_or(0), 0, range, name);
}

// What every attribution event carries besides its type and parameter.
engine::platform::AppsFlyerEvent playerEvent(const std::string& eventType, const std::optional<std::string>& param) {
    engine::platform::AppsFlyerEvent e;
    e.eventType = eventType;
    e.userId = asText(dataManager->userField("userId"));
    e.level = wholeField("level", engine::json::range::kLevel);
    e.wallet = dataManager->getWallet();
    e.version = dataManager->getVersion();
    e.premium = dataManager->isPremium() ? "true" : "false";
    e.param = param;
    e.paymentUser = dataManager->isPaymentUser();
    return e;
}

// Keeps an exception of the plug-in from reaching the game code that reported the event; the event
// is then lost and the failure logged. trackEvent builds its event inside the call, so an
// exception from reading the player's data is caught as well.
void protectedCall(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::log::error(fmt::format("appsflyerManager|{} failed: {}", what, e.what()));
    } catch (...) {
        engine::log::error(fmt::format("appsflyerManager|{} failed", what));
    }
}

// The store's raw price as the attribution service counts it; nothing when
// it does not read as a number.
std::optional<double> storeRevenue(const nlohmann::json& raw) {
    const std::string store = deviceConfig->getTargetAppStore();
    if (store == "amazon") {
        std::string digits;
        // The price arrives as formatted text here: "$4.99" is reduced to "499" and divided by 100
        // to give 4.99. The cast to unsigned char is needed because isalnum is undefined for
        // negative values, which bytes of a currency sign such as "€" can have.
        for (char c : asText(raw)) {
            if (std::isalnum(static_cast<unsigned char>(c))) digits += c;
        }
        auto n = jsonvalues::toNumber(digits);
        if (!n) return std::nullopt;
        return *n / 100;
    }
    auto n = jsonvalues::toNumber(raw);
    if (!n) return std::nullopt;
    // For "google" a raw 4990 becomes 49.90; for the remaining stores the number is taken as it
    // is.
    return store == "google" ? *n / 100 : *n;
}

}  // namespace

void AppsflyerManager::trackEvent(const std::string& eventType, const std::optional<std::string>& param) {
    if (!appConfig->isStoreBuild()) return;
    if (!nativePlugin().present()) {
        engine::log::debug("appsflyerManager: no native plug-in for the event " + eventType);
        return;
    }
    protectedCall("trackEvent", [&] { nativePlugin().trackAppsFlyerEvent(playerEvent(eventType, param)); });
}

void AppsflyerManager::trackAppStarted() { trackEvent("appStarted", std::to_string(dataManager->getStartCounter())); }
void AppsflyerManager::trackAppResumed() { trackEvent("appResumed"); }

void AppsflyerManager::trackAppClosedSessionLength() {
    if (deviceConfig->isAndroidDevice()) return;
    // The timer counts milliseconds: 90500 becomes 90.5 and is rounded to 91 seconds.
    auto seconds = static_cast<std::int64_t>(std::llround(engine::runtime().getTimer() / 1000.0));
    trackEvent("appClosedSessionLength", std::to_string(seconds));
}

void AppsflyerManager::trackLoginSuccessful() { trackEvent("af_login"); }
void AppsflyerManager::trackLoginError() { trackEvent("loginError"); }
void AppsflyerManager::trackEmailConnected() { trackEvent("emailConnectedToAccount"); }
void AppsflyerManager::trackFacebookConnected() { trackEvent("facebookConnectedToAccount"); }
void AppsflyerManager::trackAdClosed() { trackEvent("ad_shown"); }
void AppsflyerManager::trackClickOnQuickPlay() { trackEvent("clickOnQuickPlay"); }
void AppsflyerManager::trackClickOnFacebookRegistration() { trackEvent("clickOnFacebookRegistration"); }
void AppsflyerManager::trackClickOnEmailRegistration() { trackEvent("clickOnEmailRegistration"); }

void AppsflyerManager::checkRegistration(const nlohmann::json& user) {
    if (!user.is_null()) trackEvent("af_complete_registration");
}

// The flag is set before the event goes out, so a build that sends nothing
// still uses the milestone up.
void AppsflyerManager::milestone(const char* flag, const char* eventType) {
    dataManager->setLocalConfigValue(flag, true);
    trackEvent(eventType);
}

void AppsflyerManager::checkUserData(const nlohmann::json& user) {
    if (!user.is_object()) return;
    // Only a stored JSON true counts as reached, so a flag that was not written yet reads as open.
    auto reached = [](const char* flag) { return dataManager->getLocalConfigValue(flag) == nlohmann::json(true); };
    double level = jsonvalues::toNumber(engine::json::field(user, "level")).value_or(0);

    // The checks are independent of each other, so one record can pass several. A player first
    // seen here at level 12 sends "level5" and "level10" in the same call, and "level6in48hours"
    // too if the account is young enough.
    if (level >= 5 && !reached("appsFlyerEventLevelGreater5")) milestone("appsFlyerEventLevelGreater5", "level5");
    if (level >= 6 && !reached("appsFlyerEventLevel6in48Hours")) {
        if (auto created = jsonvalues::toNumber(engine::json::field(user, "created"))) {
            // Both times are in seconds. An age of 172799 seconds gives 47 full hours and still
            // counts, 172800 gives 48 and does not. When the time has run out no flag is written,
            // so the check is made again with later records and fails each time as the account
            // grows older.
            double hours = std::floor((static_cast<double>(dataManager->getServerTime()) - *created) / 3600.0);
            if (hours < 48) milestone("appsFlyerEventLevel6in48Hours", "level6in48hours");
        }
    }
    if (level >= 10 && !reached("appsFlyerEventLevelGreater10")) milestone("appsFlyerEventLevelGreater10", "level10");
    if (level >= 20 && !reached("appsFlyerEventLevelGreater20")) milestone("appsFlyerEventLevelGreater20", "level20");

    const nlohmann::json& stats = engine::json::getObject(user, "userStats", "user record");
    auto bets = jsonvalues::toNumber(engine::json::field(stats, "bet_count"));
    // A record without a readable bet_count leaves the flag open, so a later record can still
    // reach the milestone.
    if (bets && *bets >= 150 && !reached("appsFlyerEventSpinsGreater150")) {
        milestone("appsFlyerEventSpinsGreater150", "spins150");
    }
}

void AppsflyerManager::checkDailyChallengeCompleted() {
    // milestone does not look at the flag itself, so the check for a repeat has to stand before
    // it.
    if (dataManager->getLocalConfigValue("appsFlyerDailyChallenge") == nlohmann::json(true)) return;
    milestone("appsFlyerDailyChallenge", "dailyMission");
}

// Arms gameSpinDetected for this game. A second click before a spin replaces the slug, so the spin
// is credited to the game clicked last.
void AppsflyerManager::gameClicked(const std::string& slug) {
    nlohmann::json params{{"game_slug", slug}};
    firebaseManager->trackEvent("game_start", params);
    lastGameSlug_ = slug;
    firstSpinAwaited_ = true;
}

void AppsflyerManager::gameSpinDetected() {
    // Only the first spin after a click is reported; the ones that follow end here until the next
    // gameClicked.
    if (!firstSpinAwaited_) return;
    firstSpinAwaited_ = false;
    trackEvent("gameClickedAndLoaded");
    nlohmann::json params{{"game_slug", lastGameSlug_.value_or("")}};
    firebaseManager->trackEvent("game_load_spin_success", params);
}

void AppsflyerManager::sendInstallConversionData() {
    // May be called repeatedly: it does nothing once the attribution has arrived, once the tries
    // are used up or while a retry is waiting. A missing plug-in returns before a try is counted.
    if (installDataDone_ || installDataTries_ >= kInstallDataTries) return;
    if (installRetryPending_) return;  // a try is already due
    auto& plugin = nativePlugin();
    if (!plugin.present()) return;

    engine::platform::AppsFlyerData data;
    std::string appId;
    // If getAppsFlyerData throws, data keeps its empty firstlaunch, and the call counts below as a
    // try without an answer.
    protectedCall("getAppsFlyerData", [&] {
        data = plugin.getAppsFlyerData();
        appId = plugin.getBundleId();
    });

    if (data.firstlaunch) {
        // Set for either answer, so a firstlaunch other than "true" also ends the asking for this
        // run, with nothing sent to the server.
        installDataDone_ = true;
        if (*data.firstlaunch != "true") return;
        std::string platform = deviceConfig->isAndroidDevice() ? (deviceConfig->isAmazonDevice() ? "amazon" : "android")
                                                               : "ios";
        // A field the attribution left empty is not sent.
        auto value = [](const std::optional<std::string>& text) {
            return text ? nlohmann::json(*text) : nlohmann::json();
        };
        connectionManager->sendInstallConversionData(
            value(data.mediaSource), value(data.campaign), value(data.agency), value(data.adSet),
            value(data.siteId), nlohmann::json(appId), nlohmann::json(engine::runtime().device().region),
            nlohmann::json(platform));
        return;
    }

    // Five tries have four waits between them: counts 1 to 4 each start a timer of 3000 ms and the
    // fifth gives up, about 12 seconds after the first.
    ++installDataTries_;
    if (installDataTries_ >= kInstallDataTries) {
        engine::log::info("the install attribution did not arrive; no further try in this run");
        return;
    }
    installRetryPending_ = true;
    // The timer is not cancelled when the manager goes away; the expired pointer tells the
    // callback not to touch this.
    std::weak_ptr<int> alive = alive_;
    engine::runtime().performWithDelay(kInstallDataRetryMs, [this, alive](const engine::TimerEvent&) {
        if (alive.expired()) return;
        // Must be cleared before the next call, which would otherwise return at its own check for
        // a waiting retry.
        installRetryPending_ = false;
        sendInstallConversionData();
    });
}

void AppsflyerManager::trackPaymentEvent(const nlohmann::json& revenue, const std::string& currency,
                                         const std::optional<std::string>&, const std::optional<std::string>& param,
                                         const std::string& productIdentifier) {
    auto& plugin = nativePlugin();
    if (!plugin.present()) return;
    std::optional<double> amount = storeRevenue(revenue);
    // A price that cannot be read sends no event at all, rather than one with a revenue of 0.
    if (!amount) {
        engine::log::warn(fmt::format("the price of {} does not read as a number; no purchase event is sent",
                                      productIdentifier));
        return;
    }
    engine::platform::AppsFlyerPayment payment;
    payment.revenue = *amount;
    payment.base = playerEvent({}, param);
    payment.currency = currency;
    payment.productId = productIdentifier;
    // The search respects case: "offer_499" is filed under "Offer", "coins_499" under "Shop".
    payment.category = productIdentifier.find("offer") != std::string::npos ? "Offer" : "Shop";
    protectedCall("trackPaymentEvent", [&] { plugin.trackAppsFlyerPaymentEvent(payment); });
}
