#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

struct ScriptStep;

// The "open" step of a scripted run: screens no caller of the app reaches,
// opened by module path as a caller would. An overlay goes through the
// overlay queue; a teaser is built by the first teaser lookup that knows the
// path and shown in a plain host frame of the runner, a group named by the
// module path. The frames and their teasers go with this object.
class ScriptOpener {
public:
    // A teaser as the host frame needs it: its view, how it ends and,
    // for a teaser that has a place of its own on the screen, how its frame
    // goes there (false leaves the frame centred on the screen).
    struct Built {
        std::shared_ptr<engine::Group> view;
        std::function<void()> destroy;
        std::function<bool(engine::Group& frame)> place = {};
    };
    // The teaser of a module path, or nothing when the lookup does not know
    // it; `error` says why a known path gave nothing.
    using TeaserLookup =
        std::function<std::optional<Built>(const std::string& path, const nlohmann::json& params, std::string& error)>;

    // With the lookup of the teaser class registry; a later teaser registry
    // adds its own lookup with addTeaserLookup.
    ScriptOpener();
    ~ScriptOpener();
    ScriptOpener(const ScriptOpener&) = delete;
    ScriptOpener& operator=(const ScriptOpener&) = delete;

    void addTeaserLookup(TeaserLookup lookup);

    // What the step did ("opened", "queued") or, on failure, why.
    struct Result {
        bool ok = false;
        std::string what;
    };
    static Result openOverlay(const std::string& path, const nlohmann::json& params);
    // For an overlay whose openers preload it (an event's intro layer): starts
    // the preload, which opens it once done, and answers true; false for any other.
    static bool preloadThenOpen(const std::string& path, const nlohmann::json& params);
    Result openTeaser(const std::string& path, const nlohmann::json& params);
    // Shows the banner view at `path` over the current screen as its feature
    // would, a custom record carrying `data` whose tap only closes it; the
    // shared banner (kBuiltInBanner) takes `data` as a pushed banner's fields
    // {target, type, slug, text, param} and acts on its tap as that banner does.
    Result openBanner(const std::string& path, const nlohmann::json& data);
    static constexpr const char* kBuiltInBanner = "src.view.ingamenotification.ingameNotification";
    static constexpr std::string_view kTreasureCardBanner =
        "src.view.ingamenotification.customNotifications.tresureCardNewCardNotification";
    static constexpr double kBuiltInBannerMs = 4000;
    // Ends the teasers opened under path and removes their host frames.
    Result closeTeaser(const std::string& path);
    // The step's overlay, teaser or banner, as the runner's open hook asks.
    bool open(const ScriptStep& step, std::string& what);

private:
    std::vector<TeaserLookup> lookups_;
    std::vector<std::pair<std::shared_ptr<engine::Group>, std::function<void()>>> frames_;
};

// The teaser class registry's lookup: "src.view.events-v2.<folder>.<ClassName>"
// with the params as the teaser's record (its "slug").
std::optional<ScriptOpener::Built> teaserClassLookup(const std::string& path, const nlohmann::json& params,
                                                     std::string& error);
