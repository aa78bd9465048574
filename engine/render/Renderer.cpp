#include "engine/render/Renderer.h"

#include <cmath>

#include <cairo.h>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/TextMetrics.h"
#include "engine/render/Damage.h"
#include "engine/render/DirectTarget.h"
#include "engine/render/Picture.h"
#include "engine/render/TextImages.h"
#include "engine/render/TreePainter.h"
#include "engine/scene/DisplayMetrics.h"

namespace engine {

Matrix Viewport::contentToPixels() const {
    return Matrix::scaling(scaleX, scaleY) * Matrix::translation(-originX, -originY);
}

Viewport Viewport::pixels(int width, int height) { return {width, height, 1, 1, 0, 0}; }

Viewport Viewport::fromMetrics(const DisplayMetrics& m) {
    return {m.pixelWidth, m.pixelHeight, m.contentScaleX, m.contentScaleY, m.screenOriginX, m.screenOriginY};
}

void installTextMetrics() { paint::installTextMetrics(); }

namespace {

// Texts are drawn with the fonts, so for one drawing they are also measured
// with them: a tree laid out without a renderer (by the estimate) would
// otherwise show each text's ink in a box of the estimate's size, off its
// anchor. The metrics in place before come back afterwards, so the
// program's layout stays as it was.
class FontMetricsScope {
public:
    FontMetricsScope() : before_(&textMetrics()) { installTextMetrics(); }
    ~FontMetricsScope() { setTextMetrics(before_); }
    FontMetricsScope(const FontMetricsScope&) = delete;
    FontMetricsScope& operator=(const FontMetricsScope&) = delete;

private:
    TextMetrics* before_;
};

}  // namespace

Renderer::Renderer(const Viewport& viewport) {
    installTextMetrics();
    setViewport(viewport);
}

Renderer::~Renderer() = default;

void Renderer::setViewport(const Viewport& viewport) {
    if (frame_ && viewport == viewport_) return;
    viewport_ = viewport;
    if (!frame_ || frame_->width() != viewport.pixelWidth || frame_->height() != viewport.pixelHeight)
        frame_ = Picture::create(std::max(1, viewport.pixelWidth), std::max(1, viewport.pixelHeight));
    dirty_ = true;
}

void Renderer::setBackground(Color color) {
    if (color == background_) return;
    background_ = color;
    dirty_ = true;
}

namespace {

// Grows whenever a renderer brings the objects' records up to date.
std::uint64_t gNoted = 0;

}  // namespace

void Renderer::setTracksChanges(bool on) {
    if (tracks_ == on) return;
    tracks_ = on;
    dirty_ = true;
}

bool Renderer::note(const DisplayObject& root, bool everything, paint::Damage& damage) {
    const bool ours = gNoted == notedGeneration_;
    paint::collectDamage(root, rootParentToPixels(root), everything || !ours, damage);
    notedGeneration_ = ++gNoted;
    return ours;
}

bool Renderer::renderIfChanged(const DisplayObject& root) {
    if (!dirty_ && drawnRevision_ == displayRevision()) {
        ++stats_.skipped;
        return false;
    }
    if (!tracks_ || dirty_ || drawnRoot_ != &root || !frame_) {
        render(root);
        return true;
    }
    const Bounds frameBox{0, 0, double(frame_->width()), double(frame_->height())};
    paint::Damage damage(frameBox);
    const bool ours = note(root, false, damage);
    paint::beginFrame();
    if (!ours || damage.area() > kFullRedrawShare * frameBox.width() * frameBox.height()) {
        draw(root, frameBox);
    } else if (damage.empty()) {
        // What changed lies outside the tree (or draws nothing).
        drawnRevision_ = displayRevision();
        ++stats_.skipped;
        return false;
    } else {
        for (const Bounds& box : damage.boxes()) draw(root, box);
        ++stats_.partial;
    }
    finishFrame();
    return true;
}

void Renderer::render(const DisplayObject& root) {
    if (!frame_) return;
    // The places of what did not change stand as noted, unless the frame's
    // size, scale or tree did.
    const Bounds frameBox{0, 0, double(frame_->width()), double(frame_->height())};
    if (tracks_) {
        paint::Damage unused(frameBox);
        note(root, dirty_ || drawnRoot_ != &root, unused);
    }
    paint::beginFrame();
    draw(root, frameBox);
    drawnRoot_ = &root;
    finishFrame();
}

Matrix Renderer::rootParentToPixels(const DisplayObject& root) const {
    Matrix parent = viewport_.contentToPixels();
    if (root.parent()) parent = parent * root.parent()->worldTransform();
    return parent;
}

void Renderer::draw(const DisplayObject& root, const Bounds& box) {
    cairo_t* cr = cairo_create(frame_->surface());
    cairo_rectangle(cr, box.xMin, box.yMin, box.width(), box.height());
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, background_.r, background_.g, background_.b, background_.a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    {
        paint::DirectTarget direct(cr, *frame_, static_cast<int>(box.xMin), static_cast<int>(box.yMin),
                                   static_cast<int>(box.xMax), static_cast<int>(box.yMax));
        paint::CullScope cull(box);
        paint::drawObject(cr, root, rootParentToPixels(root), 1);
    }
    cairo_destroy(cr);
}

void Renderer::finishFrame() {
    paint::endFrame();
    // Snapshots made during the draw count as changes; what is drawn now is
    // the display as it stands after them.
    drawnRevision_ = displayRevision();
    dirty_ = false;
    ++stats_.frames;
}

std::shared_ptr<Picture> renderToPicture(const DisplayObject& object, double pixelsPerUnit, Bounds* boxOut) {
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = displayMetrics().contentScaleX;
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
    FontMetricsScope fonts;
    double alpha = 1;
    Matrix parent = Matrix::scaling(pixelsPerUnit, pixelsPerUnit);
    for (const Group* g = object.parent(); g; g = g->parent()) alpha *= g->alpha();
    if (object.parent()) parent = parent * object.parent()->worldTransform();
    Bounds box = paint::drawnBounds(object, parent * object.localTransform());
    if (box.isEmpty()) return nullptr;
    double x0 = std::floor(box.xMin), y0 = std::floor(box.yMin);
    int w = static_cast<int>(std::ceil(box.xMax) - x0), h = static_cast<int>(std::ceil(box.yMax) - y0);
    auto picture = Picture::create(w, h);
    if (!picture) return nullptr;
    cairo_t* cr = cairo_create(picture->surface());
    {
        paint::DirectTarget direct(cr, *picture);
        paint::CullScope cull(Bounds{0, 0, double(w), double(h)});
        paint::drawObject(cr, object, Matrix::translation(-x0, -y0) * parent, alpha);
    }
    cairo_destroy(cr);
    if (boxOut) *boxOut = {x0 / pixelsPerUnit, y0 / pixelsPerUnit, (x0 + w) / pixelsPerUnit, (y0 + h) / pixelsPerUnit};
    return picture;
}

}  // namespace engine
