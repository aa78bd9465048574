#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// The starting parameters of a deep link, a tapped push or the app switch:
// read from the native plug-in now and every 10 s, acted on once (login
// road, reward, push booking, reward code, welcome message) and then
// deleted. Also the late reward check on the reward values live events carry,
// and the small reward records of the treasure path.
class RewardManager {
public:
    static constexpr std::int64_t kPollMs = 10000;

    RewardManager();
    ~RewardManager();
    RewardManager(const RewardManager&) = delete;
    RewardManager& operator=(const RewardManager&) = delete;

    // One check now, then one every 10 s; a further call restarts the period.
    void startCheckingDataParams();
    // One check; an error inside it is logged and ends that check only.
    void checkDataParams();
    // Shows the welcome message 1000 ms later when the table has `slug`.
    void showWelcomeMessage(const nlohmann::json& params);
    void checkRewards();

    // {type, amount} of one server reward entry ("" and -1 when missing);
    // an empty record for a missing entry.
    static nlohmann::json createRewardVo(const nlohmann::json& data);
    static nlohmann::json createRawRewardVo(const nlohmann::json& type, const nlohmann::json& amount);
    static nlohmann::json createRewardVoTable(const nlohmann::json& rewardData);
    // The chips of a reward list: entries of type "currency" in "chips".
    static double chipsOf(const nlohmann::json& rewards);

    // Posts "/" + service with param = value; callback(reply) first.
    void retrieveReward(const std::string& service, const std::string& param, const nlohmann::json& value,
                        const std::string& imageslug, std::function<void(const nlohmann::json&)> callback);

    const std::string& lastLoginRoadToken() const { return lastDlStarted_; }

private:
    void runCheck();

    engine::Handle pollTimer_;
    std::string lastDlStarted_;
};

extern engine::Global<RewardManager> rewardManager;
