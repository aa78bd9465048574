#pragma once

#include <cstddef>
#include <memory>

namespace engine {
class Group;
class Polygon;
}  // namespace engine

// The climb-down ring beside the slot: a red pie sector from 12 o'clock
// clockwise, one vertex per whole degree of its sweep around the centre.
class ProgressRing {
public:
    static constexpr const char* kModule = "src.view.events-v2.biggest-winner.progressRing";

    // Built with no sweep (which shows as the 1-degree sliver).
    static std::shared_ptr<ProgressRing> init(double radius = 100, double buffer = 25);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // A sweep below 1 counts as 1; the sector is built again.
    void update(double degrees);
    void destroy();

    // The sector's vertices, its centre first (tests count them).
    std::size_t vertexCount() const;
    const std::shared_ptr<engine::Polygon>& sector() const { return sector_; }

private:
    double outer_ = 125;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Polygon> sector_;
};
