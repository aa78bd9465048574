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

void ScrapbookEventManager::updateParts(const nlohmann::json& parts) {
    calls.push_back("updateParts " + parts.dump());
    engine::log::debug("scrapbookEventManager.updateParts");
}

void ScrapbookEventManager::showScrapbookAnimation(const std::string& icon, const std::string& target) {
    calls.push_back("showScrapbookAnimation " + icon + " " + target);
    engine::log::debug("scrapbookEventManager.showScrapbookAnimation");
}

void ScrapbookEventManager::showScrapbookAnimation2(const std::string& icon, const std::string& target) {
    calls.push_back("showScrapbookAnimation2 " + icon + " " + target);
    engine::log::debug("scrapbookEventManager.showScrapbookAnimation2");
}
