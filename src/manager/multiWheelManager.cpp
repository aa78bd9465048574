/*
 * Holds one wheel record as JSON and carries it from offer through purchase and spin to claim.
 * Server replies go through applyReply, which updates the wallet and then passes the wheel to
 * updateWheelData; that decides whether it replaces the held record, may open the overlay and
 * calls the listener. Opening runs from showMultiWheelOverlay over an optional product load to
 * openScreen, and processing_ turns away further openings meanwhile. purchaseSpin sets the store's
 * answer against a polling timer; the first to finish the purchase also starts autoRefresh, which
 * asks the server once more.
 */
#include "src/manager/multiWheelManager.h"

#include <memory>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/multiwheel/MultiWheelLinks.h"
#include "src/manager/uiManager.h"
#include "utils/kit/TableKit.h"

engine::Global<MultiWheelManager> multiWheelManager;

namespace {

using nlohmann::json;
namespace jr = engine::json;

constexpr const char* kMultiWheelContext = "multiWheel";

// An answer or a step that comes after the player logged out belongs to nobody.
template <class Fn>
auto inSession(Fn fn) {
    // The token is taken when the wrapper is built, at request time, and checked when the answer
    // arrives. An answer that outlives its login is dropped without a trace, so state that only
    // the callback would clear must also be cleared in reset.
    return [token = loginSession->token(), fn = std::move(fn)](auto&&... args) {
        if (LoginSession::isLive(token)) fn(std::forward<decltype(args)>(args)...);
    };
}

// The path is kept as a bare pointer, so it must outlive the request; the string literals passed
// below do.
servicewire::ReplyFn errorLogger(const char* path) {
    return [path](const json&) { engine::log::info(fmt::format("multiWheelManager: \"{}\" failed", path)); };
}

// The text of a field of the record that may come as text or number.
std::string wheelText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Integers are tested before general numbers, since is_number is also true for them and a
    // detour over double would lose digits of long ids. For example 499 gives "499", 4.99 gives
    // "4.99", and null or an object gives "".
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number()) return fmt::format("{}", value.get<double>());
    return {};
}

}  // namespace

bool MultiWheelManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("upsale-wheel"); }

// --- The record -------------------------------------------------------------------

const std::vector<std::string>& MultiWheelManager::getMultiWheelValues() {
    static const std::vector<std::string> types = {"small", "high", "small", "jackpot", "small", "med",
                                                   "small", "high", "small", "jackpot", "small", "med"};
    return types;
}

// Walks the twelve fields and gives each the first unused entry of its type. With small 10,
// jackpot 500, small 20, high 100 the fields small, high, small, jackpot yield 10, 100, 20, 500. A
// field whose type has run out adds nothing, so the result can be shorter than twelve.
std::vector<double> MultiWheelManager::mapMultipliers(const json& multipliers) {
    std::vector<double> values;
    if (!multipliers.is_array()) return values;
    // Marks used entries, so several entries of one type are dealt out in payload order and not
    // repeated.
    std::vector<bool> taken(multipliers.size(), false);
    for (const std::string& type : getMultiWheelValues()) {
        for (std::size_t i = 0; i < multipliers.size(); ++i) {
            if (taken[i] || jr::getString(multipliers[i], "type", "", kMultiWheelContext) != type) continue;
            taken[i] = true;
            // A value that is no number gives its field nothing: the later
            // fields' values then stand one place earlier.
            if (auto value = jsonvalues::toNumber(jr::field(multipliers[i], "value"))) values.push_back(*value);
            break;
        }
    }
    return values;
}

bool MultiWheelManager::isWheelOnScreen() {
    const auto& name = uiManager->getCurrentOverlayName();
    return name && (*name == kOverlay || *name == kWheelScreen);
}

