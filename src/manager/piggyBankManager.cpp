#include "src/manager/piggyBankManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/piggybank/PiggyBankLinks.h"
#include "src/manager/uiManager.h"

engine::Global<PiggyBankManager> piggyBankManager;

using nlohmann::json;

namespace {

constexpr const char* kContext = "piggyBank";

int stateIdOf(const std::string& name) {
    if (name == PiggyBankState::RUNNING) return 0;
    if (name == PiggyBankState::BOUGHT) return 1;
    if (name == PiggyBankState::CRACKED) return 2;
    if (name == PiggyBankState::WAIT_FOR_SERVER) return 3;
    return -1;
}

}  // namespace

bool PiggyBankManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("piggybankNew"); }

void PiggyBankManager::init(std::function<void()> callback) { loadStatus(std::move(callback)); }

void PiggyBankManager::loadStatus(std::function<void()> callback) {
    if (!isFeatureEnabled()) return;
    if (loading_) {
        // Joining keeps the casino start and the polling moving.
        if (callback) waiting_.push_back(std::move(callback));
        return;
    }
    loading_ = true;
    if (callback) waiting_.push_back(std::move(callback));
    const auto session = loginSession->token();
    apiManager->request(
        API.PIGGYBANK_SHOPPINGCARTID,
        [session](const json& reply) {
            if (!LoginSession::isLive(session)) return engine::log::debug("bank status of an ended session dropped");
            piggyBankManager->onStatus(reply);
        },
        [session](const json&) {
            if (!LoginSession::isLive(session)) return;
            engine::log::warn("piggy bank status not loaded; the bank stays as it was");
            piggyBankManager->endRequest();
        },
        json::object());
}

void PiggyBankManager::onStatus(const json& reply) {
    loading_ = false;
    data_.r = jsonvalues::isTruthy(engine::json::field(reply, "r"));
    if (!data_.r) return endRequest();
    hasData_ = true;
    shoppingCartId_ = engine::json::getString(reply, "shoppingCartId", "", kContext);
    url_ = engine::json::getString(reply, "url", "", kContext);
    const json& d = engine::json::getObject(reply, "data", kContext);
    data_.value = jsonvalues::toNumber(engine::json::field(d, "value")).value_or(0);
    setCharge(engine::json::field(d, "charge"));
    data_.price = engine::json::getString(d, "price", "", kContext);
    data_.mPrice = cleanPrice(data_.price);
    data_.currency = engine::json::getString(d, "currency", "", kContext);
    data_.fCurrency = engine::json::getString(d, "fCurrency", "", kContext);
    // Bank data ends the wait after a reset; otherwise the refusal of every
    // change in WAIT_FOR_SERVER would hide the bank for the rest of the run.
    if (state_ == PiggyBankState::WAIT_FOR_SERVER) state_.clear();
    setState(engine::json::field(d, "status"));
    loadPriceInfo();
    notify();
    endRequest();
}

void PiggyBankManager::endRequest() {
    loading_ = false;
    auto callbacks = std::exchange(waiting_, {});
    for (auto& fn : callbacks) fn();
}

void PiggyBankManager::show() {
    loadStatus([] { piggyBankManager->showOverlay(); });
}

void PiggyBankManager::showOverlay() {
    uiManager->hideOverlay();
    static const char* const kScreens[] = {kBuyOverlay, kOpenOverlay, kCollectOverlay};
    if (stateId_ < 0 || stateId_ > 2) return;
    uiManager->showOverlay(kScreens[stateId_]);
}

void PiggyBankManager::showInfoOverlay() { uiManager->showOverlay(kHelpOverlay); }

int PiggyBankManager::getProgressStep() const {
    return static_cast<int>(engine::json::wholeNumber(std::floor(data_.charge / 20), 0, engine::json::range::kInt));
}

bool PiggyBankManager::isPiggyBankReady() const {
    return state_ == PiggyBankState::RUNNING || state_ == PiggyBankState::BOUGHT ||
           state_ == PiggyBankState::CRACKED;
}

void PiggyBankManager::setCharge(const json& value) {
    const auto number = jsonvalues::toNumber(value);
    if (!number) return engine::log::warn("piggy bank charge is not a number: " + value.dump());
    if (*number == data_.charge) return;
    data_.charge = std::clamp(*number, 0.0, 100.0);
    notify();
}

