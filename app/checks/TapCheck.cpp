/*
 * Tells where a scripted tap would land and whether whatever takes it instead counts as passing.
 * Both checks ask the input code for the landing afresh and keep no state between calls. Screens
 * are told apart by the ancestor just below the stage's layers.
 */
#include "app/checks/TapCheck.h"

#include "app/checks/TreeDump.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"

namespace {

std::string nameOf(const engine::DisplayObject& object) {
    if (!object.name().empty()) return object.name();
    for (const engine::DisplayObject* o = object.parent(); o; o = o->parent())
        if (!o->name().empty()) return o->name() + "/" + displayTypeName(object);
    return displayTypeName(object);
}

// The screen an object belongs to: its ancestor that stands in the scene
// layer or the top layer of the stage.
const engine::DisplayObject* screenOf(const engine::DisplayObject& object) {
    const auto& stage = engine::stage();
    const engine::DisplayObject* o = &object;
    for (; o && o->parent(); o = o->parent()) {
        const engine::Group* up = o->parent();
        if (up == stage.sceneLayer().get() || up == stage.topLayer().get() || up == stage.root().get()) return o;
    }
    // Reached when the climb meets none of the three: the parentless object at the top is
    // returned, never null.
    return o;
}

}  // namespace

std::string tapLandsElsewhere(const engine::DisplayObject& target, double x, double y) {
    const auto landing = engine::input::tapLanding(target, x, y);
    if (landing.onTarget || !landing.taker) return {};
    return nameOf(*landing.taker);
}

bool tapCoverPasses(const engine::DisplayObject& target, double x, double y) {
    const auto landing = engine::input::tapLanding(target, x, y);
    if (landing.onTarget || !landing.taker) return false;
    // Tested before the screens are compared, since a list's cover may lie on the target's own
    // screen and would then count as staying.
    if (landing.taker->name() == engine::widgets::ScrollView::kTouchCoverName) return true;
    return screenOf(*landing.taker) != screenOf(target);
}
