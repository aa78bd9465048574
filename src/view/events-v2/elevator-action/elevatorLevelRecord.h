#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The player's state in the floor challenge as the server tells it. One
// record lives per start of the manager; replies and pushes are merged into
// it field by field, and every listener receives this same record.
struct ElevatorLevelRecord {
    std::int64_t level = -99;
    std::string status = "progress";
    std::int64_t spinBase = 100;
    std::int64_t spinCurrent = 0;
    std::int64_t winCurrent = 0;
    std::int64_t winTarget = 0;
    double progress = 0;
    std::int64_t rewardChips = 0;
    std::int64_t nextRewardChips = 0;
    std::int64_t bookRewardChips = 0;
    // Read once after the party animation, then cleared.
    std::optional<std::int64_t> userWalletChips = 0;
    std::string group = "active";

    // Copies every field of `partial` that carries a value of the right
    // type; absent and null fields keep theirs, a mistyped one is logged.
    void merge(const nlohmann::json& partial);
};
