#include "app/LegacyTeaserHosting.h"

#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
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
    // Once: a single-view module hosted again must not lose its new
    // showing when the runner ends the old frame at quit.
    auto ended = std::make_shared<bool>(false);
    auto end = [weak, weakView, ended] {
        if (std::exchange(*ended, true)) return;
        if (auto hosted = weak.lock()) hosted->destroy();
        if (auto shown = weakView.lock()) shown->removeSelf();
    };
    previousTeaser() = end;
    // The registry keeps single-view kinds; a button kind lives with its view.
    return ScriptOpener::Built{view, [teaser, end] { end(); }};
}
