#pragma once

#include "engine/display/Color.h"
#include "engine/render/TreePainter.h"

struct _cairo;

namespace engine {
class Picture;
}

// Compositing straight with pixman onto the picture being drawn, for the
// leaves that land one to one on whole pixels: a frame of icons and captions
// is hundreds of small copies, and cairo's setup of each costs more than the
// copy (internal to the drawing module).
namespace engine::paint {

// While it lives, drawing on `cr` (whose target is `picture`) may take the
// direct path. With `clip` (whole pixels, the same box as the cairo clip of
// `cr`) direct writes stay inside it.
class DirectTarget {
public:
    DirectTarget(_cairo* cr, Picture& picture);
    DirectTarget(_cairo* cr, Picture& picture, int clipX0, int clipY0, int clipX1, int clipY1);
    ~DirectTarget();
    DirectTarget(const DirectTarget&) = delete;
    DirectTarget& operator=(const DirectTarget&) = delete;

private:
    friend bool compositeDirect(_cairo*, const Picture&, int, int, int, int, int, int, double, Op);
    friend bool maskDirect(_cairo*, const Picture&, const Color&, int, int, double, Op);
    friend class ClipScope;
    _cairo* cr_;
    Picture& picture_;
    int clipDepth_ = 0;
    int clipX0_, clipY0_, clipX1_, clipY1_;
    DirectTarget* previous_;
    // Cuts a write of w x h pixels at (dx, dy) to the clip, moving the
    // source points with it; false when nothing is left.
    bool cut(int& sx, int& sy, int& dx, int& dy, int& w, int& h) const;
};

// Marks drawing under a clip, where the direct path does not apply.
class ClipScope {
public:
    explicit ClipScope(_cairo* cr);
    ~ClipScope();

private:
    DirectTarget* target_;
};

// Composites `w` x `h` pixels of `source` from (sx, sy) to (dx, dy). False
// when the direct path does not apply (no target for `cr`, under a clip).
bool compositeDirect(_cairo* cr, const Picture& source, int sx, int sy, int dx, int dy, int w, int h, double alpha,
                     Op op);
// Paints `color` through the coverage picture `mask` with its top left at (dx, dy).
bool maskDirect(_cairo* cr, const Picture& mask, const Color& color, int dx, int dy, double alpha, Op op);

}  // namespace engine::paint
