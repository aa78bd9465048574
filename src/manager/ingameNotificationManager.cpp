/*
 * Moves one banner record at a time from waiting to shown to gone. A waiting record passes through
 * showNotificationsDelayed, the timer, onDelayEnded and show; a forced one goes straight to show.
 * The hide handler given to uiManager leads to onHide, which looks for the next waiting record, so
 * the chain drives itself until the list has none left. The steps share current_, visible_ and
 * delayTimer_: while current_ is set, no waiting record is taken up.
 */
#include "src/manager/ingameNotificationManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"

engine::Global<IngameNotificationManager> ingameNotificationManager;

namespace {

// The list is keyed by id, so its first waiting entry is the oldest record.
notificationDataVO* firstWaiting() {
    for (auto& [id, record] : dataManager->getIngameNotifications()) {
        if (record.p_show == 1) return &record;
    }
    return nullptr;
}

void setListed(std::int64_t id, int show) {
    auto& list = dataManager->getIngameNotifications();
    if (auto it = list.find(id); it != list.end()) it->second.p_show = show;
}

}  // namespace

void IngameNotificationManager::showNotificationsDelayed(std::optional<std::int64_t> delayMs) {
    if (tutorialLinks->isActive()) return;
    // The delay is stored before the check on current_, so a call made while a banner is up still
    // changes the wait for the next one.
    if (delayMs) delayMs_ = *delayMs;
    if (current_) return;
    auto* waiting = firstWaiting();
    if (!waiting) return;
    // Clearing the mark in the list before the copy is made keeps firstWaiting from handing out
    // the same record again once this banner ends.
    waiting->p_show = 0;
    current_ = *waiting;
    current_->lockInView = false;
    cancelDelay();
    delayTimer_ = loginSession->later(delayMs_, [] { ingameNotificationManager->onDelayEnded(); });
}

void IngameNotificationManager::onDelayEnded() {
    // The timer has fired, so its handle is dropped here and cancelDelay has nothing left to
    // cancel.
    delayTimer_ = {};
    if (tutorialLinks->isActive()) {
        // Back to waiting, so the record shows after the tutorial instead of
        // holding every later banner back.
        if (current_) setListed(current_->p_id, 1);
        current_.reset();
        visible_ = false;
        return;
    }
    // current_ is empty here when onForceHideNotification ran during the delay; onHide then takes
    // up the next waiting record with a fresh delay.
    if (!current_) {
        onHide();
        return;
    }
    show();
}

void IngameNotificationManager::showDirectForcedInfoLayer(notificationDataVO record, bool lockInView) {
    if (tutorialLinks->isActive()) {
        engine::log::debug("banner queue: forced banner dropped during the tutorial");
        return;
    }
    if (current_ && current_->lockInView.value_or(false)) {
        record.p_show = 1;
        dataManager->saveMotificationDataVO(record);
        return;
    }
    // The old banner goes first: the force-hide leads to onForceHideNotification, which clears
    // current_, so a new record set before this call would be lost.
    uiManager->forceHideIngameNotification();
    record.lockInView = lockInView;
    current_ = std::move(record);
    cancelDelay();
    show();
}

void IngameNotificationManager::show() {
    visible_ = true;
    current_->p_show = 0;
    // The gate may call the hide handler before it returns (a refused
    // record), which clears current_: it gets a copy of its own.
    const notificationDataVO shown = *current_;
    const auto id = shown.p_id;
    const auto session = loginSession->token();
    uiManager->showIngameNotification(&shown, [id, session](const notificationDataVO&) {
        if (!LoginSession::isLive(session)) return;
        auto& queue = *ingameNotificationManager;
        const auto* current = queue.getCurrentNotificationData();
        // A late report of a banner that was replaced changes nothing.
        if (current && current->p_id != id) return;
        queue.onHide();
    });
}

void IngameNotificationManager::onHide() {
    cancelDelay();
    current_.reset();
    visible_ = false;
    showNotificationsDelayed();
}

void IngameNotificationManager::hideCurrentNotification() {
    uiManager->forceHideIngameNotification();
    onHide();
}

void IngameNotificationManager::onForceHideNotification() {
    current_.reset();
    visible_ = false;
}

const notificationDataVO* IngameNotificationManager::getCurrentNotificationData() const {
    return current_ ? &*current_ : nullptr;
}

IngameNotificationManager::State IngameNotificationManager::state() const {
    if (visible_) return State::Showing;
    return current_ ? State::Waiting : State::Idle;
}

void IngameNotificationManager::cancelDelay() {
    if (delayTimer_) engine::runtime().cancelTimer(delayTimer_);
    delayTimer_ = {};
}
