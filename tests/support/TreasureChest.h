#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/revarevs-treasure/revarevsTreasureManager.h"

// Chests for the treasure-chest manager's callers: stored as a push would.
namespace treasurechest {

// total tasks at places 1, 2, ..., the first `done` of them done.
inline nlohmann::json withDone(int done, int total = 3) {
    auto tasks = nlohmann::json::array();
    for (int i = 1; i <= total; ++i) {
        tasks.push_back({{"id", i}, {"sort", i}, {"type", "level-up"}, {"state", i <= done ? 1 : 0},
                         {"progress", i <= done ? 100 : 0}, {"options", nlohmann::json::object()}});
    }
    return {{"tasks", tasks}, {"lockedUntil", 0}, {"canChangeTaskAfter", 0}};
}

// Stores the chest of these tasks; a task's `state` follows its progress.
inline void store(std::vector<nlohmann::json> tasks) {
    for (auto& task : tasks) {
        if (!task.contains("state")) task["state"] = task.value("progress", 0.0) >= 100 ? 1 : 0;
    }
    revarevsTreasureManager->updateData({{"tasks", tasks}});
}

inline int count(const char* call) {
    int n = 0;
    for (const auto& c : revarevsTreasureManager->calls) n += c.rfind(call, 0) == 0;
    return n;
}

}  // namespace treasurechest
