/*
 * Opens overlays, teasers and banners by module path for a script step and reports in `what` how
 * it went. `open` picks the route: a step with a pack or a preloading overlay returns at once and
 * opens later from a callback, while the rest finish within the call. Overlays and banners are
 * handed to the app's managers and not tracked here. Teasers come from the first lookup that
 * builds one and are kept in `frames_` with their destroy function, until `closeTeaser` or the
 * destructor ends them.
 */
#include "app/script/ScriptOpen.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/script/EasterHost.h"
#include "app/script/TreasureCardsInfoHost.h"
#include "app/script/Script.h"
#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/manager/teasermanager/HelpPreload.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/ingamenotification/notificationLayer.h"

namespace {

constexpr std::string_view kTeaserPrefix = "src.view.events-v2.";

// GameView is listed although it cannot be shown in a host frame, so that such a path gets its own
// error instead of passing for an unknown teaser.
constexpr std::array<TeaserKind, 5> kKinds{TeaserKind::Lobby, TeaserKind::GameList, TeaserKind::MainBar,
                                           TeaserKind::GameView, TeaserKind::GameViewMini};

// Gives the word that goes into the step's result or its failure message; the "?" is reached only
// by a value outside the enumerators above it.
const char* overlayResultName(OverlayResult result) {
    switch (result) {
        case OverlayResult::Opened: return "opened";
        case OverlayResult::Queued: return "queued";
        case OverlayResult::Refused: return "refused";
        case OverlayResult::Failed: return "failed";
    }
    return "?";
}

// The runner's own overlays: test hosts that only runs open. They join the
// app's overlay registry at their first opening, so that the app's list of
// screens (the registries as the app fills them) does not hold them.
const std::map<std::string, OverlayRegistry::Factory>& runnerOverlays() {
    static const std::map<std::string, OverlayRegistry::Factory> overlays = {
        {EasterHostOverlay::kModule, [] { return std::make_shared<EasterHostOverlay>(); }},
        {TreasureCardsInfoHostOverlay::kModule, [] { return std::make_shared<TreasureCardsInfoHostOverlay>(); }},
    };
    return overlays;
}

}  // namespace

// Three outcomes: a built teaser, nothing with `error` set (the path is known but cannot be
// shown), or nothing with `error` empty, which lets `openTeaser` ask the next lookup.
std::optional<ScriptOpener::Built> teaserClassLookup(const std::string& path, const nlohmann::json& params,
                                                     std::string& error) {
    if (!path.starts_with(kTeaserPrefix)) return std::nullopt;
    const auto dot = path.rfind('.');
    // The last dot must lie beyond the prefix with at least one character between them.
    // "src.view.events-v2.Foo" has its last dot at 18, inside the 19-character prefix, and is
    // turned away; without this the length computed for the folder would wrap around.
    if (dot <= kTeaserPrefix.size()) return std::nullopt;
    // With "src.view.events-v2.spring.Foo" the last dot is at 25, so the folder is the 6
    // characters "spring" and the class name "Foo". A folder may itself hold dots, since only the
    // last one splits.
    const std::string folder = path.substr(kTeaserPrefix.size(), dot - kTeaserPrefix.size());
    const std::string className = path.substr(dot + 1);
    for (TeaserKind kind : kKinds) {
        // The name alone is not enough: the registry must also hold this folder for this kind.
        if (className != teaserClassName(kind) || !teaserClasses->classes().contains({folder, kind})) continue;
        if (kind == TeaserKind::GameView) {
            error = "a game-view panel is built by the side bar of a slot, not in a host frame";
            return std::nullopt;
        }
        nlohmann::json record = params;
        // The folder from the path wins over any "source" the step's params carry.
        record["source"] = folder;
        auto teaser = teaserClasses->make(record, kind);
        if (!teaser) {
            error = "its class made no teaser for these params";
            return std::nullopt;
        }
        teaser->inView(true);
        // The closure holds a reference to the teaser, so it lives as long as its entry in
        // `frames_`. It may have been destroyed by other means before then, hence the check that
        // keeps it from being destroyed twice.
        return ScriptOpener::Built{teaser->view(), [teaser] {
                                       if (!teaser->isDestroyed()) teaser->destroy();
                                   }};
    }
    return std::nullopt;
}

// The class registry's lookup goes in first and so is asked before any added later.
ScriptOpener::ScriptOpener() { lookups_.push_back(&teaserClassLookup); }

ScriptOpener::~ScriptOpener() {
    for (auto& [frame, destroy] : frames_) {
        // The teaser ends while its view still hangs in the frame; only then does the frame leave
        // the display tree. `closeTeaser` keeps the same order.
        if (destroy) destroy();
        frame->removeSelf();
    }
}