// Takes the payload when no wheel is held, when it has the held wheel's id, or when the held wheel
// is NEW or CLAIMED and not in view. With wheel 7 BOUGHT, a payload for wheel 8 is dropped while
// one for wheel 7 with status USED is taken.
void MultiWheelManager::updateWheelData(const json& payload, bool disableShowWheel) {
    engine::log::debug("multiWheelManager.updateWheelData");
    // The pending refresh is cancelled before the checks, so it is gone even if this payload is
    // then refused.
    engine::runtime().cancelTimer(refresh_);
    refresh_ = {};
    if (!isFeatureEnabled() || !payload.is_object()) return;
    const bool inView = isWheelOnScreen() || multiWheelLinks->isWheelBannerShown();
    bool take = !hasMultiWheelData();
    if (!take) {
        const json& heldId = jr::field(*record_, "id");
        const std::string held = getStatus();
        // A null held id is ruled out first because two JSON nulls compare equal, which would make
        // two wheels without an id look like the same one.
        take = (!heldId.is_null() && jr::field(payload, "id") == heldId) ||
               ((held == STATUS::CLAIMED || held == STATUS::NEW) && !inView);
    }
    if (!take) {
        engine::log::debug("multiWheelManager: another wheel is bought, spun or in view; the offer is dropped");
        return;
    }
    *record_ = payload;
    multiplierValues_ = mapMultipliers(jr::field(payload, "multipliers"));
    // A wheel already in view is not opened again; the open screen learns of the new record
    // through the listener below.
    if (!inView && !disableShowWheel) showMultiWheelOverlay();
    if (listener_) {
        auto listener = listener_;  // it may replace itself
        listener();
    }
}

// With no record held, the next offer is taken whatever its id. The listener is not told.
void MultiWheelManager::removeCurrentWheelInfo() { *record_ = nullptr; }

void MultiWheelManager::reset() {
    *record_ = nullptr;
    // The callbacks that would clear this flag are dropped once the session ends, so leaving it
    // set would block every opening for the next player.
    processing_ = false;
    listener_ = {};
    engine::runtime().cancelTimer(refresh_);
    refresh_ = {};
}

// updateWheelData stores only objects and both ways of clearing store null, so this type test is
// enough.
bool MultiWheelManager::hasMultiWheelData() const { return record_->is_object(); }

std::string MultiWheelManager::getStatus() const {
    // Answering CLAIMED makes haveToBuy, canSpin and canCollectReward all false without a record,
    // so they need no check of their own.
    if (!hasMultiWheelData()) return STATUS::CLAIMED;
    return jr::getString(*record_, "status", "", kMultiWheelContext);
}

double MultiWheelManager::getChipAmount() const { return jsonvalues::toNumber(jr::field(*record_, "amount")).value_or(0); }
double MultiWheelManager::getLoyaltyPoints() const {
    return jsonvalues::toNumber(jr::field(*record_, "loyaltyPoints")).value_or(0);
}
std::string MultiWheelManager::getShoppingCardId() const { return wheelText(jr::field(*record_, "shoppingCartId")); }
std::string MultiWheelManager::getPricePoint() const {
    const std::string point = wheelText(jr::field(*record_, "pricePoint"));
    // A price point of "0" counts as none, which leaves getShopId empty and keeps
    // showMultiWheelOverlay from opening.
    return point == "0" ? std::string() : point;
}
double MultiWheelManager::getSpinWinMulti() const {
    return jsonvalues::toNumber(jr::field(*record_, "multiplier")).value_or(0);
}

std::optional<double> MultiWheelManager::getMinMultiplierValue() const {
    return kit::Utils::getTableMinValue(json(multiplierValues_));
}
std::optional<double> MultiWheelManager::getMaxMultiplierValue() const {
    return kit::Utils::getTableMaxValue(json(multiplierValues_));
}

// A largest multiplier of 500 on an amount of 2000 gives 500 / 100 * 2000 = 10000.
double MultiWheelManager::getMaxWinChance() const { return getMaxMultiplierValue().value_or(0) / 100 * getChipAmount(); }
// A multiplier of 500 on an amount of 2000 gives (5 + 1) * 2000 = 12000.
double MultiWheelManager::getWinAmount() const { return (getSpinWinMulti() * 0.01 + 1) * getChipAmount(); }

