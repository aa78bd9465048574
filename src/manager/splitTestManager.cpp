/*
 * Keeps the split test groups in one map that setTests rebuilds from the server's JSON and the
 * const lookups only read. A test missing from the map counts as inactive: getTest gives no value
 * and both checks give false.
 */
#include "src/manager/splitTestManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SplitTestManager> splitTestManager;

void SplitTestManager::setTests(const nlohmann::json& tests) {
    // Cleared before the type check, so a null or malformed table also drops the old groups; null
    // does so without a warning.
    groups_.clear();
    if (!tests.is_object()) {
        if (!tests.is_null()) engine::log::warn("the split tests sent are not a table; none are active");
        return;
    }
    for (const auto& [test, group] : tests.items()) {
        if (group.is_string()) {
            groups_[test] = group.get<std::string>();
        } else {
            engine::log::once(engine::log::Level::Warn, "splittest." + test,
                              fmt::format("the group of the split test \"{}\" is not a text; it is left out", test));
        }
    }
}

std::optional<std::string> SplitTestManager::getTest(const std::string& test) const {
    auto it = groups_.find(test);
    if (it == groups_.end()) return std::nullopt;
    return it->second;
}

bool SplitTestManager::isTestActive(const std::string& test) const { return groups_.count(test) > 0; }

bool SplitTestManager::isInTestGroup(const std::string& test, const std::string& group) const {
    auto it = groups_.find(test);
    return it != groups_.end() && it->second == group;
}
