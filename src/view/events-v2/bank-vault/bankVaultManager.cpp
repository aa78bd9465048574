/*
 * Keeps one player's bank vault record and progress, and runs the event's service calls, overlays,
 * Plus purchase and live-show check. init asks for both the record and the progress; replies and
 * socket pushes overwrite only the fields they carry in the expected type, so an incomplete
 * message leaves the rest as held. After a record reply or a push, notify runs the screens'
 * listeners. Logout calls for reset, which lets the next init load again. Work that can outlast a
 * login keeps the session token and checks it before touching the screen.
 */
#include "src/view/events-v2/bank-vault/bankVaultManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/WebView.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/vaultOverlayLink.h"

namespace jr = engine::json;
using nlohmann::json;

engine::Global<BankVaultManager> bankVaultManager;

namespace {

constexpr const char* kLog = "bankVaultManager";
constexpr const char* kData = "scrapbook2/data";
constexpr const char* kProgress = "scrapbook2/progress";
constexpr const char* kTilesSeen = "scrapbook2/tilesSeen";
constexpr const char* kCollectWin = "scrapbook2/collectWin";
constexpr const char* kCollectReward = "scrapbook2/collectReward";

// The result refers into the reply, so it is read only inside the reply's handler.
const json& dataOf(const json& reply) { return jr::field(reply, "data"); }

}  // namespace

BankVaultManager::BankVaultManager()
    : eventData_(json::object()), tiles_(json::object()), raffles_(json::array()), plusShopItem_(json::object()) {}

BankVaultManager::~BankVaultManager() {
    if (checkTimer_) engine::runtime().cancelTimer(checkTimer_);
}

// --- Start ------------------------------------------------------------------------------

void BankVaultManager::init(const json& outputData) {
    // Replaced on every init, even when the player's record is not asked for again. Anything but
    // an object becomes an empty one.
    eventData_ = outputData.is_object() ? outputData : json::object();
    // inited_ never goes back to false, so the socket listener and the live-show timer are set up
    // once, however many logins follow.
    if (!inited_) {
        inited_ = true;
        connectionManager->addWebSocketListener("bankVault" + getTheme(), [](const json& message) {
            if (bankVaultManager.exists()) bankVaultManager->handleWebSocketResponse(message);
        });
        loadPlayer();
        checkForRaffleNotification();
        return;
    }
    // A new login after a logout: its player's record is not held yet.
    if (!playerLoaded_) loadPlayer();
}

void BankVaultManager::loadPlayer() {
    // Set when the calls go out, not when they are answered, so another init in the meantime does
    // not ask twice.
    playerLoaded_ = true;
    // The product id comes from plusShopItem_, which the record fills, so the store is asked only
    // after the record is in.
    getInitialData([] { bankVaultManager->loadPlusProduct(); });
    getBEProgress();
}

void BankVaultManager::reset() {
    tiles_ = json::object();
    raffles_ = json::array();
    plusShopItem_ = json::object();
    progress_ = {};
    plusActive_ = false;
    raffleWin_ = false;
    // This flag is what makes the next init load a player; inited_ stays true, so that path is the
    // only one left.
    playerLoaded_ = false;
}

// --- Service calls ----------------------------------------------------------------------

void BankVaultManager::getInitialData(std::function<void()> callback) {
    // The callback runs from the reply handler alone, after the fields are stored and the
    // listeners have run, so it can read the new record from the manager.
    apiSessionCall(
        kData, json::object(),
        [callback = std::move(callback)](const json& reply) {
            auto& self = *bankVaultManager;
            const json& data = dataOf(reply);
            // Each field is taken only in its expected type. A reply without hasPlus, for example,
            // leaves plusActive_ as it was.
            if (const json& v = jr::field(data, "tiles"); v.is_object()) {
                // A copy, not a reference: the next line replaces tiles_, and the old list would
                // go with it.
                const json held = jr::field(*self.tiles_, "rewards");
                self.tiles_ = v;
                // A record without its reward list would empty the tiles the
                // open view still shows full: their taps would only flash.
                if (!jr::field(v, "rewards").is_array() && held.is_array()) {
                    engine::log::warn("bankVaultManager: a record without tile rewards; the held ones stay");
                    (*self.tiles_)["rewards"] = held;
                }
            }
            if (const json& v = jr::field(data, "raffles"); v.is_array()) self.raffles_ = v;
            if (const json& v = jr::field(data, "hasPlus"); v.is_boolean()) self.plusActive_ = v.get<bool>();
            if (const json& v = jr::field(data, "plusShopItem"); v.is_object()) self.plusShopItem_ = v;
            if (const json& v = jr::field(data, "raffleWin"); v.is_boolean()) self.raffleWin_ = v.get<bool>();
            self.notify();
            if (callback) callback();
        },
        {}, kLog);
}

