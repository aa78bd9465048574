// Applying a heartbeat reply: each part goes to its owner in one fixed order.
// A step marked "always" calls its owner also when the key is absent (the
// owner then gets null and decides itself); the others run only when their
// key is present.
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/url/Url.h"
#include "src/manager/adManager.h"
#include "src/manager/appSwitchManager.h"
#include "src/manager/connection/ownerAdapters.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/Heartbeat.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/seasonEventManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/spinManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/manager/riskyBarManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"

namespace {

// Spreads one heartbeat reply over the data store and the feature managers, synchronously and in a
// fixed order marked by numbered trace steps. applyReply reads most parts by reference and leaves
// them in the reply; only the event list may be moved out, through applyEvents. A new service base
// has to pass its own check before it replaces the current one. The change event goes out last, so
// its listeners find the parts already handed over.
constexpr const char* kReplyContext = "heartbeat reply";

using engine::json::field;
using engine::json::getObject;
using engine::json::has;

void replyStep(int n) {
    if (engine::trace::enabled()) engine::trace::emit("heartbeat", {{"step", n}});
}

// Compares the whole host, so a longer name that merely begins with localhost does not count as
// loopback.
bool isLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// Only an encrypted base, or the local test server, may take over the service
// calls: the session ids travel in every body.
bool usableServiceUrl(const std::string& url) {
    const std::string host = AppConfig::hostOf(url);
    // A question mark or hash would turn any path appended to the base into query or fragment
    // text, so such a url is refused, as is one with a blank or without a host.
    if (host.empty() || url.find_first_of("?# ") != std::string::npos) return false;
    const std::string scheme = engine::platform::urlScheme(url);
    return scheme == "https" || (scheme == "http" && isLoopbackHost(host));
}

// A refused value only logs a warning: the current base stays and the rest of the reply is still
// applied.
void takeServiceUrl(const nlohmann::json& value) {
    if (!value.is_string()) {
        engine::log::warn("heartbeat: config.serviceUrl is not text; the service base stays");
        return;
    }
    std::string url = value.get<std::string>();
    if (!usableServiceUrl(url)) {
        engine::log::warn("heartbeat: config.serviceUrl \"" + url +
                          "\" is neither https nor the loopback test server; the service base stays");
        return;
    }
    // The check above demands a scheme, so the text is not empty and back() has a character to
    // read. The base is stored with a closing slash whether or not the server sent one.
    if (url.back() != '/') url += '/';
    appConfig->setServiceUrl(std::move(url));
}

// The field moved out of the reply (the key goes with it); null when absent.
nlohmann::json takeField(nlohmann::json& reply, const char* key) {
    if (!reply.is_object()) return nullptr;
    const auto it = reply.find(key);
    if (it == reply.end()) return nullptr;
    // Moved out before the erase, which destroys the element and makes the iterator invalid.
    nlohmann::json value = std::move(*it);
    reply.erase(it);
    return value;
}

// Picks the list the event manager gets: the server's own, or an empty one during a tutorial, with
// the starter pack teaser appended if there is one. An appswitch part in the reply skips the
// refresh altogether, and the event manager keeps what it has.
void applyEvents(nlohmann::json& reply) {
    replyStep(32);
    const bool tutorial = tutorialLinks->isActive();
    const auto& starterPack = tutorialLinks->getStarterPackTeaser();
    if (has(reply, "appswitch")) return;
    // The server's list is moved on to the event manager, which keeps its
    // events as records; only a tutorial or a starter pack makes a list of
    // its own.
    nlohmann::json events = tutorial ? nlohmann::json::array() : takeField(reply, "events");
    if (!starterPack.is_null()) {
        // push_back throws on a value that is neither null nor an array, so anything else is
        // replaced first; a starter pack without server events gives a list of one.
        if (!events.is_array()) events = nlohmann::json::array();
        events.push_back(starterPack);
    }
    replyStep(33);
    eventManager->refreshFromServer(std::move(events));
}

}  // namespace

