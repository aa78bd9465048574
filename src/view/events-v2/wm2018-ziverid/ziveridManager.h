#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"

class SocketServiceClass;

// The world-cup buddy: its life, status, chips and revive product as the
// server pushes them on the buddy's own channel socket ("ziverid.io",
// channel "status"), the mood derived from them, and the two ways to revive
// a dead buddy (a store purchase or the free service call). Views register
// listeners by tag and are told of every change.
class ZiveridManager {
public:
    static constexpr const char* STATUS_DEAD = "DEAD";
    static constexpr const char* STATUS_RUNNING = "RUNNING";
    static constexpr const char* STATUS_INACTIVE = "INACTIVE";
    static constexpr const char* STATUS_COLLECTABLE = "COLLECTABLE";
    static constexpr const char* STATUS_REWARDED = "REWARDED";
    static constexpr const char* kEntryPoint = "ziverid.io";

    ZiveridManager();
    ~ZiveridManager();

    // Keeps the socket host (the event's `outputData.socket`) and connects
    // when not connected; every rebuild of the event list calls it again.
    void init(const nlohmann::json& sockURL);
    void connectToService();
    void onSockConnect(const nlohmann::json& data);
    void onProgress(const nlohmann::json& data);
    // Logout: the state back to its empty values, listeners gone, socket closed.
    void reset();

    void addUpdateListener(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeUpdateListener(const std::string& tag) { listeners_.remove(tag); }
    bool hasUpdateListener(const std::string& tag) const { return listeners_.has(tag); }
    void onUpdate();

    double getProgress() const { return progress; }
    double getChips() const { return chips; }
    // 0 dead; else 1 below 25 %, 2 from 25 %, 3 from 50 %, 4 from 75 %.
    int getMood() const;
    bool hasZiverid() const { return status != STATUS_INACTIVE && !immortal; }
    bool isDead() const { return status == STATUS_DEAD; }
    bool isRunning() const { return status == STATUS_RUNNING; }
    bool isCollectable() const { return status == STATUS_COLLECTABLE; }
    bool isRewarded() const { return status == STATUS_REWARDED; }
    int getTestGroup() const;
    double payDayDate() const;

    std::string getResetPriceId() const;
    std::string getResetPrice() const;
    void loadResetPriceInfo(std::function<void()> callback = {});
    void checkPrice();
    // The store purchase of the revive product; the buddy revives locally
    // only when the purchase was booked. callback(state): nothing booked, -1
    // cancelled or no product.
    void purchaseReset(std::function<void(std::optional<int>)> callback = {});
    // The free revive through "ziverid/reset"; revives locally on success.
    void resetZiverid(std::function<void()> callback = {});
    void onManuelReset();

    void setEnableIntro(const std::string& slug, const nlohmann::json& value);
    bool isIntroDisabled(const std::string& slug) const;

    SocketServiceClass& socketService() { return *sockService_; }
    // The socket host the last init gave; kept across reset.
    const std::string& host() const { return host_; }

    std::string status = STATUS_RUNNING;
    double progress = 1, chips = 0;
    std::string mPrize;
    nlohmann::json updated = 0;
    bool immortal = false;
    double payoutDate = 0;
    std::string lastPrize = "null";

private:
    void traceState() const;

    TaggedListeners<> listeners_;
    std::unique_ptr<SocketServiceClass> sockService_;
    std::string host_;
};

extern engine::Global<ZiveridManager> ziveridManager;
