// Shapes: paths, fills and strokes in a colour, a linear or radial gradient
// or a picture; a tint multiplies into the colours (into a picture fill's
// pixels through the shape's layer).
#include <algorithm>
#include <cmath>
#include <numbers>

#include <cairo.h>

#include "engine/display/DisplayExtras.h"
#include "engine/display/Shapes.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TreePainter.h"

namespace engine::paint {
namespace {

// The radius is limited to half the shorter side: a 100 x 40 box asked for 30 gets 20, which makes
// its short ends half circles. Zero or a negative radius gives a plain rectangle.
void roundedRectPath(cairo_t* cr, const Bounds& b, double radius) {
    double r = std::clamp(radius, 0.0, std::min(b.width(), b.height()) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, b.xMin, b.yMin, b.width(), b.height());
        return;
    }
    constexpr double pi = std::numbers::pi;
    // Without a new sub path the first arc would be joined by a line to whatever point the path
    // ended at before.
    cairo_new_sub_path(cr);
    // The arcs go clockwise from the top right corner (y points down, so -pi/2 is up). cairo_arc
    // draws a line from the current point to the start of its arc, which makes the straight edges.
    cairo_arc(cr, b.xMax - r, b.yMin + r, r, -pi / 2, 0);
    cairo_arc(cr, b.xMax - r, b.yMax - r, r, 0, pi / 2);
    cairo_arc(cr, b.xMin + r, b.yMax - r, r, pi / 2, pi);
    cairo_arc(cr, b.xMin + r, b.yMin + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Returns whether the shape has an area to fill.
bool shapePath(cairo_t* cr, const Shape& shape) {
    Bounds b = shape.localBounds();
    switch (shape.kind()) {
        case DisplayKind::Rect:
        case DisplayKind::RoundedRect:
            roundedRectPath(cr, b, static_cast<const Rect&>(shape).cornerRadius());
            return true;
        case DisplayKind::Circle:
        case DisplayKind::Ellipse: {
            // A scale of 0 below would put the cairo context into an error state, and nothing
            // drawn later with it would show.
            if (b.width() <= 0 || b.height() <= 0) return false;
            // The path is a unit circle put down under a stretched matrix. Restoring brings the
            // matrix back but leaves the path, so a later stroke has the same width all round the
            // ellipse.
            cairo_save(cr);
            cairo_translate(cr, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
            cairo_scale(cr, b.width() / 2, b.height() / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            cairo_restore(cr);
            return true;
        }
        case DisplayKind::Line: {
            const auto& points = static_cast<const Line&>(shape).points();
            for (std::size_t i = 0; i < points.size(); ++i)
                (i == 0 ? cairo_move_to : cairo_line_to)(cr, points[i].x, points[i].y);
            // The path is there for the stroke, but an open line is not filled.
            return false;
        }
        case DisplayKind::Polygon: {
            auto outline = static_cast<const Polygon&>(shape).outline();
            // With fewer than three points no path is laid down, so the stroke has nothing to draw
            // either.
            if (outline.size() < 3) return false;
            for (std::size_t i = 0; i < outline.size(); ++i)
                (i == 0 ? cairo_move_to : cairo_line_to)(cr, outline[i].x, outline[i].y);
            cairo_close_path(cr);
            return true;
        }
        default: return false;
    }
}

// The alphas multiply: a colour at 0.8 with a tint at 0.5, drawn at alpha 0.5, ends at 0.2.
// Without a tint only the alpha changes.
Color tinted(Color c, const Color* tint, double alpha) {
    if (tint) c = {c.r * tint->r, c.g * tint->g, c.b * tint->b, c.a * tint->a};
    c.a *= alpha;
    return c;
}

void addStop(cairo_pattern_t* p, double offset, const Color& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

// Sets the paint as the source, in local coordinates over the shape's box.
// False for no paint (or a picture that cannot be read).
bool setPaint(cairo_t* cr, const Paint& paint, const Bounds& b, const Matrix& m, const Color* tint, double alpha) {
    if (const auto* c = std::get_if<Color>(&paint)) {
        Color t = tinted(*c, tint, alpha);
        cairo_set_source_rgba(cr, t.r, t.g, t.b, t.a);
        return true;
    }
    if (const auto* g = std::get_if<LinearGradient>(&paint)) {
        // The gradient runs from (x0, y0) with color1 to (x1, y1) with color2. The starting values
        // are those for Down, and the other directions change just the ends that differ.
        double x0 = b.xMin, y0 = b.yMin, x1 = b.xMin, y1 = b.yMax;
        switch (g->direction) {
            case GradientDirection::Down: break;
            case GradientDirection::Up: std::swap(y0, y1); break;
            case GradientDirection::Right: y1 = b.yMin, x1 = b.xMax; break;
            case GradientDirection::Left: y1 = b.yMin, x0 = b.xMax, x1 = b.xMin; break;
        }
        cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
        addStop(p, 0, tinted(g->color1, tint, alpha));
        addStop(p, 1, tinted(g->color2, tint, alpha));
        cairo_set_source(cr, p);
        // The context holds its own reference to the source, so this gives up only the one from
        // creating it.
        cairo_pattern_destroy(p);
        return true;
    }
    if (const auto* g = std::get_if<RadialGradient>(&paint)) {
        // Centre and radii are fractions of the box; the aspect ratio
        // stretches the circle vertically.
        double aspect = g->aspectRatio > 0 ? g->aspectRatio : 1;
        // The centre's y is divided by the aspect because the matrix below divides by height *
        // aspect. In a 200 x 100 box with aspect 2, a centerY of 0.5 becomes 0.25 here, and local
        // y 50 maps to 50 / 200 = 0.25, the middle of the box.
        cairo_pattern_t* p = cairo_pattern_create_radial(g->centerX, g->centerY / aspect, std::max(0.0, g->innerRadius),
                                                         g->centerX, g->centerY / aspect, std::max(0.0, g->outerRadius));
        addStop(p, 0, tinted(g->color1, tint, alpha));
        addStop(p, 1, tinted(g->color2, tint, alpha));
        // An empty box would divide by zero; the pattern then keeps its identity matrix.
        if (b.width() > 0 && b.height() > 0) {
            cairo_matrix_t pm;
            cairo_matrix_init_scale(&pm, 1 / b.width(), 1 / (b.height() * aspect));
            // A translation added to a cairo matrix takes effect before the scale already in it,
            // so the box's corner moves to 0 first and is scaled afterwards.
            cairo_matrix_translate(&pm, -b.xMin, -b.yMin);
            cairo_pattern_set_matrix(p, &pm);
        }
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        return true;
    }
    if (const auto* img = std::get_if<ImagePaint>(&paint)) {
        if (b.width() <= 0 || b.height() <= 0 || img->naturalWidth <= 0 || img->naturalHeight <= 0) return false;
        double s = scaleOf(m);
        // The picture is asked for at the size it has on the pixels, so 100 units at scale 1.5 ask
        // for 150. A shape smaller than half a pixel still asks for one.
        int pw = std::max(1, static_cast<int>(std::lround(b.width() * s)));
        int ph = std::max(1, static_cast<int>(std::lround(b.height() * s)));
        auto picture = pictureCache().scaled(img->path, pw, ph);
        if (!picture) return false;
        cairo_pattern_t* p = cairo_pattern_create_for_surface(picture->surface());
        cairo_matrix_t pm;
        // This maps the box onto the size the picture really has, not onto pw and ph, so it fills
        // the box exactly even if the two differ.
        cairo_matrix_init_scale(&pm, picture->width() / b.width(), picture->height() / b.height());
        cairo_matrix_translate(&pm, -b.xMin, -b.yMin);
        cairo_pattern_set_matrix(p, &pm);
        cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        // Alpha goes through a paint with that alpha; a tint needs the
        // picture's pixels and is applied to the shape's layer.
        return true;
    }
    return false;
}

}  // namespace

void drawShape(cairo_t* cr, const Shape& shape, const Matrix& m, double alpha, Op op) {
    const DisplayExtras* ex = shape.extras();
    // A tint that goes through the shape's layer is left out here, or the colours would take it
    // twice.
    const Color* tint = ex && ex->tint && !tintNeedsLayer(shape) ? &*ex->tint : nullptr;
    Bounds b = shape.localBounds();
    cairo_save(cr);
    setMatrix(cr, m);
    setOperator(cr, op);
    // The path comes after setMatrix because its points are in local coordinates. It is kept
    // through the fill so the stroke can follow the same outline.
    bool closed = shapePath(cr, shape);
    if (closed && setPaint(cr, shape.fill(), b, m, tint, alpha)) {
        // setPaint does not put alpha into a picture source, so a faded picture is painted through
        // the shape as a clip. At full alpha the ordinary fill does.
        if (std::holds_alternative<ImagePaint>(shape.fill()) && alpha < 1) {
            // The clip goes with the fill: the stroke is drawn whole.
            cairo_save(cr);
            cairo_clip_preserve(cr);
            cairo_paint_with_alpha(cr, alpha);
            cairo_restore(cr);
        } else {
            cairo_fill_preserve(cr);
        }
    }
    const Stroke& stroke = shape.stroke();
    double width = shape.kind() == DisplayKind::Line && std::holds_alternative<std::monostate>(stroke.paint)
                       ? 0
                       : stroke.width;
    // This replaces the fill's source. A gradient stroke is laid over the same box as the fill,
    // not over the wider box the line covers.
    if (width > 0 && setPaint(cr, stroke.paint, b, m, tint, alpha)) {
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // cairo_restore does not bring back the earlier path, so what is left of this one is cleared
    // here or it would join the next shape's.
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace engine::paint
