#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class DisplayObject;
}

// What a view shows under a name, read from its display tree as a player
// reads it: the whole text of the named text, or of the first text inside
// the named group (a text drawn in layers shows one text). Empty when the
// view holds no object of that name or it holds no text.
std::string shownText(const std::shared_ptr<engine::DisplayObject>& root, std::string_view name);

// The first text at or inside the object itself.
std::string firstText(const engine::DisplayObject& object);

// How many objects of that name the view holds (rows of a list).
std::size_t countNamed(const std::shared_ptr<engine::DisplayObject>& root, std::string_view name);
