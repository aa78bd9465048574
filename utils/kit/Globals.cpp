/*
 * Gives views short free functions over the asset, layout and localization managers and the
 * runtime's random source, so they needn't reach for those themselves. The JSON helpers answer for
 * absent data instead of throwing, with the nested _isset checks built from one lookup step.
 */
#include "utils/kit/Globals.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"

namespace kit {

std::shared_ptr<engine::DisplayObject> _newImg(engine::Group* parent, std::string_view path) {
    return assetManager->getImageRectAdd(parent, path);
}

std::shared_ptr<engine::DisplayObject> _newImg(const std::shared_ptr<engine::Group>& parent, std::string_view path) {
    return assetManager->getImageRectAdd(parent.get(), path);
}

std::shared_ptr<engine::DisplayObject> _newImg(std::string_view path) { return assetManager->getImageRect(path); }

std::shared_ptr<engine::Group> _newGrp(engine::Group* parent) {
    // A removed parent is treated as none: the caller still gets a usable group, only outside any
    // parent.
    if (parent && parent->isRemoved()) parent = nullptr;
    return engine::Group::create(parent);
}

std::shared_ptr<engine::Group> _newGrp(const std::shared_ptr<engine::Group>& parent) { return _newGrp(parent.get()); }

bool _isset(const nlohmann::json& value) { return !value.is_null(); }

namespace {

// Takes and returns null, so lookups can be chained without checks between them. In {"offer":
// {"slug": 0}} the path offer, slug is found, but with {"offer": 5} the second step returns null
// because 5 is no object. A JSON null counts as missing.
const nlohmann::json* member(const nlohmann::json* value, std::string_view key) {
    if (!value || !value->is_object()) return nullptr;
    auto it = value->find(key);
    if (it == value->end() || it->is_null()) return nullptr;
    return &*it;
}

}  // namespace

bool _isset(const nlohmann::json& value, std::string_view key) { return member(&value, key) != nullptr; }
bool _isset(const nlohmann::json& value, std::string_view key, std::string_view key2) {
    return member(member(&value, key), key2) != nullptr;
}
bool _isset(const nlohmann::json& value, std::string_view key, std::string_view key2, std::string_view key3) {
    return member(member(member(&value, key), key2), key3) != nullptr;
}

std::int64_t _random(std::int64_t m, std::int64_t n) { return engine::runtime().random().integer(m, n); }
std::int64_t _random(std::int64_t n) { return engine::runtime().random().integer(n); }
double _random() { return engine::runtime().random().fraction(); }

// A random value of 0.25 gives half the radius, and the disc within half the radius holds just a
// quarter of the area.
std::pair<double, double> randomInCircle(double x, double y, double radius) {
    // The square root keeps points from crowding the centre.
    const double distance = radius * std::sqrt(_random());
    // acos(-1) is pi, so the angle covers one full turn.
    const double angle = 2 * std::acos(-1.0) * _random();
    return {x + distance * std::cos(angle), y + distance * std::sin(angle)};
}

std::string _locale() { return localizationManager->getLocaleShort(); }

double _screenWidth() { return layoutManager->getWidth(); }
double _screenHeight() { return layoutManager->getActualSize().second; }
double _screenCenterX() { return _screenWidth() / 2; }
double _screenCenterY() { return _screenHeight() / 2; }

std::size_t length(const nlohmann::json& table) {
    // The type check matters because the JSON library's size() gives 1 for a string, number or
    // boolean.
    if (table.is_object() || table.is_array()) return table.size();
    return 0;
}

}  // namespace kit
