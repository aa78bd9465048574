#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// The small global kit every view builds with. Views write
// `using namespace kit;` and then `_newImg(group, "common-v2/buttons/btn_close")`.
namespace kit {

// A picture of an asset path (no extension, no scale suffix), looked up as
// assetManager's getImageRect does. Never null: a missing picture is a
// 10 x 10 placeholder, so callers set x, y, alpha and scale at once.
// Inserted into parent when one is given; without one it waits, unseen, in
// the asset manager's holding group until the caller inserts it.
std::shared_ptr<engine::DisplayObject> _newImg(engine::Group* parent, std::string_view path);
std::shared_ptr<engine::DisplayObject> _newImg(const std::shared_ptr<engine::Group>& parent, std::string_view path);
std::shared_ptr<engine::DisplayObject> _newImg(std::string_view path);

// A new empty group, inserted into parent when one is given.
std::shared_ptr<engine::Group> _newGrp(engine::Group* parent = nullptr);
std::shared_ptr<engine::Group> _newGrp(const std::shared_ptr<engine::Group>& parent);
inline std::shared_ptr<engine::Group> _newGroup(engine::Group* parent = nullptr) { return _newGrp(parent); }
inline std::shared_ptr<engine::Group> _newGroup(const std::shared_ptr<engine::Group>& parent) {
    return _newGrp(parent);
}

// Whether a value is there: a set optional, a non-null pointer, a JSON
// value that is not null (false and 0 count as set).
bool _isset(const nlohmann::json& value);
// A raw pointer would turn into a JSON true or false and always count as set.
bool _isset(const nlohmann::json* value) = delete;
template <class T>
bool _isset(const std::optional<T>& value) {
    return value.has_value();
}
template <class T>
bool _isset(const std::shared_ptr<T>& value) {
    return value != nullptr;
}
// A nested field of server data, for chains: `_isset(cfg, "offer", "slug")`.
bool _isset(const nlohmann::json& value, std::string_view key);
bool _isset(const nlohmann::json& value, std::string_view key, std::string_view key2);
bool _isset(const nlohmann::json& value, std::string_view key, std::string_view key2, std::string_view key3);

// From the app's one random source: an integer in [m, n], in [1, n], or a
// fraction in [0, 1).
std::int64_t _random(std::int64_t m, std::int64_t n);
std::int64_t _random(std::int64_t n);
double _random();
// A random point within `radius` of (x, y), every spot of the disc alike.
std::pair<double, double> randomInCircle(double x, double y, double radius);

// The short locale of the running app ("de", "en", "pt-br").
std::string _locale();

// The visible screen in content units, and half of it (the centre, and
// inside a centred group the distance to the edges).
double _screenWidth();
double _screenHeight();
double _screenCenterX();
double _screenCenterY();

// Entries of a JSON object or array (0 for anything else).
std::size_t length(const nlohmann::json& table);

}  // namespace kit
