/*
 * Tells which object would take a tap at a point meant for another one, named by its own name or
 * by its nearest named ancestor and its type.
 */
#include "app/TapCheck.h"

#include "app/TreeDump.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/input/Input.h"

namespace {

std::string nameOf(const engine::DisplayObject& object) {
    if (!object.name().empty()) return object.name();
    for (const engine::DisplayObject* o = object.parent(); o; o = o->parent())
        if (!o->name().empty()) return o->name() + "/" + displayTypeName(object);
    return displayTypeName(object);
}

}  // namespace

std::string tapLandsElsewhere(const engine::DisplayObject& target, double x, double y) {
    const auto landing = engine::input::tapLanding(target, x, y);
    // The empty result stands for two cases: the target gets the tap, or nothing takes it.
    if (landing.onTarget || !landing.taker) return {};
    return nameOf(*landing.taker);
}
