#pragma once

#include <memory>

#include "engine/display/Forward.h"

class JourneyMap;

// The journey map view of the panel: the map of the manager's active map,
// filled with the current map's nodes, following the manager's "updateMap"
// (new nodes), "resetMap" (a new map) and "scrollToNode". Without journey
// data it stays an empty group that listens to nothing.
class JourneyMapView {
public:
    static constexpr const char* kName = "jj.mapview";

    explicit JourneyMapView(engine::Group* parent);
    ~JourneyMapView();
    JourneyMapView(const JourneyMapView&) = delete;
    JourneyMapView& operator=(const JourneyMapView&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::unique_ptr<JourneyMap>& map() const { return map_; }
    bool listens() const { return listener_ != 0; }
    void destroy();

private:
    void buildMap();
    void fillSoon();
    void fillMap();

    std::shared_ptr<engine::Group> view_;
    std::unique_ptr<JourneyMap> map_;
    int listener_ = 0;
    bool destroyed_ = false;
    bool fillPending_ = false;
};
