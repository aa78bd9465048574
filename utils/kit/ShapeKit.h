#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

// Shapes and sizing helpers of Utils: the counter badge, plain ellipses,
// pictures stretched with their borders kept and aspect-true scaling.
namespace kit::Utils {

// A red disc with a white count on it; hidden while the count is 0.
class Badge {
public:
    explicit Badge(std::shared_ptr<engine::Group> view, std::shared_ptr<engine::Text> label);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    int count() const { return count_; }
    void setCount(int count);
    void incrementCount() { setCount(count_ + 1); }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Text> label_;
    int count_ = 0;
};
std::shared_ptr<Badge> createBadge(engine::Group* parent, int count);

// An ellipse of radius (radiusY: radius when absent) in hexColor.
std::shared_ptr<engine::Ellipse> createEllipse(double radius, std::optional<double> radiusY = {}, double alpha = 1,
                                               const std::string& hexColor = "000000");

// The picture cut into thirds each way: the corners keep their size, the
// edges stretch along and the middle both ways to fill width x height.
// Smaller than its corners, it is scaled down as a whole instead.
std::shared_ptr<engine::Group> stretchAsset(const std::string& path, double width, double height);

// Scales the object evenly so that its longer side is `size`.
void scaleImageRatio(engine::DisplayObject& object, double size);

}  // namespace kit::Utils
