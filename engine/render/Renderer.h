#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Color.h"
#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"

namespace engine {

class Picture;
struct DisplayMetrics;
namespace paint {
class Damage;
}

// Where content coordinates land on the frame's pixels:
//   pixel = (content - origin) * scale.
struct Viewport {
    int pixelWidth = 1280;
    int pixelHeight = 720;
    double scaleX = 1, scaleY = 1;    // pixels per content unit
    double originX = 0, originY = 0;  // content coordinates of the top-left pixel

    Matrix contentToPixels() const;
    // One content unit per pixel.
    static Viewport pixels(int width, int height);
    // The display metrics' pixel size, content scale and screen origin.
    static Viewport fromMetrics(const DisplayMetrics& metrics);
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

struct RenderStats {
    std::uint64_t frames = 0;   // frames drawn
    std::uint64_t skipped = 0;  // frames left alone: nothing had changed
    std::uint64_t partial = 0;  // of the frames drawn, those drawn only where something changed
};

// Composites the display tree with cairo into one ARGB frame. The window
// shows that frame; headless runs write it to PNG.
class Renderer {
public:
    explicit Renderer(const Viewport& viewport);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A new size makes a new frame, drawn at the next call.
    void setViewport(const Viewport& viewport);
    const Viewport& viewport() const { return viewport_; }
    // Shown where nothing is drawn (the letterbox bands too); black.
    void setBackground(Color color);

    // Draws the tree under `root` when something in the display changed
    // since the last frame drawn (or the viewport did); returns whether it
    // drew. With change tracking only the boxes where something changed are
    // drawn again (where it stood and where it stands), unless they cover
    // most of the frame.
    bool renderIfChanged(const DisplayObject& root);
    // The display objects keep one record of where they were drawn, so one
    // renderer of a tree tracks changes: the one that shows the frames (the
    // render stage turns it on). Others draw whole frames. Should another
    // renderer track the same objects meanwhile, the next frame is whole.
    void setTracksChanges(bool on);
    // Draws the whole frame.
    void render(const DisplayObject& root);

    // Above this share of the frame's area, changes are drawn as a whole frame.
    static constexpr double kFullRedrawShare = 0.5;

    const std::shared_ptr<Picture>& frame() const { return frame_; }
    const RenderStats& stats() const { return stats_; }

private:
    Viewport viewport_;
    Color background_{0, 0, 0, 1};
    std::shared_ptr<Picture> frame_;
    std::uint64_t drawnRevision_ = 0;
    const DisplayObject* drawnRoot_ = nullptr;
    std::uint64_t notedGeneration_ = 0;
    bool tracks_ = false;
    bool dirty_ = true;
    RenderStats stats_;

    Matrix rootParentToPixels(const DisplayObject& root) const;
    // Draws the tree inside the whole-pixel `box` of the frame.
    void draw(const DisplayObject& root, const Bounds& box);
    void finishFrame();
    // Brings the objects' records up to date; false when another renderer
    // wrote them since this one's last frame.
    bool note(const DisplayObject& root, bool everything, paint::Damage& damage);
};

// Draws `object` as it stands in the tree (with its ancestors' transforms
// and alpha) into a picture of the box around it, at `pixelsPerUnit`
// (the display's content scale when 0). Null when it shows nothing. When
// `box` is given it receives that box in content coordinates. Texts are
// measured with the fonts while it draws, whatever metrics are in place.
std::shared_ptr<Picture> renderToPicture(const DisplayObject& object, double pixelsPerUnit = 0, Bounds* box = nullptr);

// Makes texts measure with the fonts they are drawn with; the renderer does
// it when it is made.
void installTextMetrics();

}  // namespace engine
