/*
 * Polls the native plug-in for the app's starting parameters and turns them into a login, a reward
 * request or a welcome message, and books rewards named by event parameters. Each check takes one
 * path through the set and then deletes it, except when it starts a login, which leaves the set
 * for a later check. Reward replies arrive after that deletion, so the welcome callbacks carry
 * their own copy of the parameters. The remaining methods sum the chips in a reward list and build
 * uniform reward records.
 */
#include "src/manager/rewardManager.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/LoginLinks.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/welcome_messageBox.h"

engine::Global<RewardManager> rewardManager;

namespace {

using nlohmann::json;

constexpr const char* kContext = "startingParams";
constexpr const char* kPurchasedLayer = "src.view.purchased-layer.overlay";
constexpr const char* kBookedRewards = "src.view.bookedrewards.overlay";

// A starting parameter as text: the plug-in hands over text, a number is
// taken as its digits; anything else counts as not set.
std::string param(const json& params, const char* key) {
    // A whole number such as 42 becomes "42"; true or 4.5 gives an empty string and one warning
    // per key, so the repeating poll does not flood the log.
    const json& value = engine::json::field(params, key);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (!value.is_null()) engine::log::once(engine::log::Level::Warn, std::string("startingParams.") + key,
                                            fmt::format("starting parameter {} is not text; ignored", key));
    return {};
}

void bookPushReward(const std::string& pushRewardId, const std::string& pushHistoryId) {
    offerManager->removeAllHardBlocks();
    apiManager->request(
        "rewards/bookForPush",
        [](const json& reply) {
            if (!engine::json::getBool(reply, "rewardBooked", false, "rewards/bookForPush")) return;
            const json& data = engine::json::getObject(reply, "rewardData", "rewards/bookForPush");
            const json& items = engine::json::getArray(data, "items", "rewards/bookForPush");
            if (!items.is_array()) return;
            // Offers alone open nothing: [offer, offer] and an empty list both stop here, while
            // [offer, currency] passes the whole list on, offer included.
            bool anyGoods = false;
            for (const auto& item : items) {
                if (engine::json::getString(item, "type", {}, "rewards/bookForPush") != "offer") anyGoods = true;
            }
            if (!anyGoods) return;
            json params = {{"result", {{"goods", items}, {"alternativeTitle", "rewards.title_notification_overlay"}}}};
            if (shopManager->isShopBarFeatureEnabled()) {
                uiManager->showOverlayOrQueue(kPurchasedLayer, params, [] { shopManager->showPaymentBarReward(); });
            } else {
                uiManager->showOverlayOrQueue(kBookedRewards, params);
            }
        },
        {}, json{{"pushRewardId", pushRewardId}, {"pushHistoryId", pushHistoryId}});
}

// The reply's rewards go into the table, then the welcome message shows it.
std::function<void(const json&)> welcomeWithRewards(json params) {
    // The callback owns its copy of the parameters and is mutable because it writes the rewards
    // into it. A reply without a reward list shows no message at all.
    return [params = std::move(params)](const json& reply) mutable {
        const json& rewards = engine::json::getArray(reply, "rewards", "rewards");
        if (!rewards.is_array()) return;
        params["rewards"] = rewards;
        rewardManager->showWelcomeMessage(params);
    };
}

}  // namespace

RewardManager::RewardManager() = default;

// The poll calls through the global manager, so it must not outlive it.
RewardManager::~RewardManager() { engine::runtime().cancelTimer(pollTimer_); }

// The first check runs at once rather than after the delay. Cancelling the old timer first means a
// second start replaces the poll instead of adding another.
void RewardManager::startCheckingDataParams() {
    checkDataParams();
    auto& rt = engine::runtime();
    rt.cancelTimer(pollTimer_);
    pollTimer_ = rt.performWithDelay(kPollMs, [](const engine::TimerEvent&) { rewardManager->checkDataParams(); }, 0);
}

void RewardManager::checkDataParams() {
    // An exception must not escape into the timer. One thrown before the set is deleted skips the
    // deletion.
    try {
        runCheck();
    } catch (const std::exception& e) {
        engine::log::error(fmt::format("rewardManager checkDeepLinkData: {}", e.what()));
    } catch (...) {
        engine::log::error("rewardManager checkDeepLinkData: unknown error");
    }
}