// Takes over the numbers that are present. With 20 as limit and 5 as amount, a message holding
// only collectableAmount 7 gives 7 of 20; percent stays as last sent, since it is not worked out
// from the other two.
void BankVaultManager::copyProgress(const json& data) {
    if (const json& v = jr::field(data, "collectableItems"); v.is_number()) progress_.limit = v.get<double>();
    if (const json& v = jr::field(data, "percent"); v.is_number()) progress_.percent = v.get<double>();
    if (const json& v = jr::field(data, "collectableAmount"); v.is_number()) progress_.amount = v.get<double>();
}

void BankVaultManager::getBEProgress() {
    apiSessionCall(
        kProgress, json::object(), [](const json& reply) { bankVaultManager->copyProgress(dataOf(reply)); }, {}, kLog);
}

void BankVaultManager::callBETilesSeen() {
    apiSessionCall(kTilesSeen, json::object(), [](const json&) { bankVaultManager->getInitialData(); }, {}, kLog);
}

void BankVaultManager::callBECollectWin() {
    apiSessionCall(
        kCollectWin, json::object(),
        [](const json&) {
            // Cleared at once, before the record is back; a raffleWin in that record then has the
            // last word.
            bankVaultManager->raffleWin_ = false;
            bankVaultManager->getInitialData();
        },
        {}, kLog);
}

void BankVaultManager::callTileCollect(std::optional<int> position, CollectCallback callback) {
    const double now = engine::runtime().getTimer();
    // With a call at 1000 the block lasts until 1500: one at 1499 is dropped, one at 1500 goes
    // through. A dropped call does not run its callback, so a caller must not wait for an answer.
    if (collectBlockedUntil_ > now) return engine::log::debug("bankVaultManager: collect within 500 ms dropped");
    // Set before it is known whether anything can be collected, so a call that sends nothing
    // blocks the next 500 ms too.
    collectBlockedUntil_ = now + kCollectBlockMs;
    // When all four tiles are full they are collected together, whichever was tapped: position 2
    // then sends 0, 1, 2 and 3, otherwise just 2. With no position and not all full, nothing is
    // sent and the callback gets no ok.
    bool allFull = true;
    for (int p = 0; p < 4; ++p) allFull = allFull && isRewardCollectable(getTileReward(p));
    if (allFull) return callBECollect({0, 1, 2, 3}, std::move(callback));
    if (position) return callBECollect({*position}, std::move(callback));
    if (callback) callback(std::nullopt, json());
}

void BankVaultManager::callBECollect(const std::vector<int>& ids, CollectCallback callback) {
    // The success and the error handler both need the callback, so they share one holder instead
    // of each owning it.
    auto shared = std::make_shared<CollectCallback>(std::move(callback));
    apiSessionCallReading(
        kCollectReward, json{{"ids", ids}},
        [shared](const json& reply) {
            auto& self = *bankVaultManager;
            const json& data = dataOf(reply);
            // Stored before the callback runs, so the caller sees the new tiles without waiting
            // for the reloads started below. Writing by key needs tiles_ to be an object, which
            // the constructor, reset and getInitialData all keep true.
            if (const json& rewards = jr::field(data, "rewards"); rewards.is_array()) (*self.tiles_)["rewards"] = rewards;
            self.getInitialData();
            self.getBEProgress();
            if (*shared) (*shared)(true, data);
        },
        [shared](const json& reply) {
            if (*shared) (*shared)(false, reply);
        },
        kLog);
}

// --- Push and listeners -----------------------------------------------------------------

void BankVaultManager::handleWebSocketResponse(const json& message) {
    // Three tests in turn let a push through: the service name, a payload that is an object, and
    // the target. The progress numbers sit one level deeper, under the payload's "data".
    if (jr::field(message, "s") != "scrapbook2") return;
    const json& payload = jr::field(message, "payload");
    if (!payload.is_object()) return;
    // The socket carries other players' and the whole casino's messages too.
    if (jr::field(message, "target") != "user") {
        return engine::log::debug("bankVaultManager: a progress push not meant for this player ignored");
    }
    copyProgress(jr::field(payload, "data"));
    notify();
}

