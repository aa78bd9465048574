#include "src/manager/seasonEventManager.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"

engine::Global<SeasonEventManager> seasonEventManager;

void SeasonEventManager::init(const nlohmann::json& seasons) { record("init", {seasons}); }

std::shared_ptr<engine::DisplayObject> SeasonEventManager::getBackground() {
    return backgroundMaker ? backgroundMaker() : nullptr;
}

void SeasonEventManager::addListener(const std::string& tag, Listener fn) {
    engine::log::debug("seasonEventManager.addListener " + tag);
    listeners_[tag] = std::move(fn);
}

void SeasonEventManager::removeListener(const std::string& tag) { listeners_.erase(tag); }

void SeasonEventManager::notifyChanged() {
    std::vector<Listener> snapshot;
    for (const auto& [tag, fn] : listeners_) snapshot.push_back(fn);
    for (const auto& fn : snapshot) {
        if (fn) fn();
    }
}

void SeasonEventManager::record(const char* method) { record(method, nullptr); }

void SeasonEventManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("seasonEventManager.") + method);
}
