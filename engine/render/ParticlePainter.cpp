// Particles: each live particle's picture at its drawn size, turned and
// faded, in the space of its emitter's parent (particles no longer follow
// their emitter once born). A kind's picture is taken once per size on screen
// and tinted once; particles of other scales sample it.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <cairo.h>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PixelEffects.h"
#include "engine/render/TreePainter.h"

namespace engine::paint {
namespace {

// The picture last made for a kind, with the size and cache generation it was made for. The weak
// pointer lets a kind die while its entry is still here.
struct KindPicture {
    std::weak_ptr<const particles::ParticleKind> kind;
    std::optional<std::filesystem::path> path;
    bool resolved = false;
    int width = 0, height = 0;
    std::uint64_t generation = 0;
    std::shared_ptr<Picture> picture;
    std::uint64_t usedFrame = 0;
};

// The map is made on first use together with its two hooks, and is not destroyed at exit, so the
// hooks' pointer to it stays valid.
std::unordered_map<const particles::ParticleKind*, KindPicture>& kindPictures() {
    static auto* m = [] {
        auto* made = new std::unordered_map<const particles::ParticleKind*, KindPicture>();
        runtime().addResetHook([made] { made->clear(); });
        runtime().addMemoryTrimHook([made] { made->clear(); });
        return made;
    }();
    return *m;
}

// The returned pointer belongs to the map entry and lasts until that entry is replaced, pruned or
// cleared, so use it at once and don't keep it.
const Picture* pictureFor(const std::shared_ptr<const particles::ParticleKind>& kind, double pixelsPerUnit) {
    KindPicture& e = kindPictures()[kind.get()];
    e.usedFrame = frameNumber();
    // The map is keyed by address, and a new kind may get the address of a dead one. An expired
    // weak pointer, which a fresh entry has too, means that nothing stored here belongs to this
    // kind.
    if (e.kind.expired()) {
        e = KindPicture{};
        e.kind = kind;
    }
    if (!e.resolved) {
        e.resolved = true;
        if (!kind->image.empty()) e.path = files().pathFor(kind->image, kind->base);
        // Kinds name their picture without the extension as often as with it.
        std::error_code ec;
        // A kind naming "spark" gets "spark.png" unless a file called plain "spark" exists.
        if (e.path && !e.path->has_extension() && !std::filesystem::exists(*e.path, ec)) *e.path += ".png";
    }
    if (!e.path) return nullptr;
    // A kind 32 units wide at 1.5 pixels per unit asks for 48 pixels. The clamp keeps tiny kinds
    // at one pixel and bounds the memory of huge ones.
    int w = std::clamp(static_cast<int>(std::lround(kind->width * pixelsPerUnit)), 1, 4096);
    int h = std::clamp(static_cast<int>(std::lround(kind->height * pixelsPerUnit)), 1, 4096);
    PictureCache& cache = pictureCache();
    if (e.picture && e.width == w && e.height == h && e.generation == cache.generation()) return e.picture.get();
    e.width = w;
    e.height = h;
    e.picture = cache.scaled(*e.path, w, h);
    // Read after scaled(), which may itself evict pictures and raise the generation; a value read
    // before would make the next call fetch again needlessly.
    e.generation = cache.generation();
    if (e.picture && kind->tint) {
        // A copy: the cache's picture is shared with untinted users.
        e.picture = e.picture->copy();
        if (e.picture) applyTint(*e.picture, *kind->tint);
    }
    return e.picture.get();
}

// Particle coordinates to pixels, from the emitter's own transform to pixels.
std::optional<Matrix> particleToDevice(const particles::ParticleEmitter& emitter, const Matrix& m) {
    // With m = parent * local, multiplying by the inverse of local leaves the parent's transform.
    // An emitter whose transform has no inverse, such as one scaled to zero, yields nothing.
    auto local = emitter.localTransform().inverted();
    if (!local) return std::nullopt;
    return m * *local;
}

Matrix particleMatrix(const Matrix& space, const particles::Particle& p) {
    return space * Matrix::compose(p.x, p.y, p.rotation, p.drawnScale(), p.drawnScale());
}

// Centred on the origin, so a particle turns and grows about its own position: 32 x 16 gives
// -16..16 by -8..8.
Bounds kindBox(const particles::ParticleKind& kind) {
    return {-kind.width / 2, -kind.height / 2, kind.width / 2, kind.height / 2};
}

}  // namespace

void pruneParticlePictures(std::uint64_t frame) {
    auto& m = kindPictures();
    for (auto it = m.begin(); it != m.end();) {
        bool gone = it->second.kind.expired() || frame - it->second.usedFrame > kUnusedFrames;
        it = gone ? m.erase(it) : std::next(it);
    }
}

void drawParticles(cairo_t* cr, const particles::ParticleEmitter& emitter, const Matrix& m, double alpha, Op op) {
    if (emitter.particles().empty()) return;
    auto space = particleToDevice(emitter, m);
    if (!space) return;
    const double unit = scaleOf(*space);
    // Written as a negated test so that NaN is turned away as well as zero.
    if (!(unit > 0)) return;
    cairo_save(cr);
    setOperator(cr, op);
    for (const particles::Particle& p : emitter.particles()) {
        if (!p.kind) continue;
        const double a = alpha * std::clamp(p.alpha, 0.0, 1.0);
        const double s = p.drawnScale();
        // A negative scale passes and mirrors the picture; zero and non-finite scales would give
        // cairo a matrix it cannot invert.
        if (!(a > 0) || !(std::abs(s) > 0) || !std::isfinite(s)) continue;
        // Sized by the space's scale without the particle's own, so particles of one kind share a
        // picture within this call instead of remaking it for each scale.
        const Picture* picture = pictureFor(p.kind, unit);
        if (!picture) continue;
        const Bounds box = kindBox(*p.kind);
        if (!(box.width() > 0) || !(box.height() > 0)) continue;
        setMatrix(cr, particleMatrix(*space, p));
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture->surface());
        cairo_matrix_t pm;
        // A pattern matrix goes from drawing units to picture pixels. For a box of -16..16 and a
        // picture 48 wide, the shift gives 0..32 and the factor 1.5 gives 0..48.
        cairo_matrix_init_scale(&pm, picture->width() / box.width(), picture->height() / box.height());
        cairo_matrix_translate(&pm, -box.xMin, -box.yMin);
        cairo_pattern_set_matrix(pattern, &pm);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        cairo_set_source(cr, pattern);
        // The context holds its own reference by now, so ours can go.
        cairo_pattern_destroy(pattern);
        cairo_rectangle(cr, box.xMin, box.yMin, box.width(), box.height());
        if (a >= 1) {
            cairo_fill(cr);
        } else {
            // Cairo has no fill with alpha, so the box becomes a clip and is painted. The inner
            // save and restore take that clip away again before the next particle.
            cairo_save(cr);
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, a);
            cairo_restore(cr);
        }
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_restore(cr);
}

Bounds particleBounds(const particles::ParticleEmitter& emitter, const Matrix& m) {
    Bounds out = Bounds::empty();
    auto space = particleToDevice(emitter, m);
    if (!space) return out;
    for (const particles::Particle& p : emitter.particles()) {
        if (!p.kind || !(p.alpha > 0)) continue;
        Bounds b = particleMatrix(*space, p).apply(kindBox(*p.kind));
        // The extra pixel on each side leaves room for edges softened by filtering and
        // antialiasing.
        out.include(Bounds{b.xMin - 1, b.yMin - 1, b.xMax + 1, b.yMax + 1});
    }
    return out;
}

}  // namespace engine::paint
