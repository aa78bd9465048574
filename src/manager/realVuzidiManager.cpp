#include "src/manager/realVuzidiManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/Scene.h"
#include "src/manager/apiManager.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/LobbyFilterHooks.h"

engine::Global<RealVuzidiManager> realVuzidiManager;

using nlohmann::json;

namespace {

constexpr const char* kRealVuzidiContext = "realVuzidiManager";
constexpr double kLobbySwitchOrder = 999999999;
// Outlasts any run of the app: automatic offers wait until the lobby is left by teaser.
constexpr double kLobbyBlockSeconds = 9000000;

}  // namespace

bool RealVuzidiManager::isEdition() const { return dataManager->isZentrixApp(); }

void RealVuzidiManager::addSignalListener(const std::string& name, SignalListener fn) {
    if (name.empty()) return engine::log::warn("realVuzidiManager: a signal listener without a name is ignored");
    signalListeners_[name] = std::move(fn);
}

void RealVuzidiManager::sendSignal(const std::string& signal, const json& data) {
    if (signal.empty()) return;
    auto listeners = signalListeners_;  // a listener may remove itself or another
    for (auto& [name, fn] : listeners) {
        if (signalListeners_.count(name) && fn) fn(signal, data);
    }
}

// --- Lobby switch ------------------------------------------------------------

void RealVuzidiManager::changeRealVuzidiVisible(std::optional<bool> value, bool changeView) {
    if (!value || !isEdition() || *value == realVuzidiVisible_) return;
    realVuzidiVisible_ = *value;
    if (!changeView) return sendSignal(SIGNALS.SWITCH_VUZIDI, realVuzidiVisible_);
    if (realVuzidiVisible_) {
        if (personalData_.is_null()) getShopData();
        offerManager->offerHardBlockSeconds(kLobbyBlockSeconds, kLobbyBlockReason);
        apiManager->request(API.REAL_MONEY_LOBBY_SWITCH, nullptr, nullptr, {{"lobby", "real"}});
        const json splash = dataManager->getLocalConfigValue(kInfoLayerSetting);
        if (splash.is_null() || jsonvalues::isTruthy(splash)) showInfoLayer();
    } else {
        offerManager->removeHardBlock(kLobbyBlockReason);
        apiManager->request(API.REAL_MONEY_LOBBY_SWITCH, nullptr, nullptr, {{"lobby", "social"}});
    }
    redrawLobby(realVuzidiVisible_);
}

void RealVuzidiManager::redrawLobby(bool entering) {
    auto* lobby = uiManager.exists() ? dynamic_cast<LobbyFilterHooks*>(uiManager->getCurrentScene()) : nullptr;
    if (!lobby) return;
    // The signal carries the state when the redraw ends, not the one that started it.
    lobby->drawLobby(entering ? "realVuzidi" : "all", true, [] {
        realVuzidiManager->sendSignal(SIGNALS.SWITCH_VUZIDI, realVuzidiManager->isRealVuzidiVisible());
    });
}

json RealVuzidiManager::getLobbyRealVuzidiTeaser() const {
    if (!isEdition()) return nullptr;
    const char* name = realVuzidiVisible_ ? TEASER_STATE.REAL_MONEY_EXIT : TEASER_STATE.REAL_MONEY_ENTER;
    return {{"slug", "real-money-casino"},
            {"order", kLobbySwitchOrder},
            {"mobileTeasers",
             {{"gamelistteaser",
               {{"slug", name}, {"theme", name}, {"action", name}, {"param", ""}, {"multilanguage", true}}}}}};
}

// --- Cashier data --------------------------------------------------------------

void RealVuzidiManager::getShopData(std::function<void()> callback) {
    if (!isEdition()) {
        if (callback) callback();
        return;
    }
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    apiSessionCall(
        API.SHOP_INIT_REAL_DATA, json::object(),
        [done](const json& reply) {
            realVuzidiManager->onShopData(reply);
            if (*done) (*done)();
        },
        [done] {
            if (*done) (*done)();
        },
        kRealVuzidiContext);
}

