#pragma once

#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Paint.h"

namespace engine {

// A vector shape with a fill (white by default) and a stroke (none).
class Shape : public DisplayObject {
public:
    const Paint& fill() const { return fill_; }
    void setFill(Paint paint);
    void setFillColor(double r, double g, double b, double a = 1);
    const Stroke& stroke() const { return stroke_; }
    void setStroke(Paint paint, double width);
    void setStrokeColor(double r, double g, double b, double a = 1);
    void setStrokeWidth(double width);

protected:
    Shape() = default;

private:
    Paint fill_ = Color{};
    Stroke stroke_;
};

class Rect : public Shape {
public:
    static std::shared_ptr<Rect> create(Group* parent, double x, double y, double width, double height);
    Rect(Key, double width, double height);

    DisplayKind kind() const override { return DisplayKind::Rect; }
    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    double cornerRadius() const { return cornerRadius_; }

protected:
    double width_, height_;
    double cornerRadius_ = 0;
};

class RoundedRect : public Rect {
public:
    static std::shared_ptr<RoundedRect> create(Group* parent, double x, double y, double width, double height,
                                               double cornerRadius);
    RoundedRect(Key, double width, double height, double cornerRadius);

    DisplayKind kind() const override { return DisplayKind::RoundedRect; }
    void setCornerRadius(double radius);
};

class Circle : public Shape {
public:
    static std::shared_ptr<Circle> create(Group* parent, double x, double y, double radius);
    Circle(Key, double radius);

    DisplayKind kind() const override { return DisplayKind::Circle; }
    double radius() const { return radius_; }
    void setRadius(double radius);
    double width() const override { return 2 * radius_; }
    double height() const override { return 2 * radius_; }
    void setWidth(double w) override { setRadius(w / 2); }
    void setHeight(double h) override { setRadius(h / 2); }
    bool hitsLocal(Point local) const override;

private:
    double radius_;
};

class Ellipse : public Shape {
public:
    static std::shared_ptr<Ellipse> create(Group* parent, double x, double y, double width, double height);
    Ellipse(Key, double width, double height);

    DisplayKind kind() const override { return DisplayKind::Ellipse; }
    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    bool hitsLocal(Point local) const override;

private:
    double width_, height_;
};

// A polyline. The object sits at its first point; points are kept relative
// to it and anchors do not apply. Drawn with the stroke only (width 1 and
// white by default); it takes touches within half the stroke width.
class Line : public Shape {
public:
    static std::shared_ptr<Line> create(Group* parent, double x1, double y1, double x2, double y2);
    explicit Line(Key);

    DisplayKind kind() const override { return DisplayKind::Line; }
    void append(double x, double y);  // in the parent's coordinates, as the first points
    const std::vector<Point>& points() const { return points_; }
    double width() const override;
    double height() const override;
    // Stretch the points horizontally / vertically around the first one.
    void setWidth(double w) override;
    void setHeight(double h) override;
    Bounds localBounds() const override;
    bool hitsLocal(Point local) const override;

private:
    std::vector<Point> points_;
    Point origin_;  // the first point in the parent's coordinates when created
};

// A closed outline. Its box is the box around the vertices, placed by the
// anchor like any other box; it takes touches inside the outline only.
class Polygon : public Shape {
public:
    static std::shared_ptr<Polygon> create(Group* parent, double x, double y, std::vector<Point> vertices);
    Polygon(Key, std::vector<Point> vertices);

    DisplayKind kind() const override { return DisplayKind::Polygon; }
    const std::vector<Point>& vertices() const { return vertices_; }
    void setVertices(std::vector<Point> vertices);
    // The vertices in local coordinates, as drawn.
    std::vector<Point> outline() const;
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;
    bool hitsLocal(Point local) const override;

private:
    std::vector<Point> vertices_;
    Bounds box_;
};

}  // namespace engine
