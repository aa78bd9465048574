/*
 * Watches every frame for the newest spend in flight and, while it stays unanswered, sends the
 * back key and later taps the controls that leave the screen. The frame listener holds the spend's
 * id and the time of the frame that first saw it, and marks each step with that id so the next
 * frame does not repeat it. The taps wait for the back key's mark, and the name test picks the
 * shown controls they go to.
 */
#include "app/script/SpendPresser.h"

#include <algorithm>
#include <cctype>

#include "app/checks/ShownObjects.h"
#include "app/checks/TapCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/input/Input.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/connectionmanager/SpendCalls.h"

namespace spendpresser {

namespace {

constexpr double kBackAfterMs = 300, kTapsAfterMs = 600;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool onScreen(double x, double y) {
    const auto& m = engine::displayMetrics();
    return x >= m.screenOriginX && y >= m.screenOriginY && x <= m.screenOriginX + m.actualContentWidth &&
           y <= m.screenOriginY + m.actualContentHeight;
}

// Taps each leaving control a finger reaches; the screen may change under
// the taps, so each is looked up again before its own.
void tapLeavingControls() {
    const auto controls =
        findAllShown([](const engine::DisplayObject& o) { return isLeavingControl(o.name()); });
    for (const auto& control : controls) {
        // An earlier tap may have taken this control away, or the answer may have come; either
        // ends the whole round, not just this control's turn.
        if (control->isRemoved() || !spendCalls->anyInFlight()) return;
        const auto box = control->contentBounds();
        if (box.isEmpty()) continue;
        const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
        // The tap goes to the box's centre, so a control whose centre is off the screen or covered
        // by something else is skipped.
        if (!onScreen(x, y) || !tapLandsElsewhere(*control, x, y).empty()) continue;
        engine::log::warn("a tap on " + control->name() + " while a spend is unanswered");
        engine::input::touch(engine::TouchPhase::Began, x, y);
        engine::input::touch(engine::TouchPhase::Ended, x, y);
    }
}

struct Seen {
    SpendCalls::Id id = 0, backPressed = 0, tapped = 0;
    double sinceMs = 0;
};

engine::Handle listener;

}  // namespace

bool isLeavingControl(const std::string& name) {
    if (name.empty()) return false;
    if (name.find(".tab.") != std::string::npos || name.find(".menu.") != std::string::npos) return true;
    const auto dot = name.rfind('.');
    const std::string last = lower(dot == std::string::npos ? name : name.substr(dot + 1));
    if (last == "back" || last == "history" || last == "closebutton") return true;
    if (last.size() >= 5 && last.compare(last.size() - 5, 5, "close") == 0) return true;
    // "tabwin" passes; a bare "tab" fails on its length of 3, and "table1" on the second prefix
    // test.
    return last.size() > 3 && last.rfind("tab", 0) == 0 && last.rfind("table", 0) != 0;
}

void install() {
    auto& rt = engine::runtime();
    listener = rt.addFrameListener([seen = Seen{}, &rt](const engine::FrameEvent& event) mutable {
        const auto id = spendCalls.exists() ? spendCalls->newestInFlight() : 0;
        if (id == 0) return;
        // A new spend restarts the clock but keeps both marks: they hold earlier ids, so both
        // steps fall due again.
        if (id != seen.id) seen = {id, seen.backPressed, seen.tapped, event.timeMs};
        const double into = event.timeMs - seen.sinceMs;
        // For a spend first seen at 5000 the key goes out on the first frame from 5300 and the
        // taps from 5600. The else keeps them on separate frames even when one slow frame passes
        // both times.
        if (seen.backPressed != id && into >= kBackAfterMs) {
            seen.backPressed = id;
            engine::log::warn("the back key while a spend is unanswered");
            rt.dispatchKey({"back", engine::KeyPhase::Down});
            rt.dispatchKey({"back", engine::KeyPhase::Up});
        } else if (seen.backPressed == id && seen.tapped != id && into >= kTapsAfterMs) {
            seen.tapped = id;
            tapLeavingControls();
        }
    });
}

void uninstall() {
    engine::runtime().removeFrameListener(listener);
    listener = {};
}

}  // namespace spendpresser
