/*
 * Keeps the buddy's state as a socket reports it and offers two ways to revive it, a store
 * purchase and a server request. init stores the host and connects; the connect event subscribes
 * to the status, and each PROGRESS message then passes through onProgress, which updates the
 * fields, notifies the listeners and looks up the price if the prize changed. Both revivals end in
 * onManuelReset, which changes the state locally without waiting for a message.
 */
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/socket/SocketServiceClass.h"

namespace jr = engine::json;

engine::Global<ZiveridManager> ziveridManager;

namespace {

constexpr const char* kZiveridContext = "world-cup buddy";
constexpr const char* kIntroKey = "do_not_show_infoteaser_";

}  // namespace

ZiveridManager::ZiveridManager() : sockService_(std::make_unique<SocketServiceClass>(false)) {}

ZiveridManager::~ZiveridManager() = default;

void ZiveridManager::init(const nlohmann::json& sockURL) {
    // Anything but a string empties the host, and connectToService then opens nothing.
    host_ = sockURL.is_string() ? sockURL.get<std::string>() : std::string();
    connectToService();
}

void ZiveridManager::connectToService() {
    if (sockService_->isConnected() || host_.empty()) return;
    // Each copy of the buddy's event in one rebuild asks again: a socket to this host that is still
    // opening, or reconnecting by itself, goes on; a new one would only tear it down.
    const SocketIOClass* held = sockService_->socketIO();
    if (held && !held->isShutDown() && sockService_->socketURL() == host_) return;
    // The handlers are set before connect() so that an early message finds them. They capture
    // this, which works because the manager owns the socket service.
    sockService_->setIntent("connect", [this](const nlohmann::json& data) { onSockConnect(data); });
    sockService_->setIntent("PROGRESS", [this](const nlohmann::json& data) { onProgress(data); });
    sockService_->connect(host_, kEntryPoint);
}

void ZiveridManager::onSockConnect(const nlohmann::json&) { sockService_->addSubscription("status", true); }

// Null changes nothing, and a record without a status makes the buddy inactive. One with a status
// but no percent or chips is dropped before any field is touched, so the state is not half
// updated.
void ZiveridManager::onProgress(const nlohmann::json& data) {
    if (data.is_null()) return;
    // false, or anything without a status: the player has no buddy now.
    if (!data.is_object() || !data.contains("status")) {
        status = STATUS_INACTIVE;
        traceState();
        onUpdate();
        return;
    }
    if (!data.contains("percent") || !data.contains("chips")) return;
    status = jr::getString(data, "status", status, kZiveridContext);
    // A life runs from 0 to 100 percent: outside it there is no mood to show.
    const double percent = jsonvalues::toNumber(data["percent"]).value_or(progress);
    // A percent of 130 is held as 100, and an unreadable one keeps the last value. NaN needs its
    // own test because std::clamp does not bring it into range.
    if (!std::isnan(percent)) progress = std::clamp(percent, 0.0, 100.0);
    chips = static_cast<double>(jr::wholeNumber(jsonvalues::toNumber(data["chips"]).value_or(chips),
                                                jr::wholeNumber(chips), jr::range::kAmount, "world-cup buddy:chips"));
    updated = data.value("updated", nlohmann::json(nullptr));
    // Unlike percent and chips, the prize, immortal and payoutDate fall back to empty, false and 0
    // when absent, not to their earlier values.
    mPrize = jr::getString(data, "mPrize", "", kZiveridContext);
    immortal = jr::getBool(data, "immortal", false, kZiveridContext);
    payoutDate = jsonvalues::toNumber(jr::field(data, "payoutDate")).value_or(0);
    traceState();
    onUpdate();
    checkPrice();
}

void ZiveridManager::traceState() const {
    if (engine::trace::enabled()) engine::trace::emit("ziverid", {{"status", status}, {"mood", getMood()}});
}

void ZiveridManager::onUpdate() { listeners_.notifyProtected("ziveridManager"); }

// Gives 0 for a dead buddy, otherwise one mood per 25 percent: 0 up to 25 is 1, 25 up to 50 is 2,
// 50 up to 75 is 3, and the rest 4. At 99 the formula yields floor(3.96) + 1 = 4; at 100 it would
// yield 5, hence the early return.
int ZiveridManager::getMood() const {
    if (isDead()) return 0;
    if (progress >= 100) return 4;
    return static_cast<int>(std::floor(0.04 * progress)) + 1;
}

