/*
 * Passes calls on to the linked work. While none is linked, init, startGame and disconnect only
 * log the call, except that startGame also runs onDone, so the game is not held up.
 */
#include "src/view/channelrace/channelRaceManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

void ChannelRaceManager::unlinked(const char* call) const { engine::log::debug(std::string(name_) + "." + call); }

void ChannelRaceManager::init(const nlohmann::json& event) {
    if (!work_) return unlinked("init");
    work_->init(event);
}

void ChannelRaceManager::startGame(const std::string& slug, std::function<void()> onDone) {
    if (work_) return work_->startGame(slug, std::move(onDone));
    unlinked("startGame");
    if (onDone) onDone();
}

void ChannelRaceManager::disconnect() {
    if (!work_) return unlinked("disconnect");
    work_->disconnect();
}

void ChannelRaceManager::onSlotStarted(double x, double y, double w, double h) {
    // Unlike the other calls, this one is silent while unlinked. A layout dropped because the
    // frame is down is not kept for later.
    if (work_ && (!slotReportsWhileRunning_ || work_->isRunning())) work_->onSlotStarted(x, y, w, h);
}