void BankVaultManager::addUpdateListener(const std::string& key, std::function<void()> fn) {
    // A key holds one listener; adding under the same key replaces the earlier one.
    listeners_[key] = std::move(fn);
}

void BankVaultManager::removeUpdateListener(const std::string& key) { listeners_.erase(key); }

void BankVaultManager::notify() {
    // A listener may remove itself or another one while it runs.
    const auto listeners = listeners_;
    // Because the loop runs over a copy, a listener removed during this round can still be called
    // once. Listeners therefore need their own check that their screen is alive, as the teaser's
    // has.
    for (const auto& [key, fn] : listeners) {
        if (fn) fn();
    }
}

// --- Overlay ------------------------------------------------------------------------------

void BankVaultManager::showVaultOverlay(const std::string& section) {
    // Only "raffletoday" opens the raffle view; any other section, the empty default included,
    // passes no view.
    const json params = section == "raffletoday" ? json{{"view", "raffle"}} : json::object();
    // Taken before the pack is loaded: if the player logs out meanwhile, the check in the handler
    // drops the late answer.
    const auto session = loginSession->token();
    uiManager->initFeature(
        getThemePath(), kit::S_(getThemePath() + ".featureloadingtitle"),
        [session, params](bool ok, const json&, int code) {
            if (!LoginSession::isLive(session)) return;
            if (!ok) return engine::log::warn("bankVaultManager: the pack failed (" + std::to_string(code) +
                                              "); the vault stays closed");
            // The overlay opens from the record's callback, so it starts on fresh tiles and
            // raffles, not on those held when the button was tapped.
            bankVaultManager->getInitialData([params] {
                const auto result = uiManager->showOverlayOrQueue(kOverlay, OverlayParams(params));
                // Other results, such as a place in the queue, pass without a warning.
                if (result == OverlayResult::Failed || result == OverlayResult::Refused) {
                    engine::log::warn(std::string("bankVaultManager: ") + kOverlay + " did not open");
                }
            });
        },
        "");
}

// Same pack and session steps as the vault, but without a record fetch, and the overlay is shown
// directly instead of queued.
void BankVaultManager::showHelpOverlay() {
    const auto session = loginSession->token();
    uiManager->initFeature(
        getThemePath(), kit::S_(getThemePath() + ".featureloadingtitle"),
        [session](bool ok, const json&, int code) {
            if (!LoginSession::isLive(session)) return;
            if (!ok) return engine::log::warn("bankVaultManager: the pack failed (" + std::to_string(code) +
                                              "); the help stays closed");
            uiManager->showOverlay(kHelpOverlay);
        },
        "");
}

// --- Plus -----------------------------------------------------------------------------------

std::optional<std::string> BankVaultManager::plusStoreProductId() const {
    // The price may arrive as text or as a number; a number becomes its whole value as text, so
    // 12.0 looks up "12". Without a usable price the id stays empty and there is no product.
    const json& price = jr::field(*plusShopItem_, "price");
    std::string priceId;
    if (price.is_string()) priceId = price.get<std::string>();
    if (price.is_number()) priceId = std::to_string(jr::wholeNumber(price.get<double>()));
    if (priceId.empty()) return std::nullopt;
    return productids::offerIdForPrice(priceId);
}

void BankVaultManager::loadPlusProduct(std::function<void()> callback) {
    const auto id = plusStoreProductId();
    // Leaves without running the callback, as does the missing store below.
    if (!id) return;
    if (!storeLinks->loadProductsThen) return engine::log::warn("bankVaultManager: no store to load the Plus product");
    storeLinks->loadProductsThen({*id}, [session = loginSession->token(), callback = std::move(callback)] {
        if (LoginSession::isLive(session) && callback) callback();
    });
}

std::optional<std::string> BankVaultManager::getPlusPrice() const {
    const auto id = plusStoreProductId();
    // The store's functions are links that may not be set, so each is tested before its call.
    if (!id || !storeLinks->productPrice) return std::nullopt;
    std::string price = storeLinks->productPrice(*id);
    // The store answers this for a product it has not loaded.
    if (price.empty() || price == "0.00 €") return std::nullopt;
    return price;
}