void RealVuzidiManager::onShopData(const json& reply) {
    const json& coins = engine::json::getArray(reply, "coins", kRealVuzidiContext);
    if (coins.is_array()) {
        json kept = json::array();
        for (const auto& entry : coins) {
            const json& currency = engine::json::field(entry, "currency");
            if (!entry.is_object() || currency.is_null()) continue;
            json package = entry;
            if (currency.is_string()) currency_ = currency.get<std::string>();
            package["amount"] = jsonvalues::toNumber(engine::json::field(entry, "amount")).value_or(0);
            kept.push_back(std::move(package));
        }
        std::stable_sort(kept.begin(), kept.end(), [](const json& a, const json& b) {
            return a["amount"].get<double>() > b["amount"].get<double>();
        });
        shopCoins_ = std::move(kept);
    }
    const json& userData = engine::json::getObject(reply, "userData", kRealVuzidiContext);
    if (userData.is_object()) {
        json record = userData;
        const std::string email = engine::json::getString(userData, "email", "", kRealVuzidiContext);
        const std::string domain = dataManager->getQuickPlayEmailDomain();
        if (!domain.empty() && email.find(domain) != std::string::npos) record["email"] = "";
        personalData_ = std::move(record);
        sendSignal(SIGNALS.UPDATE_PERSONAL_DATA, personalData_);
    }
}

namespace {

// A purchase URL from a reply: its `url`, or the reply itself when it is a
// bare text and bare texts count.
std::optional<std::string> urlOf(const json& reply, bool bareText) {
    if (bareText && reply.is_string()) return reply.get<std::string>();
    const std::string url = engine::json::getString(reply, "url", "", kRealVuzidiContext);
    if (url.empty()) return std::nullopt;
    return url;
}

void askForUrl(const char* path, json fields, bool bareText, std::function<void(std::optional<std::string>)> callback) {
    auto done = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(callback));
    apiSessionCall(
        path, fields,
        [done, bareText](const json& reply) {
            if (*done) (*done)(urlOf(reply, bareText));
        },
        [done] {
            if (*done) (*done)(std::nullopt);
        },
        kRealVuzidiContext, bareText);
}

}  // namespace

void RealVuzidiManager::getShopItemURL(std::function<void(std::optional<std::string>)> callback,
                                       const std::string& shopItemSlug) {
    if (!isEdition()) {
        if (callback) callback(std::nullopt);
        return;
    }
    askForUrl(API.SHOP_GET_ITEM_URL, {{"shopItemSlug", shopItemSlug}}, true,
              [callback = std::move(callback)](std::optional<std::string> url) {
                  if (!callback) return;
                  if (url) realVuzidiManager->sendSignal(SIGNALS.SHOP_ITEM_URL, *url);
                  callback(std::move(url));
              });
}

void RealVuzidiManager::openCallShoppingURLByShoppingCardID(const std::string& shoppingCartId,
                                                            std::function<void(std::optional<std::string>)> callback) {
    askForUrl(API.GET_OUTOFSTORE_URLBYSHOPPING_CARDID, {{"shoppingCartId", shoppingCartId}}, false,
              std::move(callback));
}

void RealVuzidiManager::openCallShoppingURLByShopItem(const std::string& shopItemSlug,
                                                      std::function<void(std::optional<std::string>)> callback) {
    askForUrl(API.GET_OUTOFSTORE_URLBYSHOPITEMID, {{"shopItemSlug", shopItemSlug}}, false, std::move(callback));
}

void RealVuzidiManager::openAlterativeShopOverlay(const std::string& shopItemSlug,
                                                  const std::optional<std::string>& shoppingCartId) {
    auto open = [](std::optional<std::string> url) {
        if (!url) return engine::log::warn("realVuzidiManager: no purchase page for the offer");
        if (realVuzidiManager->openPurchaseLayer) realVuzidiManager->openPurchaseLayer(*url);
    };
    if (shoppingCartId && !shoppingCartId->empty()) return openCallShoppingURLByShoppingCardID(*shoppingCartId, open);
    if (!shopItemSlug.empty()) openCallShoppingURLByShopItem(shopItemSlug, open);
}

void RealVuzidiManager::reset() {
    shopCoins_ = json::array();
    personalData_ = nullptr;
    exchangeConfig_ = nullptr;
    withdraws_ = json::array();
    deposits_ = json::array();
}

// --- Screens -------------------------------------------------------------------

void RealVuzidiManager::showInfoLayer() { uiManager->showOverlay(kInfoLayer); }

void RealVuzidiManager::showRealShop() {
    if (!isEdition()) return;
    uiManager->showOverlay(kRealShop, {}, {}, {.ignoreBlock = true});
}

void RealVuzidiManager::showTransactions() { uiManager->showOverlay(kTransactions, {}, {}, {.ignoreBlock = true}); }
