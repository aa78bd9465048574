/*
 * Maps the action names found in teaser data to the entry points of the features and runs them.
 * runTeaserAction() walks the table kActions from the top and calls the matching entry with param
 * and source; the other two public functions read the same table. Rows reach their managers
 * through on(), which skips one that is not made yet, and overlay paths go through openOverlay(),
 * which opens registered ones only. Web addresses from a param or a portal reply must pass
 * usablePage() first. Exceptions are not caught here but go on to the caller.
 */
#include "src/manager/teasermanager/TeaserActions.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/adManager.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/LoginLinks.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/gameManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/teasermanager/OutsideLinks.h"
#include "src/manager/theBallManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/uiManager.h"
#include "engine/scene/Scene.h"
#include "src/manager/uimanager/LobbyFilterHooks.h"
#include "src/manager/uimanager/LobbyReloadHooks.h"
#include "src/manager/dealNoDealManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "src/manager/dbcManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/spincup/spincupManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/insurance/insuranceManager.h"
#include "src/view/premiumshop/manager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/weblayer/webLayer.h"
#include "utils/kit/AddressRule.h"

using nlohmann::json;

namespace {

// Paths in the overlay registry, written as the registry spells them; openOverlay() only logs a
// path it does not find there.
constexpr const char* kInfoLayer = "src.view.eventsystem.misc.infolayer.overlay";
constexpr const char* kShopOverlay = "src.view.shop2.overlay";
constexpr const char* kInsuranceInfo = "src.view.insurance.info";

using Entry = void (*)(const std::string& param, const std::string& source);

// Runs fn on the owner only when its holder has made it: the controllers of
// events are made once their event is listed, and an action must not make
// one.
template <class T, class Fn>
void on(engine::Global<T>& holder, Fn&& fn) {
    // fn runs inside this call and is not kept, which is why the rows below may capture param by
    // reference.
    if (holder.exists()) fn(*holder);
}

// A URL from teaser data opens only when it is https.
bool usablePage(const std::string& url, const char* action) {
    return kit::address::isUsable(url, kit::address::Use::Page, std::string("teaser action ") + action);
}

// Opens only what the overlay registry holds: an opening of anything else
// would still close the overlay on screen.
void openOverlay(const std::string& path, OverlayParams params = {}, OverlayOptions options = {}) {
    // Tested before the registry is asked, since the registry is reached through uiManager itself.
    if (!uiManager.exists()) return;
    if (!uiManager->overlays().contains(path)) {
        engine::log::info("teaser action: no overlay " + path);
        return;
    }
    uiManager->showOverlay(path, std::move(params), {}, options);
}

void infoLayer(const char* layerName, const char* buttonText, std::function<void()> buttonCallBack = {}) {
    OverlayParams params(json{{"layerName", layerName}, {"buttonText", kit::S_(buttonText)}});
    // Without a callback the parameters carry no buttonCallBack entry at all, rather than an empty
    // function.
    if (buttonCallBack) params.with("buttonCallBack", std::move(buttonCallBack));
    openOverlay(kInfoLayer, std::move(params));
}

void freeChipsShop(const std::string&, const std::string&) {
    // Several rows share this entry. They ignore param and differ by name only, so a change here
    // changes all of them.
    openOverlay(kShopOverlay, json{{"freeChips", true}}, OverlayOptions{.ignoreBlock = true});
}

// Serves the row "insuranceactive" directly and insuranceOffer() when an insurance is already
// running.
void insuranceInfo(const std::string&, const std::string&) { openOverlay(kInsuranceInfo, json::object()); }

void insuranceOffer(const std::string& param, const std::string& source) {
    // Ends before insuranceManager is asked for anything while the inventory or the data manager
    // is not made yet.
    if (!inventoryManager.exists() || !dataManager.exists()) return;
    // A running insurance shows its information; only a player without one is led to the offer.
    if (insuranceManager->isActive()) {
        insuranceInfo(param, source);
    } else {
        on(uiManager, [](UiManager& ui) { ui.showInsurance(0, json::object()); });
    }
}

// The address is not in the teaser: param is sent to the portal, which answers with it. The answer
// may come after this entry has returned, so its handler captures nothing and looks for webLayer
// again when it runs.
void directLink(const std::string& param, const std::string&) {
    on(connectionManager, [&](ConnectionManager& connection) {
        connection.getPortalURL(param, [](const json& reply) {
            const std::string url = engine::json::getString(reply, "directLink", {}, "directLink");
            // The portal's address has to pass the same rule as one taken from teaser data.
            if (usablePage(url, "directlink") && webLayer.exists()) webLayer->open(url, true);
        });
    });
}

// One entry for three rows, the plain event and its seasonal names; which of them was tapped makes
// no difference here.
void deal(const std::string&, const std::string&) {
    on(dealnodealmanager, [](DealNoDealManager& m) { m.openDealOverlay(); });
}

// "eventSlug::boardSlug[::boardSpan]"; nothing without the first two parts.
void leaderboard(const std::string& param, bool rounds) {
    std::array<std::string, 3> parts;
    std::size_t count = 0, start = 0;
    // At most three parts are read: "a::b::c::d" gives a, b and c, because the third ends at its
    // own separator and the rest is dropped.
    while (count < parts.size()) {
        // Traced for "summer::top10::week": the separator at 6 gives "summer" and moves start to
        // 8, the one at 13 gives "top10" and moves start to 15, and with no further one "week" is
        // the rest.
        const auto at = param.find("::", start);
        parts[count++] = param.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // Left only after the part is stored, so count is the number of parts found: 1 for
        // "summer", 2 for "summer::top10".
        if (at == std::string::npos) break;
        start = at + 2;
    }
    if (count < 2) return;
    json params{{"eventSlug", parts[0]}, {"boardSlug", parts[1]}};
    // With two parts the key is left out instead of being sent empty; `rounds` below is likewise
    // present only when true.
    if (count > 2) params["boardSpan"] = parts[2];
    if (rounds) params["rounds"] = true;
    openOverlay(TeaserManager::kLeaderboardOverlay, std::move(params));
}

LobbyFilterHooks* lobbyList() {
    // Gives null both when no scene is current and when the scene does not offer the filter, as a
    // dynamic_cast of null is null; callers need one test.
    return uiManager.exists() ? dynamic_cast<LobbyFilterHooks*>(uiManager->getCurrentScene()) : nullptr;
}

// The current scene when it offers the list reload, which only the main
// lobby does.
LobbyReloadHooks* mainLobby() {
    return uiManager.exists() ? dynamic_cast<LobbyReloadHooks*>(uiManager->getCurrentScene()) : nullptr;
}

// Gives a name a row without an effect: hasTeaserAction() knows it and runTeaserAction() returns
// true, unlike for a name that has no row.
void nothing(const std::string&, const std::string&) {}

// Name to entry point; the first row with the name counts.
const std::pair<std::string_view, Entry> kActions[] = {
    {"directlink", directLink},
    {"xp-booster-inv", [](const std::string&, const std::string&) { infoLayer("double-xp", "button.ok"); }},
    {"openjackpotjourney",
     [](const std::string&, const std::string&) {
         on(jackpotJourneyManager, [](JackpotJourneyManager& m) { m.showInfoLayer(); });
     }},
    {"jackpot-multiplier-inv",
     [](const std::string&, const std::string&) { infoLayer("jackpot-win-multiplier", "button.ok"); }},
    {"chip-booster-inv",
     [](const std::string&, const std::string&) {
         // The button is pressed after this entry has returned, so its callback captures nothing
         // and asks for uiManager again at that moment.
         infoLayer("chip-bonus", "shop.label_shop", [] { on(uiManager, [](UiManager& ui) { ui.openShop(); }); });
     }},
    {"superteaser", nothing},
    {"infoteaser",
     [](const std::string& param, const std::string&) {
         // Tested by hand and not through on(), because the help found here is passed on to
         // another manager.
         if (!eventManager.exists()) return;
         const auto help = eventManager->getInfoTeaserBySlug(param);
         // An event without help yields no record and nothing opens. No close step is given, and
         // the final true marks the opening as a button's.
         if (help.record) teaserManager->openInfoTeaser(*help.record, help.eventSlug, {}, true);
     }},
    {"website",
     [](const std::string& param, const std::string&) {
         // Opens the same web layer as the row "layer" further down, which leaves out the second
         // argument; both need a usable address.
         if (usablePage(param, "website")) on(webLayer, [&](WebLayer& layer) { layer.open(param, true); });
     }},
    {"bonusbazar",
     [](const std::string&, const std::string&) {
         on(bonusBazarManager, [](BonusBazarManager& m) { m.showBazarOverlay(); });
     }},
    {"websiteextern",
     [](const std::string& param, const std::string&) {
         // Unlike "website", this hands the address to the system's URL opener and not to the
         // app's own web layer.
         if (usablePage(param, "websiteextern")) engine::platform::urls().openURL(param);
     }},
    {"checkupdate", [](const std::string&, const std::string&) { openStorePage(); }},
    {"game",
     [](const std::string& param, const std::string&) { on(gameManager, [&](GameManager& m) { m.startGame(param); }); }},
    {"scrapbookoffer",
     [](const std::string&, const std::string&) {
         on(scrapbookEventManager, [](ScrapbookEventManager& m) { m.showGamesOffers(); });
     }},
    {"boardgame",
     [](const std::string&, const std::string&) {
         on(boardgameManager, [](BoardgameManager& m) { m.openBoardgame(); });
     }},
    {"scrapbookwinners",
     [](const std::string&, const std::string&) {
         on(scrapbookEventManager, [](ScrapbookEventManager& m) { m.showWinners(); });
     }},
    {"vaultOverlay",
     [](const std::string&, const std::string&) {
         on(bankVaultManager, [](BankVaultManager& m) { m.showVaultOverlay(); });
     }},
    {"vaultOverlayRaffle",
     [](const std::string&, const std::string&) {
         // The same overlay as in the row before, opened with an argument that the plain row
         // leaves to its default.
         on(bankVaultManager, [](BankVaultManager& m) { m.showVaultOverlay("raffletoday"); });
     }},
    {"scrapbookwinnersdirect",
     [](const std::string& param, const std::string&) {
         on(scrapbookEventManager, [&](ScrapbookEventManager& m) { m.showWinnersDirect(param); });
     }},
    {"scrapbook",
     [](const std::string&, const std::string&) {
         on(scrapbookEventManager, [](ScrapbookEventManager& m) { m.showScrapbook(); });
     }},
    // Only what the overlay registry holds opens, so server data never
    // selects code.
    {"overlay", [](const std::string& param, const std::string&) { openOverlay(param); }},
    {"vivudadar",
     [](const std::string&, const std::string&) { on(theBallManager, [](TheBallManager& m) { m.openBallBoard(); }); }},
    {"layer",
     [](const std::string& param, const std::string&) {
         // param is the address itself. It is checked before the holder is, so an unusable one is
         // turned away whether or not the web layer exists.
         if (usablePage(param, "layer")) on(webLayer, [&](WebLayer& layer) { layer.open(param); });
     }},
    {"journey",
     [](const std::string&, const std::string&) { on(journeyManager, [](JourneyManager& m) { m.showRoadToVegas(); }); }},
    {"roadtovegas",
     [](const std::string&, const std::string&) {
         on(roadToVegasManager, [](RoadToVegasManager& m) { m.showRoadToVegas(); });
     }},
    {"lobbyfilter",
     [](const std::string& param, const std::string&) {
         // Acts only while the current scene offers the filter; on another scene the tap is
         // dropped and not kept for later.
         if (auto* lobby = lobbyList()) lobby->filterGamesList(param);
     }},
    {"real-money-exit",
     [](const std::string&, const std::string&) {
         // Entering and leaving are two rows on one call, told apart by its first argument: false
         // here, true in the row below.
         on(realVuzidiManager, [](RealVuzidiManager& m) { m.changeRealVuzidiVisible(false, true); });
     }},
    {"real-money-enter",
     [](const std::string&, const std::string&) {
         on(realVuzidiManager, [](RealVuzidiManager& m) { m.changeRealVuzidiVisible(true, true); });
     }},
    {"loyalty",
     [](const std::string&, const std::string&) { on(loyaltyManager, [](LoyaltyManager& m) { m.showOverlay(); }); }},
    {"spincupShop",
     [](const std::string&, const std::string&) { on(spinCupManager, [](SpinCupManager& m) { m.openShop(); }); }},
    {"league",
     [](const std::string&, const std::string&) { on(leagueManager, [](LeagueManager& m) { m.showLeague({}, {}); }); }},
    {"dailyChallenges",
     [](const std::string&, const std::string&) {
         // The overlay gets an empty object, since a teaser has no details to add.
         on(dailyChallengesManager, [](DailyChallengesManager& m) { m.showChallenges(json::object()); });
     }},
    {"bigWinnerInteractTopTeaser",
     [](const std::string& param, const std::string&) {
         on(bigWinnerManager, [&](BigWinnerManager& m) { m.onInteractTopTeaser(param); });
     }},
    {"bigWinnerInfoLayer",
     [](const std::string& param, const std::string&) {
         on(bigWinnerManager, [&](BigWinnerManager& m) { m.openWinInfoLayer(param); });
     }},
    {"video",
     [](const std::string&, const std::string&) {
         on(adManager, [](AdManager& m) { m.startVideoAd(false, "teaser-rewardedvideo"); });
     }},
    {"kwizzad", freeChipsShop},
    {"randomQuiz", freeChipsShop},
    {"shopFreeChips", freeChipsShop},
    {"mobile2web",
     [](const std::string&, const std::string&) {
         on(mobileToWebManager, [](MobileToWebManager& m) { m.openMobile2WebOverlay(); });
     }},
    {"dealnodealevent", deal},
    {"dond-halloween", deal},
    {"dond-winter", deal},
    {"treasureCard",
     [](const std::string&, const std::string&) {
         on(treasureCardManager, [](TreasureCardManager& m) { m.openTreasureCard(); });
     }},
    {"slotraceladder",
     [](const std::string&, const std::string&) { on(slotRaceManager, [](SlotRaceManager& m) { m.showStatus(); }); }},
    {"starterpackoffer",
     [](const std::string&, const std::string&) {
         on(offerParserManager, [](OfferParserManager& m) { m.showStartOffer(); });
     }},
    {"goldenhour",
     [](const std::string&, const std::string&) {
         on(goldenHourManager, [](GoldenHourManager& m) { m.showOverlay(); });
     }},
    {"facebookfanpage", [](const std::string&, const std::string&) { openFacebookFanPage(); }},
    {"showBingo",
     [](const std::string&, const std::string&) { on(bingoManager, [](BingoManager& m) { m.showGame(); }); }},
    {"insuranceOffer", insuranceOffer},
    {"rivozadiravi2-showoverlay",
     [](const std::string& param, const std::string&) {
         on(Rivozadiravi2, [&](Rivozadiravi2Service& m) { m.showScenarioOverlay(param); });
     }},
    {"scrapbook-livestream",
     [](const std::string& param, const std::string&) {
         on(scrapbookEventManager, [&](ScrapbookEventManager& m) { m.showLiveStream(param); });
     }},
    {"event-leaderboard", nothing},
    {"spinpoints-leaderboard", [](const std::string& param, const std::string&) { leaderboard(param, false); }},
    {"show-prizetool",
     [](const std::string&, const std::string&) {
         on(connectionManager, [](ConnectionManager& m) { m.findAndShowOpenPrizes(); });
     }},
    {"rapidrounds-leaderboard", [](const std::string& param, const std::string&) { leaderboard(param, true); }},
    {"show-shoptombola",
     [](const std::string&, const std::string&) {
         on(shopTombolaManager, [](ShopTombolaManager& m) { m.showMyTicketsOverlay(); });
     }},
    {"show-shoptombola-info",
     [](const std::string&, const std::string&) {
         on(shopTombolaManager, [](ShopTombolaManager& m) { m.showInfoOverlay(); });
     }},
    {"insuranceactive", insuranceInfo},
    {"offer",
     [](const std::string& param, const std::string& source) {
         // The same call as in TeaserManager::openInfoTeaser(), but with the teaser's source
         // filled in and no close step.
         on(offerManager, [&](OfferManager& m) { m.showOfferWithSlug(param, true, {}, source); });
     }},
    {"custom",
     [](const std::string& param, const std::string&) {
         // Only the param "fbconnect" has an effect, and only while the main lobby is the current
         // scene. mainLobby() serves purely as that test here; no reload is asked for.
         if (param == "fbconnect" && mainLobby()) loginLinks->callConnectFacebook();
     }},
    {"opendbcevent",
     [](const std::string& param, const std::string&) { on(dbcManager, [&](DbcManager& m) { m.showOverlay(param); }); }},
    {"opendbcextevent",
     [](const std::string& param, const std::string&) {
         // Takes the same param as "opendbcevent" but opens the separate overlay, so the two names
         // are not interchangeable.
         on(dbcManager, [&](DbcManager& m) { m.showSeparateOverlay(param); });
     }},
    {"open-premium-shop",
     [](const std::string&, const std::string&) { on(premiumShopManager, [](PremiumShopManager& m) { m.show(); }); }},
    {"open-pjp-leaderboard-infolayer",
     [](const std::string&, const std::string&) {
         // PJPLeaderBoardManager is the global holder here, and its type is the name that ends in
         // Class.
         on(PJPLeaderBoardManager, [](PJPLeaderBoardManagerClass& m) { m.showInfoLayer(); });
     }},
    {"open-nuj-revarevs-truhe",
     [](const std::string&, const std::string&) {
         on(revarevsTreasureManager, [](RevarevsTreasureManager& m) { m.showOverlay(); });
     }},
    {"ftue",
     [](const std::string&, const std::string&) { on(ftueManager, [](FtueManager& m) { m.showMainOverlay(true); }); }},
};

}  // namespace

// The result says whether the name has a row, not whether something opened: an unmade manager, an
// unusable address or an unregistered overlay still gives true. What an entry throws passes
// through, so a caller in a tap handler has to catch it, as touchOnTeaserSimple() does.
bool runTeaserAction(std::string_view action, const std::string& param, const std::string& source) {
    for (const auto& [name, entry] : kActions) {
        // Names are compared exactly, case included: "dailyChallenges" finds its row and
        // "dailychallenges" finds none.
        if (name != action) continue;
        entry(param, source);
        // Returning at the first match means that a second row with the same name would never run.
        return true;
    }
    return false;
}

// Answers from the table without running the entry, so it can be asked before a teaser is shown
// and has no effect on the features.
bool hasTeaserAction(std::string_view action) {
    return std::any_of(std::begin(kActions), std::end(kActions), [&](const auto& row) { return row.first == action; });
}

// Counts rows, not features: names that share an entry and names that do nothing count as well.
std::size_t teaserActionCount() { return std::size(kActions); }
