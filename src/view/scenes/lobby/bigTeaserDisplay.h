#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

namespace engine {
struct TouchEvent;
}

// A swipeable carousel of teaser views with a row of pager dots: the current
// item in front, its neighbours smaller beside it. It has no timer: its owner
// turns it with next(). The rotation callback hears every new position.
class BigTeaserDisplay {
public:
    static constexpr const char* kModule = "src.view.scenes.lobby.bigTeaserDisplay";
    static constexpr double kNeighbourScale = 0.7;
    static constexpr double kNeighbourOffset = 30;
    // How far the current item follows the finger before the display turns.
    static constexpr double kTurnDistance = 40;

    using RotationFn = std::function<void(int position)>;

    ~BigTeaserDisplay();
    // Builds the carousel starting at `rotation` (from 1); an earlier group of
    // the display is removed first. Returns the new group.
    std::shared_ptr<engine::Group> init(double height, int rotation,
                                        std::vector<std::shared_ptr<engine::DisplayObject>> items,
                                        RotationFn onRotation);
    // The next item, after the last the first.
    void next();

    int position() const { return position_; }
    const std::shared_ptr<engine::Group>& group() const { return group_; }
    // The full-screen catcher of a running swipe (null otherwise).
    const std::shared_ptr<engine::DisplayObject>& catcher() const { return catcher_; }
    // The touch handling of the current item (tests call it).
    bool onTouch(const engine::TouchEvent& event);

private:
    void setPosition();
    void turn(int by);
    void removeCatcher();
    engine::DisplayObject* itemAt(int position) const;

    double height_ = 0;
    int position_ = 1;
    std::vector<std::shared_ptr<engine::DisplayObject>> items_;
    std::vector<engine::Handle> listeners_;
    RotationFn onRotation_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::DisplayObject> catcher_;
    double lastX_ = 0;
    int startPosition_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

extern engine::Global<BigTeaserDisplay> bigTeaserDisplay;
