#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

// The floor challenge against the test server: its services answered with
// records, its manager started by a call of the event list.
namespace elevatortest {

using nlohmann::json;

inline constexpr const char* kUserData = "penthouse-party/userData";
inline constexpr const char* kUserAfterData = "penthouse-party/userAfterData";
inline constexpr const char* kPlayOn = "penthouse-party/playOn";
inline constexpr const char* kCollect = "penthouse-party/collect";
inline constexpr const char* kCollectAfter = "penthouse-party/collectAfter";

inline json answer(json data) { return {{"status", 200}, {"data", std::move(data)}}; }

class ElevatorTest : public ServiceTest {
protected:
    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }

    // The manager started for `type` with its record answered by `data`.
    bool startWith(const char* type, const json& data) {
        const char* path = std::string(type) == ElevatorManager::EVENT_TYPE::AFTER ? kUserAfterData : kUserData;
        reply(path, answer(data));
        const auto before = answersOf(path);
        elevatorManager->init(json::object(), type);
        return waitForAnswersOf(path, before + 1);
    }
    template <class Done>
    static bool until(Done done) {
        return engine::runtime().runUntil(done, 10000);
    }
};

}  // namespace elevatortest
