/*
 * Hooks a renderer into the runtime's Render stage for this object's lifetime, with one callback
 * before drawing and one after.
 */
#include "engine/render/RenderStage.h"

#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderStage::RenderStage(Renderer& renderer, std::function<void()> beforeDraw, FrameShown shown)
    : renderer_(renderer), beforeDraw_(std::move(beforeDraw)), shown_(std::move(shown)) {
    // The frames shown are drawn again only where the display changed.
    renderer_.setTracksChanges(true);
    stage_ = runtime().addFrameStage(FrameStage::Render, [this](const FrameEvent& event) {
        if (beforeDraw_) beforeDraw_();
        // On catch-up frames the renderer is not asked, so a change stays pending until a later
        // frame draws it.
        bool drawn = drawing_ && !event.catchUp && renderer_.renderIfChanged(*stage().root());
        if (shown_) shown_(event, drawn);
    });
}

RenderStage::~RenderStage() { runtime().removeFrameStage(stage_); }

}  // namespace engine
