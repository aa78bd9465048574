/*
 * Keeps one JourneyMap in step with the manager's events. The constructor builds and fills the map
 * before it subscribes; after that "updateMap" goes through fillSoon, which merges a burst into
 * one fill, while "resetMap" replaces the map and fills it at once. destroy unsubscribes and sets
 * destroyed_, which the callbacks check before they touch the map.
 */
#include "src/view/jackpot-journey/mapViewComp.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/layoutManager.h"
#include "src/view/jackpot-journey/components/map.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "utils/kit/Globals.h"

JourneyMapView::JourneyMapView(engine::Group* parent) : view_(kit::_newGrp(parent)) {
    view_->setName(kName);
    // Leaves map_ null and listener_ 0, which destroy accepts.
    if (!jackpotJourneyManager->isFeatureLoaded()) return;
    buildMap();
    fillMap();
    listener_ = jackpotJourneyManager->addListenerCallback([this](const std::string& event, const nlohmann::json& data) {
        if (destroyed_) return;
        if (event == "updateMap") {
            fillSoon();
        } else if (event == "resetMap") {
            buildMap();
            fillMap();
        } else if (event == "scrollToNode" && map_) {
            // The node's slug names the record the map placed.
            const auto* node = jackpotJourneyManager->getNodeBySlug(engine::json::field(engine::json::field(data, "node"), "slug"));
            if (node) map_->scrollToNode(*node);
        }
    });
}

JourneyMapView::~JourneyMapView() { destroy(); }

void JourneyMapView::buildMap() {
    if (map_) map_->destroy();
    map_ = std::make_unique<JourneyMap>();
    view_->insert(map_->view());
    const double mapW = map_->scroll()->width();
    // The view is shifted by half the map's width to bring its left edge to the screen's: a width
    // of 480 and a map of 300 give -240 + 150 = -90.
    map_->view()->setPosition(-layoutManager->getWidth() / 2 + mapW / 2, -layoutManager->getHeight() / 2);
}

// A push of many nodes asks for the map once per node: the nodes are laid
// out once, at the next frame, for all of them.
void JourneyMapView::fillSoon() {
    if (fillPending_) return;
    fillPending_ = true;
    engine::runtime().performWithDelay(*view_, 0, [this](const engine::TimerEvent&) {
        // Cleared before filling, so an update that arrives from here on can schedule another
        // fill.
        fillPending_ = false;
        if (!destroyed_) fillMap();
    });
}

void JourneyMapView::fillMap() {
    // Without a current map the nodes already placed stay as they are.
    if (const auto* map = jackpotJourneyManager->getCurrentMapVO(); map && map_) map_->updateNodes(map->nodes);
}

void JourneyMapView::destroy() {
    // The destructor calls this again after an explicit destroy.
    if (destroyed_) return;
    destroyed_ = true;
    if (listener_ && jackpotJourneyManager.exists()) jackpotJourneyManager->removeListenerCallback(listener_);
    listener_ = 0;
    if (map_) map_->destroy();
    map_.reset();
    if (!view_->isRemoved()) view_->removeSelf();
}
