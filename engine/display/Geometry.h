#pragma once

#include <optional>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
};

// An axis-aligned box; xMin > xMax means empty.
struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    static Bounds empty() { return {1, 1, 0, 0}; }
    bool isEmpty() const { return xMin > xMax || yMin > yMax; }
    void include(Point p);
    void include(const Bounds& other);
    // Whether both are non-empty and share some area or edge.
    bool intersects(const Bounds& other) const;
    // Empty when they do not intersect.
    Bounds intersection(const Bounds& other) const;
    bool containsBox(const Bounds& inner) const;
};

// A 2D affine transform laid out as cairo_matrix_t:
//   x' = xx * x + xy * y + x0,  y' = yx * x + yy * y + y0.
struct Matrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    static Matrix translation(double tx, double ty);
    static Matrix rotation(double degrees);
    static Matrix scaling(double sx, double sy);
    // translate(x, y) * rotate(degrees) * scale(sx, sy): a display object's local transform.
    static Matrix compose(double x, double y, double degrees, double sx, double sy);

    Point apply(Point p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
    // Bounds of the transformed corners of `box`.
    Bounds apply(const Bounds& box) const;
    // this * other: `other` applies first.
    Matrix operator*(const Matrix& other) const;
    double determinant() const { return xx * yy - xy * yx; }
    // Nothing when the transform collapses (a scale of 0).
    std::optional<Matrix> inverted() const;
};

}  // namespace engine
