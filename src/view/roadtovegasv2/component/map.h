#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/display/Forward.h"

class RoadToVegasMapSpot;
class TweenGroup;

// The second generation's map page: the language pack's picture under a
// band of 331d3d, one spot per stage the controller holds at its place on
// the picture, and the start arrow while a journey runs without a star or a
// running task. The spots come with the first update after the state.
class RoadToVegasMapComponent {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.map";
    struct Params {
        double yPos = 405;
        std::function<void(std::int64_t)> onPressSpotCallback;
    };
    // The free band's height above a picture of that size.
    static double bandHeight(double yPos, double pictureWidth, double pictureHeight);
    // Whether the start arrow shows for the controller's state.
    static bool wantsStartArrow();

    static std::shared_ptr<RoadToVegasMapComponent> init(const Params& params);
    ~RoadToVegasMapComponent();

    void show(bool visible);
    void updateData();
    void showStartArrow(bool visible);
    bool isShowing() const { return content_ != nullptr; }
    bool isStartArrowShown() const { return arrow_ != nullptr; }
    std::size_t spotCount() const { return spots_.size(); }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    Params params_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_, picture_, arrow_;
    std::map<std::int64_t, std::shared_ptr<RoadToVegasMapSpot>> spots_;
    double pictureWidth_ = 0, pictureHeight_ = 0;

    void buildSpots();
};