void RewardManager::runCheck() {
    auto& plugin = engine::platform::nativePlugin();
    if (!plugin.present()) return;
    json params = plugin.getStartingParams();
    if (!params.is_object() || params.empty()) return;
    // The plug-in's table never carries the rewards; only a reply puts them in.
    params.erase("rewards");

    // True once another step has taken over what the player sees, even if its reply is still
    // pending; it keeps the plain welcome message from showing as well.
    bool messageOpen = false;
    // The teaser does not end the check: a reward key in the same set is still handled below.
    if (param(params, "layerSlug") == "mobile2web") {
        mobileToWebManager->openMobile2WebTeaserOverlay();
        messageOpen = true;
    }
    const std::string dl = param(params, "dl");
    const std::string rewardId = param(params, "rewardId");
    const std::string pushRewardId = param(params, "pushRewardId");
    const std::string pushHistoryId = param(params, "pushHistoryId");
    const std::string rewardCode = param(params, "rewardCode");
    // The login comes before any reward key. A link equal to the last one logged in with counts as
    // done, so the reward branches get their turn; of those, at most one runs, in the order
    // rewardId, push pair, rewardCode.
    if (!dl.empty() && dl != connectionManager->getLastDlLogin().value_or("")) {
        // Remembered so that a later check seeing the same link does not start the login again.
        if (dl != lastDlStarted_) {
            // The direct login reads the same set; the reward keys wait for a later check.
            lastDlStarted_ = dl;
            loginLinks->callAutoLogin();
            return;
        }
    } else if (!rewardId.empty()) {
        messageOpen = true;
        connectionManager->getRewardInfo(rewardId, welcomeWithRewards(params));
    } else if (!pushRewardId.empty() && !pushHistoryId.empty()) {
        // Both ids are needed, as the booking request sends the two together.
        messageOpen = true;
        bookPushReward(pushRewardId, pushHistoryId);
    } else if (!rewardCode.empty()) {
        messageOpen = true;
        connectionManager->redeemReward(rewardCode, welcomeWithRewards(params));
    }
    if (!messageOpen) showWelcomeMessage(params);
    // Without this the next poll would read the same set and request its reward again.
    plugin.deleteStartingParams();
}

// The slug is required; a set without one shows nothing.
void RewardManager::showWelcomeMessage(const json& params) {
    if (param(params, "slug").empty()) return;
    welcomeMessageBox->showLater(params);
}

// Adds up only entries of type currency whose currency is chips: chips 500, an offer and chips 250
// give 750. An amount that is no number adds 0, and so does a list that is none.
double RewardManager::chipsOf(const json& rewards) {
    double sum = 0;
    if (!rewards.is_array()) return sum;
    for (const auto& entry : rewards) {
        if (engine::json::getString(entry, "type", {}, "rewards") != "currency") continue;
        if (engine::json::getString(entry, "currency", {}, "rewards") != "chips") continue;
        sum += jsonvalues::toNumber(engine::json::field(entry, "amount")).value_or(0);
    }
    return sum;
}

// The two event parameters are independent, so one event can both redeem a code and fetch a
// reward. The code's reply is ignored here.
void RewardManager::checkRewards() {
    const json code = eventManager->getEventParam("rewardCode");
    if (!code.is_null()) connectionManager->redeemReward(code, [](const json&) {});
    const json rewardId = eventManager->getEventParam("rewardId");
    if (rewardId.is_null()) return;
    connectionManager->getRewardInfo(rewardId, [](const json& reply) {
        if (chipsOf(engine::json::getArray(reply, "rewards", "rewards/get")) <= 0) return;
        const json& user = engine::json::getObject(reply, "user", "rewards/get");
        const json& wallet = engine::json::getObject(user, "wallet", "rewards/get");
        // This check stands before the heartbeat is stopped, so a reply without chips cannot leave
        // it stopped.
        if (!engine::json::has(wallet, "chips")) return;
        // The regular heartbeat starts over, so it does not overwrite the new wallet.
        connectionManager->stopHeartbeat();
        // The real wallet is optional; without it the stored one stays.
        const json& real = engine::json::field(wallet, "real");
        if (!real.is_null()) dataManager->setRealWallet(real);
        dataManager->setWallet(engine::json::field(wallet, "chips"));
        connectionManager->startHeartbeat();
    });
}

// Null gives an empty object, not a record with default fields.
json RewardManager::createRewardVo(const json& data) {
    if (data.is_null()) return json::object();
    return createRawRewardVo(engine::json::field(data, "type"), engine::json::field(data, "amount"));
}

// A missing amount becomes -1, which keeps it apart from a real amount of 0.
json RewardManager::createRawRewardVo(const json& type, const json& amount) {
    return {{"type", type.is_null() ? json("") : type}, {"amount", amount.is_null() ? json(-1) : amount}};
}

// Entries keep their positions: a null one becomes an empty object instead of being skipped.
json RewardManager::createRewardVoTable(const json& rewardData) {
    json list = json::array();
    if (!rewardData.is_array()) return list;
    for (const auto& entry : rewardData) list.push_back(createRewardVo(entry));
    return list;
}

void RewardManager::retrieveReward(const std::string& service, const std::string& paramName, const json& value,
                                   const std::string&, std::function<void(const json&)> callback) {
    // The service name is captured by value because the reply may come after the caller's string
    // is gone.
    connectionManager->callCustomService(service, paramName, value, [service, callback = std::move(callback)](const json& reply) {
        // The callback gets the reply first, whether or not it holds rewards; the chips sum after
        // it is only logged and changes no wallet.
        if (callback) callback(reply);
        const double chips = chipsOf(engine::json::getArray(reply, "rewards", service));
        engine::log::debug(fmt::format("rewardManager.retrieveReward: {} chips", chips));
    });
}