void BankVaultManager::buyPlusFeature(std::function<void()> callback) {
    const auto id = plusStoreProductId();
    if (!id) return engine::log::warn("bankVaultManager: no Plus product to buy");
    if (!storeLinks->purchaseOwnLayer) return engine::log::warn("bankVaultManager: no store to buy Plus");
    const std::string slug = jr::getString(*plusShopItem_, "slug", "", kLog);
    storeLinks->purchaseOwnLayer(
        *id, slug, [session = loginSession->token(), callback = std::move(callback)](std::optional<int> result) {
            // Any value in result ends the purchase here; only an empty one goes on to the reload.
            if (result || !LoginSession::isLive(session)) return;
            // plusActive_ is not set by the purchase itself. It comes from the record's hasPlus,
            // so the callback waits for the reload.
            bankVaultManager->getInitialData([callback] {
                if (callback) callback();
            });
        });
}

// --- Web views ------------------------------------------------------------------------------

void BankVaultManager::dropRemovedWebViews() {
    // The list holds weak pointers and does not own the views. Both a freed view and one that
    // still exists but was removed are dropped.
    std::erase_if(webViews_, [](const std::weak_ptr<engine::platform::WebView>& weak) {
        auto view = weak.lock();
        return !view || view->isRemoved();
    });
}

void BankVaultManager::registerWebView(const std::shared_ptr<engine::platform::WebView>& view) {
    dropRemovedWebViews();
    if (view) webViews_.push_back(view);
}

void BankVaultManager::hideAllWebViews() {
    dropRemovedWebViews();
    // lock() is used without a null test because the entries were pruned just above; keep the two
    // together. The views stay registered, so showAllWebViews can bring them back.
    for (const auto& weak : webViews_) weak.lock()->setAlpha(0);
}

void BankVaultManager::showAllWebViews() {
    dropRemovedWebViews();
    for (const auto& weak : webViews_) weak.lock()->setAlpha(1);
}

std::size_t BankVaultManager::registeredWebViews() {
    dropRemovedWebViews();
    return webViews_.size();
}

// --- Live show ------------------------------------------------------------------------------

void BankVaultManager::checkForRaffleNotification() {
    // A timer already set is kept, so calling this again does not add a second check.
    if (checkTimer_) return;
    checkTimer_ = engine::runtime().performWithDelay(
        std::weak_ptr<const void>(alive_), kCheckPeriodMs,
        [](const engine::TimerEvent&) { bankVaultManager->onLiveShowCheck(); }, 0);
}

void BankVaultManager::onLiveShowCheck() {
    const json raffleId = getActualRaffleId();
    // Without a raffle the last day type and id stay as they are, so the end of a show is still
    // noticed once a raffle is known again.
    if (raffleId.is_null()) return;
    const int dayType = getDayType(raffleId);
    // Day type 5 stands for a show that is live. Going from 5 to anything else between two checks
    // marks its end, which can be noticed up to 30 seconds late.
    if (lastDayType_ == 5 && dayType != 5) {
        // A live show just ended: an open raffle view shows its results.
        const auto overlay = vaultOverlay_.lock();
        if (overlay && overlay->showsRaffleView()) {
            // The ended raffle's id is copied now, since lastRaffleId_ is overwritten below before
            // the reply is handled. The overlay is held weakly because it may close during the
            // call.
            getInitialData([weak = vaultOverlay_, ended = *lastRaffleId_] {
                if (auto open = weak.lock()) open->showRaffleView(ended);
            });
        }
    }
    lastDayType_ = dayType;
    lastRaffleId_ = raffleId;
    if (dayType != 5) return;
    const std::int64_t start = jr::getInt(*actualRaffle(), "start", 0, kLog);
    // The check finds the same live show every 30 seconds, so its start time serves as the mark
    // that it was announced. The optional is empty at first, so even a start of 0 is announced
    // once.
    if (lastAnnouncedStart_ == start) return;
    lastAnnouncedStart_ = start;
    showNotification();
}

void BankVaultManager::showNotification() {
    // The banner can still be on screen after a logout, so the press checks the session it was
    // made for.
    auto press = [session = loginSession->token()](const JsonBox&) {
        if (LoginSession::isLive(session)) bankVaultManager->showVaultOverlay("raffletoday");
    };
    const json data = {{"theme", "events/bankvault-wiesnzauber-raffle-now/livestreaminfo/teaser"}};
    bannerQueueLink->showForced(notificationDataVO::newCustomWithPath(kLiveShowBanner, data, press), true);
}
