/*
 * Holds a fixed table of view modules with the kind of view each builds, and finds the entry an
 * object's name stands for. The table is built and sorted on first use, then shared unchanged by
 * its callers. A lookup drops names without the common prefix, cuts off a suffix after a colon and
 * searches the sorted table by halves, so sorting and searching must compare names the same way.
 */
#include "app/checks/ViewModules.h"

#include <algorithm>

// The lambda runs once, on the first call, and the language makes other threads wait until the
// vector is ready. Callers get a reference to this one vector, so the pointers viewModuleNamed
// hands out into it stay valid as long as it does; nothing may add to it or reorder it afterwards.
const std::vector<ViewModule>& viewModules() {
    // Sorted by name, for the search below.
    static const std::vector<ViewModule> modules = [] {
        // Both fields are string_views that own no text, so an entry must point at something that
        // outlives the table, as a literal does. A kind used here must also stand in
        // kViewModuleKinds, or isViewModuleKind returns false for it. A name should appear only
        // once: the lookup gives back a single entry, and std::sort keeps no set order among equal
        // names.
        std::vector<ViewModule> all = {
        {"src.view.debug.offers", "screen"},
        {"src.view.easter.easter", "panel"},
        {"src.view.easter.rabbit", "panel"},
        {"src.view.events-v2.biggest-winner.progressRing", "panel"},
        {"src.view.events-v2.biggest-winner.themes.big-winner-olymp.climbDownLayer", "layer"},
        {"src.view.events-v2.components.GameListTeaserComponentClass", "frame"},
        {"src.view.events-v2.components.GameViewTeaserComponentClass", "frame"},
        {"src.view.events-v2.components.LobbyTeaserComponentClass", "frame"},
        {"src.view.events-v2.components.MainBarEventComponentClass", "frame"},
        {"src.view.events-v2.default.component.offer", "panel"},
        {"src.view.events-v2.derby.top-frame-layer", "layer"},
        {"src.view.events-v2.rivozadiravi2.scenario.DERBY.event-display", "display"},
        {"src.view.ftue.components.gameIcon", "icon"},
        {"src.view.ftue.components.map", "panel"},
        {"src.view.ftue.components.progressBox", "panel"},
        {"src.view.ftue.components.stageComponent", "button"},
        {"src.view.ftue.overlays.chestRewardOverlay", "layer"},
        {"src.view.ftue.overlays.extendEventOverlay", "layer"},
        {"src.view.ftue.overlays.finishedOverlay", "layer"},
        {"src.view.ftue.overlays.stageCompleteOverlay", "layer"},
        {"src.view.ftue.overlays.taskOverlay", "layer"},
        {"src.view.ftue.overlays.treasureCardsInfoOverlay", "layer"},
        {"src.view.ftue.overlays.unlockEventOverlay", "layer"},
        {"src.view.ftue.overlays.unlockEventOverlayChoose", "layer"},
        {"src.view.jackpot-journey.components.bottombar-component", "bar-entry"},
        {"src.view.jackpot-journey.event-display", "display"},
        {"src.view.league.views.glimmoraliga", "tab"},
        {"src.view.league.views.overview", "tab"},
        {"src.view.league.views.ranking", "tab"},
        {"src.view.personal-jackpots.ui.bottombar-component", "bar-entry"},
        {"src.view.personal-jackpots.ui.featurebar-component", "bar-entry"},
        {"src.view.roadtovegas.challenge", "window"},
        {"src.view.roadtovegas.jackpot", "window"},
        {"src.view.roadtovegas.timeout", "window"},
        {"src.view.roadtovegasv2.component.faq", "panel"},
        {"src.view.roadtovegasv2.component.filter", "window"},
        {"src.view.roadtovegasv2.component.infobar", "bar"},
        {"src.view.roadtovegasv2.component.leaderboard", "tab"},
        {"src.view.roadtovegasv2.component.list", "panel"},
        {"src.view.roadtovegasv2.component.map", "panel"},
        {"src.view.roadtovegasv2.component.mapspot", "button"},
        {"src.view.roadtovegasv2.component.maptop", "bar"},
        {"src.view.roadtovegasv2.component.setter", "panel"},
        {"src.view.roadtovegasv2.overlays.challenge.challenge", "layer"},
        {"src.view.roadtovegasv2.overlays.challenge.component.barstar", "icon"},
        {"src.view.roadtovegasv2.overlays.challenge.component.row", "row"},
        {"src.view.roadtovegasv2.overlays.challenge.component.slotIcon", "icon"},
        {"src.view.roadtovegasv2.overlays.challenge.component.table", "panel"},
        {"src.view.roadtovegasv2.overlays.challenge.component.topStars", "panel"},
        {"src.view.roadtovegasv2.overlays.restart", "window"},
        {"src.view.roadtovegasv2.overlays.stargoalwin", "window"},
        {"src.view.scenes.lobby.bigTeaserDisplay", "panel"},
        {"src.view.scenes.lobby.pager", "panel"},
        {"src.view.scrapbook.oktoberfest2018-sb.intro", "layer"},
        {"src.view.shop.component.extraCard", "card"},
        {"src.view.shop.component.freeCard", "card"},
        {"src.view.shop.component.price", "label"},
        {"src.view.shop.component.price2", "label"},
        {"src.view.shop.component.productList", "panel"},
        {"src.view.treasurecards.components.collectioncard", "card"},
        {"src.view.ui.bottombar-v2.BottomBarClass", "bar"},
        {"src.view.ui.bottombar-v2.components.ChallengesComponentClass", "bar-entry"},
        {"src.view.ui.bottombar-v2.components.HintBadgeClass", "badge"},
        {"src.view.ui.bottombar-v2.components.LeagueComponentClass", "bar-entry"},
        {"src.view.ui.bottombar-v2.components.MagicBonusV2ComponentClass", "bar-entry"},
        {"src.view.ui.bottombar-v2.components.MagicBonusV3ComponentClass", "bar-entry"},
        {"src.view.ui.bottombar-v2.components.PiggyBankComponentClass", "bar-entry"},
        {"src.view.ui.bottombar-v2.components.RevarevTreasureComponentClass", "bar-entry"},
        {"src.view.ui.bottombar-v2.components.RoadToVegasComponentClass", "bar-entry"},
        {"src.view.ui.bottombar-v2.components.piggybank-icon", "icon"},
        {"src.view.ui.bottombar-v2.components.roadtovegasv2-icon", "icon"},
        {"src.view.ui.bottombar-v2.components.treasureCardComponentClass", "bar-entry"},
        {"src.view.ui.components.gameslist", "panel"},
        {"src.view.ui.components.twoStatesButton", "button"},
        {"src.view.ui.mainbar-v2.MainBarClass", "bar"},
        {"src.view.ui.mainbar-v2.RealVuzidiMainBarClass", "bar"},
        {"src.view.ui.mainbar-v2.components.JokerWalletComponentClass", "bar-entry"},
        {"src.view.ui.mainbar-v2.components.WalletComponentClass", "bar-entry"},
        {"src.view.ui.mainbar-v2.components.WalletRealVuzidiComponentClass", "bar-entry"},
        {"src.view.ui.sidebar.sideBar", "bar"},
        {"src.view.webview.LoadingScreenGameIcon", "icon"},
        {"src.view.webview.featurebar.components.VideoAdsComponentClass", "bar-entry"},
        {"src.view.welcome-flow.components.Character", "panel"},
        };
        // Names compare byte by byte, so capitals come before small letters:
        // "src.view.ui.bottombar-v2.BottomBarClass" stands ahead of
        // "src.view.ui.bottombar-v2.components.HintBadgeClass". Sorting here lets an entry be
        // added anywhere in the list above.
        std::sort(all.begin(), all.end(), [](const ViewModule& a, const ViewModule& b) { return a.name < b.name; });
        return all;
    }();
    return modules;
}

const ViewModule* viewModuleNamed(std::string_view objectName) {
    // Only module paths carry names of this form: most objects are passed over here.
    if (!objectName.starts_with("src.view.")) return nullptr;
    // Without a colon, find gives npos and substr keeps the whole name;
    // "src.view.ui.sidebar.sideBar:left" becomes "src.view.ui.sidebar.sideBar". The result still
    // refers to the caller's text, with nothing copied.
    const auto name = objectName.substr(0, objectName.find(':'));
    const auto& modules = viewModules();
    // The comparison must order names as the sort in viewModules does, or the search can miss an
    // entry that is there.
    const auto it = std::lower_bound(modules.begin(), modules.end(), name,
                                     [](const ViewModule& m, std::string_view n) { return m.name < n; });
    // lower_bound gives the first entry not less than the name, which need not be a match:
    // "src.view.easter.host" lands on "src.view.easter.rabbit" and yields null. A name past the
    // last entry gives end(), which must be ruled out before the entry is read.
    return it != modules.end() && it->name == name ? &*it : nullptr;
}
