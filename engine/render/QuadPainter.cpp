// Pictures stretched over four freely moved corners: a projective mapping
// (a homography from the picture's rectangle onto the quad), sampled by
// pixman with bilinear filtering into a layer of the quad's pixel box, which
// is then painted through the quad's outline.
#include <algorithm>
#include <array>
#include <cmath>

#include <cairo.h>
#include <pixman.h>

#include "engine/display/CornerOffsets.h"
#include "engine/render/Picture.h"
#include "engine/render/QuadPainter.h"

namespace engine::paint {
namespace {

// Largest layer side; a quad folded far off screen is cut to what shows.
constexpr double kMaxSide = 8192;

// The homography taking the unit square's corners (0,0), (1,0), (1,1), (0,1)
// to q[0..3] (Heckbert's square-to-quad mapping).
pixman_f_transform squareToQuad(const std::array<Point, 4>& q) {
    double sx = q[0].x - q[1].x + q[2].x - q[3].x, sy = q[0].y - q[1].y + q[2].y - q[3].y;
    pixman_f_transform t{};
    double g = 0, h = 0;
    if (std::abs(sx) > 1e-9 || std::abs(sy) > 1e-9) {
        double dx1 = q[1].x - q[2].x, dx2 = q[3].x - q[2].x, dy1 = q[1].y - q[2].y, dy2 = q[3].y - q[2].y;
        double den = dx1 * dy2 - dx2 * dy1;
        if (std::abs(den) > 1e-12) {
            g = (sx * dy2 - dx2 * sy) / den;
            h = (dx1 * sy - sx * dy1) / den;
        }
    }
    t.m[0][0] = q[1].x - q[0].x + g * q[1].x;
    t.m[0][1] = q[3].x - q[0].x + h * q[3].x;
    t.m[0][2] = q[0].x;
    t.m[1][0] = q[1].y - q[0].y + g * q[1].y;
    t.m[1][1] = q[3].y - q[0].y + h * q[3].y;
    t.m[1][2] = q[0].y;
    t.m[2][0] = g;
    t.m[2][1] = h;
    t.m[2][2] = 1;
    return t;
}

Bounds clipExtents(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2, y2};
}

}  // namespace

void paintQuad(cairo_t* cr, const Picture& picture, double srcX, double srcY, double srcW, double srcH,
               const std::array<Point, 4>& localCorners, const Matrix& m, double alpha, Op op) {
    if (picture.isAlphaOnly() || !(srcW > 0) || !(srcH > 0)) return;
    // Device corners in the order the unit square takes them: top left,
    // top right, bottom right, bottom left.
    const std::array<Point, 4> q{m.apply(localCorners[0]), m.apply(localCorners[3]), m.apply(localCorners[2]),
                                 m.apply(localCorners[1])};
    Bounds box = Bounds::empty();
    for (Point p : q) box.include(p);
    Bounds clip = clipExtents(cr);
    double x0 = std::floor(std::max(box.xMin, clip.xMin)), y0 = std::floor(std::max(box.yMin, clip.yMin));
    double x1 = std::ceil(std::min(box.xMax, clip.xMax)), y1 = std::ceil(std::min(box.yMax, clip.yMax));
    if (!(x1 > x0) || !(y1 > y0) || x1 - x0 > kMaxSide || y1 - y0 > kMaxSide) return;
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);

    // Layer pixels to picture pixels: source-from-square * inverse(device-
    // from-square) * device-from-layer.
    pixman_f_transform toQuad = squareToQuad(q), fromQuad, source, layer, fromLayer, t;
    if (!pixman_f_transform_invert(&fromQuad, &toQuad)) return;
    pixman_f_transform_init_scale(&source, srcW, srcH);
    source.m[0][2] = srcX;
    source.m[1][2] = srcY;
    pixman_f_transform_init_translate(&layer, x0, y0);
    pixman_f_transform_multiply(&fromLayer, &fromQuad, &layer);
    pixman_f_transform_multiply(&t, &source, &fromLayer);
    // Homogeneous, so free to scale: pixman works in 16.16 fixed point, the
    // transformed points included, so the largest coordinate a corner of the
    // layer comes to is brought near the top of that range, which keeps the
    // small perspective terms precise.
    double largest = 0;
    for (auto& row : t.m)
        for (double v : row)
            if (!std::isfinite(v)) return;
    for (double cx : {0.0, double(w)})
        for (double cy : {0.0, double(h)})
            for (auto& row : t.m) largest = std::max(largest, std::abs(row[0] * cx + row[1] * cy + row[2]));
    if (!(largest > 0)) return;
    for (auto& row : t.m)
        for (double& v : row) v *= 8000 / largest;
    pixman_transform fixed;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &t)) return;

    auto out = Picture::create(w, h);
    if (!out) return;
    auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(picture.data()));
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, picture.width(), picture.height(), bits, picture.stride());
    if (!src) return;
    pixman_image_set_transform(src, &fixed);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, out->pixmanImage(), 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_unref(src);
    out->markDirty();

    // Through the quad's outline: its edges antialiased, and nothing shows
    // of the layer beyond it (where the mapping passes its horizon).
    cairo_save(cr);
    cairo_identity_matrix(cr);
    setOperator(cr, op);
    cairo_set_source_surface(cr, out->surface(), x0, y0);
    for (int i = 0; i < 4; ++i) (i == 0 ? cairo_move_to : cairo_line_to)(cr, q[i].x, q[i].y);
    cairo_close_path(cr);
    if (alpha >= 1) {
        cairo_fill(cr);
    } else {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

}  // namespace engine::paint
