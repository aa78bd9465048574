// Walks the display tree: transforms, inherited alpha, clipping containers,
// and layers for what needs the object's pixels on their own (masks, fill
// effects, tints of pictures, blend modes of groups).
#include "engine/render/TreePainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <cairo.h>

#include "engine/display/DisplayExtras.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DirectTarget.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PixelEffects.h"
#include "engine/render/Snapshot.h"

namespace engine::paint {
namespace {

cairo_operator_t cairoOp(Op op) {
    switch (op) {
        case Op::Add: return CAIRO_OPERATOR_ADD;
        case Op::Screen: return CAIRO_OPERATOR_SCREEN;
        case Op::Multiply: return CAIRO_OPERATOR_MULTIPLY;
        case Op::Atop: return CAIRO_OPERATOR_ATOP;
        case Op::Over: break;
    }
    return CAIRO_OPERATOR_OVER;
}

Op opFor(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add: return Op::Add;
        case BlendMode::Screen: return Op::Screen;
        case BlendMode::Multiply: return Op::Multiply;
        case BlendMode::SourceAtop: return Op::Atop;
        case BlendMode::Normal: break;
    }
    return Op::Over;
}

// Effects whose parameters leave the pixels as they are are skipped.
bool effectChangesPixels(const FillEffect& effect) {
    // A parameter the effect does not carry reads as 0. A brightness without an intensity is
    // therefore skipped, while a saturate without one still counts as a change, its neutral value
    // being 1.
    auto p = [&](const char* name) {
        auto it = effect.params.find(name);
        return it == effect.params.end() ? 0.0 : it->second;
    };
    if (effect.name == "brightness" || effect.name == "exposure") return p("intensity") != 0;
    if (effect.name == "desaturate") return p("intensity") != 0;
    if (effect.name == "saturate") return p("intensity") != 1;
    return true;
}

// The device box of the target's clip, to cut layers to what can show.
Bounds clipBox(cairo_t* cr) {
    // Cairo gives clip extents in user units, so the matrix is set to identity to read them in
    // pixels; save and restore put the caller's matrix back.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2, y2};
}

// Takes a point of the mask picture at its natural size to the object's units. The picture's
// centre is moved to the origin first, so scale and rotation work about it and it ends up at (x,
// y). A 100 by 50 mask at (10, 20), unscaled and unrotated, has its top-left corner at (-40, -5).
Matrix maskMatrix(const Mask& mask) {
    return Matrix::compose(mask.x, mask.y, mask.rotation, mask.scaleX, mask.scaleY) *
           Matrix::translation(-mask.naturalWidth / 2, -mask.naturalHeight / 2);
}

// A leaf's blend mode needs no layer, since drawObject() hands it on as an operator. A group's
// does, because its children have to be flattened before they are blended as one. A tint on a
// shape whose fill is not a picture is left to the shape painter.
bool needsLayer(const DisplayObject& object) {
    const DisplayExtras* ex = object.extras();
    if (!ex) return false;
    if (ex->mask) return true;
    if (ex->effect && effectChangesPixels(*ex->effect)) return true;
    if (ex->tint && (!isShapeKind(object.kind()) || tintNeedsLayer(object))) return true;
    return ex->blend != BlendMode::Normal && isGroupKind(object.kind());
}

Bounds grown(const Bounds& box, double by) {
    if (box.isEmpty()) return box;
    return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by};
}

// How far a blur effect spreads the pixels, in the object's units: about its
// kernel size. 0 without one.
double blurReach(const DisplayExtras* ex) {
    if (!ex || !ex->effect || ex->effect->name != "blurGaussian") return 0;
    auto size = [&](const char* name) {
        auto it = ex->effect->params.find(name);
        return it == ex->effect->params.end() || !std::isfinite(it->second) ? 0.0 : std::abs(it->second);
    };
    return std::max(size("horizontal.blurSize"), size("vertical.blurSize"));
}

const Bounds* gCull = nullptr;
// Set while the object being drawn lies wholly inside the cull clip, so
// what it holds needs no test.
bool gInside = false;

