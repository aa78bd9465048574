/*
 * Creates the vector shapes, applies changes to them and decides whether a local point touches a
 * circle, ellipse, line or polygon. Each create function builds the object, then positions it and
 * hands it to the parent if there is one. Setters of single values compare the new value, after
 * any clamping, with the stored one and skip markChanged() when they are equal; those that rewrite
 * points do not compare. Hit tests for circles, ellipses and polygons start from localBounds(), so
 * they agree with the box wherever it lies.
 */
#include "engine/display/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"

namespace engine {
namespace {

// Maps NaN and both infinities to 0 as well as negatives, so -3 gives 0 and 5 stays 5. The finite
// check matters for the setters too: a stored NaN would never compare equal to anything.
double nonNegative(double v) { return std::isfinite(v) ? std::max(0.0, v) : 0.0; }

template <class T>
void place(const std::shared_ptr<T>& object, Group* parent, double x, double y) {
    // The position is set before the insert, so the parent receives an object that is already in
    // place. Without a parent the caller's pointer is the only owner.
    object->setPosition(x, y);
    if (parent) parent->insert(object);
}

Bounds boxOf(const std::vector<Point>& points) {
    // With no points the box stays empty, which callers must test for before they use its size.
    Bounds box = Bounds::empty();
    for (const Point& p : points) box.include(p);
    return box;
}

}  // namespace

// --- Shape -----------------------------------------------------------------------

void Shape::setFill(Paint paint) {
    if (paint == fill_) return;
    fill_ = std::move(paint);
    markChanged();
}

void Shape::setFillColor(double r, double g, double b, double a) { setFill(Color{r, g, b, a}); }

void Shape::setStroke(Paint paint, double w) {
    // The width is clamped before the comparison, so a negative width on a stroke of width 0 with
    // the same paint counts as no change.
    Stroke next{std::move(paint), nonNegative(w)};
    if (next == stroke_) return;
    stroke_ = std::move(next);
    markChanged();
}

void Shape::setStrokeColor(double r, double g, double b, double a) { setStroke(Color{r, g, b, a}, stroke_.width); }

// setStroke takes the paint by value, so the current one is copied before stroke_ is overwritten.
void Shape::setStrokeWidth(double w) { setStroke(stroke_.paint, w); }

// --- Rect ------------------------------------------------------------------------

std::shared_ptr<Rect> Rect::create(Group* parent, double x, double y, double w, double h) {
    auto rect = std::make_shared<Rect>(Key{}, w, h);
    place(rect, parent, x, y);
    return rect;
}

Rect::Rect(Key, double w, double h) : width_(nonNegative(w)), height_(nonNegative(h)) {}

void Rect::setWidth(double w) {
    w = nonNegative(w);
    if (w == width_) return;
    width_ = w;
    markChanged();
}

void Rect::setHeight(double h) {
    h = nonNegative(h);
    if (h == height_) return;
    height_ = h;
    markChanged();
}

std::shared_ptr<RoundedRect> RoundedRect::create(Group* parent, double x, double y, double w, double h,
                                                 double radius) {
    auto rect = std::make_shared<RoundedRect>(Key{}, w, h, radius);
    place(rect, parent, x, y);
    return rect;
}

RoundedRect::RoundedRect(Key key, double w, double h, double radius) : Rect(key, w, h) {
    // The radius is a member of Rect, so it cannot go in this constructor's initializer list. It
    // is not limited to half the shorter side here.
    cornerRadius_ = nonNegative(radius);
}

void RoundedRect::setCornerRadius(double radius) {
    radius = nonNegative(radius);
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    markChanged();
}

// --- Circle and ellipse --------------------------------------------------------------

std::shared_ptr<Circle> Circle::create(Group* parent, double x, double y, double radius) {
    auto circle = std::make_shared<Circle>(Key{}, radius);
    place(circle, parent, x, y);
    return circle;
}

Circle::Circle(Key, double radius) : radius_(nonNegative(radius)) {}

void Circle::setRadius(double radius) {
    radius = nonNegative(radius);
    if (radius == radius_) return;
    radius_ = radius;
    markChanged();
}

bool Circle::hitsLocal(Point p) const {
    Bounds box = localBounds();
    // The centre comes from the box and not from (0, 0), because the local origin need not be the
    // middle of the circle.
    double cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
    double dx = p.x - cx, dy = p.y - cy;
    // Comparing squares avoids a square root. A point exactly on the edge is a hit.
    return dx * dx + dy * dy <= radius_ * radius_;
}

std::shared_ptr<Ellipse> Ellipse::create(Group* parent, double x, double y, double w, double h) {
    auto ellipse = std::make_shared<Ellipse>(Key{}, w, h);
    place(ellipse, parent, x, y);
    return ellipse;
}

Ellipse::Ellipse(Key, double w, double h) : width_(nonNegative(w)), height_(nonNegative(h)) {}

void Ellipse::setWidth(double w) {
    w = nonNegative(w);
    if (w == width_) return;
    width_ = w;
    markChanged();
}

void Ellipse::setHeight(double h) {
    h = nonNegative(h);
    if (h == height_) return;
    height_ = h;
    markChanged();
}

bool Ellipse::hitsLocal(Point p) const {
    // An ellipse without area takes no touches, and the divisions below need both sizes above
    // zero.
    if (width_ <= 0 || height_ <= 0) return false;
    Bounds box = localBounds();
    double cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
    // Dividing by the half sizes turns the ellipse into a unit circle. For 200 by 100, a point 50
    // right of and 25 below the centre becomes (0.5, 0.5), and 0.25 + 0.25 is within 1.
    double dx = (p.x - cx) / (width_ / 2), dy = (p.y - cy) / (height_ / 2);
    return dx * dx + dy * dy <= 1;
}

// --- Line ----------------------------------------------------------------------------

std::shared_ptr<Line> Line::create(Group* parent, double x1, double y1, double x2, double y2) {
    auto line = std::make_shared<Line>(Key{});
    line->origin_ = {x1, y1};
    // Points are offsets from the first one: a line from (10, 20) to (40, 60) stores (0, 0) and
    // (30, 40).
    line->points_ = {{0, 0}, {x2 - x1, y2 - y1}};
    line->setStroke(Color{}, 1);
    line->setFill(std::monostate{});
    place(line, parent, x1, y1);
    return line;
}

Line::Line(Key) {}

void Line::append(double px, double py) {
    // Subtracts the origin fixed in create(), not the current position, so moving the line later
    // does not change how new points are read. With origin (10, 20), append(50, 20) stores (40,
    // 0).
    points_.push_back({px - origin_.x, py - origin_.y});
    markChanged();
}

Bounds Line::localBounds() const { return boxOf(points_); }

double Line::width() const { return localBounds().width(); }
double Line::height() const { return localBounds().height(); }

void Line::setWidth(double w) {
    // Measured before the loop, because width() is computed from the very points being scaled.
    double now = width();
    // A vertical line has no width to scale from. For the same reason a line set to width 0 cannot
    // be widened again.
    if (now <= 0 || !std::isfinite(w)) return;
    for (Point& p : points_) p.x *= w / now;
    markChanged();
}

void Line::setHeight(double h) {
    double now = height();
    if (now <= 0 || !std::isfinite(h)) return;
    for (Point& p : points_) p.y *= h / now;
    markChanged();
}

bool Line::hitsLocal(Point p) const {
    // Lines thinner than 1 are tested as if they were 1 wide, so the reach is never below 0.5.
    double reach = std::max(stroke().width, 1.0) / 2;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        Point a = points_[i - 1], b = points_[i];
        double dx = b.x - a.x, dy = b.y - a.y;
        double len2 = dx * dx + dy * dy;
        // The fraction along the segment of the spot nearest to p, clamped so the ends limit it.
        // From (0, 0) to (10, 0) with stroke width 4, (5, 2) gives 0.5 and hits at distance 2,
        // while (13, 0) is clamped from 1.3 to 1 and misses at distance 3. Two equal points have
        // no direction, so the first of them is used.
        double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        if (ex * ex + ey * ey <= reach * reach) return true;
    }
    return false;
}

