#include "src/manager/scrapbookEventManager.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

engine::Global<ScrapbookEventManager> scrapbookEventManager;

namespace {

namespace jr = engine::json;
const nlohmann::json kNone;

double numberOf(const nlohmann::json& record, const char* key) {
    return jsonvalues::toNumber(jr::field(record, key)).value_or(0);
}

// The states of `stages` or `groups`, in their positions "1" to "n".
std::vector<const nlohmann::json*> inPositions(const nlohmann::json& states) {
    std::vector<const nlohmann::json*> out;
    if (!states.is_object()) return out;
    for (std::size_t i = 1; states.contains(std::to_string(i)); ++i) out.push_back(&states[std::to_string(i)]);
    return out;
}

}  // namespace

ScrapbookEventManager::ScrapbookEventManager() = default;
ScrapbookEventManager::~ScrapbookEventManager() = default;

void ScrapbookEventManager::reset() {
    ++resets;
    configId_.reset();
    config_.reset();
    collection_.reset();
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
    listeners_.notify(0, 0);
}

void ScrapbookEventManager::setCollection(const nlohmann::json& record) {
    if (!jr::field(record, "config").is_object()) {
        engine::log::warn("scrapbookEventManager: a collection without its configuration is not taken");
        return;
    }
    collection_ = std::make_unique<nlohmann::json>(record);
    config_ = std::make_unique<nlohmann::json>(record["config"]);
    listeners_.notify(0, 0);
}

const nlohmann::json& ScrapbookEventManager::getStage(std::int64_t stageId) const {
    if (!collection_) return kNone;
    const auto& stages = jr::field(jr::field(*collection_, "config"), "stages");
    return jr::getObject(stages, std::to_string(stageId), "scrapbook stages");
}

std::int64_t ScrapbookEventManager::getActiveStageId() const {
    if (!collection_) return -1;
    for (const auto* stage : inPositions(jr::field(*collection_, "stages"))) {
        const double status = numberOf(*stage, "status");
        if (status == 1 || status == 2) return jr::wholeNumber(numberOf(*stage, "configId"));
    }
    return -1;
}

std::int64_t ScrapbookEventManager::getActiveFieldId() const {
    if (!collection_) return 0;
    std::int64_t lastComplete = 0;
    for (const auto* group : inPositions(jr::field(*collection_, "groups"))) {
        const double status = numberOf(*group, "status");
        if (status == 1) return jr::wholeNumber(numberOf(*group, "configId"));
        if (status == 2) lastComplete = jr::wholeNumber(numberOf(*group, "configId"));
    }
    return lastComplete;
}

std::int64_t ScrapbookEventManager::getFirstNonCollectedGroupId() const {
    if (!collection_) return -1;
    for (const auto* group : inPositions(jr::field(*collection_, "groups"))) {
        const double status = numberOf(*group, "status");
        if (status == 1 || status == 2) return jr::wholeNumber(numberOf(*group, "configId"));
    }
    return -1;
}

double ScrapbookEventManager::getTotalFieldPartsByStageId(std::int64_t stageId) const {
    return numberOf(getStage(stageId), "partsGroup");
}

const nlohmann::json& ScrapbookEventManager::getFieldDataById(std::int64_t id) const {
    if (!collection_) return kNone;
    for (const auto* group : inPositions(jr::field(*collection_, "groups"))) {
        if (jsonvalues::toNumber(jr::field(*group, "configId")) == static_cast<double>(id)) return *group;
    }
    return kNone;
}

const nlohmann::json& ScrapbookEventManager::getLotNumber(const std::string& lot) const {
    if (!collection_) return kNone;
    return jr::field(jr::field(*collection_, "lotNumbers"), lot);
}

void ScrapbookEventManager::showScrapbookAnimation(const std::string& icon, const std::string& target) {
    calls.push_back("showScrapbookAnimation " + icon + " " + target);
    engine::log::debug("scrapbookEventManager.showScrapbookAnimation");
}

void ScrapbookEventManager::showScrapbookAnimation2(const std::string& icon, const std::string& target) {
    calls.push_back("showScrapbookAnimation2 " + icon + " " + target);
    engine::log::debug("scrapbookEventManager.showScrapbookAnimation2");
}
