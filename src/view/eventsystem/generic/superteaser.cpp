/*
 * Builds the plain super teaser from fixed options, turns its config's action areas into tap
 * rectangles and registers the generic teaser kinds. The base class loads the pictures and calls
 * completed() once they are in; createActionAreas runs from there, so the areas are laid onto a
 * finished view. Registration hands out one shared module for each super teaser kind and leaves
 * the top and small teasers to their own functions.
 */
#include "src/view/eventsystem/generic/superteaser.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/eventsystem/generic/spinPointSuperTeaser.h"
#include "src/view/eventsystem/generic/smallteaser.h"
#include "src/view/eventsystem/generic/topteaser.h"

namespace jr = engine::json;
using nlohmann::json;

GenericSuperTeaser::GenericSuperTeaser()
    : SuperTeaserBase({.widthBeforeBackground = 200,
                       .heightBeforeBackground = 300,
                       .alwaysTranslated = true,
                       .closeTimerTap = true,
                       .roundCountdown = true,
                       .pulse = SuperTeaserOptions::Pulse::GrowThenShrink}) {}

void GenericSuperTeaser::createActionAreas() {
    // Counts one showing's areas only: a teaser shown again starts from 0.
    areas_ = 0;
    // Built protected: a bad entry is logged and the teaser goes on working.
    try {
        const json& areas = jr::getArray(config(), "actionareas", "superteaser");
        if (!areas.is_array()) return;
        for (const json& entry : areas) {
            if (!entry.is_object()) continue;
            auto area = engine::Rect::create(view().get(), jr::getNumber(entry, "x", 0), jr::getNumber(entry, "y", 0),
                                             jr::getNumber(entry, "width", 0), jr::getNumber(entry, "height", 0));
            area->setName("legacyteaser.actionarea");
            area->setFillColor(1, 0, 0, 1);
            area->setVisible(jr::getBool(entry, "debug", false));
            // Set apart from visibility, so the hidden rectangle still takes taps.
            area->setHitTestable(true);
            // Copied for the listener, because a second init can replace the record while the area
            // lives on.
            const json action = jr::field(entry, "action"), param = jr::field(entry, "param");
            area->addTapListener([action, param](const engine::TapEvent&) {
                legacyteaser::runAction(action, param);
                return true;
            });
            ++areas_;
        }
    } catch (const std::exception& e) {
        engine::log::error(std::string("superteaser ") + e.what());
    }
}

void registerGenericLegacyTeasers(LegacyTeaserRegistry& registry) {
    // Single-view kinds: one module object each.
    auto plain = std::make_shared<GenericSuperTeaser>();
    // The factory returns the same module each time, so a second request reaches the living view
    // through init.
    registry.addView("generic", "superteaser", [plain] { return plain; });
    auto spinPoints = std::make_shared<SpinPointSuperTeaser>(SpinPointSuperTeaser::kGeneric);
    registry.addView("generic", "superteaser-sp", [spinPoints] { return spinPoints; });
    registerTopTeasers(registry);
    registerSmallTeasers(registry);
}
