#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/view/events-v2/elevator-action/elevatorLevelRecord.h"

// The floor challenge: the player's level record, the event's service calls
// under "penthouse-party/", the pushed updates merged into the record, the
// listeners told of every change and the synthetic event carrying the
// after-event teaser. It draws nothing. What it holds of a player goes with
// the logout.
class ElevatorManager {
public:
    struct EVENT_TYPE {
        static constexpr const char* NORMAL = "penthouse-party";
        static constexpr const char* AFTER = "penthouse-party-after";
    };
    struct LEVEL_STATUS {
        static constexpr const char* PROGRESS = "progress";
        static constexpr const char* FAILED = "level-failed";
        static constexpr const char* NEXT_LEVEL_PLAY_REQUEST = "next-level-play-request";
        static constexpr const char* RAISED_NEXT_LEVEL = "raised-next-level";
        static constexpr const char* LEVEL_FAILED_BOOKED_REWARD = "level-failed-booked-reward";
        static constexpr const char* COLLECTABLE = "collectable";
        static constexpr const char* BOOKED_OPEN_REWARD = "booked-open-reward";
        static constexpr const char* FINISHED = "level-finished";
        static constexpr const char* TERMINATED = "terminated";
        static constexpr const char* NOT_SET = "not-set";
    };
    struct AB_TEST_VARIANT {
        static constexpr const char* ACTIVE = "active";
        static constexpr const char* PASSIVE = "passive";
    };
    static constexpr std::int64_t NO_FLOOR_ID = -99;
    static constexpr std::int64_t minFloor() { return 0; }
    static constexpr std::int64_t maxFloor() { return 999; }
    static constexpr bool isFloorValid(std::int64_t floorNr) { return floorNr >= minFloor() && floorNr <= maxFloor(); }

    using Listener = std::function<void(ElevatorLevelRecord&)>;

    // Once per event type: a second call with the same type changes nothing,
    // one with another type (the event has ended while the app runs) starts
    // again with a fresh record.
    void init(const nlohmann::json& outputData, const nlohmann::json& eventType);
    bool isAfterEvent() const { return eventType_ == EVENT_TYPE::AFTER; }
    // Null, or the list of the after-event teaser's one synthetic event.
    nlohmann::json createAfterEventTeaser() const;
    // A partial record from a push or a reply.
    void updateData(const nlohmann::json& partial);
    // The logout: record, listeners, flags and event type go.
    void reset();

    // --- What the views read ------------------------------------------------
    bool hasData() const { return record_ != nullptr; }
    // Null before init.
    ElevatorLevelRecord* getFloorData() const { return record_.get(); }
    ElevatorLevelRecord* getFloorDataById(std::int64_t floorNr) const;
    std::int64_t currentFloorNr() const { return record_ ? record_->level : NO_FLOOR_ID; }
    std::string getTestVariant() const { return record_ ? record_->group : AB_TEST_VARIANT::ACTIVE; }
    std::int64_t getSpinBase() const { return record_ ? record_->spinBase : 100; }
    std::int64_t getRewardChips() const { return record_ ? record_->rewardChips : 0; }
    bool isAfterEventRewardCollected() const;
    bool isInteractAnimation() const { return interactAnimation_; }
    void setInteractAnimation(bool value) { interactAnimation_ = value; }
    std::optional<std::int64_t> getAndResetLastWinWallet();
    void resetReward();
    void notify();
    void addUpdateListener(const std::string& key, Listener fn);
    void removeUpdateListener(const std::string& key);
    bool hasUpdateListener(const std::string& key) const { return listeners_.count(key) > 0; }

    // --- Services -------------------------------------------------------------
    void serverCallGetUserData();
    // onFailed (a refusal, a failure or a reply without data) lets the
    // floor view release its buttons.
    void serverCallNextLevel(std::function<void()> onFailed = {});
    // onDone runs after a reply with data was merged, else onFailed.
    void serverCallCollectChips(std::function<void()> onDone = {}, std::function<void()> onFailed = {});
    void collectAfterEventReward();
    bool isCollectingAfterEventReward() const;

    const std::string& eventType() const { return eventType_; }

private:
    void call(const std::string& path, std::function<void()> onDone, std::function<void()> onFailed);

    std::string eventType_ = EVENT_TYPE::NORMAL;
    bool initialised_ = false;
    std::shared_ptr<ElevatorLevelRecord> record_;
    std::map<std::string, Listener> listeners_;
    bool interactAnimation_ = false;
    // The login session in which "collectAfter" is on its way; the pending
    // collect ends with that session.
    std::optional<std::uint64_t> collectingIn_;
};

extern engine::Global<ElevatorManager> elevatorManager;