int ZiveridManager::getTestGroup() const {
    // Tested first because onProgress leaves immortal as it was when the buddy becomes inactive.
    if (status == STATUS_INACTIVE) return 2;
    return immortal ? 3 : 1;
}

double ZiveridManager::payDayDate() const {
    const auto event = eventManager->getEventByEventType("ZIVERID");
    return event ? jsonvalues::toNumber(jr::field(*event, "end")).value_or(0) : 0;
}

std::string ZiveridManager::getResetPriceId() const {
    return mPrize.empty() ? std::string() : productids::getMappedInventoryProductId(mPrize, true);
}

std::string ZiveridManager::getResetPrice() const {
    const std::string id = getResetPriceId();
    // No prize id gives a zero price; an id without a price function gives an empty text.
    if (id.empty()) return "0.00€";
    return storeLinks->productPrice ? storeLinks->productPrice(id) : std::string();
}

void ZiveridManager::loadResetPriceInfo(std::function<void()> callback) {
    const std::string id = getResetPriceId();
    // A raw price of "0" counts as not loaded yet.
    const bool loaded = !id.empty() && storeLinks->productPriceRaw && storeLinks->productPriceRaw(id) != "0";
    // With nothing to load, or no way to load it, the callback runs at once, so a caller waiting
    // for it can go on.
    if (id.empty() || loaded || !storeLinks->loadProductsThen) {
        if (callback) callback();
        return;
    }
    storeLinks->loadProductsThen({id}, callback ? std::move(callback) : [] {});
}

void ZiveridManager::checkPrice() {
    // Progress messages repeat the same prize; only a changed one asks the store again.
    if (mPrize == lastPrize) return;
    loadResetPriceInfo();
    lastPrize = mPrize;
}

void ZiveridManager::purchaseReset(std::function<void(std::optional<int>)> callback) {
    const std::string id = getResetPriceId();
    // Only a booked purchase revives: a cancel is no revive.
    auto done = [callback = std::move(callback)](std::optional<int> state) {
        // An empty state stands for the booked purchase. Any number, including the -1 used below
        // when there is no id or no store function, only reaches the callback.
        if (!state && ziveridManager.exists()) ziveridManager->onManuelReset();
        if (callback) callback(state);
    };
    if (id.empty() || !storeLinks->purchaseItem) return done(-1);
    storeLinks->purchaseItem(id, id, std::move(done));
}

void ZiveridManager::resetZiverid(std::function<void()> callback) {
    // Success and refusal each need the callback, and moving it into one handler would leave the
    // other without it; both share this copy.
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    apiManager->request(
        "ziverid/reset",
        [shared](const nlohmann::json&) {
            if (ziveridManager.exists()) ziveridManager->onManuelReset();
            if (*shared) (*shared)();
        },
        [shared](const nlohmann::json&) {
            engine::log::warn("world-cup buddy: the revive was refused; the buddy stays as it is");
            if (*shared) (*shared)();
        },
        nlohmann::json::object());
}

// Shows the revival at once with 10 percent, which falls into mood 1. The next complete PROGRESS
// message overwrites both values.
void ZiveridManager::onManuelReset() {
    status = STATUS_RUNNING;
    progress = 10;
    onUpdate();
}

// The value is stored under a "do not show" key, so true turns the intro off; isIntroDisabled
// reads the same key.
void ZiveridManager::setEnableIntro(const std::string& slug, const nlohmann::json& value) {
    dataManager->setLocalConfigValue(kIntroKey + slug, value);
}

bool ZiveridManager::isIntroDisabled(const std::string& slug) const {
    // Only a stored true disables the intro; a missing or different value leaves it on.
    return dataManager->getLocalConfigValue(kIntroKey + slug) == true;
}

// Clears the state without notifying anyone and drops all listeners, so views have to register
// again. host_ is kept until the next init.
void ZiveridManager::reset() {
    listeners_.clear();
    status = STATUS_DEAD;
    progress = 0;
    chips = 0;
    updated = 0;
    mPrize.clear();
    immortal = false;
    payoutDate = 0;
    // Differs from the emptied mPrize, so the next checkPrice() does not take an empty prize for
    // one already handled.
    lastPrize = "null";
    sockService_->closeSocket();
}
