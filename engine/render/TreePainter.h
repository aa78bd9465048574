#pragma once

#include <cstdint>

#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"

namespace engine {
class Snapshot;
namespace particles {
class ParticleEmitter;
}
}  // namespace engine

struct _cairo;

// Drawing the display tree with cairo (internal to the drawing module).
namespace engine::paint {

// How a leaf's pixels combine with what lies below (cairo operators); Atop
// draws only where something lies below already.
enum class Op { Over, Add, Screen, Multiply, Atop };

// Draws `object` with its own transform under `parentToDevice` (content
// units of its parent to pixels of the target), at the alpha its ancestors
// give it.
void drawObject(_cairo* cr, const DisplayObject& object, const Matrix& parentToDevice, double parentAlpha);

// The same without the object's own transform, for pictures of a group.
void drawContent(_cairo* cr, const DisplayObject& object, const Matrix& toDevice, double alpha, Op op);

// The pixel box of what `object` draws under `toDevice` (its own transform
// included in `toDevice`), with room for strokes and text looks.
Bounds drawnBounds(const DisplayObject& object, const Matrix& toDevice);

// The box of what `object` and everything under it draw, in its own units
// (before its own transform): effects and masks included, empty for what is
// hidden. Kept in the object's paint memo until something in it changes.
Bounds localDrawnBounds(const DisplayObject& object);
// That box on the target under `m` (its own transform included), with a
// pixel of room for antialiased edges.
Bounds deviceBox(const DisplayObject& object, const Matrix& m);

// While it lives, drawObject skips what lies wholly outside `clip` (pixels
// of the target being drawn). Each new target opens its own scope; without
// one nothing is skipped.
class CullScope {
public:
    explicit CullScope(const Bounds& clip);
    ~CullScope();
    CullScope(const CullScope&) = delete;
    CullScope& operator=(const CullScope&) = delete;

private:
    Bounds clip_;
    const Bounds* previous_;
    bool previousInside_;
};
// The clip of the innermost scope, or null.
const Bounds* cullClip();

// Leaves set the state they draw with instead of saving and restoring it.
void setMatrix(_cairo* cr, const Matrix& m);
void setOperator(_cairo* cr, Op op);

// Pixels per content unit along the matrix's axes.
double scaleOf(const Matrix& m);
bool isAxisAligned(const Matrix& m);

// Leaf painters (ShapePainter.cpp, PicturePainter.cpp, TextPainter.cpp).
void drawShape(_cairo* cr, const Shape& shape, const Matrix& m, double alpha, Op op);
void drawImage(_cairo* cr, const Image& image, const Matrix& m, double alpha, Op op);
void drawSprite(_cairo* cr, const Sprite& sprite, const Matrix& m, double alpha, Op op);
void drawSnapshot(_cairo* cr, const Snapshot& snapshot, const Matrix& m, double alpha, Op op);
void drawText(_cairo* cr, const Text& text, const Matrix& m, double alpha, Op op);
// An emitter's live particles; `m` is the emitter's own transform to pixels.
void drawParticles(_cairo* cr, const particles::ParticleEmitter& emitter, const Matrix& m, double alpha, Op op);
// The pixel box of what they show under `m`.
Bounds particleBounds(const particles::ParticleEmitter& emitter, const Matrix& m);
// The local box of an image or snapshot with its corner offsets.
Bounds quadBounds(const DisplayObject& object);
// Whether a shape's tint is drawn by its layer (a tinted picture fill needs
// the picture's pixels) instead of by the shape painter.
bool tintNeedsLayer(const DisplayObject& object);
// Extra room a text's look needs around its box, in content units.
Bounds textInkBounds(const Text& text);

// Frame bookkeeping of the per-object caches: each frame has a number, and
// every few frames what was not drawn for a while is let go.
void beginFrame();
void endFrame();
std::uint64_t frameNumber();
constexpr std::uint64_t kUnusedFrames = 120;
void pruneTextCache(std::uint64_t frame);
void pruneImageMemo(std::uint64_t frame);
void pruneParticlePictures(std::uint64_t frame);

}  // namespace engine::paint