// --- Polygon ---------------------------------------------------------------------------

std::shared_ptr<Polygon> Polygon::create(Group* parent, double x, double y, std::vector<Point> vertices) {
    auto polygon = std::make_shared<Polygon>(Key{}, std::move(vertices));
    place(polygon, parent, x, y);
    return polygon;
}

// box_ is computed from the member, not from the moved-out parameter. This relies on vertices_
// being declared before box_.
Polygon::Polygon(Key, std::vector<Point> vertices) : vertices_(std::move(vertices)), box_(boxOf(vertices_)) {}

void Polygon::setVertices(std::vector<Point> vertices) {
    vertices_ = std::move(vertices);
    box_ = boxOf(vertices_);
    markChanged();
}

// Zero for a polygon without vertices, which also makes setWidth() return early.
double Polygon::width() const { return box_.isEmpty() ? 0 : box_.width(); }
double Polygon::height() const { return box_.isEmpty() ? 0 : box_.height(); }

void Polygon::setWidth(double w) {
    double now = width();
    if (now <= 0 || !std::isfinite(w)) return;
    // Stretches from the left edge, which stays put: with xMin 10 and width 20, setWidth(40) moves
    // x = 20 to 30. The loop needs the old box_, so it is recomputed only afterwards.
    for (Point& p : vertices_) p.x = box_.xMin + (p.x - box_.xMin) * w / now;
    box_ = boxOf(vertices_);
    markChanged();
}

void Polygon::setHeight(double h) {
    double now = height();
    if (now <= 0 || !std::isfinite(h)) return;
    for (Point& p : vertices_) p.y = box_.yMin + (p.y - box_.yMin) * h / now;
    box_ = boxOf(vertices_);
    markChanged();
}

std::vector<Point> Polygon::outline() const {
    Bounds box = localBounds();
    std::vector<Point> out;
    out.reserve(vertices_.size());
    // Shifts the vertices from their own box to the placed one. If box_ starts at x = -10 and the
    // local box at -50, a vertex at x = 0 comes out at -40.
    for (const Point& p : vertices_) out.push_back({p.x - box_.xMin + box.xMin, p.y - box_.yMin + box.yMin});
    return out;
}

bool Polygon::hitsLocal(Point p) const {
    // Fewer than three vertices enclose nothing, and an empty list would make size() - 1 below
    // wrap around.
    if (vertices_.size() < 3) return false;
    std::vector<Point> poly = outline();
    // Even-odd crossing test.
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested too.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // Flips for each edge crossed by a ray going right from p. The strict comparison on both
        // ends counts a vertex at the ray's height for one side only, and it skips horizontal
        // edges, whose zero height would otherwise be a divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace engine
