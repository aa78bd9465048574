#include "app/LegacyTeaserHosting.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "app/ShownObjects.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/eventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeasers.h"

namespace {

// What the last step hosted, ended by the next one.
std::function<void()>& previousTeaser() {
    static std::function<void()> end;
    return end;
}

std::function<void()> traced(const std::string& call, const std::string& path) {
    return [call, path] { engine::trace::emit("legacy", {{"call", call}, {"module", path}}); };
}

bool endsWith(const std::string& text, std::string_view tail) { return text.ends_with(tail); }

// Where a player sees a kind: the main bar's teaser window for the top
// teasers, the lobby carousel's place for the super teasers and the slot
// view's side bar for the small and in-game ones; empty for a kind shown on
// its own (splash, info).
std::string placeOf(const std::string& path) {
    if (endsWith(path, "topteaser") || endsWith(path, "topteaser-sp") || endsWith(path, "dealteaser"))
        return "mainbar.teasers";
    if (endsWith(path, "superteaser") || endsWith(path, "superteaser-sp"))
        return "src.view.events-v2.components.LobbyTeaserComponentClass";
    if (endsWith(path, "smallteaser") || endsWith(path, "ingameteaser")) return "gameview.teasers";
    return {};
}

// A place scrolled away (the carousel with the games list) is no place a
// player sees.
bool mostlyOnScreen(const engine::Bounds& box) {
    const auto& m = engine::displayMetrics();
    const double w = std::min(box.xMax, m.screenOriginX + m.actualContentWidth) - std::max(box.xMin, m.screenOriginX);
    const double h = std::min(box.yMax, m.screenOriginY + m.actualContentHeight) - std::max(box.yMin, m.screenOriginY);
    return w > 0 && h > 0 && w * h >= 0.5 * (box.xMax - box.xMin) * (box.yMax - box.yMin);
}

// Puts the frame's teaser over the shown object named `place`, centred and
// shrunk to fit it, and hides that object's own content until `restore`
// runs. False when no such object is shown now.
bool placeInto(engine::Group& frame, const std::string& place, std::function<void()>& restore) {
    auto target = findShownNamed(place);
    if (!target) return false;
    const auto room = target->contentBounds();
    const auto shown = frame.contentBounds();
    if (room.isEmpty() || shown.isEmpty() || !mostlyOnScreen(room)) return false;
    const double fit = std::min({1.0, (room.xMax - room.xMin) / (shown.xMax - shown.xMin),
                                 (room.yMax - room.yMin) / (shown.yMax - shown.yMin)});
    frame.setScale(fit, fit);
    const auto scaled = frame.contentBounds();
    frame.setPosition(frame.x() + (room.xMin + room.xMax - scaled.xMin - scaled.xMax) / 2,
                      frame.y() + (room.yMin + room.yMax - scaled.yMin - scaled.yMax) / 2);
    target->setVisible(false);
    std::weak_ptr<engine::DisplayObject> weak = target;
    restore = [weak] {
        if (auto hidden = weak.lock()) hidden->setVisible(true);
    };
    return true;
}

}  // namespace

std::optional<ScriptOpener::Built> legacyTeaserLookup(const std::string& path, const nlohmann::json& params,
                                                      std::string& error) {
    if (!legacyTeasers->contains(path)) return std::nullopt;
    const std::string slug = engine::json::getString(params, "event", {}, "open");
    const std::string kind = engine::json::getString(params, "kind", {}, "open");
    const auto event = eventManager->getEventBySlug(slug);
    const nlohmann::json& record =
        event ? engine::json::getObject(engine::json::getObject(*event, "mobileTeasers"), kind) : nlohmann::json();
    if (!record.is_object()) {
        error = "the event \"" + slug + "\" lists no \"" + kind + "\" record";
        return std::nullopt;
    }
    if (auto end = std::exchange(previousTeaser(), {})) end();

    if (legacyTeasers->isOverlay(path)) {
        OverlayParams overlay(nlohmann::json{{"teaserData", record}, {"eventId", slug}});
        overlay.with("callBack", traced("callBack", path));
        uiManager->showOverlay(path, std::move(overlay));
        return ScriptOpener::Built{nullptr, {}};
    }
    auto teaser = legacyTeasers->make(path);
    if (!teaser) {
        error = "its kind made no teaser";
        return std::nullopt;
    }
    LegacyTeaserFrame frame{
        .show = [path](std::function<void()> shown) {
            traced("show", path)();
            if (shown) shown();
        },
        .hide = traced("hide", path),
        .killCloseTimer = traced("killCloseTimer", path),
        .callback = [path](const std::shared_ptr<engine::Group>&, bool) { traced("callback", path)(); }};
    auto view = teaser->init(record, slug, std::move(frame));
    if (!view) {
        error = "its init gave no view";
        return std::nullopt;
    }
    view->setName("legacy." + path);
    // Placed in the runner's frame, which stands at the screen's centre.
    const auto& metrics = engine::displayMetrics();
    const double halfWidth = metrics.contentWidth / 2, halfHeight = metrics.contentHeight / 2;
    if (endsWith(path, "superteaser") || endsWith(path, "superteaser-sp")) {
        view->setPosition(halfWidth - teaser->getTeaserWidth() / 2, 0);
    } else if (endsWith(path, "topteaser") || endsWith(path, "dealteaser") || endsWith(path, "topteaser-sp")) {
        view->setPosition(-halfWidth + teaser->getTeaserWidth() / 2, -halfHeight + 30);
    } else if (endsWith(path, "smallteaser")) {
        view->setPosition(-halfWidth + teaser->getTeaserWidth() / 2, halfHeight - 40);
    }
    std::weak_ptr<LegacyTeaser> weak = teaser;
    std::weak_ptr<engine::Group> weakView = view;
    // What the teaser's place showed before it, given back at its end.
    auto restore = std::make_shared<std::function<void()>>();
    // Once: a single-view module hosted again must not lose its new
    // showing when the runner ends the old frame at quit.
    auto ended = std::make_shared<bool>(false);
    auto end = [weak, weakView, ended, restore] {
        if (std::exchange(*ended, true)) return;
        if (auto hosted = weak.lock()) hosted->destroy();
        if (auto shown = weakView.lock()) shown->removeSelf();
        if (*restore) (*restore)();
    };
    previousTeaser() = end;
    const std::string place = placeOf(path);
    // The registry keeps single-view kinds; a button kind lives with its view.
    return ScriptOpener::Built{view, [teaser, end] { end(); },
                               [place, restore](engine::Group& frame) {
                                   return !place.empty() && placeInto(frame, place, *restore);
                               }};
}
