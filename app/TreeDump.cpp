/*
 * Writes a display object and everything below it as nested JSON by calling itself for each child.
 * The object's kind decides which casts are made and so which extra keys appear. Hidden objects
 * are written too, with their visibility and alpha, so a reader such as the shown-value check has
 * to leave them out itself.
 */
#include "app/TreeDump.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/render/Snapshot.h"

namespace {

const char* typeName(const engine::DisplayObject& object) {
    using engine::DisplayKind;
    switch (object.kind()) {
        case DisplayKind::Group: return "group";
        case DisplayKind::Snapshot: return "snapshot";
        case DisplayKind::Emitter: return "emitter";
        case DisplayKind::Container: return "container";
        case DisplayKind::Rect: return "rect";
        case DisplayKind::RoundedRect: return "roundedRect";
        case DisplayKind::Circle: return "circle";
        case DisplayKind::Ellipse: return "ellipse";
        case DisplayKind::Line: return "line";
        case DisplayKind::Polygon: return "polygon";
        case DisplayKind::Image: return "image";
        case DisplayKind::Sprite: return "sprite";
        case DisplayKind::Text: return "text";
    }
    // Reached only for a kind the switch does not list.
    return "object";
}

}  // namespace

nlohmann::json displayTreeJson(const engine::DisplayObject& object) {
    nlohmann::json j;
    j["type"] = typeName(object);
    j["name"] = object.name();
    // The kind check is what makes the static cast valid; the same holds for the casts below.
    if (object.kind() == engine::DisplayKind::Text) j["text"] = static_cast<const engine::Text&>(object).text();
    j["x"] = object.x();
    j["y"] = object.y();
    j["width"] = object.width();
    j["height"] = object.height();
    j["visible"] = object.isVisible();
    j["alpha"] = object.alpha();
    auto children = nlohmann::json::array();
    // Other kinds still get an empty "children" array, so the key is there for every object.
    if (engine::isGroupKind(object.kind()))
        for (const auto& child : static_cast<const engine::Group&>(object).children())
            children.push_back(displayTreeJson(*child));
    if (object.kind() == engine::DisplayKind::Snapshot)
        j["group"] = displayTreeJson(*static_cast<const engine::Snapshot&>(object).group());
    j["children"] = std::move(children);
    return j;
}
