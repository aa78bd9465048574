#pragma once

#include <memory>

#include "engine/display/Group.h"

namespace engine {

// The root of everything shown, with three layers from the bottom: the
// app's background, the scenes, and a top layer for overlays, banners and
// blockers. The root's y is the stage's vertical offset (the whole picture
// moved up above the keyboard), and content coordinates include it.
// A runtime reset removes every object and builds fresh layers.
class Stage {
public:
    Stage();
    ~Stage();

    const std::shared_ptr<Group>& root() const { return root_; }
    const std::shared_ptr<Group>& backgroundLayer() const { return background_; }
    const std::shared_ptr<Group>& sceneLayer() const { return scenes_; }
    const std::shared_ptr<Group>& topLayer() const { return top_; }

    double verticalOffset() const;
    void setVerticalOffset(double y);

    void reset();

private:
    std::shared_ptr<Group> root_, background_, scenes_, top_;
    void build();
};

// The stage of the process.
Stage& stage();

}  // namespace engine