void ScriptOpener::addTeaserLookup(TeaserLookup lookup) {
    // An empty function is dropped here, because calling it in `openTeaser` would throw.
    if (lookup) lookups_.push_back(std::move(lookup));
}

ScriptOpener::Result ScriptOpener::openOverlay(const std::string& path, const nlohmann::json& params) {
    if (!uiManager->overlays().contains(path)) {
        // Only a path that neither the app nor the runner knows fails here; a runner overlay is
        // registered now and found directly the next time.
        const auto own = runnerOverlays().find(path);
        if (own == runnerOverlays().end()) return {false, fmt::format("no overlay is registered as \"{}\"", path)};
        uiManager->overlays().add(path, own->second);
    }
    // The overlay's own groups are the ones it adds to the top layer; they
    // take its module path as their name when they have none.
    const auto& top = engine::stage().topLayer();
    // The pointers are only compared, never followed, to tell the groups the overlay adds from
    // those already there.
    std::set<const engine::DisplayObject*> before;
    for (const auto& child : top->children()) before.insert(child.get());
    const OverlayResult result = uiManager->showOverlayOrQueue(path, params);
    if (result == OverlayResult::Refused || result == OverlayResult::Failed)
        return {false, fmt::format("the overlay \"{}\" {}", path, overlayResultName(result))};
    // A queued overlay has added nothing yet, so its groups get no name from here. Groups that
    // already have a name keep it.
    if (result == OverlayResult::Opened) {
        for (const auto& child : top->children())
            if (!before.contains(child.get()) && child->name().empty()) child->setName(path);
    }
    return {true, overlayResultName(result)};
}

// False means nothing was started and the caller should open the overlay the plain way. A runner
// overlay that is not yet registered also ends up there, and `openOverlay` then registers it.
bool ScriptOpener::preloadThenOpen(const std::string& path, const nlohmann::json& params) {
    if (!uiManager->overlays().contains(path)) return false;
    std::shared_ptr<Overlay> overlay;
    try {
        overlay = uiManager->overlays().get(path);
    } catch (const std::exception&) {
        return false;
    }
    auto* preloading = dynamic_cast<HelpPreload*>(overlay.get());
    if (!preloading) return false;
    // Its openers fetch its pictures first and open it only once they are in.
    preloading->preload(
        [path, params] {
            // This may run after the step has ended, so path and params are captured by value and
            // no opener object is needed, `openOverlay` being static. The step has already been
            // reported as done, so a refusal can only be logged.
            const auto opened = openOverlay(path, params);
            if (!opened.ok) engine::log::warn("open step: " + opened.what);
        },
        [path] { engine::log::warn("open step: the preload of " + path + " failed; it stays shut"); });
    return true;
}

ScriptOpener::Result ScriptOpener::openTeaser(const std::string& path, const nlohmann::json& params) {
    for (const auto& lookup : lookups_) {
        std::string error;
        auto built = lookup(path, params, error);
        // An error ends the search even when later lookups remain, since the path was recognised.
        if (!error.empty()) return {false, fmt::format("the teaser \"{}\": {}", path, error)};
        if (!built) continue;
        const auto& top = engine::stage().topLayer();
        auto frame = engine::Group::create(top.get());
        // A teaser belongs to its screen, under the banners: a banner shown
        // before it opened stays in front, as over the screens' own teasers.
        for (const auto& child : top->children()) {
            if (child->name() == NotificationLayer::kGroupName) {
                // Inserting at the banner layer's own index puts the frame directly beneath it.
                // The loop has to stop here, as the insert changes the list it walks.
                top->insert(static_cast<std::size_t>(top->indexOf(*child)), frame);
                break;
            }
        }
        frame->setName(path);
        const auto& metrics = engine::displayMetrics();
        frame->setPosition(metrics.contentWidth / 2, metrics.contentHeight / 2);
        if (built->view) {
            frame->insert(built->view);
            // The view is already in the frame when `place` is called. If it answers false, the
            // frame is centred below like that of a teaser without a place.
            if (built->place && built->place(*frame)) {
                frames_.emplace_back(std::move(frame), std::move(built->destroy));
                return {true, "opened in its place"};
            }
            // Centred on the screen by what it shows now.
            const auto box = built->view->contentBounds();
            // Shifts the frame by the distance between the box's centre and the screen's. With a
            // content width of 1000 the frame starts at x 500; a box from 520 to 720 has its
            // centre at 620, so x becomes 500 - 620 + 500 = 380. An empty box gives no centre to
            // use, and the frame stays where it is.
            if (box.xMax > box.xMin && box.yMax > box.yMin)
                frame->setPosition(frame->x() - (box.xMin + box.xMax) / 2 + metrics.contentWidth / 2,
                                   frame->y() - (box.yMin + box.yMax) / 2 + metrics.contentHeight / 2);
        }
        frames_.emplace_back(std::move(frame), std::move(built->destroy));
        return {true, "opened"};
    }
    return {false, fmt::format("no teaser is registered as \"{}\"", path)};
}

