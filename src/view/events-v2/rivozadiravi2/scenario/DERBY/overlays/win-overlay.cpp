/*
 * Runs the result show as a chain of layers, each started by the finish callback of the one
 * before: race, podium, summary, close. The callbacks hold the overlay weakly and do nothing once
 * it is gone or destroyed. present() pauses the heartbeat and destroy() resumes it.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/win-overlay.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/connectionManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/baseClasses/BaseDisplayClass.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/SummaryLayer.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TeamSummaryLayer.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TrackAnimationLayer.h"


void DerbyWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    dropLayers();
    present();
}

void DerbyWinOverlay::present() {
    BaseOverlay::present();
    connectionManager->pauseHeartbeat();
    heartbeatPaused_ = true;
    const auto racers = Rivozadiravi2.exists() ? Rivozadiravi2->getTeamUsersByPlace() : std::vector<CompetitionUserRef>{};
    const auto byPlace = derbywin::byPlace(racers);
    // The first test counts all users, the second only those with a usable place: three users
    // without a place from 1 to 4 go straight to the summary.
    if (racers.size() <= 1 || byPlace.empty()) return showSummary();
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto mine = [weak]() -> DerbyWinOverlay* {
        auto self = std::static_pointer_cast<DerbyWinOverlay>(weak.lock());
        return self && !self->isDestroyed() ? self.get() : nullptr;
    };
    race_ = std::make_unique<DerbyTrackAnimationLayer>(byPlace, tweenGroup(), [mine, byPlace](derbywin::Polaroid photo) {
        auto* self = mine();
        if (!self) return;
        // race_ is not reset here, since this callback is stored in that layer and still running.
        self->podium_ = std::make_unique<DerbyTeamSummaryLayer>(byPlace, std::move(photo), self->tweenGroup(), [mine] {
            if (auto* overlay = mine()) overlay->showSummary();
        });
        self->addToContent(self->podium_->getView());
    });
    addToContent(race_->getView());
}

// Reached directly from present() or from the end of the podium.
void DerbyWinOverlay::showSummary() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    summary_ = std::make_unique<DerbySummaryLayer>(params().data(), derbywin::premiumShopTheme(), tweenGroup(), [weak] {
        auto self = std::static_pointer_cast<DerbyWinOverlay>(weak.lock());
        if (self && !self->isDestroyed()) self->close();
    });
    addToContent(summary_->getView());
}

void DerbyWinOverlay::dropLayers() {
    summary_.reset();
    podium_.reset();
    race_.reset();
}

void DerbyWinOverlay::destroy() {
    BaseOverlay::destroy();
    dropLayers();
    // The flag makes a second destroy(), or one without a present(), leave the heartbeat alone.
    if (!heartbeatPaused_) return;
    heartbeatPaused_ = false;
    connectionManager->resumeHeartbeat();
    connectionManager->makeHeartbeat();
}

void registerDerbyWinOverlay(OverlayRegistry& registry) {
    // The overlay must be owned by a shared_ptr, or weak_from_this() would yield nothing and its
    // callbacks would do nothing.
    registry.add(DerbyWinOverlay::kModule, [] { return std::make_shared<DerbyWinOverlay>(); });
}
