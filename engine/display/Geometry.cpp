/*
 * Does the box and transform arithmetic that the display tree measures and places objects with.
 * Boxes grow point by point from Bounds::empty(), and a matrix moves a box by passing its corners
 * through that same growth.
 */
#include "engine/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void Bounds::include(Point p) {
    // The empty box holds the placeholder numbers {1, 1, 0, 0}, which min and max would mix into
    // the result. The first point replaces them, giving a box of zero size that no longer counts
    // as empty.
    if (isEmpty()) {
        *this = {p.x, p.y, p.x, p.y};
        return;
    }
    xMin = std::min(xMin, p.x);
    yMin = std::min(yMin, p.y);
    xMax = std::max(xMax, p.x);
    yMax = std::max(yMax, p.y);
}

void Bounds::include(const Bounds& other) {
    if (other.isEmpty()) return;
    include(Point{other.xMin, other.yMin});
    include(Point{other.xMax, other.yMax});
}

bool Bounds::intersects(const Bounds& o) const {
    // Shared edges count: 0..10 and 10..20 intersect, and their intersection is the zero-width
    // 10..10.
    return !isEmpty() && !o.isEmpty() && xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
}

Bounds Bounds::intersection(const Bounds& o) const {
    if (!intersects(o)) return empty();
    return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
}

bool Bounds::containsBox(const Bounds& inner) const {
    return !isEmpty() && !inner.isEmpty() && inner.xMin >= xMin && inner.xMax <= xMax && inner.yMin >= yMin &&
           inner.yMax <= yMax;
}

Matrix Matrix::translation(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }

Matrix Matrix::rotation(double degrees) {
    double r = degrees * std::numbers::pi / 180.0;
    double c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

Matrix Matrix::scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

Matrix Matrix::compose(double x, double y, double degrees, double sx, double sy) {
    // Skips the trigonometry for the unrotated case.
    if (degrees == 0) return {sx, 0, 0, sy, x, y};
    double r = degrees * std::numbers::pi / 180.0;
    double c = std::cos(r), s = std::sin(r);
    return {c * sx, s * sx, -s * sy, c * sy, x, y};
}

Bounds Matrix::apply(const Bounds& box) const {
    if (box.isEmpty()) return Bounds::empty();
    Bounds out = Bounds::empty();
    // All four corners are needed, since under rotation any of them can become an extreme.
    out.include(apply(Point{box.xMin, box.yMin}));
    out.include(apply(Point{box.xMax, box.yMin}));
    out.include(apply(Point{box.xMin, box.yMax}));
    out.include(apply(Point{box.xMax, box.yMax}));
    return out;
}

Matrix Matrix::operator*(const Matrix& o) const {
    // For translation(10, 0) * scaling(2, 2), the point (1, 0) is scaled to 2 and then moved to
    // 12.
    return {xx * o.xx + xy * o.yx,
            yx * o.xx + yy * o.yx,
            xx * o.xy + xy * o.yy,
            yx * o.xy + yy * o.yy,
            xx * o.x0 + xy * o.y0 + x0,
            yx * o.x0 + yy * o.y0 + y0};
}

std::optional<Matrix> Matrix::inverted() const {
    double det = determinant();
    if (std::abs(det) < 1e-12 || !std::isfinite(det)) return std::nullopt;
    double ixx = yy / det, ixy = -xy / det, iyx = -yx / det, iyy = xx / det;
    // The offset is undone through the inverted linear part: with scale 2 and x0 10 it becomes -5,
    // so 12 maps back to 12 * 0.5 - 5 = 1.
    return Matrix{ixx, iyx, ixy, iyy, -(ixx * x0 + ixy * y0), -(iyx * x0 + iyy * y0)};
}

}  // namespace engine
