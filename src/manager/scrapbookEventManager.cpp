#include "src/manager/scrapbookEventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ScrapbookEventManager> scrapbookEventManager;

ScrapbookEventManager::ScrapbookEventManager() = default;
ScrapbookEventManager::~ScrapbookEventManager() = default;

void ScrapbookEventManager::reset() {
    ++resets;
    configId_.reset();
    config_.reset();
    engine::log::debug("scrapbookEventManager.reset");
}

const nlohmann::json& ScrapbookEventManager::getConfig() const {
    static const nlohmann::json none;
    return config_ ? *config_ : none;
}

void ScrapbookEventManager::setConfig(const nlohmann::json& config) {
    config_ = std::make_unique<nlohmann::json>(config);
}