// Runs before the update check and the caller's callback. Steps without a has() test hand null to
// the owner when their key is absent, so adding or removing such a test changes what the owner
// sees.
void Heartbeat::applyReply(nlohmann::json& reply, bool isLogin) {
    auto& data = *dataManager;
    replyStep(1);
    data.setSpinPoints(field(reply, "spinpoints"));
    replyStep(2);
    data.setPaymentMultiplier(field(reply, "paymentMulti"));
    replyStep(3);
    data.setTimeOffer(field(reply, "timeOffer"));
    if (has(reply, "eventSpins")) {
        replyStep(4);
        data.setEventSpins(field(reply, "eventSpins"));
    }
    if (has(reply, "maxEventSpins")) {
        replyStep(5);
        data.setMaxEventSpins(field(reply, "maxEventSpins"));
    }

    // Refers into the reply and is read again for the appswitch decision below, so the user part
    // must not be moved out before that.
    const auto& user = getObject(reply, "user", kReplyContext);
    if (has(user, "splitTests")) {
        const auto& splitTests = field(user, "splitTests");
        replyStep(6);
        splitTestManager->setTests(splitTests);
        // The shop's group goes to its manager separately, after the split test manager has
        // received the whole set.
        if (has(splitTests, "shopFrontend")) {
            replyStep(7);
            shopManager->setTestGroup(field(splitTests, "shopFrontend"));
        }
    }
    if (has(reply, "jackpotv2") && jackpotWheelManager->isFeatureEnabled()) {
        replyStep(8);
        // The second argument is false for the login heartbeat and true for a regular one.
        jackpotWheelManager->updateJackpotData(field(reply, "jackpotv2"), !isLogin);
    }
    if (has(reply, "winAndGain")) {
        replyStep(9);
        winAndGainManager->setData(field(reply, "winAndGain"));
    }
    if (has(reply, "matchThree") && match3Manager->isFeatureEnabled()) {
        const auto& matchThree = field(reply, "matchThree");
        replyStep(10);
        // Either an active event or an inventory is enough, so a player who still holds items
        // keeps access after the event has ended.
        match3Manager->setAvailable(jsonvalues::isTruthy(field(matchThree, "active")) ||
                                    jsonvalues::isTruthy(field(matchThree, "inventory")));
    }
    // Depends on the feature alone, not on the key: with no number in the reply the manager is
    // called with null.
    if (PJPManager->isEnabled()) {
        replyStep(11);
        PJPManager->newLuckyNumberAdded(field(reply, "personalJackpotDailyNumber"));
    }
    replyStep(12);
    leagueManager->setData(field(reply, "league2"));
    replyStep(13);
    loyaltyManager->setLevelDetailsData(field(reply, "loyalty"));
    replyStep(14);
    riskyBarManager->updateData(field(reply, "riskyBar"));
    if (has(reply, "loyaltyLevelUp")) {
        replyStep(15);
        loyaltyManager->setLoyaltyLevelUpPoints(field(reply, "loyaltyLevelUp"));
    }
    if (has(reply, "loyaltyLayers")) {
        replyStep(16);
        const auto& layers = field(reply, "loyaltyLayers");
        if (layers.is_array()) {
            for (const auto& layer : layers) {
                // An entry lacking data or type is skipped and the remaining ones still open, in
                // the order of the list.
                if (has(layer, "data") && has(layer, "type")) {
                    loyaltyManager->openLoyaltyLayerByServer(field(layer, "data"), field(layer, "type"));
                }
            }
        }
    }
    if (has(reply, "loyaltySurprise")) {
        replyStep(17);
        loyaltyManager->setGifting(field(reply, "loyaltySurprise"));
    }
    replyStep(18);
    loyaltyManager->refreshLoyaltyOffer(field(reply, "loyaltyOffer"));
    if (has(reply, "userStats")) {
        replyStep(19);
        data.setUserStats(field(reply, "userStats"));
    }
    if (has(reply, "dailyShopBonus")) {
        replyStep(20);
        shopManager->setDailyShopBonus(field(reply, "dailyShopBonus"));
    }
    if (has(reply, "advertisements")) {
        replyStep(21);
        // Has to be read before the new advertisements are stored, or both readings would be the
        // same. Listeners hear only of a flip: false to true or true to false notifies, true to
        // true does not.
        const bool before = adManager->isMagicBonusTimerReductionAvailable();
        data.setSessionField("advertisements", field(reply, "advertisements"));
        if (adManager->isMagicBonusTimerReductionAvailable() != before) {
            adManager->callEventListener(AdManager::MAGIC_BONUS_CHANGE);
        }
    }
    if (has(reply, "socketConfigs")) {
        const auto& socketConfigs = field(reply, "socketConfigs");
        replyStep(22);
        data.setSessionField("socketConfigs", socketConfigs);
        // Comes after the new configs are stored, because a changed host may close and restart the
        // socket right here.
        if (has(socketConfigs, "casinosocket")) checkVuzidiSocket(field(socketConfigs, "casinosocket"));
    }
    if (has(reply, "additionalConfig")) {
        replyStep(23);
        data.setAdditionalConfig(field(reply, "additionalConfig"));
    }
    if (has(reply, "config")) {
        const auto& config = field(reply, "config");
        replyStep(24);
        // The base is switched before the config is stored. A refused url does not stop the lines
        // below.
        if (has(config, "serviceUrl")) takeServiceUrl(field(config, "serviceUrl"));
        // Takes the whole reply, not just its config part.
        data.setConfig(reply);
        data.setLastConfigVersion(field(config, "revision"));
        seasonEventManager->init(field(config, "season_events"));
    }
    const auto& appswitch = field(reply, "appswitch");
    // Both amounts must be present; an appswitch part with only one of them shows no layer, yet
    // still keeps applyEvents from refreshing the events.
    if (has(appswitch, "chips") && has(appswitch, "joker")) {
        // Read from this reply, as the user data is stored only further down. A sum of 5 shows the
        // layer; 0, or a sum that is no number, shows it only with the appswitchforce feature on.
        auto paymentsSum = jsonvalues::toNumber(field(user, "paymentsSum"));
        if ((paymentsSum && *paymentsSum > 0) || data.isFeatureEnabled("appswitchforce")) {
            replyStep(25);
            appSwitchManager->showLayer(field(appswitch, "chips"), field(appswitch, "joker"));
        }
    }
    replyStep(26);
    data.setServerTime(field(reply, "time"));
    replyStep(27);
    data.setDeals(field(reply, "deals"));
    replyStep(28);
    data.setMagicWheelBonus(field(reply, "magicwheelBonus"));
    replyStep(29);
    data.setVideoStatus(field(reply, "video"));
    replyStep(30);
    // Fetched anew by key so that a reply without a user part passes null.
    data.updateUserData(field(reply, "user"));
    if (has(reply, "feedback")) {
        replyStep(31);
        data.setSessionField("feedback", field(reply, "feedback"));
    }
    // May erase "events" from the reply, so no reference to that list may be kept across this
    // call.
    applyEvents(reply);
    if (has(reply, "spin-1500")) {
        const auto& spins = field(reply, "spin-1500");
        replyStep(34);
        // A record lacking one of the three members passes null for it; the other two still
        // arrive.
        spinManager->setSpin1500AmountIfEmpty(field(spins, "count"));
        spinManager->setSpin1500TimeLeft(field(spins, "timeleft"));
        spinManager->setMaxSpinAmount(field(spins, "max"));
    }
    // Without an instance the step is skipped; with one, it is called even when the reply has no
    // spinrewards.
    if (spinRewardEventManager.exists()) {
        replyStep(35);
        spinRewardEventManager->set(field(reply, "spinrewards"));
    }
    const auto& additionalOutput = getObject(reply, "additionalOutput", kReplyContext);
    if (has(additionalOutput, "itemCooldown")) {
        replyStep(36);
        ownerAdapters->setItemCooldown(field(additionalOutput, "itemCooldown"));
    }
    // Asks the shop manager rather than the reply, so it stands after the steps that feed that
    // manager.
    if (shopManager->checkHavePaymentBarRewards()) {
        replyStep(37);
        shopManager->showPaymentBarReward();
    }
    replyStep(38);
    // Sent for login and regular heartbeats alike, before the caller's callback. A regular one
    // sends another after that callback.
    self()._dispatchChangeEvent();
}
