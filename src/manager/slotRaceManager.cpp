/*
 * Passes slot race calls on to the linked Work object, recording the steering ones first. While
 * nothing is linked, the race counts as inactive.
 */
#include "src/manager/slotRaceManager.h"

#include <nlohmann/json.hpp>

engine::Global<SlotRaceManager> slotRaceManager;

void SlotRaceManager::init(const nlohmann::json& event) {
    record("init");
    if (work_) work_->init(event);
}

void SlotRaceManager::stopRace() {
    record("stopRace");
    if (work_) work_->stopRace();
}

void SlotRaceManager::reset() {
    record("reset");
    if (work_) work_->reset();
}

void SlotRaceManager::showStatus() {
    record("showStatus");
    if (work_) work_->showStatus();
}

void SlotRaceManager::prepareRace(const std::string& slug, std::function<void()> onDone) {
    record("prepareRace", {slug});
    if (work_) {
        work_->prepareRace(slug, std::move(onDone));
    } else if (onDone) {
        // Without a link nobody else would call onDone, and the game waiting for it would not
        // start.
        onDone();
    }
}

void SlotRaceManager::setFlags(const nlohmann::json& flags, const nlohmann::json& steps) {
    record("setFlags", {flags, steps});
    if (work_) work_->setFlags(flags, steps);
}

std::shared_ptr<RaceFrame> SlotRaceManager::createTrack(engine::Group& parent) {
    // isActive is false while work_ is null, so this check also guards the call below.
    if (!isActive() || !isInRace()) return nullptr;
    return work_->createTrack(parent);
}

void SlotRaceManager::onSlotStarted(double x, double y, double w, double h) {
    // The same guard: without a link or a running race the slot's box is dropped.
    if (isActive() && isInRace()) work_->onSlotStarted(x, y, w, h);
}
