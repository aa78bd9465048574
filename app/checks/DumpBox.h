#pragma once

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

// A box of a tree dump, [xMin, yMin, xMax, yMax] in content units, and what
// the layout checks do with boxes.
namespace dumpbox {

struct Box {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    double area() const { return width() * height(); }
    double cx() const { return (xMin + xMax) / 2; }
    double cy() const { return (yMin + yMax) / 2; }
    bool holds(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
};

// The box a dump value holds; none unless it is four numbers.
inline std::optional<Box> boxOf(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    for (const auto& v : value)
        if (!v.is_number()) return std::nullopt;
    return Box{value[0].get<double>(), value[1].get<double>(), value[2].get<double>(), value[3].get<double>()};
}

// The part of `box` inside `clip` (no clip: all of it; nothing left: none).
inline std::optional<Box> cut(std::optional<Box> box, std::optional<Box> clip) {
    if (!box || !clip) return box;
    Box b{std::max(box->xMin, clip->xMin), std::max(box->yMin, clip->yMin), std::min(box->xMax, clip->xMax),
          std::min(box->yMax, clip->yMax)};
    if (b.xMin >= b.xMax || b.yMin >= b.yMax) return std::nullopt;
    return b;
}

// The smallest box holding both.
inline std::optional<Box> unite(std::optional<Box> a, std::optional<Box> b) {
    if (!a) return b;
    if (!b) return a;
    return Box{std::min(a->xMin, b->xMin), std::min(a->yMin, b->yMin), std::max(a->xMax, b->xMax),
               std::max(a->yMax, b->yMax)};
}

}  // namespace dumpbox
