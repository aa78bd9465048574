/*
 * Searches the stage's tree depth first for objects a player can see, by name, by exact text or by
 * a caller's test. The single searches stop at the first match and can be limited to the inside of
 * a named group, while findAllShown walks everything shown. Both walks drop a hidden or fully
 * clear object together with its subtree.
 */
#include "app/checks/ShownObjects.h"

#include <functional>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"

namespace {

using engine::DisplayObject;
using Match = std::function<bool(const DisplayObject&)>;

std::shared_ptr<DisplayObject> findShown(const std::shared_ptr<DisplayObject>& object, const Match& match,
                                         const std::string& under, bool inside) {
    if (!object->isVisible() || object->alpha() <= 0) return nullptr;
    // The object is tested before its children, so an outer match wins over one inside it.
    // `inside` was set by the parents: the group named `under` does not match on its own account.
    if (inside && match(*object)) return object;
    if (!engine::isGroupKind(object->kind())) return nullptr;
    // Once true, this stays true for the whole subtree.
    const bool childrenInside = inside || object->name() == under;
    for (const auto& child : static_cast<const engine::Group&>(*object).children())
        if (auto found = findShown(child, match, under, childrenInside)) return found;
    return nullptr;
}

void collectShown(const std::shared_ptr<DisplayObject>& object, const Match& match,
                  std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!object->isVisible() || object->alpha() <= 0) return;
    // A match does not end the descent, so an object and its own descendants can both be taken.
    if (match(*object)) out.push_back(object);
    if (!engine::isGroupKind(object->kind())) return;
    for (const auto& child : static_cast<const engine::Group&>(*object).children()) collectShown(child, match, out);
}

std::shared_ptr<DisplayObject> findShown(const Match& match, const std::string& under) {
    // Without a group name the search counts as inside from the root on, so the root itself may
    // match.
    return findShown(engine::stage().root(), match, under, under.empty());
}

}  // namespace

std::shared_ptr<DisplayObject> findShownNamed(const std::string& name, const std::string& under) {
    return findShown([&name](const DisplayObject& o) { return o.name() == name; }, under);
}

std::shared_ptr<DisplayObject> findShownText(const std::string& text, const std::string& under) {
    return findShown(
        [&text](const DisplayObject& o) {
            return o.kind() == engine::DisplayKind::Text && static_cast<const engine::Text&>(o).text() == text;
        },
        under);
}

std::vector<std::shared_ptr<DisplayObject>> findAllShown(const Match& match) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    collectShown(engine::stage().root(), match, out);
    return out;
}
