#include "src/view/derby/derbyManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DerbyManager> derby;

namespace {
// "derby.<call>": asked before the race service is linked.
void unlinked(const char* call) { engine::log::debug(std::string("derby.") + call); }
}  // namespace

void DerbyManager::init(const nlohmann::json& event) {
    if (!work_) return unlinked("init");
    work_->init(event);
}

void DerbyManager::startGame(const std::string& slug, std::function<void()> onDone) {
    if (work_) return work_->startGame(slug, std::move(onDone));
    unlinked("startGame");
    if (onDone) onDone();
}

void DerbyManager::disconnect() {
    if (!work_) return unlinked("disconnect");
    work_->disconnect();
}

void DerbyManager::showAchievementWon(const nlohmann::json& payload) {
    if (!work_) return unlinked("showAchievementWon");
    work_->showAchievementWon(payload);
}

void DerbyManager::showMetaAchievementWon(const nlohmann::json& payload) {
    if (!work_) return unlinked("showMetaAchievementWon");
    work_->showMetaAchievementWon(payload);
}

void DerbyManager::onSlotStarted(double x, double y, double w, double h) {
    if (work_ && work_->isRunning()) work_->onSlotStarted(x, y, w, h);
}

std::string DerbyManager::packPicture(const std::string& name) const {
    return std::string("derbyevent") + (work_ ? work_->getTheme() : std::string()) + "/" + name;
}
