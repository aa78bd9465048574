#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Events.h"

namespace engine {

class Renderer;

// The Render frame stage: after the app's frame listeners, transitions and
// scenes have run, draws the stage's tree when the display changed and
// hands the new frame on (to the window; headless runs keep it for their
// pictures).
class RenderStage {
public:
    using FrameShown = std::function<void(const FrameEvent&, bool drawn)>;

    // `renderer` must outlive this object. `beforeDraw` runs first in each
    // frame (the window's event pump); `shown` after the frame is drawn or
    // found unchanged.
    RenderStage(Renderer& renderer, std::function<void()> beforeDraw, FrameShown shown);
    ~RenderStage();
    RenderStage(const RenderStage&) = delete;
    RenderStage& operator=(const RenderStage&) = delete;

    // Headless runs that want no pictures need not draw at all.
    void setDrawing(bool on) { drawing_ = on; }

private:
    Renderer& renderer_;
    std::function<void()> beforeDraw_;
    FrameShown shown_;
    Handle stage_;
    bool drawing_ = true;
};

}  // namespace engine
