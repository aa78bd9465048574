#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DisplayObject;
}

// The display tree under `object` as JSON: for each object its type, name,
// text (texts only), position, size, visibility, alpha, children and, when
// it shows anything, "bounds" [xMin, yMin, xMax, yMax] in content units
// and, for an object with a mask, the "mask" box it lets through.
// The stage's root also gives the visible "screen" in the same form and,
// while the soft keyboard is up, the "keyboard" box it covers. A text
// holding numbers below zero that the number formatter made lists them as
// "formatted" (app/checks/ShownValues.h). The view of a registered kind (a teaser,
// banner, list cell or display) names it in "kinds": ["KIND NAME"], as
// --list-screens lists it.
//
// What a player can touch and what covers it: "touch" on an object that
// takes touches or taps (scroll views, also marked "scroll", among them),
// "hitTestable" on one that takes them while hidden, "opaque" on every
// picture, sprite and rectangle (whether it hides what lies under its box:
// a solid fill, or nine tenths of the picture solid), and
// "placeholder" on a picture of one flat colour, the artwork's stand-in.
// The last-drawn object over the whole screen that takes touches or is
// opaque (an overlay's darkener or modal layer) carries "blocker".
nlohmann::json displayTreeJson(const engine::DisplayObject& object);

// The "type" of an object in the dump: "group", "rect", "image", "text" ...
const char* displayTypeName(const engine::DisplayObject& object);