std::string MultiWheelManager::getShopId() const {
    const std::string point = getPricePoint();
    return point.empty() ? std::string() : multiWheelLinks->productId(point);
}

std::string MultiWheelManager::getSpinBuyPrice() const { return multiWheelLinks->price(getShopId()); }

// --- Opening the screen -------------------------------------------------------------

void MultiWheelManager::showMultiWheelOverlay(bool) {
    // Counted before the checks, so requests that open nothing are included.
    ++showRequests;
    if (processing_ || !hasMultiWheelData() || getShoppingCardId().empty() || getPricePoint().empty()) return;
    processing_ = true;
    // However this opening ends, a later one must be able to start.
    if (!isFeatureEnabled()) {
        processing_ = false;
        return;
    }
    const std::string id = getShopId();
    // Without a store product there is nothing to load, so the screen opens at once.
    if (id.empty()) {
        openScreen();
        return;
    }
    // processing_ has to be set before this call: the done callback may run before loadProducts
    // returns, as the default link does, and setting the flag afterwards would leave it stuck.
    multiWheelLinks->loadProducts({id}, inSession([id] {
        if (!multiWheelLinks->hasProduct(id)) {
            // The store's time limit ended the load without the product.
            engine::log::info("multiWheelManager: the wheel's product did not load; no wheel opens");
            multiWheelManager->processing_ = false;
            return;
        }
        multiWheelManager->openScreen();
    }));
}

void MultiWheelManager::openScreen() {
    // Checked again because the product load takes time, in which the record may have been removed
    // or the feature switched off.
    if (!isFeatureEnabled() || !hasMultiWheelData()) {
        processing_ = false;
        return;
    }
    // A game page on top has to be left first. processing_ stays set on this path until the
    // delayed opening clears it.
    if (uiManager->isGameWebViewOnTop()) {
        uiManager->hideOverlay({.ignoreWebview = true, .doNotUnblockSceneChange = true});
        uiManager->historyBack();
        openOutOfSlot(kOutOfSlotMs);
        return;
    }
    processing_ = false;
    uiManager->showOverlayOrQueue(kOverlay);
}

// The delay doubles as the attempt marker. The first try comes after 2500 ms; if the game page is
// still on top, one more follows 1500 ms later and opens regardless, 4000 ms after the start. The
// two constants must differ, or the retry would repeat as long as the page stays.
void MultiWheelManager::openOutOfSlot(std::int64_t delayMs) {
    loginSession->later(delayMs, [delayMs] {
        auto& self = *multiWheelManager;
        if (delayMs == kOutOfSlotMs && uiManager->isGameWebViewOnTop()) {
            self.openOutOfSlot(kStillInSlotMs);
            return;
        }
        self.processing_ = false;
        if (self.isFeatureEnabled() && self.hasMultiWheelData()) uiManager->showOverlayOrQueue(kOverlay);
    });
}

// --- Services ---------------------------------------------------------------------------

void MultiWheelManager::applyReply(const json& reply) {
    const json& user = jr::getObject(reply, "user", kMultiWheelContext);
    const json& wallet = jr::getObject(user, "wallet", kMultiWheelContext);
    if (jr::has(wallet, "chips")) {
        // The old balance has to be saved before setWallet replaces it.
        dataManager->setSessionField("previousWallet", dataManager->getWallet());
        dataManager->setWallet(jr::field(wallet, "chips"));
        if (jr::has(wallet, "real")) dataManager->setRealWallet(jr::field(wallet, "real"));
    }
    const json& wheels = jr::field(reply, "wheels");
    // A "wheels" array takes precedence over "wheel", and only its first entry is used. An empty
    // array leaves the held record alone, even if "wheel" is present as well.
    if (wheels.is_array()) {
        if (!wheels.empty()) updateWheelData(wheels[0]);
    } else if (jr::has(reply, "wheel")) {
        updateWheelData(jr::field(reply, "wheel"));
    }
}