// Draws the object into a picture of its pixel box, works on the pixels,
// then puts the picture onto the target with the object's alpha and blend.
void drawLayered(cairo_t* cr, const DisplayObject& object, const Matrix& m, double alpha) {
    const DisplayExtras& ex = *object.extras();
    // The reach in pixels, capped so that a huge blur cannot ask for a huge layer: a blur size of
    // 20 at scale 2.25 gives 45.
    const double grow = std::min(256.0, blurReach(&ex) * scaleOf(m));
    Bounds box = grown(drawnBounds(object, m), grow);
    // A blur near the clip's edge takes in what lies just beyond it, so the
    // pixels are the same however the clip cuts the frame.
    Bounds clip = grown(clipBox(cr), grow);
    // Rounded outwards to whole pixels, so no edge is cut and the layer goes back onto the target
    // without resampling: 10.3 to 20.2 becomes 10 to 21, a layer 11 pixels wide.
    double x0 = std::floor(std::max(box.xMin, clip.xMin)), y0 = std::floor(std::max(box.yMin, clip.yMin));
    double x1 = std::ceil(std::min(box.xMax, clip.xMax)), y1 = std::ceil(std::min(box.yMax, clip.yMax));
    if (x1 <= x0 || y1 <= y0) return;
    auto layer = Picture::create(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
    if (!layer) return;
    Matrix shifted = Matrix::translation(-x0, -y0) * m;

    cairo_t* lcr = cairo_create(layer->surface());
    {
        DirectTarget direct(lcr, *layer);
        // The layer has its own pixel coordinates, so the outer clip does not apply in it. The new
        // scope also clears gInside, which was judged against that outer clip.
        CullScope cull(Bounds{0, 0, x1 - x0, y1 - y0});
        // Drawn at full alpha with Over, because alpha and blend mode are applied once, when the
        // finished layer is put down.
        drawContent(lcr, object, shifted, 1, Op::Over);
    }
    cairo_destroy(lcr);

    if (ex.tint && (!isShapeKind(object.kind()) || tintNeedsLayer(object))) applyTint(*layer, *ex.tint);
    // The mask comes after the effect, so it also cuts what a blur has spread; computeLocalDrawn()
    // grows and then cuts its box in the same order.
    if (ex.effect) applyFillEffect(*layer, *ex.effect, scaleOf(m));
    if (ex.mask) {
        // Outside the mask's picture counts as hidden.
        auto coverage = pictureCache().mask(ex.mask->path);
        lcr = cairo_create(layer->surface());
        if (coverage) {
            // The last factor fits the loaded picture to the mask's natural size: 200 pixels for a
            // natural width of 100 scale by 0.5.
            Matrix mm = shifted * maskMatrix(*ex.mask) *
                        Matrix::scaling(ex.mask->naturalWidth / coverage->width(),
                                        ex.mask->naturalHeight / coverage->height());
            cairo_matrix_t cm{mm.xx, mm.yx, mm.xy, mm.yy, mm.x0, mm.y0};
            cairo_set_matrix(lcr, &cm);
            cairo_set_source_surface(lcr, coverage->surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(lcr), CAIRO_FILTER_BILINEAR);
        } else {
            // Without a coverage picture the source is fully transparent, so DEST_IN clears the
            // layer and the object does not show.
            cairo_set_source_rgba(lcr, 0, 0, 0, 0);
        }
        cairo_set_operator(lcr, CAIRO_OPERATOR_DEST_IN);
        cairo_paint(lcr);
        cairo_destroy(lcr);
    }

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer->surface(), x0, y0);
    cairo_set_operator(cr, cairoOp(opFor(ex.blend)));
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void drawChildren(cairo_t* cr, const Group& group, const Matrix& m, double alpha) {
    // The group's alpha is multiplied into each child, not applied to the group as a whole, so
    // overlapping children of a half-transparent group show through one another. Later children
    // end up on top.
    for (const auto& child : group.children()) drawObject(cr, *child, m, alpha);
}

std::uint64_t gFrame = 0;

}  // namespace

void beginFrame() { ++gFrame; }

// gCull points into the scope object itself, so scopes must end in the reverse order of their
// making, as local variables do. gInside starts anew because its old value describes the previous
// clip.
CullScope::CullScope(const Bounds& clip) : clip_(clip), previous_(gCull), previousInside_(gInside) {
    gCull = &clip_;
    gInside = false;
}

CullScope::~CullScope() {
    gCull = previous_;
    gInside = previousInside_;
}

const Bounds* cullClip() { return gCull; }

