/*
 * Shows the active map's picture in a scroll view and lays the node components over it. The
 * constructor builds the lasting parts and fixes two measures, the vertical offset and the scroll
 * limit, which node placement and scroll targets then share. Nodes can be replaced as often as
 * needed through updateNodes(), but destroy() is final: later updates and scroll requests do
 * nothing.
 */
#include "src/view/jackpot-journey/components/map.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/layoutManager.h"
#include "src/view/jackpot-journey/components/node.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/subviews/JourneyViewKit.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"

JourneyMap::JourneyMap() : view_(kit::_newGrp()) {
    view_->setName(kName);
    const std::string& mapName = jackpotJourneyManager->getActiveMapName();
    const std::string picture = journeyviews::image("maps/" + mapName + "/map");
    // The map name becomes part of a path, so it is checked before loading. An empty group stands
    // in for a refused picture, which keeps background_ non-null for the size reads below and in
    // the other methods.
    if (kit::isSafeAssetPath(picture)) {
        background_ = kit::_newImg(picture);
    } else {
        engine::log::warn("jackpotJourney: the map name \"" + mapName + "\" forms no picture path");
        background_ = kit::_newGrp();
    }
    const double layoutW = layoutManager->getWidth(), layoutH = layoutManager->getHeight();
    const double screenH = kit::_screenHeight(), bgW = background_->width(), bgH = background_->height();
    // Node positions refer to a layout 320 high. A layout of 360 moves them down by 20, one of 320
    // by nothing.
    offsetY_ = (layoutH - kDesignHeight) / 2;
    // Half of what the picture exceeds the scroll window by; the 30 is half of kMargin. A picture
    // 640 high on a screen of 320 gives 160 + 30 = 190, the same as (640 - 260) / 2.
    verticalPadding_ = (bgH - screenH) / 2 + 30;
    scroll_ = engine::widgets::ScrollView::create(view_.get(), {.x = layoutW / 2,
                                                              .y = layoutH / 2,
                                                              .width = bgW,
                                                              .height = screenH - kMargin,
                                                              .scrollHeight = bgH,
                                                              .horizontalLocked = true,
                                                              .topPadding = verticalPadding_,
                                                              .bottomPadding = -verticalPadding_,
                                                              .bounce = false,
                                                              .scrollBar = false});
    scroll_->setName(std::string(kName) + ".scroll");
    scroll_->insert(background_);
    background_->setPosition(bgW / 2, (screenH - kMargin) / 2);
}

JourneyMap::~JourneyMap() { destroyNodes(); }

// Rebuilds all nodes from the records instead of patching them. scrolled_ is left alone, so an
// update does not allow another automatic scroll.
void JourneyMap::updateNodes(const std::map<long long, journey::NodeVO>& nodes) {
    if (destroyed_) return;
    destroyNodes();
    for (const auto& [number, record] : nodes) {
        // A node the map file does not place has no spot on the picture.
        if (!record.fromConfig) continue;
        auto node = JourneyNode::create(record);
        scroll_->content()->insert(node->view());
        node->view()->setPosition(record.x, record.y + offsetY_);
        nodes_.push_back(std::move(node));
    }
    scroll_->setScrollHeight(background_->height());
}

// Brings the node towards the middle, held half a unit inside the limits. With offset 0, a picture
// 640 high and a padding of 190, a node at y 300 gives 20, while one at y 100 gives 220 and is cut
// to 189.5.
double JourneyMap::scrollTarget(const journey::NodeVO& node) const {
    double target = -node.y + offsetY_ + background_->height() / 2;
    if (target > verticalPadding_) target = verticalPadding_ - 0.5;
    if (target < -verticalPadding_) target = -verticalPadding_ + 0.5;
    return target;
}

bool JourneyMap::scrollToNode(const journey::NodeVO& node) {
    if (destroyed_ || scrolled_) return false;
    // Nothing sets this back, so the first accepted request is the only one for the life of this
    // object.
    scrolled_ = true;
    scroll_->scrollToPosition({.y = scrollTarget(node), .timeMs = 500});
    return true;
}

void JourneyMap::destroyNodes() {
    for (const auto& node : nodes_) node->destroy();
    nodes_.clear();
}

void JourneyMap::destroy() {
    if (destroyed_) return;
    destroyNodes();
    destroyed_ = true;
    // The view may already have gone with its parent, hence the check before removing it.
    if (!view_->isRemoved()) view_->removeSelf();
}
