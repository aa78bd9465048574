// The payment bar of shopManager: the server's record, its listeners and the
// one-by-one hand-out of its collectable rewards, lowest amount first.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"

namespace jr = engine::json;

namespace {

const nlohmann::json& rewardsOf(const nlohmann::json& record) { return jr::getArray(record, "rewards", "paymentBarDataVo"); }

// Rewards are told apart by their money amount; one without takes no place.
std::optional<double> amountOf(const nlohmann::json& reward) {
    // An amount sent as text, such as "5", counts as no amount.
    const auto& amount = jr::field(reward, "amount");
    if (!amount.is_number()) return std::nullopt;
    return amount.get<double>();
}

}  // namespace

void ShopManager::parsePaymentBarDataVo(const nlohmann::json& value, bool updateCall) {
    if (!isShopBarFeatureEnabled() || value.is_null()) return;
    // Takes both shapes: a reply that wraps the record under "paymentBar", or the bare record.
    const nlohmann::json& record = jr::has(value, "paymentBar") ? value["paymentBar"] : value;
    paymentBarRecord() = record;
    // Runs after the record is replaced, since the listeners are handed the kept one.
    if (updateCall) callPaymentBarListener(kUpdateData);
}

const nlohmann::json& ShopManager::getPaymentBarDataVo() const { return paymentBarRecord(); }

bool ShopManager::hasPaymentBarDataVo() const {
    // The comparison holds for a json true alone; 1 or "true" leave the bar off.
    return isShopBarFeatureEnabled() && jr::field(paymentBarRecord(), "enabled") == true;
}

bool ShopManager::checkHavePaymentBarRewards() const {
    if (!hasPaymentBarDataVo()) return false;
    const auto& rewards = rewardsOf(paymentBarRecord());
    return rewards.is_array() && !rewards.empty();
}

std::optional<nlohmann::json> ShopManager::getNextCollectAblePaymentReward() {
    if (!checkHavePaymentBarRewards()) return std::nullopt;
    // The check above has shown that rewards is a filled array, so operator[] adds no key and
    // front() has an entry.
    auto& rewards = paymentBarRecord()["rewards"];
    std::stable_sort(rewards.begin(), rewards.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        auto x = amountOf(a);
        auto y = amountOf(b);
        return x && y && *x < *y;
    });
    // Amounts 5, 2, 9 give the reward of 2. It stays in the record until collectPaymentBonus takes
    // it out.
    return rewards.front();
}

void ShopManager::collectPaymentBonus(const nlohmann::json& reward, std::function<void()> answered) {
    if (reward.is_null()) return;
    auto amount = amountOf(reward);
    auto& record = paymentBarRecord();
    if (jr::getArray(record, "rewards", "paymentBarDataVo").is_array()) {
        auto& rewards = record["rewards"];
        nlohmann::json kept = nlohmann::json::array();
        for (auto& entry : rewards) {
            // Takes out whatever shares the claimed amount: claiming 5 from 2, 5, 5 leaves 2. This
            // happens before the request, so the next reward can be picked without waiting for the
            // answer.
            if (amountOf(entry) != amount) kept.push_back(std::move(entry));
        }
        rewards = std::move(kept);
    }
    // Serves as success and failure handler alike, so a caller that shows the next reward from
    // answered is not held up by a refusal.
    auto done = [answered](const nlohmann::json&) {
        if (answered) answered();
    };
    apiManager->request(API.COLLECT_PAYMENT_REWARD, done, done, nlohmann::json::object());
}

void ShopManager::showPaymentBarReward(std::function<void()> onHideCallback) {
    engine::log::debug("shopManager.showPaymentBarReward");
    // Keeps the overlay from being queued twice. On this way out onHideCallback is not called.
    if (!checkHavePaymentBarRewards() || uiManager->isOverlayInQueueOrShow(kPaymentRewardOverlay)) return;
    auto reward = getNextCollectAblePaymentReward();
    // The reward check above guarantees that the optional holds a value.
    uiManager->showOverlayOrQueue(kPaymentRewardOverlay, *reward, std::move(onHideCallback));
}

void ShopManager::addPaymentBarListener(const std::string& id, PaymentBarListener fn) {
    // A second listener under the same id replaces the first.
    paymentBarListeners_[id] = std::move(fn);
}

void ShopManager::removePaymentBarListener(const std::string& id) { paymentBarListeners_.erase(id); }

void ShopManager::callPaymentBarListener(const std::string& updateReason) {
    if (!hasPaymentBarDataVo()) return;
    // A copy: a listener may add or remove listeners.
    auto listeners = paymentBarListeners_;
    // Because the round runs over the copy, a listener removed during it is still called once
    // more, and one added waits for the next round.
    for (const auto& [id, fn] : listeners) {
        if (fn) fn(updateReason, paymentBarRecord());
    }
}