namespace {

// What a leaf draws in its own units: a text's look, a picture's corners, a
// shape's stroke.
Bounds leafBounds(const DisplayObject& object) {
    const DisplayKind kind = object.kind();
    Bounds local = kind == DisplayKind::Text    ? textInkBounds(static_cast<const Text&>(object))
                   : kind == DisplayKind::Image ? quadBounds(object)
                                                : object.localBounds();
    if (isShapeKind(kind)) {
        const auto& shape = static_cast<const Shape&>(object);
        // Half of a stroke lies outside the outline, so a width of 6 adds 3; without a stroke
        // paint nothing is added.
        double pad = std::holds_alternative<std::monostate>(shape.stroke().paint) ? 0 : shape.stroke().width / 2;
        if (kind == DisplayKind::Line) pad = std::max(pad, 0.5);
        local = grown(local, pad);
    }
    return local;
}

Bounds computeLocalDrawn(const DisplayObject& object) {
    Bounds out = Bounds::empty();
    if (!object.isVisible() || !(object.alpha() > 0)) return out;
    const DisplayKind kind = object.kind();
    if (isGroupKind(kind)) {
        if (kind == DisplayKind::Snapshot) out = quadBounds(object);
        if (kind == DisplayKind::Emitter)
            out.include(particleBounds(static_cast<const particles::ParticleEmitter&>(object), Matrix{}));
        for (const auto& child : static_cast<const Group&>(object).children()) {
            Bounds c = localDrawnBounds(*child);
            if (!c.isEmpty()) out.include(child->localTransform().apply(c));
        }
        if (kind == DisplayKind::Container) out = out.intersection(object.localBounds());
    } else {
        out = leafBounds(object);
    }
    const DisplayExtras* ex = object.extras();
    // The layer's blur reach is in pixels of the object's scale; twice the
    // reach in its own units covers a scale stretched along one axis.
    out = grown(out, 2 * blurReach(ex));
    if (ex && ex->mask) {
        const Mask& mask = *ex->mask;
        out = out.intersection(maskMatrix(mask).apply(Bounds{0, 0, mask.naturalWidth, mask.naturalHeight}));
    }
    return out;
}

}  // namespace

Bounds localDrawnBounds(const DisplayObject& object) {
    PaintMemo& memo = object.paintMemo();
    // The answer depends on visibility, alpha, effects, masks and what lies below, so a change to
    // one of them has to clear drawnValid here and in the ancestors, or drawObject() culls by a
    // stale box.
    if (!memo.drawnValid) {
        memo.drawn = computeLocalDrawn(object);
        memo.drawnValid = true;
    }
    return memo.drawn;
}

Bounds deviceBox(const DisplayObject& object, const Matrix& m) {
    Bounds local = localDrawnBounds(object);
    if (local.isEmpty()) return local;
    return grown(m.apply(local), 1);
}

Bounds quadBounds(const DisplayObject& object) {
    const DisplayExtras* ex = object.extras();
    if (!ex || !ex->corners) return object.localBounds();
    Bounds out = Bounds::empty();
    for (Point p : cornerQuad(object)) out.include(p);
    return out;
}

bool tintNeedsLayer(const DisplayObject& object) {
    if (!isShapeKind(object.kind())) return false;
    const DisplayExtras* ex = object.extras();
    if (!ex || !ex->tint) return false;
    return std::holds_alternative<ImagePaint>(static_cast<const Shape&>(object).fill());
}

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    cairo_set_matrix(cr, &cm);
}

void setOperator(cairo_t* cr, Op op) { cairo_set_operator(cr, cairoOp(op)); }

void endFrame() {
    if (gFrame % 30 != 0) return;
    pruneTextCache(gFrame);
    pruneImageMemo(gFrame);
    pruneParticlePictures(gFrame);
}

std::uint64_t frameNumber() { return gFrame; }

// The geometric mean of the two axis scales: 4 by 1 gives 2. A blur of 10 units then reaches 20
// pixels, which is 20 units along the axis of scale 1, hence the doubled reach in
// computeLocalDrawn().
double scaleOf(const Matrix& m) {
    return std::sqrt(std::max(std::abs(m.determinant()), 0.0));
}

bool isAxisAligned(const Matrix& m) { return std::abs(m.xy) < 1e-9 && std::abs(m.yx) < 1e-9; }

