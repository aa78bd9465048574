#pragma once

#include <optional>

#include "app/checks/MaskBox.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"

namespace shownbox {

// Whether a box is more than a line or a point.
inline bool hasArea(const engine::Bounds& box) { return !box.isEmpty() && box.width() > 1 && box.height() > 1; }

// What an object shows: its visible parts with some area, each cut by the
// masks above it (a gloss sweeping under a card's mask is no part of the
// card's room, nor is a parked empty flag, nor a chip waiting above a
// tower's window).
inline std::optional<engine::Bounds> shownBox(const engine::DisplayObject& object) {
    if (!object.isVisible() || object.alpha() <= 0) return std::nullopt;
    std::optional<engine::Bounds> box;
    if (engine::isGroupKind(object.kind())) {
        for (const auto& child : static_cast<const engine::Group&>(object).children()) {
            const auto part = shownBox(*child);
            if (!part) continue;
            if (!box) box = part;
            else box->include(*part);
        }
    } else if (const auto own = object.contentBounds(); hasArea(own)) {
        box = own;
    }
    if (const auto* m = engine::mask(object); box && m) {
        const auto cut = box->intersection(object.worldTransform().apply(maskBox(*m)));
        box = hasArea(cut) ? std::optional(cut) : std::nullopt;
    }
    return box;
}

}  // namespace shownbox
