#include "src/view/events-v2/biggest-winner/progressRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"

std::shared_ptr<ProgressRing> ProgressRing::init(double radius, double buffer) {
    auto ring = std::make_shared<ProgressRing>();
    ring->outer_ = radius + buffer;
    ring->view_ = engine::Group::create(nullptr);
    engine::screenkinds::tag(ring->view_, "view-module", kModule);
    ring->update(0);
    return ring;
}

void ProgressRing::update(double degrees) {
    if (!view_) return;
    // A vertex per degree drawn: never more than the full circle, whatever
    // progress the server reported (NaN draws the least).
    const int sweep = std::isnan(degrees) ? 1 : static_cast<int>(std::floor(std::clamp(degrees, 1.0, 360.0)));
    std::vector<engine::Point> points{{0, 0}};
    for (int i = 0; i <= sweep; ++i) {
        const double angle = (270.0 + i) * std::numbers::pi / 180.0;
        points.push_back({outer_ * std::cos(angle), outer_ * std::sin(angle)});
    }
    // A polygon is drawn around the middle of its box; the centre of the pie
    // goes on the group's origin.
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.y < b.y; });
    const double x = (minX->x + maxX->x) / 2, y = (minY->y + maxY->y) / 2;
    if (sector_) sector_->removeSelf();
    sector_ = engine::Polygon::create(view_.get(), x, y, std::move(points));
    sector_->setFillColor(1, 0, 0);
}

std::size_t ProgressRing::vertexCount() const { return sector_ ? sector_->vertices().size() : 0; }

void ProgressRing::destroy() {
    if (view_ && !view_->isRemoved()) view_->removeSelf();
    view_.reset();
    sector_.reset();
}
