#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

class SocketIOClass;

// The bonus bazar: the player's figures for the running bazar (progress,
// collected items, the rewards on offer), taken from "bonus-bazar/init" and
// from a socket of its own; it tells its listeners when figures arrive,
// opens the bazar overlay and posts claims. The server keeps every figure.
// The calls from outside (init, reset, the overlay action) are also kept in
// `calls` for the registry's tests.
class BonusBazarManager : public RecordedCalls {
public:
    static constexpr const char* kOverlay = "src.view.bonusbazar.overlay";
    static constexpr std::int64_t kClaimBlockMs = 3000;
    using Listener = std::function<void()>;
    using ClaimCallback = std::function<void(const nlohmann::json& reply)>;

    BonusBazarManager();
    ~BonusBazarManager();

    // The bazar's event record, on every rebuild of the event list; only
    // the first call until the next reset starts anything.
    void init(const nlohmann::json& event);
    // The logout: the figures stay until the next login's init answer
    // replaces them, but nothing opens before it; the socket closes.
    void reset();

    const std::string& getTheme() const { return theme_; }
    // 0 to 1.
    double getProgress() const { return progress_ / 100; }
    std::int64_t getCollectedItems() const { return collectedItems_; }
    // The list as the server sent it; null when the player's scope has none.
    const nlohmann::json& getRewards() const { return *rewards_; }

    // Called with no arguments after every state record of the player; a
    // listener under a present tag is replaced.
    void addUpdateListener(const std::string& tag, Listener fn);
    void removeUpdateListener(const std::string& tag);

    // Opens the bazar overlay once the player's figures are there and the
    // theme's pack is ready.
    void showBazarOverlay();
    // Posts the claim unless one was accepted within the last 3000 ms;
    // onComplete gets the server's answer, and never runs after a failure.
    void claimReward(const nlohmann::json& rewardId, ClaimCallback onComplete = {});

    // A state record of "bonus-bazar/init" or of the socket.
    void onSockUpdate(const nlohmann::json& record);

    bool isInited() const { return inited_; }
    bool hasDataReceived() const { return dataReceived_; }
    bool hasSocket() const { return socketIO_ != nullptr; }
    const std::string& getServerTheme() const { return servertheme_; }

private:
    double progress_ = 0;
    std::int64_t collectedItems_ = 0;
    JsonBox rewards_;  // an empty list until the first record
    std::map<std::string, Listener> listener_;
    bool dataReceived_ = false;
    bool inited_ = false;
    std::string theme_;
    std::string servertheme_;
    std::shared_ptr<SocketIOClass> socketIO_;
    engine::Handle connectTimer_;
    double blockTime_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void sendInit();
    void sendInfo();
    void connect(const std::string& address);
    void closeSocket();
    void notifyListeners();
};

extern engine::Global<BonusBazarManager> bonusBazarManager;
