/*
 * Copies pictures and coverage masks onto the current picture with pixman instead of cairo. A
 * DirectTarget on the stack registers itself in gTarget, and compositeDirect and maskDirect look
 * there for a target that matches their `cr`, cut the rectangle to its box and write the pixels. A
 * ClipScope raises the target's depth count while it lives, which makes both functions return
 * false so that the caller can draw through cairo.
 */
#include "engine/render/DirectTarget.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>
#include <pixman.h>

#include "engine/render/Picture.h"

namespace engine::paint {
namespace {

// The innermost living target. Targets form a stack through previous_, so they must be destroyed
// in the reverse order of their creation.
DirectTarget* gTarget = nullptr;

pixman_op_t pixmanOp(Op op) {
    switch (op) {
        case Op::Add: return PIXMAN_OP_ADD;
        case Op::Screen: return PIXMAN_OP_SCREEN;
        case Op::Multiply: return PIXMAN_OP_MULTIPLY;
        case Op::Atop: return PIXMAN_OP_ATOP;
        case Op::Over: break;
    }
    return PIXMAN_OP_OVER;
}

std::uint16_t channel(double v) { return static_cast<std::uint16_t>(std::lround(std::clamp(v, 0.0, 1.0) * 0xffff)); }

// Cairo keeps note of a surface it has not drawn on yet and then draws
// "over" as "source", which would punch the clear parts of the next cairo
// drawing through whatever pixman put there: each direct write is told.
void written(Picture& target, int x, int y, int w, int h) {
    cairo_surface_mark_dirty_rectangle(target.surface(), x, y, w, h);
}

}  // namespace

DirectTarget::DirectTarget(cairo_t* cr, Picture& picture)
    : DirectTarget(cr, picture, 0, 0, picture.width(), picture.height()) {}

DirectTarget::DirectTarget(cairo_t* cr, Picture& picture, int clipX0, int clipY0, int clipX1, int clipY1)
    : cr_(cr),
      picture_(picture),
      clipX0_(std::max(0, clipX0)),
      clipY0_(std::max(0, clipY0)),
      clipX1_(std::min(picture.width(), clipX1)),
      clipY1_(std::min(picture.height(), clipY1)),
      previous_(gTarget) {
    // Cairo must finish its pending drawing before pixman touches the same pixels.
    cairo_surface_flush(picture.surface());
    gTarget = this;
}

// The source point moves by as much as the corner does: dx = -3, w = 10, clip from 0 gives dx = 0,
// w = 7 and sx + 3.
bool DirectTarget::cut(int& sx, int& sy, int& dx, int& dy, int& w, int& h) const {
    const int x0 = std::max(dx, clipX0_), y0 = std::max(dy, clipY0_);
    const int x1 = std::min(dx + w, clipX1_), y1 = std::min(dy + h, clipY1_);
    if (x1 <= x0 || y1 <= y0) return false;
    sx += x0 - dx;
    sy += y0 - dy;
    dx = x0;
    dy = y0;
    w = x1 - x0;
    h = y1 - y0;
    return true;
}

DirectTarget::~DirectTarget() {
    cairo_surface_mark_dirty(picture_.surface());
    gTarget = previous_;
}

// The target is remembered here, so the destructor lowers the same count that was raised; the
// target must outlive the scope.
ClipScope::ClipScope(cairo_t* cr) : target_(gTarget && gTarget->cr_ == cr ? gTarget : nullptr) {
    if (target_) ++target_->clipDepth_;
}

ClipScope::~ClipScope() {
    if (target_) --target_->clipDepth_;
}

bool compositeDirect(cairo_t* cr, const Picture& source, int sx, int sy, int dx, int dy, int w, int h, double alpha,
                     Op op) {
    if (!gTarget || gTarget->cr_ != cr || gTarget->clipDepth_ > 0 || source.isAlphaOnly()) return false;
    // Nothing left to draw counts as done: false would send the caller to the slower path for no
    // pixels.
    if (!gTarget->cut(sx, sy, dx, dy, w, h)) return true;
    pixman_image_t* mask = nullptr;
    if (alpha < 1) {
        pixman_color_t a{0, 0, 0, channel(alpha)};
        mask = pixman_image_create_solid_fill(&a);
    }
    pixman_image_composite32(pixmanOp(op), source.pixmanImage(), mask, gTarget->picture_.pixmanImage(), sx, sy, 0, 0,
                             dx, dy, w, h);
    if (mask) pixman_image_unref(mask);
    written(gTarget->picture_, dx, dy, w, h);
    return true;
}

bool maskDirect(cairo_t* cr, const Picture& mask, const Color& color, int dx, int dy, double alpha, Op op) {
    if (!gTarget || gTarget->cr_ != cr || gTarget->clipDepth_ > 0 || !mask.isAlphaOnly()) return false;
    int mx = 0, my = 0, w = mask.width(), h = mask.height();
    if (!gTarget->cut(mx, my, dx, dy, w, h)) return true;
    // Pixman wants premultiplied colour: red 1 with color.a 0.5 and alpha 0.5 gives a = 0.25, so
    // red and alpha both become 16384 of 65535.
    double a = std::clamp(color.a * alpha, 0.0, 1.0);
    pixman_color_t c{channel(color.r * a), channel(color.g * a), channel(color.b * a), channel(a)};
    pixman_image_t* solid = pixman_image_create_solid_fill(&c);
    pixman_image_composite32(pixmanOp(op), solid, mask.pixmanImage(), gTarget->picture_.pixmanImage(), 0, 0, mx, my,
                             dx, dy, w, h);
    pixman_image_unref(solid);
    written(gTarget->picture_, dx, dy, w, h);
    return true;
}

}  // namespace engine::paint
