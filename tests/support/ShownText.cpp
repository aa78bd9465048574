/*
 * Walks a display tree from a given root to read the text under a name or to count the objects
 * that bear it.
 */
#include "tests/support/ShownText.h"

#include "engine/display/Group.h"
#include "engine/display/Text.h"

namespace {

bool isGroup(const engine::DisplayObject& object) { return dynamic_cast<const engine::Group*>(&object) != nullptr; }

// Searches depth first in child order, so a text deep inside the first child wins over a second
// child that is itself a text.
const engine::Text* firstTextObject(const engine::DisplayObject& object) {
    if (auto text = dynamic_cast<const engine::Text*>(&object)) return text;
    if (!isGroup(object)) return nullptr;
    for (const auto& child : static_cast<const engine::Group&>(object).children()) {
        if (auto found = firstTextObject(*child)) return found;
    }
    return nullptr;
}

}  // namespace

std::string firstText(const engine::DisplayObject& object) {
    auto text = firstTextObject(object);
    return text ? text->wholeText() : std::string();
}

std::string shownText(const std::shared_ptr<engine::DisplayObject>& root, std::string_view name) {
    if (!root) return {};
    // The root's own name is tested first, and a match settles the answer even when no text lies
    // inside.
    if (root->name() == name) return firstText(*root);
    if (!isGroup(*root)) return {};
    auto found = static_cast<const engine::Group&>(*root).findByName(name);
    return found ? firstText(*found) : std::string();
}

std::size_t countNamed(const std::shared_ptr<engine::DisplayObject>& root, std::string_view name) {
    if (!root) return 0;
    std::size_t count = root->name() == name ? 1 : 0;
    if (!isGroup(*root)) return count;
    // The walk goes on below a match: a named group with two children of that name counts 3.
    for (const auto& child : static_cast<const engine::Group&>(*root).children()) count += countNamed(child, name);
    return count;
}
