#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// A booking goal of the leaderboard: an amount threshold with its level and rewards.
struct PJPLeaderboardGoal {
    struct Reward {
        std::string amountText;
        double amount = 0;
        std::string type;
    };
    std::string state = "open";
    double amount = 0;
    std::string amountText;
    std::string currency;
    double progress = 0;
    int level = 1;
    std::vector<Reward> rewards;
    // Only a first reward of chips is shown.
    bool hasChipsReward() const { return !rewards.empty() && rewards.front().type == "chips"; }
};

// A ranking entry: a player's row, or a goal's row placed among them.
struct PJPLeaderboardRow {
    std::string type = "user";  // "user" or "goal"
    int rank = 0;
    double amount = 0;  // a finished goal's threshold less 1
    std::string amountText = "0";
    std::string id;
    std::string name;
    std::string avatarUrl;
    std::optional<PJPLeaderboardGoal> goal;
};

struct PJPLeaderboardStatus {
    std::int64_t roundEnd = 0;
    std::int64_t nextRefresh = 0;
    std::optional<int> lastRoundRank;
    std::vector<PJPLeaderboardGoal> goals;  // highest level first
    std::vector<PJPLeaderboardRow> users;
};

struct PJPAvatarRecord {
    std::string id;
    std::optional<std::string> name;
    std::string avatarUrl;
};

// The personal-jackpot leaderboard event: the player's status in the
// rounds, the pushes that move the ranking, and the event's overlays.
// Everything it starts (the refresh timer, the reloads after a push or a
// round overlay, answers under way) ends with the login.
class PJPLeaderBoardManagerClass {
public:
    static constexpr const char* kPack = "pjpleague";
    static constexpr const char* kInfoOverlay = "src.view.events-v2.personal-jackpots-leaderboard.info-overlay";
    static constexpr const char* kRoundWinOverlay = "src.view.events-v2.personal-jackpots-leaderboard.round-win-overlay";
    static constexpr const char* kWinOverlay = "src.view.events-v2.personal-jackpots-leaderboard.win-overlay";
    static constexpr std::int64_t kReloadDelayMs = 1000;
    static constexpr std::int64_t kShortestRefreshSeconds = 60;

    struct EVENT {
        static constexpr const char* UPDATE = "update";
        static constexpr const char* PROGRESS = "progress";
        static constexpr const char* INCREASED = "increased";
    };
    struct GOAL_STATE {
        static constexpr const char* OPEN = "open";
        static constexpr const char* CURRENT = "current";
        static constexpr const char* FINISHED = "finished";
    };
    struct SOCKET_EVENT {
        static constexpr const char* INCREASED = "leaderboard-goal-increased";
        static constexpr const char* ACHIEVED = "leaderboard-goal-achieved";
        static constexpr const char* ROUND_WON = "leaderboard-round-reward";
    };

    PJPLeaderBoardManagerClass();
    ~PJPLeaderBoardManagerClass();

    // Loads the status unless one is held.
    void init();
    bool hasData() const { return data != nullptr; }
    void loadStatus(std::function<void()> onComplete = {}, std::function<void()> onError = {});
    // Calls back only when the overview lists at least one tier.
    void loadRewards(std::function<void()> callback);
    // onAnswered runs on any end of the call (a spend: the round win waits for it).
    void collectRoundReward(std::function<void()> onAnswered = {});
    // Looks the records up when an id has none; never calls back after a failed lookup.
    void getAvatarData(const std::vector<std::string>& ids, std::function<void()> callback);
    static PJPLeaderboardGoal newGoal(const nlohmann::json& payload);
    PJPLeaderboardRow newUser(const nlohmann::json& entry) const;
    void updateUsers(const nlohmann::json& users);
    const PJPLeaderboardRow* getPlayer() const;
    const PJPLeaderboardGoal* getCurrentGoal() const;
    PJPLeaderboardGoal* getGoalByLevel(int level);
    std::optional<int> getLastRoundRank() const;
    void onSocketEvent(const nlohmann::json& payload);
    void startRefreshTimer();
    void stopRefreshTimer();
    void showInfoLayer();
    void showRoundWinLayer(const nlohmann::json& roundData, std::function<void()> onClose = {});
    void showWinLayer(const PJPLeaderboardGoal& goal, std::function<void()> onClose = {});
    void dispatchEvent(const std::string& name);
    void dispatchUpdate() { dispatchEvent(EVENT::UPDATE); }
    // Logout: the status, the tiers and the avatars are one player's.
    void reset();

    std::unique_ptr<PJPLeaderboardStatus> data;
    // The overview's tiers as received; null until loaded.
    std::unique_ptr<nlohmann::json> rewards;
    std::map<std::string, PJPAvatarRecord> avatarDataBuffer;
    engine::EventDispatcher dispatcher;

private:
    void onStatus(const nlohmann::json& reply, const std::function<void()>& onComplete);
    void rebuild(const nlohmann::json& users);
    engine::Handle refreshTimer_;
};

extern engine::Global<PJPLeaderBoardManagerClass> PJPLeaderBoardManager;
