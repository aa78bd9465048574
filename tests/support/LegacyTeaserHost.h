#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/view/events-v2/components/LegacyTeasers.h"

// The older frames' side of a hosted teaser for tests: every hook is
// written into `calls` in order ("show", "hide", "killCloseTimer",
// "callback"); show runs its shown callback at once unless `holdShown`.
struct LegacyTeaserHost {
    std::vector<std::string> calls;
    bool holdShown = false;
    std::function<void()> heldShown;

    LegacyTeaserFrame frame() {
        return {.show = [this](std::function<void()> shown) {
                    calls.emplace_back("show");
                    if (holdShown) {
                        heldShown = std::move(shown);
                    } else if (shown) {
                        shown();
                    }
                },
                .hide = [this] { calls.emplace_back("hide"); },
                .killCloseTimer = [this] { calls.emplace_back("killCloseTimer"); },
                .callback = [this](const std::shared_ptr<engine::Group>&, bool failed) {
                    calls.emplace_back(failed ? "callback failed" : "callback");
                }};
    }
    // The module of a path, hosted with the record and the event's slug,
    // its view at the screen's centre so that taps reach it.
    std::shared_ptr<engine::Group> host(const std::string& path, const nlohmann::json& record,
                                        const std::string& eventId) {
        teaser = legacyTeasers->make(path);
        auto view = teaser ? teaser->init(record, eventId, frame()) : nullptr;
        if (view && !view->parent()) {
            engine::stage().topLayer()->insert(view);
            const auto& metrics = engine::displayMetrics();
            view->setPosition(metrics.contentWidth / 2, metrics.contentHeight / 2);
        }
        return view;
    }

    std::shared_ptr<LegacyTeaser> teaser;
};
