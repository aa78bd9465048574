/*
 * Builds two lists of "KIND NAME" lines: what the registries offer and what stands on the screen
 * now. Both go through `line`, so that equal screens give equal strings and the lists can be
 * compared directly. A set gathers each list, which sorts it and drops repeats. The lists read
 * global managers and registries such as uiManager, which must be set up before either call.
 */
#include "app/checks/ScreenList.h"

#include <set>

#include "app/checks/ViewModules.h"

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Stage.h"
#include "engine/render/Snapshot.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"

namespace {

std::string line(const std::string& kind, const std::string& name) { return kind + " " + name; }

// The bounds take edges, not a size, and the origin need not be zero: an origin of -20 with a
// width of 360 gives the edges -20 and 340.
engine::Bounds screenArea() {
    const auto& m = engine::displayMetrics();
    return {m.screenOriginX, m.screenOriginY, m.screenOriginX + m.actualContentWidth,
            m.screenOriginY + m.actualContentHeight};
}

// What a person sees: the object and every group above it visible with some
// alpha, the object's box on the screen.
void collectStanding(const engine::DisplayObject& object, const engine::Bounds& screen, std::set<std::string>& out) {
    // Returning here drops the whole subtree, which is how a hidden group also hides its children
    // without a walk back up to the root.
    if (!object.isVisible() || object.alpha() <= 0) return;
    // A view that draws nothing has a box of no area: it stands nowhere.
    const auto tags = engine::screenkinds::tagsOf(object);
    // An object can be known by its tags, by its name or by both; when both lead to the same line,
    // the set keeps it once.
    const ViewModule* module = viewModuleNamed(object.name());
    if (!tags.empty() || module) {
        // A part on the screen is enough. On a screen ending at x 340, a box from 300 to 400
        // counts, one from 340 to 400 does not. The children are visited either way, as each is
        // judged by its own box.
        const auto box = object.contentBounds().intersection(screen);
        if (!box.isEmpty() && box.width() > 0 && box.height() > 0) {
            for (const auto& tag : tags) {
                // A view module tags its view with its name alone: the kind is the list's.
                const ViewModule* tagged = tag.kind == kViewModuleTag ? viewModuleNamed(tag.name) : nullptr;
                out.insert(tagged ? line(std::string(tagged->kind), tag.name) : line(tag.kind, tag.name));
            }
            if (module) out.insert(line(std::string(module->kind), std::string(module->name)));
        }
    }
    // A snapshot's contents hang on group(), not on a list of children, so the walk needs a step
    // of its own to reach them.
    if (object.kind() == engine::DisplayKind::Snapshot) {
        collectStanding(*static_cast<const engine::Snapshot&>(object).group(), screen, out);
        return;
    }
    if (!engine::isGroupKind(object.kind())) return;
    for (const auto& child : static_cast<const engine::Group&>(object).children())
        collectStanding(*child, screen, out);
}

}  // namespace

std::vector<std::string> listedScreens() {
    std::set<std::string> out;
    auto& overlays = uiManager->overlays();
    // Only paths and keys are read here and in the loops below; no factory is called, so listing
    // the screens builds no views.
    for (const auto& path : overlays.paths()) out.insert(line("overlay", path));
    for (const auto& path : engine::scenes().registry().paths()) out.insert(line("scene", path));
    for (const auto& [key, maker] : teaserClasses->classes())
        out.insert(line("teaser", TeaserClassRegistry::pathOf(key.first, key.second)));
    // An older teaser's overlay kind (one without a factory) opens through
    // the overlay registry and is listed there; one that registry lacks is
    // listed as an overlay all the same.
    for (const auto& [path, factory] : legacyTeasers->kinds())
        out.insert(line(factory ? "legacy-teaser" : "overlay", path));
    for (const auto& path : bannerViews->paths()) out.insert(line("banner", path));
    const auto& lobbyModules = lobbyItemRegistry->modules();
    // The kind comes from the registry's own tag constant, so the listed line keeps matching the
    // tag if that word changes.
    for (const auto& [path, factory] : lobbyModules.items) out.insert(line(LobbyItemRegistry::kItemTag, path));
    for (const auto& [path, factory] : lobbyModules.locks) out.insert(line(LobbyItemRegistry::kLockTag, path));
    for (const auto& [path, factory] : lobbyModules.parts) out.insert(line(LobbyItemRegistry::kPartTag, path));
    const auto& displays = competition::scenarioDisplays().displays();
    for (const auto& [scenario, make] : displays.events) out.insert(line("event-display", scenario));
    for (const auto& [scenario, make] : displays.flags) out.insert(line("flag-display", scenario));
    for (const auto& [key, make] : dbc::calendarModules().modules())
        out.insert(line("calendar-module", dbc::ModuleRegistry::pathOf(key.first, key.second)));
    for (const auto& module : viewModules()) out.insert(line(std::string(module.kind), std::string(module.name)));
    return {out.begin(), out.end()};
}

std::vector<std::string> shownScreens() {
    std::set<std::string> out;
    if (const auto scene = engine::scenes().currentSceneName(); !scene.empty()) out.insert(line("scene", scene));
    // An overlay's name counts only while the overlay is on top, so the name is not asked for
    // otherwise.
    if (uiManager->isOverlayOnTop())
        if (const auto& name = uiManager->getCurrentOverlayName()) out.insert(line("overlay", *name));
    collectStanding(*engine::stage().root(), screenArea(), out);
    // These lines are added without a look at the tree. Taking them uses them up, so a second call
    // for the same picture may lack them: call once per picture and keep the result.
    for (const auto& tag : engine::screenkinds::takeUsed()) out.insert(line(tag.kind, tag.name));
    return {out.begin(), out.end()};
}