ScriptOpener::Result ScriptOpener::openBanner(const std::string& path, const nlohmann::json& data) {
    if (path == kBuiltInBanner) {
        // A record with the fields a pushed banner carries, for the shared
        // banner's layouts that no feature of the app creates.
        const auto field = [&data](const char* key) {
            // A missing field and one that is not a string both become an empty string, so neither
            // fails the step.
            const auto it = data.find(key);
            return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        notificationDataVO::Fields fields;
        fields.target = field("target");
        fields.type = field("type");
        fields.slug = field("slug");
        fields.text = field("text");
        fields.param = data.contains("param") ? data["param"] : nlohmann::json::object();
        fields.duration = kBuiltInBannerMs;
        ingameNotificationManager->showDirectForcedInfoLayer(notificationDataVO::create(fields));
        return {true, "shown"};
    }
    if (!bannerViews->contains(path)) return {false, fmt::format("no banner view is registered as \"{}\"", path)};
    // The treasure-card banner fans out the feature's new cards, which nothing
    // in this build fills: the script hands them over as its feature would
    // hold them, without a banner of their own.
    if (path == kTreasureCardBanner && data.contains("newCards"))
        treasureCardManager->updateData({{"cards", data["newCards"]}}, false, false);
    // A view of the shared custom folder is chosen by its record's type, the
    // others by their path, as the banner layer picks them.
    constexpr std::string_view prefix = NotificationLayer::kCustomPrefix;
    constexpr std::string_view suffix = "Notification";
    // The length check demands a non-empty type between prefix and suffix, and keeps the
    // subtraction below from wrapping when the two would overlap.
    const bool custom = path.starts_with(prefix) && path.ends_with(suffix) && path.size() > prefix.size() + suffix.size();
    // The type is what remains between the two: the prefix followed by "fooNotification" gives
    // "foo".
    auto record = custom ? notificationDataVO::newCustom(
                               path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()), data)
                         : notificationDataVO::newCustomWithPath(path, data);
    record.p_callback = [](const JsonBox&) {};
    ingameNotificationManager->showDirectForcedInfoLayer(std::move(record));
    return {true, "shown"};
}

// The same path may have been opened more than once; all its frames are closed, and it is a
// failure only when there is none.
ScriptOpener::Result ScriptOpener::closeTeaser(const std::string& path) {
    const auto opened = std::find_if(frames_.begin(), frames_.end(), [&](const auto& f) { return f.first->name() == path; });
    if (opened == frames_.end()) return {false, fmt::format("no teaser \"{}\" is open", path)};
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->first->name() != path) {
            ++it;
            continue;
        }
        if (it->second) it->second();
        it->first->removeSelf();
        // `erase` returns the next entry, so the iterator is advanced by hand only for entries
        // that are kept.
        it = frames_.erase(it);
    }
    return {true, "closed"};
}

// True means the step was accepted, not that the screen is up: a queued overlay, a pack or a
// preload may bring it later, and a following step that needs it has to wait.
bool ScriptOpener::open(const ScriptStep& step, std::string& what) {
    const nlohmann::json params = step.json ? *step.json : nlohmann::json::object();
    if (!step.openTeaser && !step.openPack.empty()) {
        // Checked before the pack is requested, so that an unknown path fails the step itself
        // instead of surfacing later as a log line.
        if (!uiManager->overlays().contains(step.openName) && !runnerOverlays().contains(step.openName)) {
            what = fmt::format("no overlay is registered as \"{}\"", step.openName);
            return false;
        }
        // The overlay opens once its pack is there, through the pack's loader.
        uiManager->initFeature(
            step.openPack, "",
            [path = step.openName, params, pack = step.openPack](bool ok, const nlohmann::json&, int) {
                if (!ok) return engine::log::warn("open step: the pack " + pack + " did not load; " + path + " stays shut");
                const auto opened = openOverlay(path, params);
                if (!opened.ok) engine::log::warn("open step: " + opened.what);
            },
            "");
        what = "after its pack";
        return true;
    }
    if (!step.openTeaser && !step.openBanner && !step.closeOpened && preloadThenOpen(step.openName, params)) {
        what = "after its preload";
        return true;
    }
    // Closing is tested first, because a closing step may have `openTeaser` set as well.
    auto result = step.closeOpened ? closeTeaser(step.openName)
                  : step.openTeaser ? openTeaser(step.openName, params)
                  : step.openBanner ? openBanner(step.openName, params)
                                    : openOverlay(step.openName, params);
    what = result.what;
    return result.ok;
}
