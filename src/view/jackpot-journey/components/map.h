#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/jackpot-journey/journeyRecords.h"

class JourneyNode;
class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

// The journey map: the active map's picture in a vertical scroll view with
// one node component per placed node. It scrolls to a node once after each
// build: the panel asks each time it comes into view, and only the first
// request may move the player's view.
class JourneyMap {
public:
    static constexpr const char* kName = "jj.map";
    static constexpr double kDesignHeight = 320, kMargin = 60;

    JourneyMap();
    ~JourneyMap();
    JourneyMap(const JourneyMap&) = delete;
    JourneyMap& operator=(const JourneyMap&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void updateNodes(const std::map<long long, journey::NodeVO>& nodes);
    // False when the request was not honoured.
    bool scrollToNode(const journey::NodeVO& node);
    void destroyNodes();
    void destroy();

    const std::vector<std::shared_ptr<JourneyNode>>& nodes() const { return nodes_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scroll() const { return scroll_; }
    double verticalPadding() const { return verticalPadding_; }
    // Where a scroll to the node ends.
    double scrollTarget(const journey::NodeVO& node) const;

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::vector<std::shared_ptr<JourneyNode>> nodes_;
    double offsetY_ = 0, verticalPadding_ = 0;
    bool scrolled_ = false, destroyed_ = false;
};