void PiggyBankManager::setValue(const json& value) {
    const auto number = jsonvalues::toNumber(value);
    if (!number) return engine::log::warn("piggy bank value is not a number: " + value.dump());
    if (*number == data_.value) return;
    data_.value = *number;
    notify();
}

void PiggyBankManager::setState(const json& name) {
    if (!name.is_string()) return;
    const std::string text = name.get<std::string>();
    if (text == state_ || state_ == PiggyBankState::WAIT_FOR_SERVER) return;
    state_ = text;
    const int id = stateIdOf(text);
    if (id >= 0) {
        stateId_ = id;
    } else {
        engine::log::warn("piggy bank state unknown: " + text);
    }
}

std::string PiggyBankManager::cleanPrice(const std::string& price) {
    std::string out = price;
    out.erase(std::remove(out.begin(), out.end(), '.'), out.end());
    return out;
}

std::string PiggyBankManager::getPriceId() const {
    if (data_.mPrice.empty()) return "";
    return piggyBankLinks->productId(data_.mPrice);
}

void PiggyBankManager::loadPriceInfo(std::function<void()> callback) {
    const std::string id = getPriceId();
    if (id.empty()) {
        if (callback) callback();
        return;
    }
    if (piggyBankLinks->priceRaw(id) == "0") {
        piggyBankLinks->loadProducts({id}, callback ? std::move(callback) : [] {});
    }
}

void PiggyBankManager::purchase() {
    const std::string id = getPriceId();
    PurchaseCallback onFinished;
    if (!dataManager->isFeatureEnabled("preBuyv1")) {
        onFinished = [session = loginSession->token()](std::optional<int> result) {
            if (!LoginSession::isLive(session)) return;
            if (result && *result == -1) return engine::log::debug("piggy bank purchase cancelled");
            loginSession->later(kCrackDelayMs, [] { piggyBankManager->crackPiggyBank(); });
        };
    }
    piggyBankLinks->purchase(id, shoppingCartId_, std::move(onFinished));
    uiManager->hideOverlay();
}

void PiggyBankManager::crackPiggyBank() {
    if (loading_) return;
    loading_ = true;
    const auto session = loginSession->token();
    apiManager->request(
        API.PIGGYBANK_CRACK,
        [session](const json&) {
            if (!LoginSession::isLive(session)) return;
            connectionManager->makeHeartbeat();
            auto& self = *piggyBankManager;
            self.boughtValue_ = self.data_.value;
            self.setState(json(PiggyBankState::BOUGHT));
            self.showOverlay();
            self.endRequest();
        },
        [session](const json&) {
            if (!LoginSession::isLive(session)) return;
            engine::log::warn("piggy bank not cracked; the bank stays as it was");
            piggyBankManager->endRequest();
        },
        json::object());
}

void PiggyBankManager::forgetBank() {
    hasData_ = false;
    state_.clear();
    url_.clear();
    shoppingCartId_.clear();
    data_ = Data{};
}

void PiggyBankManager::resetPiggyBank() {
    forgetBank();
    setState(json(PiggyBankState::WAIT_FOR_SERVER));
    waitForServerData();
    notify();
}

void PiggyBankManager::waitForServerData() {
    if (hasData_) return;
    loginSession->later(kPollMs, [] {
        piggyBankManager->loadStatus([] { piggyBankManager->waitForServerData(); });
    });
}

int PiggyBankManager::addChangeListener(std::function<void()> fn) {
    listeners_.emplace_back(++nextListener_, std::move(fn));
    return nextListener_;
}

void PiggyBankManager::removeChangeListener(int id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
    if (it != listeners_.end()) listeners_.erase(it);
}

void PiggyBankManager::notify() {
    // A listener may remove itself or another while the list runs.
    const auto copy = listeners_;
    for (const auto& [id, fn] : copy) {
        if (fn) fn();
    }
}

void PiggyBankManager::reset() {
    forgetBank();
    stateId_ = 0;
    boughtValue_ = 0;
    // Answers and polls of the ended session are dropped by their tokens.
    loading_ = false;
    waiting_.clear();
    notify();
    engine::log::debug("piggyBankManager.reset");
}