void drawObject(cairo_t* cr, const DisplayObject& object, const Matrix& parentToDevice, double parentAlpha) {
    if (!object.isVisible()) return;
    double alpha = parentAlpha * object.alpha();
    if (alpha <= 0) return;
    Matrix m = parentToDevice * object.localTransform();
    // A matrix without area, such as a scale of 0 on one axis, shows nothing, and cairo puts a
    // context that is given one into an error state.
    if (std::abs(m.determinant()) < 1e-12) return;
    const bool wasInside = gInside;
    if (gCull && !gInside) {
        // The box covers the object and what it holds. Outside the clip the whole branch is
        // skipped; wholly inside, gInside spares the branch further tests. The old value is put
        // back at the end, so the next sibling is tested for itself.
        Bounds box = deviceBox(object, m);
        if (!box.intersects(*gCull)) return;
        gInside = gCull->containsBox(box);
    }
    if (needsLayer(object)) {
        drawLayered(cr, object, m, alpha);
    } else {
        const DisplayExtras* ex = object.extras();
        drawContent(cr, object, m, alpha, ex ? opFor(ex->blend) : Op::Over);
    }
    gInside = wasInside;
}

void drawContent(cairo_t* cr, const DisplayObject& object, const Matrix& m, double alpha, Op op) {
    switch (object.kind()) {
        // Children take no op: needsLayer() sends a group with a blend mode through drawLayered(),
        // which blends the finished picture.
        case DisplayKind::Group: drawChildren(cr, static_cast<const Group&>(object), m, alpha); break;
        case DisplayKind::Snapshot:
            drawSnapshot(cr, static_cast<const Snapshot&>(object), m, alpha, op);
            drawChildren(cr, static_cast<const Group&>(object), m, alpha);
            break;
        case DisplayKind::Emitter: {
            const auto& emitter = static_cast<const particles::ParticleEmitter&>(object);
            drawParticles(cr, emitter, m, alpha, op);
            drawChildren(cr, emitter, m, alpha);
            break;
        }
        case DisplayKind::Container: {
            Bounds box = object.localBounds();
            // A cairo clip can only be narrowed, so the restore is what lifts it again for the
            // siblings. Being set under m, it turns with the container.
            cairo_save(cr);
            cairo_matrix_t cm{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
            cairo_set_matrix(cr, &cm);
            cairo_rectangle(cr, box.xMin, box.yMin, box.width(), box.height());
            cairo_clip(cr);
            {
                ClipScope clipped(cr);
                // What lies outside the box is not drawn either.
                std::optional<CullScope> narrowed;
                // The box around a turned container is larger than the container, so this skips no
                // more than the cairo clip cuts. Inside the outer clip no scope is opened, since
                // that would reset gInside and test the children again.
                if (gCull && !gInside) narrowed.emplace(gCull->intersection(m.apply(box)));
                drawChildren(cr, static_cast<const Group&>(object), m, alpha);
            }
            cairo_restore(cr);
            break;
        }
        case DisplayKind::Image: drawImage(cr, static_cast<const Image&>(object), m, alpha, op); break;
        case DisplayKind::Sprite: drawSprite(cr, static_cast<const Sprite&>(object), m, alpha, op); break;
        case DisplayKind::Text: drawText(cr, static_cast<const Text&>(object), m, alpha, op); break;
        // Kinds without a case above are cast to Shape, so a new kind that is not one needs a case
        // of its own.
        default: drawShape(cr, static_cast<const Shape&>(object), m, alpha, op); break;
    }
}

// Unlike localDrawnBounds(), this is worked out anew on each call and leaves out alpha, effects
// and masks; drawLayered() adds the object's own blur reach itself.
Bounds drawnBounds(const DisplayObject& object, const Matrix& m) {
    Bounds out = Bounds::empty();
    if (!object.isVisible()) return out;
    DisplayKind kind = object.kind();
    if (kind == DisplayKind::Group || kind == DisplayKind::Snapshot || kind == DisplayKind::Emitter) {
        if (kind == DisplayKind::Snapshot) out = m.apply(quadBounds(object));
        if (kind == DisplayKind::Emitter)
            out.include(particleBounds(static_cast<const particles::ParticleEmitter&>(object), m));
        for (const auto& child : static_cast<const Group&>(object).children())
            out.include(drawnBounds(*child, m * child->localTransform()));
        return out;
    }
    if (kind == DisplayKind::Container) return m.apply(object.localBounds());
    out = m.apply(leafBounds(object));
    return {out.xMin - 1, out.yMin - 1, out.xMax + 1, out.yMax + 1};
}

}  // namespace engine::paint
