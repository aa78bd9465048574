// Pictures from files, sheet frames and snapshots. A picture shown without
// rotation is taken from the cache already scaled to its size on screen and
// copied pixel for pixel; a rotated one is sampled from the copy scaled to
// its magnitude.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <cairo.h>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayExtras.h"
#include "engine/display/Image.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Sprite.h"
#include "engine/render/DirectTarget.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PixelEffects.h"
#include "engine/render/QuadPainter.h"
#include "engine/render/Snapshot.h"
#include "engine/render/TreePainter.h"

namespace engine::paint {
namespace {

// A rectangle of a picture in its pixels.
struct PixelRect {
    double x = 0, y = 0, width = 0, height = 0;
};

// Paints `src` of `picture` over the local box `box` under `m`. `picture`
// has `factorX`/`factorY` pixels per pixel of the rect's unit.
void paintRect(cairo_t* cr, const Picture& picture, PixelRect src, const Bounds& box, const Matrix& m, double alpha,
               Op op) {
    setOperator(cr, op);
    cairo_matrix_t pm;
    if (isAxisAligned(m)) {
        // Straight onto the pixel grid: the box's corners rounded to whole
        // pixels, the picture copied one to one when it has that size.
        Point a = m.apply(Point{box.xMin, box.yMin}), b = m.apply(Point{box.xMax, box.yMax});
        // Less than half a pixel across (a picture flattened to 0.0001 of its
        // height while it waits to grow) covers no whole pixel: rounding its
        // edges apart would draw it as a one-pixel line.
        if (std::abs(b.x - a.x) < 0.5 || std::abs(b.y - a.y) < 0.5) return;
        double left = std::round(std::min(a.x, b.x)), top = std::round(std::min(a.y, b.y));
        double right = std::round(std::max(a.x, b.x)), bottom = std::round(std::max(a.y, b.y));
        if (right <= left || bottom <= top) return;
        double sx = src.width / (right - left), sy = src.height / (bottom - top);
        bool exact = std::abs(sx - 1) < 1e-6 && std::abs(sy - 1) < 1e-6 && m.xx > 0 && m.yy > 0;
        if (exact && src.x == std::floor(src.x) && src.y == std::floor(src.y) &&
            compositeDirect(cr, picture, static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(left),
                            static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top), alpha,
                            op))
            return;
        cairo_identity_matrix(cr);
        if (exact) {
            cairo_set_source_surface(cr, picture.surface(), left - src.x, top - src.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        } else {
            // Pattern space from device space, mirrored where the matrix mirrors.
            double px = m.xx < 0 ? -sx : sx, py = m.yy < 0 ? -sy : sy;
            double ox = m.xx < 0 ? src.x + right * sx : src.x - left * sx;
            double oy = m.yy < 0 ? src.y + bottom * sy : src.y - top * sy;
            cairo_matrix_init(&pm, px, 0, 0, py, ox, oy);
            cairo_set_source_surface(cr, picture.surface(), 0, 0);
            cairo_pattern_set_matrix(cairo_get_source(cr), &pm);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        }
        cairo_rectangle(cr, left, top, right - left, bottom - top);
    } else {
        setMatrix(cr, m);
        cairo_matrix_init_translate(&pm, src.x, src.y);
        cairo_matrix_scale(&pm, src.width / box.width(), src.height / box.height());
        cairo_matrix_translate(&pm, -box.xMin, -box.yMin);
        cairo_set_source_surface(cr, picture.surface(), 0, 0);
        cairo_pattern_set_matrix(cairo_get_source(cr), &pm);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_rectangle(cr, box.xMin, box.yMin, box.width(), box.height());
    }
    if (alpha >= 1) {
        cairo_fill(cr);
    } else {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
}

// The scaled picture each object was last drawn with, so that a frame of
// unchanged pictures asks the cache nothing.
struct Memo {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t generation = 0;
    int width = 0, height = 0;
    std::shared_ptr<Picture> picture;
    std::uint64_t usedFrame = 0;
    std::int64_t askedUs = 0;  // the cache checks the file once a second
};

std::unordered_map<const DisplayObject*, Memo>& memos() {
    static auto* m = [] {
        auto* made = new std::unordered_map<const DisplayObject*, Memo>();
        runtime().addResetHook([made] { made->clear(); });
        runtime().addMemoryTrimHook([made] { made->clear(); });
        return made;
    }();
    return *m;
}

std::shared_ptr<Picture> scaledFor(const DisplayObject& owner, const std::filesystem::path& path, int w, int h) {
    PictureCache& cache = pictureCache();
    Memo& memo = memos()[&owner];
    memo.usedFrame = frameNumber();
    std::int64_t now = runtime().nowUs();
    if (!memo.owner.expired() && memo.generation == cache.generation() && memo.width == w && memo.height == h &&
        memo.picture && now - memo.askedUs < 1'000'000 && now >= memo.askedUs)
        return memo.picture;
    memo.askedUs = now;
    memo.owner = owner.shared_from_this();
    memo.picture = cache.scaled(path, w, h);
    // Asking may have evicted something: read the generation afterwards.
    memo.generation = cache.generation();
    memo.width = w;
    memo.height = h;
    return memo.picture;
}

// A picture over the owner's box, or over its moved corners when it has
// corner offsets.
void paintPicture(cairo_t* cr, const DisplayObject& owner, const Picture& picture, PixelRect src, const Bounds& box,
                  const Matrix& m, double alpha, Op op) {
    const DisplayExtras* ex = owner.extras();
    if (ex && ex->corners) {
        paintQuad(cr, picture, src.x, src.y, src.width, src.height, cornerQuad(owner), m, alpha, op);
    } else {
        paintRect(cr, picture, src, box, m, alpha, op);
    }
}

// Draws the part `frame` (in `units` of the file, `pixelsPerUnit` pixels
// each) of the picture file over `box`.
void drawFile(cairo_t* cr, const DisplayObject& owner, const std::filesystem::path& path, Size filePixels, PixelRect frame, const Bounds& box,
              const Matrix& m, double alpha, Op op) {
    if (box.width() <= 0 || box.height() <= 0 || frame.width <= 0 || frame.height <= 0) return;
    // Device pixels per file pixel along each axis.
    double fx, fy;
    if (isAxisAligned(m)) {
        fx = std::abs(m.xx) * box.width() / frame.width;
        fy = std::abs(m.yy) * box.height() / frame.height;
    } else {
        fx = std::hypot(m.xx, m.yx) * box.width() / frame.width;
        fy = std::hypot(m.xy, m.yy) * box.height() / frame.height;
    }
    int w = std::max(1, static_cast<int>(std::lround(filePixels.width * fx)));
    int h = std::max(1, static_cast<int>(std::lround(filePixels.height * fy)));
    auto picture = scaledFor(owner, path, w, h);
    if (!picture) return;
    double kx = picture->width() / filePixels.width, ky = picture->height() / filePixels.height;
    paintPicture(cr, owner, *picture, {frame.x * kx, frame.y * ky, frame.width * kx, frame.height * ky}, box, m, alpha,
                 op);
}

void drawSheetFrame(cairo_t* cr, const DisplayObject& owner, const ImageSheet& sheet, int number, const Bounds& box, const Matrix& m, double alpha,
                    Op op) {
    const SheetFrame* f = sheet.frame(number);
    if (!f) return;
    Size px = sheet.pixelSize(), content = sheet.contentSize();
    double ux = content.width > 0 ? px.width / content.width : 1;
    double uy = content.height > 0 ? px.height / content.height : 1;
    drawFile(cr, owner, sheet.path(), px, {f->x * ux, f->y * uy, f->width * ux, f->height * uy}, box, m, alpha, op);
}

}  // namespace

void pruneImageMemo(std::uint64_t frame) {
    auto& m = memos();
    for (auto it = m.begin(); it != m.end();) {
        bool gone = it->second.owner.expired() || frame - it->second.usedFrame > kUnusedFrames;
        it = gone ? m.erase(it) : std::next(it);
    }
}

void drawImage(cairo_t* cr, const Image& image, const Matrix& m, double alpha, Op op) {
    Bounds box = image.localBounds();
    if (image.sheet()) {
        drawSheetFrame(cr, image, *image.sheet(), image.frameNumber(), box, m, alpha, op);
        return;
    }
    Size px{image.naturalWidth(), image.naturalHeight()};
    drawFile(cr, image, image.path(), px, {0, 0, px.width, px.height}, box, m, alpha, op);
}

void drawSprite(cairo_t* cr, const Sprite& sprite, const Matrix& m, double alpha, Op op) {
    if (!sprite.sheet()) return;
    drawSheetFrame(cr, sprite, *sprite.sheet(), sprite.sheetFrame(), sprite.localBounds(), m, alpha, op);
}

void drawSnapshot(cairo_t* cr, const Snapshot& snapshot, const Matrix& m, double alpha, Op op) {
    double scale = scaleOf(m);
    if (!(scale > 0)) return;
    auto picture = const_cast<Snapshot&>(snapshot).picture(scale);
    if (!picture) return;
    paintPicture(cr, snapshot, *picture,
                 {0, 0, static_cast<double>(picture->width()), static_cast<double>(picture->height())},
                 snapshot.localBounds(), m, alpha, op);
}

}  // namespace engine::paint
