#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

class DecorationItem;
class LayeredSnow;

// The landscape the doors scroll over: sky, back snow, hills and the main
// layer (doors, grass, front snow), back to front; the sub-theme's
// decoration in front of them and behind the doors; parallax by scroll
// position.
class Background {
public:
    static constexpr double kContentOffsetY = 183;
    static constexpr int kHillTiles = 11;

    // maximumScrollWidth is the calendar's scroll width, which the landscape
    // does not need.
    Background(std::shared_ptr<TweenGroup> tweenGroup, double maximumScrollWidth);
    virtual ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    // The doors' group, 183 above the screen's bottom edge in the main layer.
    virtual void addScrollContent(const std::shared_ptr<engine::Group>& group);
    // After each build of the doors: the grass on the first call, later only
    // brought in front of the re-made doors.
    virtual void onFieldsAdded();
    virtual void onEnterFrame() {}
    // The scroll view's content x: 0 at the start, negative further on.
    virtual void setScrollPosition(double x);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& getLayer0() const { return layers_[0]; }
    // The layer the doors scroll in; null for a landscape without one.
    virtual const std::shared_ptr<engine::Group>& getMainLayer() const { return layers_[3]; }
    const std::shared_ptr<engine::Group>& layer(std::size_t index) const { return layers_.at(index); }
    const std::shared_ptr<engine::Group>& grass() const { return grass_; }
    const std::shared_ptr<engine::DisplayObject>& sky() const { return sky_; }
    const std::vector<std::shared_ptr<DecorationItem>>& decorations() const { return decorations_; }
    LayeredSnow& snowFlakes() const { return *snow_; }
    double mainlayerX() const { return mainlayerX_; }

    // What another edition's landscape sets otherwise: the number of hill
    // tiles and how far above the screen's top the sky's top edge stands.
    struct Look {
        int hillTiles = kHillTiles;
        double skyAboveTop = 30;
    };

protected:
    Background(std::shared_ptr<TweenGroup> tweenGroup, const Look& look);
    // Another landscape: the four empty layers; the subclass draws them and
    // hands over its sky, which the parallax keeps on screen.
    struct Undrawn {};
    Background(std::shared_ptr<TweenGroup> tweenGroup, Undrawn);
    void setSky(std::shared_ptr<engine::DisplayObject> sky) { sky_ = std::move(sky); }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }

private:
    void addDecoration();

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::array<std::shared_ptr<engine::Group>, 4> layers_;
    std::shared_ptr<engine::DisplayObject> sky_;
    std::shared_ptr<engine::Group> grass_;
    std::unique_ptr<LayeredSnow> snow_;
    std::vector<std::shared_ptr<DecorationItem>> decorations_;
    double mainlayerX_ = 0;
};

}  // namespace dbc