void MultiWheelManager::getSpinsFromServerInfo(std::function<void()> callback) {
    ++spinRequests;
    if (!isFeatureEnabled()) return;
    // The callback runs after applyReply, so it already sees the new record. It is not called when
    // the request fails, the feature is off or the login has ended.
    connectionManager->getSpinsFromServer(inSession([callback = std::move(callback)](const json& reply) {
                                              multiWheelManager->applyReply(reply);
                                              if (callback) callback();
                                          }),
                                          errorLogger("multiplierWheel/get"));
}

void MultiWheelManager::spinWheel() {
    // Without a record or an id in it, the request carries -1.
    const json id = hasMultiWheelData() && jr::has(*record_, "id") ? jr::field(*record_, "id") : json(-1);
    connectionManager->spinMultiWheel(id, inSession([](const json& reply) { multiWheelManager->applyReply(reply); }),
                                      errorLogger("multiplierWheel/activate"));
}

void MultiWheelManager::claimSpinReward(std::function<void()>) {
    const json id = hasMultiWheelData() && jr::has(*record_, "id") ? jr::field(*record_, "id") : json(-1);
    // The wallet in the reply is booked before the wheel is offered, so the listener already finds
    // the new balance.
    connectionManager->caimMultiWheelReward(id,
                                            inSession([](const json& reply) { multiWheelManager->applyReply(reply); }),
                                            errorLogger("multiplierWheel/claim"));
}

void MultiWheelManager::autoRefresh() {
    // Cancelling first means repeated calls push the single refresh back instead of stacking
    // several.
    engine::runtime().cancelTimer(refresh_);
    refresh_ = loginSession->later(kRefreshMs, [] {
        // The timer has fired, so its handle is emptied before the request, whose reply would
        // otherwise cancel a spent one.
        multiWheelManager->refresh_ = {};
        multiWheelManager->getSpinsFromServerInfo();
    });
}

// --- Buying -------------------------------------------------------------------------------

namespace {

// One purchase: its check timer and its callback, which runs once.
struct Purchase {
    std::function<void(std::optional<int>)> callback;
    engine::Handle check;
    bool finished = false;

    void finish(std::optional<int> result) {
        if (finished) return;
        // Set before the callback runs, so a late store answer, a late check or a call from within
        // the callback cannot finish the purchase twice.
        finished = true;
        engine::runtime().cancelTimer(check);
        multiWheelManager->autoRefresh();
        if (callback) callback(result);
    }
};

void scheduleCheck(const std::shared_ptr<Purchase>& purchase, std::int64_t delayMs) {
    purchase->check = loginSession->later(delayMs, [p = purchase] {
        if (p->finished) return;
        auto& self = *multiWheelManager;
        // The request is not waited for: canSpin below reads the record as held at that moment,
        // and a reply that comes later is seen by the next check.
        self.getSpinsFromServerInfo();
        if (self.canSpin()) {
            p->finish(std::nullopt);
        } else if (MultiWheelManager::isWheelOnScreen()) {
            // Checks go on every 2000 ms only while the wheel screen is the current overlay. Once
            // it is closed they stop, and only the store's answer can still finish the purchase.
            scheduleCheck(p, MultiWheelManager::kCheckMs);
        }
    });
}

}  // namespace

void MultiWheelManager::purchaseSpin(std::function<void(std::optional<int>)> callback) {
    auto purchase = std::make_shared<Purchase>();
    purchase->callback = std::move(callback);
    if (canSpin()) {
        purchase->finish(std::nullopt);
        return;
    }
    if (!haveToBuy()) return;
    // The store's answer holds the purchase; the checks only look at it.
    multiWheelLinks->purchase(getShopId(), getShoppingCardId(),
                              inSession([purchase](std::optional<int> result) { purchase->finish(result); }));
    // If the store has already answered by now, this timer still starts, but its check sees
    // finished and returns.
    scheduleCheck(purchase, kFirstCheckMs);
}
