/*
 * Runs the entry point behind a teaser action and opens the help of an event. Both touch methods
 * end in runTeaserAction(), whose exceptions stop there. openInfoTeaser() tries the configured
 * offer first and a registered overlay second, and hands the same close step to each branch.
 */
#include "src/manager/teaserManager.h"

#include <exception>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/teasermanager/HelpPreload.h"
#include "src/manager/teasermanager/TeaserActions.h"
#include "src/manager/uiManager.h"

using nlohmann::json;

engine::Global<TeaserManager> teaserManager;

void TeaserManager::touchOnTeaserSimple(const std::string& action, const std::string& param,
                                        const std::string& source) {
    if (action.empty()) return;
    engine::log::debug("teaserManager.touchOnTeaser " + action + " " + param);
    // Written before the action runs, so the trail already names the action if the entry point
    // fails.
    apteligentManager->logBreadcrump("onTouchTeaser: " + action);
    // A failing entry point is logged here: no exception may leave a tap handler.
    try {
        runTeaserAction(action, param, source);
    } catch (const std::exception& e) {
        engine::log::error("touchOnTeaser " + action + ": " + e.what());
    } catch (...) {
        engine::log::error("touchOnTeaser " + action + ": unknown failure");
    }
}

void TeaserManager::touchOnTeaser(const json& event) {
    const json& actions = engine::json::getArray(event, "actions", "touchOnTeaser");
    // front() must not be called on an empty array, so a missing or empty list ends here.
    if (!actions.is_array() || actions.empty()) return;
    const json& first = actions.front();
    touchOnTeaserSimple(engine::json::getString(first, "action", {}, "touchOnTeaser"),
                        engine::json::getString(first, "param", {}, "touchOnTeaser"),
                        engine::json::getString(first, "source", {}, "touchOnTeaser"));
}

std::string TeaserManager::helpOverlayPath(const json& record) {
    std::string folder = engine::json::getString(record, "source", {}, "helpteaser");
    // The fallback is for an absent key only: source "bingo" gives
    // src.view.events-v2.bingo.helpteaser-overlay, and a record without source gives the same path
    // with "default".
    if (!engine::json::has(record, "source")) folder = "default";
    return "src.view.events-v2." + folder + ".helpteaser-overlay";
}

void TeaserManager::openInfoTeaser(const json& record, const std::string& eventSlug, std::function<void()> onClose,
                                   bool isButtonAction) {
    // Shared by every road out of here; runs onClose once at most.
    auto closeStep = [onClose = std::make_shared<std::function<void()>>(std::move(onClose))] {
        // exchange() empties the shared function before it is called, so another copy of
        // closeStep, or a call from inside onClose itself, finds nothing left to run.
        if (auto fn = std::exchange(*onClose, {})) fn();
    };
    const json& offerSlug = engine::json::field(engine::json::getObject(record, "config"), "offerslug");
    if (!offerSlug.is_null() && offerSlug != false) {
        // A slug may be a number: 42 becomes the text "42" through dump().
        const std::string slug = offerSlug.is_string() ? offerSlug.get<std::string>() : offerSlug.dump();
        offerManager->showOfferWithSlug(slug, true, closeStep, {});
        return;
    }
    const std::string path = helpOverlayPath(record);
    auto& registry = uiManager->overlays();
    if (!registry.contains(path)) {
        engine::log::info("no help layer " + path + " for " + eventSlug);
        return closeStep();
    }
    std::shared_ptr<Overlay> overlay;
    try {
        overlay = registry.get(path);
    } catch (const std::exception& e) {
        engine::log::error("help layer " + path + ": " + e.what());
    }
    // A get() that threw leaves the pointer null, so both failures leave by this exit and the
    // caller still goes on.
    if (!overlay) return closeStep();
    OverlayParams params(json{{"teaserData", record}, {"eventId", eventSlug}, {"isButtonAction", isButtonAction}});
    // The overlay gets the close step as a parameter and the opening below gets it as well;
    // whichever comes first counts.
    params.with("callBack", std::function<void()>(closeStep));
    auto show = [path, params, closeStep] {
        // A refused opening never runs its callback; the caller must go on.
        if (uiManager->showOverlayOrQueue(path, params, closeStep, QueueOptions{.ignoreBlock = true}) ==
            OverlayResult::Refused) {
            closeStep();
        }
    };
    // HelpPreload stands beside the overlay class, so this casts across to it and gives null for
    // an overlay without it. `show` holds copies, since a preload may call it after this method
    // has returned.
    if (auto* preloading = dynamic_cast<HelpPreload*>(overlay.get())) {
        preloading->preload(show, closeStep);
    } else {
        show();
    }
}
