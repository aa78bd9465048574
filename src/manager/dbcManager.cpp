/*
 * Keeps a table of calendar makers by manager key and at most one running calendar, to which the
 * service calls are forwarded. A start goes through select, which keeps the running object or
 * makes a new one, and then hands it the event's data. With nothing running, the forwarded calls
 * do nothing and the getters give null, empty text or no value. Makers have to be registered
 * before their key is started.
 */
#include "src/manager/dbcManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DbcManager> dbcManager;

DbcManager::DbcManager() = default;
DbcManager::~DbcManager() = default;

void DbcManager::registerGeneration(const std::string& key, Factory make) { factories_[key] = std::move(make); }

DbcGeneration* DbcManager::select(const std::string& key) {
    // The same key keeps the running object and its state, so a repeated start only calls init on
    // it again.
    if (running_ && runningKey_ == key) return running_.get();
    const auto it = factories_.find(key);
    if (it == factories_.end() || !it->second) {
        engine::log::warn("dbcManager: no calendar is registered for the manager key \"" + key + "\"");
        return nullptr;
    }
    // The new generation is made before the assignment destroys the old one, so pointers taken
    // earlier from select or running() end here.
    running_ = it->second();
    // A maker may return null; the key is emptied with it, so runningKey_ never names a generation
    // that is not there.
    runningKey_ = running_ ? key : std::string();
    return running_.get();
}

void DbcManager::start(const std::string& key, const nlohmann::json& outputData) {
    if (auto* generation = select(key)) generation->init(outputData);
}

void DbcManager::init(const nlohmann::json& outputData) {
    if (running_) running_->init(outputData);
}

void DbcManager::reset() {
    engine::log::debug("dbcManager.reset");
    if (running_) running_->forgetPlayer();
}

bool DbcManager::isActive() const { return running_ && running_->isActive(); }

void DbcManager::updateData(const nlohmann::json& payload) {
    if (running_) running_->updateData(payload);
}

void DbcManager::updateBroadcast(const nlohmann::json& payload) {
    if (running_) running_->updateBroadcast(payload);
}

nlohmann::json DbcManager::getEventConfig() const { return running_ ? running_->getEventConfig() : nlohmann::json(); }

void DbcManager::showOverlay(const std::string& initalMenu) { showOverlay(initalMenu, nlohmann::json::object()); }

void DbcManager::showOverlay(const std::string& initalMenu, const nlohmann::json& initalMenuParams) {
    if (running_) running_->showOverlay(initalMenu, initalMenuParams);
}

void DbcManager::showSeparateOverlay(const std::string& path) { showSeparateOverlay(path, nlohmann::json::object()); }

void DbcManager::showSeparateOverlay(const std::string& path, const nlohmann::json& params) {
    if (running_) running_->showSeparateOverlay(path, params);
}

std::optional<std::int64_t> DbcManager::nextDrawStart() const {
    return running_ ? running_->nextDrawStart() : std::nullopt;
}

std::string DbcManager::themeFont() const { return running_ ? running_->themeFont() : std::string(); }

std::string DbcManager::todayTitle() const { return running_ ? running_->todayTitle() : std::string(); }
