#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TimeFormat.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

// The bank vault manager against the test server, the server clock at kNow
// and the device zone UTC unless a test pins another.
namespace bankvaulttest {

using nlohmann::json;

inline constexpr const char* kData = "scrapbook2/data";
inline constexpr const char* kProgress = "scrapbook2/progress";
inline constexpr const char* kCollect = "scrapbook2/collectReward";
inline constexpr std::int64_t kNow = 1700000000;

inline json answer(json data) { return {{"status", 200}, {"data", std::move(data)}}; }

// A tile at the position holding `amount` of `items`, `fresh` of them new.
inline json tile(int id, double items, double amount, double fresh = 0) {
    return {{"id", id},
            {"rewardType", "Chips"},
            {"amount", 1000},
            {"collectableItems", items},
            {"collectableAmount", amount},
            {"collectableAmountNew", fresh}};
}

inline json raffle(const json& id, std::int64_t start, std::int64_t end) {
    return {{"id", id},           {"start", start},       {"end", end},
            {"prizes", json::array()}, {"winner", json::array()}, {"userTicketNumbers", json::array()},
            {"twitchUrl", "https://live.example/" + id.dump()}, {"youtubeUrl", "https://video.example/" + id.dump()}};
}

class BankVaultTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setServerTime(kNow);
        engine::setTimeZone("UTC");
    }

    // The record answered with `data` and loaded.
    bool loadRecord(const json& data) {
        reply(kData, answer(data));
        const auto before = answersOf(kData);
        bankVaultManager->getInitialData();
        return waitForAnswersOf(kData, before + 1);
    }
    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }
};

}  // namespace bankvaulttest
