/*
 * Drives the teaser router by action name and checks which manager call, overlay, web page or log
 * line each action ends in. A table of rows pairs actions with the manager that serves them, and
 * one test walks it in order, first without the manager and then with it. The remaining tests
 * cover the router's own rules: which input is refused, what parameters an overlay receives, when
 * a close step runs and how a thrown error ends. Fakes for the lobby and for overlays stand in for
 * real screens and record what reaches them. The table test shares one log and one set of managers
 * across its rows, so row order is part of what it checks.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/adManager.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/connectionmanager/LoginLinks.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/gameManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/teasermanager/HelpPreload.h"
#include "src/manager/teasermanager/TeaserActions.h"
#include "src/manager/theBallManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/LobbyFilterHooks.h"
#include "src/manager/uimanager/LobbyReloadHooks.h"
#include "src/manager/dealNoDealManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "src/manager/dbcManager.h"
#include "tests/support/RecordedDbc.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/spincup/spincupManager.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/premiumshop/manager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/weblayer/webLayer.h"
#include "tests/src/events/EventsTest.h"
#include "tests/support/RecordedLaunch.h"

using nlohmann::json;

namespace {

// The newest entry of a manager's call list. The result is "" both when the manager is not made
// and when it has recorded nothing, so a row expecting a call name fails in either case.
template <class T>
std::string lastCall(engine::Global<T>& holder) {
    return holder.exists() && !holder->calls.empty() ? holder->calls.back() : "";
}

// Delays the lookup until the row is checked: the table is built before the action runs, so
// reading the call at that point would be too early. The holder is captured by reference and must
// outlive the row, which the global managers do.
template <class T>
std::function<std::string()> recorded(engine::Global<T>& holder) {
    return [&holder] { return lastCall(holder); };
}

// Wraps the making of a manager as a step, so building the table makes none of them. The table
// test needs that to see each action first without its owner.
template <class T>
std::function<void()> make(engine::Global<T>& holder) {
    return [&holder] { holder.get(); };
}

// Asks the holder again at each call. The table test calls it before and after the same touch to
// see whether the action made the manager.
template <class T>
std::function<bool()> exists(engine::Global<T>& holder) {
    return [&holder] { return holder.exists(); };
}

// Drops the return value so that the function fits the make field of a row.
void makeRecordedDbc() { recordedDbc(); }

// File-wide because gameManager is handed its address and writes starts through it later. It
// therefore carries entries from one test to the next until SetUp clears them.
RecordedLaunch gLaunch;
// Set by the table test alone and null in the others, so the helpers that read it check for null
// first.
const std::vector<std::string>* gLines = nullptr;  // the running test's log lines

// The line when the running test logged it.
std::function<std::string()> logged(std::string line) {
    // Compares whole lines, not parts, which keeps "scrapbookEventManager.showWinners" apart from
    // "scrapbookEventManager.showWinnersDirect ev". It searches the log of all rows so far, so an
    // expected line must not be one that an earlier row already produces.
    return [line] { return gLines && std::count(gLines->begin(), gLines->end(), line) > 0 ? line : ""; };
}

// Asks for the running instance at check time, because it may be absent; that case and an empty
// call list both give "".
std::string recordedDbcCall() {
    const auto* calendar = runningRecordedDbc();
    return calendar && !calendar->calls.empty() ? calendar->calls.back() : "";
}

// How often the pack loader opened (the vault's first step).
std::string packLoaderShown();

// The ladder's manager reached, with no screen and no pack load started.
std::string nothingOpened() {
    // Looks at the state after the touch, not at a recorded call. An overlay or pack load left
    // over from an earlier row would therefore fail the two bigWinner rows as well, so mind this
    // when adding rows above them.
    return bigWinnerManager.exists() && !uiManager->isAnyOverlayShown() && !assetFeatureLoadManager->isFeatureLoading()
               ? "nothing opened"
               : "";
}

// One action with the steps to check it. The table test uses the fields in this order: exists, a
// touch if the owner is absent, make, a second touch, then reached against expected.
struct ActionRow {
    const char* action;
    const char* param;
    std::function<bool()> exists;
    std::function<void()> make;
    // Called once per row, after the touch. It may change state as well as read it, as the
    // "real-money-enter" row does, so a second call could give another answer.
    std::function<std::string()> reached;
    std::string expected;
};

// Calling back() on an empty vector is undefined, so an empty list gives "" instead.
std::string back(const std::vector<std::string>& list) { return list.empty() ? "" : list.back(); }

// Counts over the whole log so far, not per row, so the expected numbers rise down the table:
// vaultOverlay "1 loader", vaultOverlayRaffle "2 loader", vivudadar "3 loader". The tombola info
// row expects "5 loader", so two more showings are logged after the vivudadar check. Adding,
// removing or moving a row that shows the loader shifts the numbers below it.
std::string packLoaderShown() {
    if (!gLines) return "";
    const std::string opened = "showOverlay: src.view.featureLoader.overlay";
    // Searches for a part of the line, so text before or after the overlay name does not matter.
    // With no match the result is "0 loader", not "".
    const auto count = std::count_if(gLines->begin(), gLines->end(),
                                     [&opened](const std::string& line) { return line.find(opened) != std::string::npos; });
    return std::to_string(count) + " loader";
}

// Rows that share a manager depend on their order. The first of them makes it, so the check
// without the owner runs for that row and is skipped for the later ones: of the five scrapbook
// rows, "scrapbookoffer" alone can meet an absent manager.
std::vector<ActionRow> ownerRows() {
    return {
        {"openjackpotjourney", "", exists(jackpotJourneyManager), make(jackpotJourneyManager),
         recorded(jackpotJourneyManager), "showInfoLayer"},
        {"bonusbazar", "", exists(bonusBazarManager), make(bonusBazarManager), recorded(bonusBazarManager),
         "showBazarOverlay"},
        {"game", "book-of-glimmer", exists(gameManager), [] { gameManager->linkLaunch(&gLaunch); },
         [] { return back(gLaunch.starts); }, "book-of-glimmer"},
        {"scrapbookoffer", "", exists(scrapbookEventManager), make(scrapbookEventManager),
         logged("scrapbookEventManager.showGamesOffers"), "scrapbookEventManager.showGamesOffers"},
        {"scrapbookwinners", "", exists(scrapbookEventManager), make(scrapbookEventManager),
         logged("scrapbookEventManager.showWinners"), "scrapbookEventManager.showWinners"},
        {"scrapbookwinnersdirect", "ev", exists(scrapbookEventManager), make(scrapbookEventManager),
         logged("scrapbookEventManager.showWinnersDirect ev"), "scrapbookEventManager.showWinnersDirect ev"},
        {"scrapbook", "x", exists(scrapbookEventManager), make(scrapbookEventManager),
         logged("scrapbookEventManager.showScrapbook"), "scrapbookEventManager.showScrapbook"},
        {"scrapbook-livestream", "https://stream.example/1", exists(scrapbookEventManager),
         make(scrapbookEventManager), logged("scrapbookEventManager.showLiveStream https://stream.example/1"), "scrapbookEventManager.showLiveStream https://stream.example/1"},
        {"boardgame", "", exists(boardgameManager), make(boardgameManager), recorded(boardgameManager),
         "openBoardgame"},
        // The vault first asks for its pack.
        {"vaultOverlay", "", exists(bankVaultManager), make(bankVaultManager), packLoaderShown, "1 loader"},
        {"vaultOverlayRaffle", "", exists(bankVaultManager), make(bankVaultManager), packLoaderShown, "2 loader"},
        // The board first asks for its pack.
        {"vivudadar", "", exists(theBallManager), make(theBallManager), packLoaderShown, "3 loader"},
        {"journey", "", exists(journeyManager), make(journeyManager),
         [] { return journeyManager.exists() ? std::to_string(journeyManager->roadToVegasShowings) : ""; }, "1"},
        {"roadtovegas", "", exists(roadToVegasManager), make(roadToVegasManager), recorded(roadToVegasManager),
         "showRoadToVegas"},
        // The switch works in its edition only; the exit starts in the real-money lobby.
        {"real-money-exit", "", exists(realVuzidiManager),
         [] {
             // Stays set after this row. The "real-money-enter" row that follows sets it again
             // itself and puts the default back once it has been checked.
             dataManager->setDefaultBundleId("net.blumvale.vuzidi");
             // Starts from visible, so the expected "0" can come only from a change. The next row
             // then begins hidden and expects "1".
             realVuzidiManager->changeRealVuzidiVisible(true);
         },
         [] { return realVuzidiManager.exists() ? std::to_string(realVuzidiManager->isRealVuzidiVisible()) : ""; }, "0"},
        {"real-money-enter", "", exists(realVuzidiManager),
         [] { dataManager->setDefaultBundleId("net.blumvale.vuzidi"); },
         [] {
             // Read into a local before the bundle id goes back, so the reset on the next line
             // cannot influence the value that is compared.
             const auto state = realVuzidiManager.exists() ? std::to_string(realVuzidiManager->isRealVuzidiVisible()) : "";
             dataManager->setDefaultBundleId(EditionIdentity::kDefaultBundleId);  // the rows after run as before
             return state;
         },
         "1"},
        // With the feature off the loyalty overlay logs why it stays shut.
        {"loyalty", "", exists(loyaltyManager), make(loyaltyManager),
         [] {
             const std::string line = "loyalty is off: src.view.loyalty.overlay does not open";
             // Demands exactly one such line in the whole log. A second one, even from another
             // row, gives "" and fails the row.
             return gLines && std::count(gLines->begin(), gLines->end(), line) == 1 ? line : "";
         },
         "loyalty is off: src.view.loyalty.overlay does not open"},
        {"spincupShop", "", exists(spinCupManager), make(spinCupManager), recorded(spinCupManager), "openShop"},
        // The opening loads the challenges behind the wait blocker.
        {"dailyChallenges", "", exists(dailyChallengesManager), make(dailyChallengesManager),
         [] { return uiManager->isWaitBlockerShown() ? "loading" : ""; }, "loading"},
        // Without a ladder neither action opens anything; the manager's tests open them with one.
        {"bigWinnerInteractTopTeaser", "p", exists(bigWinnerManager), make(bigWinnerManager), nothingOpened,
         "nothing opened"},
        {"bigWinnerInfoLayer", "q", exists(bigWinnerManager), make(bigWinnerManager), nothingOpened, "nothing opened"},
        {"video", "", exists(adManager), make(adManager),
         [] { return adManager.exists() ? adManager->lastAdUnit() : ""; }, "teaser-rewardedvideo"},
        {"dealnodealevent", "", exists(dealnodealmanager), make(dealnodealmanager), recorded(dealnodealmanager),
         "openDealOverlay"},
        {"dond-halloween", "", exists(dealnodealmanager), make(dealnodealmanager), recorded(dealnodealmanager),
         "openDealOverlay"},
        {"dond-winter", "", exists(dealnodealmanager), make(dealnodealmanager), recorded(dealnodealmanager),
         "openDealOverlay"},
        // The feature is off: the call returns at once.
        {"treasureCard", "", exists(treasureCardManager), make(treasureCardManager),
         [] { return treasureCardManager.exists() ? "made" : ""; }, "made"},
        {"slotraceladder", "", exists(slotRaceManager), make(slotRaceManager), recorded(slotRaceManager),
         "showStatus"},
        {"starterpackoffer", "", exists(offerParserManager), make(offerParserManager),
         [] { return offerParserManager.exists() ? std::to_string(offerParserManager->startOfferShowings) : ""; },
         "1"},
        // The list load it starts is the manager's own test.
        {"goldenhour", "", exists(goldenHourManager), make(goldenHourManager),
         [] { return goldenHourManager.exists() ? "made" : ""; }, "made"},
        // The opening asks for the player's record first.
        {"showBingo", "", exists(bingoManager), make(bingoManager), logged("INFO: Calling Web Service: bingo/userInit"),
         "INFO: Calling Web Service: bingo/userInit"},
        {"rivozadiravi2-showoverlay", "final", exists(Rivozadiravi2), make(Rivozadiravi2), recorded(Rivozadiravi2),
         R"(showScenarioOverlay "final")"},
        // My tickets load the tickets first; the info asks for the tombola's
        // pack (loaders counted over all rows).
        {"show-shoptombola", "", exists(shopTombolaManager), make(shopTombolaManager),
         [] { return shopTombolaManager.exists() && shopTombolaManager->isRequestPending() ? "loading" : ""; },
         "loading"},
        {"show-shoptombola-info", "", exists(shopTombolaManager), make(shopTombolaManager), packLoaderShown,
         "5 loader"},
        {"offer", "summer-offer", exists(offerManager), make(offerManager),
         [] { return offerManager.exists() ? back(offerManager->slugRequests) + " " + back(offerManager->slugSources) : ""; },
         "summer-offer lobby"},
        {"opendbcevent", "raffle", exists(dbcManager), makeRecordedDbc, recordedDbcCall, "showOverlay raffle"},
        {"opendbcextevent", "plus.overlay", exists(dbcManager), makeRecordedDbc, recordedDbcCall,
         "showSeparateOverlay plus.overlay"},
        {"open-premium-shop", "", exists(premiumShopManager), make(premiumShopManager),
         [] { return premiumShopManager.exists() && premiumShopManager->shows ? "show" : ""; }, "show"},
        // The info layer asks for the pack "pjpleague" first, which no loader answers here.
        {"open-pjp-leaderboard-infolayer", "", exists(PJPLeaderBoardManager), make(PJPLeaderBoardManager),
         [] { return PJPLeaderBoardManager.exists() ? "made" : ""; }, "made"},
        {"open-nuj-revarevs-truhe", "", exists(revarevsTreasureManager), make(revarevsTreasureManager),
         recorded(revarevsTreasureManager), "showOverlay [false]"},
        {"ftue", "", exists(ftueManager), make(ftueManager), recorded(ftueManager), R"(showMainOverlay "true")"},
    };
}

// The main lobby's list, as the router sees it.
class FakeLobby : public engine::Scene, public LobbyFilterHooks, public LobbyReloadHooks {
public:
    void reloadList() override { ++reloads; }
    int reloads = 0;
    void filterGamesList(const std::string& filter) override { filters.push_back(filter); }
    // Returns a reference, so the fallback has to be a member and not a temporary. A reference
    // into filters is invalid once another filter is pushed and the vector grows.
    const std::string& getLastActiveFilter() const override { return filters.empty() ? regular : filters.back(); }
    void drawLobby(const std::string& filter, bool, std::function<void()> callback) override {
        filters.push_back(filter);
        // Runs the callback at once, before drawLobby returns. The check is needed because calling
        // an empty std::function throws.
        if (callback) callback();
    }
    std::vector<std::string> filters;
    std::string regular = kRegularFilter;
};

// A help layer that fetches first; the test decides how that ends.
class PreloadingHelp : public BaseOverlay, public HelpPreload {
public:
    // Keeps both callbacks and runs neither, so the layer stays in its loading state until a test
    // calls onShow or onFail.
    void preload(std::function<void()> show, std::function<void()> fail) override {
        onShow = std::move(show);
        onFail = std::move(fail);
    }
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        opened = params.data();
        present();
    }
    std::function<void()> onShow, onFail;
    json opened;
};

// An overlay that keeps what it was opened with.
class PresentingOverlay : public BaseOverlay {
public:
    // The base init comes first and stores the parameters, which tests read back through params().
    // Without present() the overlay would be initialised but not reported as ready to show.
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        present();
    }
};

// Adds the router and a clean launch record to the events fixture, and offers helpers for
// registering overlays and entering the fake lobby.
class TeaserActionsTest : public EventsTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the router is made, so the router starts in a prepared
        // environment.
        EventsTest::SetUp();
        teaserManager.get();
        gLaunch.starts.clear();
    }
    static void addParamsOverlay(const std::string& path) {
        uiManager->overlays().add(path, [] { return std::make_shared<PresentingOverlay>(); });
    }
    // Tests call this when an action needs a lobby. Two frames are stepped after the scene change,
    // before anyone asks for lobby().
    static void enterLobby() {
        engine::scenes().registry().add(kMainLobbyScene, [] { return std::make_unique<FakeLobby>(); });
        engine::scenes().gotoScene(kMainLobbyScene);
        engine::runtime().stepFrame();
        engine::runtime().stepFrame();
    }
    // Null when the current scene is missing or is not the fake, so tests assert on it before
    // using its list.
    static FakeLobby* lobby() { return dynamic_cast<FakeLobby*>(uiManager->getCurrentScene()); }
};

}  // namespace

// Every owner row reaches its owner's call, and nothing while the owner is not made.
TEST_F(TeaserActionsTest, EachRowReachesItsOwnerAndNothingWithoutIt) {
    // Pins the number of actions the router knows. Adding or removing one means changing this
    // number and deciding whether it needs a row in the table.
    EXPECT_EQ(teaserActionCount(), 65u);
    gLines = &lines;
    for (const auto& row : ownerRows()) {
        SCOPED_TRACE(row.action);
        // False for rows whose manager an earlier row, or the router itself, has already made;
        // those go straight to the second half.
        if (!row.exists()) {
            teaserManager->touchOnTeaserSimple(row.action, row.param, "lobby");
            EXPECT_FALSE(row.exists()) << "the action made its owner";
        }
        row.make();
        // The third argument is the source. The "offer" row shows where it ends up, expecting
        // "summer-offer lobby": the slug followed by this value.
        teaserManager->touchOnTeaserSimple(row.action, row.param, "lobby");
        EXPECT_EQ(row.reached(), row.expected);
    }
    // The lines belong to the fixture object, which is destroyed after the test, so the pointer
    // must not outlast it.
    gLines = nullptr;
}

TEST_F(TeaserActionsTest, UnknownNamesAndTheEmptyRowsDoNothingButTheBreadcrumb) {
    // A copy taken as json, so that later events do not change it and the comparison at the end
    // covers the complete list.
    const json before = events;
    // "Game" differs from the table's "game" in its capital letter alone and is expected to count
    // as unknown.
    for (const char* name : {"superteaser", "event-leaderboard", "no-such-action", "Game"}) {
        teaserManager->touchOnTeaserSimple(name, "x");
        EXPECT_EQ(apteligentManager->breadcrumbs.back(), std::string("onTouchTeaser: ") + name);
    }
    teaserManager->touchOnTeaserSimple("", "x");
    // An empty name appears in the breadcrumb as "Game", although nothing is launched for it.
    EXPECT_EQ(apteligentManager->breadcrumbs.back(), "onTouchTeaser: Game");
    EXPECT_TRUE(gLaunch.starts.empty());
    EXPECT_EQ(json(events), before);
}

TEST_F(TeaserActionsTest, TheEventFormRunsOnlyTheFirstActionAndSourceReachesOnlyTheOffer) {
    offerManager.get();
    // Links the recorder before the touch, so a launch by the second action would show up in
    // starts.
    gameManager->linkLaunch(&gLaunch);
    teaserManager->touchOnTeaser(
        {{"actions", {{{"action", "offer"}, {"param", "o1"}, {"source", "banner"}}, {{"action", "game"}, {"param", "g"}}}}});
    // Compares the whole list, so it also proves that the offer was asked for once and with its
    // own source.
    EXPECT_EQ(offerManager->slugSources, std::vector<std::string>{"banner"});
    EXPECT_TRUE(gLaunch.starts.empty());
    // Neither call has a check after it. The point is that a string in place of the list, or an
    // array in place of the event, does not throw, since an exception would fail the test.
    teaserManager->touchOnTeaser({{"actions", "not a list"}});
    teaserManager->touchOnTeaser(json::array());
}

TEST_F(TeaserActionsTest, ALeaderboardParameterNeedsTheEventAndTheBoard) {
    addParamsOverlay(TeaserManager::kLeaderboardOverlay);
    // The parameter is split at "::" into event, board and an optional span: "a::b::week" gives
    // eventSlug "a", boardSlug "b" and boardSpan "week". A single part such as "x" lacks the board
    // and opens nothing. The rapidrounds action uses the same split and adds rounds.
    struct Case {
        const char* action;
        const char* param;
        json opened;  // null: nothing opens
    } cases[] = {
        {"spinpoints-leaderboard", "a::b", {{"eventSlug", "a"}, {"boardSlug", "b"}}},
        {"spinpoints-leaderboard", "a::b::week", {{"eventSlug", "a"}, {"boardSlug", "b"}, {"boardSpan", "week"}}},
        {"rapidrounds-leaderboard", "a::b", {{"eventSlug", "a"}, {"boardSlug", "b"}, {"rounds", true}}},
        {"spinpoints-leaderboard", "x", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        uiManager->hideOverlay();
        // Cleared after hideOverlay, so events from closing the previous case's overlay do not
        // count against a case that must stay silent.
        events.clear();
        teaserManager->touchOnTeaserSimple(c.action, c.param);
        if (c.opened.is_null()) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(uiManager->getCurrentOverlayName(), std::string(TeaserManager::kLeaderboardOverlay));
        auto overlay = std::dynamic_pointer_cast<BaseOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->params().data(), c.opened);
    }
}

TEST_F(TeaserActionsTest, LobbyFilterAndFacebookConnectNeedTheLobbysList) {
    int connects = 0;
    loginLinks->connectFacebook = [&connects] { ++connects; };
    // With no lobby on screen both actions are dropped, not kept for later: the filter list
    // checked at the end holds one "new", from the second attempt.
    teaserManager->touchOnTeaserSimple("lobbyfilter", "new");
    teaserManager->touchOnTeaserSimple("custom", "fbconnect");
    EXPECT_EQ(connects, 0);
    enterLobby();
    ASSERT_TRUE(lobby());
    teaserManager->touchOnTeaserSimple("lobbyfilter", "new");
    teaserManager->touchOnTeaserSimple("custom", "other");
    EXPECT_EQ(connects, 0);
    teaserManager->touchOnTeaserSimple("custom", "fbconnect");
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(lobby()->filters, std::vector<std::string>{"new"});
    // The hook captures the local counter by reference, so it must be removed before the counter
    // goes out of scope.
    loginLinks->connectFacebook = {};
}

TEST_F(TeaserActionsTest, OnlyHttpsAddressesOpen) {
    webLayer.get();
    auto& urls = engine::platform::urls();
    // The first two actions are watched through the web layer and the third through the URL
    // opener, so both are checked for staying idle.
    teaserManager->touchOnTeaserSimple("website", "http://page.example/x");
    teaserManager->touchOnTeaserSimple("layer", "javascript:alert(1)");
    teaserManager->touchOnTeaserSimple("websiteextern", "http://page.example/x");
    EXPECT_FALSE(webLayer->isActive());
    EXPECT_TRUE(urls.opened().empty());
    teaserManager->touchOnTeaserSimple("websiteextern", "https://page.example/x");
    // Exactly one opening, which shows that the refused addresses were not queued and opened along
    // with the accepted one.
    ASSERT_EQ(urls.opened().size(), 1u);
    EXPECT_EQ(urls.opened().back().url, "https://page.example/x");
    EXPECT_GE(linesWith("teaser action website"), 1u);
}

TEST_F(TeaserActionsTest, TheDirectLinkOpensTheServersHttpsPageInTheWebLayer) {
    webLayer.get();
    // Read before the touch, because the wait is for one answer more than this count. Read
    // afterwards, it might already include the answer.
    auto before = answers();
    teaserManager->touchOnTeaserSimple("directlink", "portal");
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_EQ(bodyOf("/directLink")["target"], "portal");
    ASSERT_TRUE(webLayer->isActive());
    // A search that may match at position 0 alone, which makes it a prefix test. The prefix stops
    // before the port, so the test does not depend on its number.
    EXPECT_EQ(webLayer->webView()->url().rfind("https://127.0.0.1:", 0), 0u);
    // Closed before the second half, otherwise the layer from the first answer would still be
    // active and the last check could not tell the two apart.
    webLayer->close();
    reply("directLink", {{"status", 200}, {"directLink", "http://plain.example/"}});
    before = answers();
    teaserManager->touchOnTeaserSimple("directlink", "portal");
    // The page address comes from the server, so the scheme can be judged only after the answer.
    // Without this wait the inactive layer would prove nothing.
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_FALSE(webLayer->isActive());
    EXPECT_GE(linesWith("teaser action directlink"), 1u);
}

TEST_F(TeaserActionsTest, CheckUpdateOpensTheStorePageOfThePlatform) {
    struct Case {
        const char* platform;
        const char* store;
        std::string opened;  // "" for none
    } cases[] = {
        {"android", "google", "https://play.google.com/store/apps/details?id="},
        {"android", "amazon", "amzn://apps/android?p="},
        {"android", "huawei", ""},
        {"ios", "apple", "storeSheet:12345"},
        {"linux", "apple", ""},
    };
    // The id is a number here and is expected as text in the ios case, as "storeSheet:12345".
    dataManager->setConfig({{"config", {{"apple_store_id", 12345}}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + "/" + c.store);
        auto& urls = engine::platform::urls();
        // Drops the openings and store requests of the previous case, so a case that opens nothing
        // really ends with "".
        urls.reset();
        auto& device = engine::runtime().device();
        device.platform = c.platform;
        device.targetStore = c.store;
        device.environment = "device";
        teaserManager->touchOnTeaserSimple("checkupdate");
        std::string got;
        if (!urls.opened().empty()) got = urls.opened().back().url;
        // Store requests are kept in a separate list from opened addresses. The ios case is read
        // from here and the android ones from the list above.
        if (!urls.storeRequests().empty()) got = urls.storeRequests().back();
        // The Android links end with the bundle id the plug-in reports.
        const bool android = std::string(c.platform) == "android" && !c.opened.empty();
        EXPECT_EQ(got, android ? c.opened + engine::platform::nativePlugin().getBundleId() : c.opened);
    }
}

TEST_F(TeaserActionsTest, AFailingEntryPointIsLoggedAndStaysInTheRouter) {
    // The Facebook action ignores its hook outside the lobby, so without this step nothing would
    // throw and nothing would be logged.
    enterLobby();
    loginLinks->connectFacebook = [] { throw std::runtime_error("boom"); };
    EXPECT_NO_THROW(teaserManager->touchOnTeaserSimple("custom", "fbconnect"));
    EXPECT_NO_THROW(teaserManager->touchOnTeaser({{"actions", {{{"action", "custom"}, {"param", "fbconnect"}}}}}));
    // One line for each way in, the simple call and the event form. The line carries the action's
    // name and the text of the exception.
    EXPECT_EQ(linesWith("touchOnTeaser custom: boom"), 2u);
    loginLinks->connectFacebook = {};
}

TEST_F(TeaserActionsTest, ScreenRowsOpenOnlyRegisteredOverlaysWithTheirParameters) {
    addParamsOverlay("src.view.other");
    // Each case starts with "src.view.other" on screen, opened with mark 1. Finding the mark
    // afterwards means nothing replaced it. The first case opens the same overlay again and
    // expects an empty object, so a fresh opening can be told from one that stayed.
    struct Case {
        const char* action;
        const char* param;
        std::string path;  // registered for the case; "" for none
        json opened;       // null: the overlay on screen stays
    } cases[] = {
        {"overlay", "src.view.other", "", json::object()},
        {"overlay", "src.view.not-registered", "", nullptr},
        {"kwizzad", "", "src.view.shop2.overlay", {{"freeChips", true}}},
        {"randomQuiz", "", "src.view.shop2.overlay", {{"freeChips", true}}},
        {"shopFreeChips", "", "", nullptr},
        {"xp-booster-inv", "", "src.view.eventsystem.misc.infolayer.overlay",
         {{"layerName", "double-xp"}, {"buttonText", "|button.ok|"}}},
        {"jackpot-multiplier-inv", "", "src.view.eventsystem.misc.infolayer.overlay",
         {{"layerName", "jackpot-win-multiplier"}, {"buttonText", "|button.ok|"}}},
        {"insuranceactive", "", "src.view.insurance.info", json::object()},
        {"insuranceOffer", "", "src.view.insurance.info", nullptr},  // no active insurance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // A new registry removes the overlay registered for the previous case. Otherwise
        // "shopFreeChips", which expects nothing to open, would still find the shop overlay of the
        // cases before it.
        uiManager->overlays() = OverlayRegistry();
        addParamsOverlay("src.view.other");
        if (!c.path.empty()) addParamsOverlay(c.path);
        uiManager->showOverlay("src.view.other", json{{"mark", 1}});
        uiManager->unblockSceneChanges();
        teaserManager->touchOnTeaserSimple(c.action, c.param);
        auto overlay = std::dynamic_pointer_cast<BaseOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(overlay);
        const json expected = c.opened.is_null() ? json{{"mark", 1}} : c.opened;
        EXPECT_EQ(overlay->params().data(), expected);
        uiManager->hideOverlay();
    }
}

TEST_F(TeaserActionsTest, AnActiveInsuranceOpensItsInformation) {
    addParamsOverlay("src.view.insurance.info");
    dataManager->setServerTime(1700000000);
    // The end lies 60 past the server time set above, so the insurance counts as active. Without
    // such an entry the same action opens nothing, as the last case of the previous test shows.
    inventoryManager->refreshInventoryData({{"active", {{"insurance", {{"end", 1700000000 + 60}}}}}});
    teaserManager->touchOnTeaserSimple("insuranceOffer");
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "src.view.insurance.info");
}

TEST_F(TeaserActionsTest, TheFanPageOpensInTheFacebookAppWhenItCanElseOnTheWeb) {
    auto& urls = engine::platform::urls();
    dataManager->setCountryCode("us");
    teaserManager->touchOnTeaserSimple("facebookfanpage");
    // A page for another country is no fallback: with the country "us" and an entry for "de"
    // alone, still nothing opens.
    dataManager->setConfig({{"config", {{"facebookFanPage", {{"de", "111"}}}}}});
    teaserManager->touchOnTeaserSimple("facebookfanpage");
    EXPECT_TRUE(urls.opened().empty());
    dataManager->setConfig({{"config", {{"facebookFanPage", {{"us", 222}}}}}});
    teaserManager->touchOnTeaserSimple("facebookfanpage");
    // From here the opener reports that it can handle the app's scheme, so the same touch and id
    // 222 now give the app's address instead of the web page.
    urls.setCanOpen("fb", true);
    teaserManager->touchOnTeaserSimple("facebookfanpage");
    ASSERT_EQ(urls.opened().size(), 2u);
    EXPECT_EQ(urls.opened()[0].url, "https://m.facebook.com/groups/222");
    EXPECT_EQ(urls.opened()[1].url, "fb://group?id=222");
    // Four touches but two events: the button is reported when a page opens, not when the
    // configuration has none for the country.
    EXPECT_EQ(std::count(events.begin(), events.end(), R"(firebase:facebookfanpagebutton {"locale":"us"})"), 2);
}

// --- The event's help --------------------------------------------------------

TEST_F(TeaserActionsTest, HelpOpensTheOfferOrTheFoldersHelpLayer) {
    addParamsOverlay("src.view.events-v2.default.helpteaser-overlay");
    // An offer slug wins over the help layer, while false counts as no slug. Without a source the
    // folder is "default"; with one, the source names the folder in the overlay path. "10spin" has
    // no overlay registered, so the close step runs at once and whoever waits for it is not left
    // hanging.
    struct Case {
        const char* name;
        json record;
        std::string offer;    // the offer slug asked for, "" for none
        std::string overlay;  // the overlay shown, "" for none
        bool closedAtOnce;
    } cases[] = {
        // The close step goes with the offer page and runs when that page closes.
        {"offer slug", {{"slug", "h"}, {"config", {{"offerslug", "summer-offer"}}}}, "summer-offer", "", false},
        {"false offer slug", {{"slug", "h"}, {"config", {{"offerslug", false}}}}, "", "src.view.events-v2.default.helpteaser-overlay", false},
        {"no source", {{"slug", "h"}}, "", "src.view.events-v2.default.helpteaser-overlay", false},
        {"folder without help", {{"slug", "h"}, {"source", "10spin"}}, "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uiManager->hideOverlay();
        offerManager->slugRequests.clear();
        int closes = 0;
        teaserManager->openInfoTeaser(c.record, "ev", [&closes] { ++closes; }, true);
        EXPECT_EQ(back(offerManager->slugRequests), c.offer);
        EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), c.overlay);
        EXPECT_EQ(closes, c.closedAtOnce ? 1 : 0);
        // Cases without an overlay end here, as there are no parameters to read and no layer to
        // hide.
        if (c.overlay.empty()) continue;
        auto overlay = std::dynamic_pointer_cast<BaseOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->params().data()["eventId"], "ev");
        EXPECT_EQ(overlay->params().data()["isButtonAction"], true);
        EXPECT_EQ(overlay->params().data()["teaserData"], c.record);
        // Checks that the close step travels as a callable under this key; an empty function would
        // convert to false.
        EXPECT_TRUE(overlay->params().get<std::function<void()>>("callBack"));
        uiManager->hideOverlay();
        // Hiding the layer runs the close step exactly once. Together with the zero checked above,
        // this shows that it did not run at opening.
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(TeaserActionsTest, HelpQueuesBehindAnOpenOverlayAndWaitsForItsPreload) {
    addPlainOverlay("src.view.other");
    uiManager->overlays().add("src.view.events-v2.slow.helpteaser-overlay",
                              [] { return std::make_shared<PreloadingHelp>(); });
    int closes = 0;
    uiManager->showOverlay("src.view.other");
    teaserManager->openInfoTeaser({{"slug", "h"}, {"source", "slow"}}, "ev", [&closes] { ++closes; });
    // The registry is asked for the instance because the layer is made and preloading but not yet
    // current. The test needs that object to finish the preload by hand.
    auto help = std::dynamic_pointer_cast<PreloadingHelp>(uiManager->overlays().made("src.view.events-v2.slow.helpteaser-overlay"));
    ASSERT_TRUE(help && help->onShow);
    help->onShow();
    // A finished preload does not push aside the overlay on screen: the help layer joins the queue
    // and appears after the other one is hidden.
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{"src.view.events-v2.slow.helpteaser-overlay"});
    uiManager->hideOverlay();
    // Moves the runtime's time on so the queued layer gets its turn. The close count must still be
    // 0 then, since showing the layer is not closing it.
    engine::runtime().advance(4000);
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "src.view.events-v2.slow.helpteaser-overlay");
    EXPECT_EQ(closes, 0);
    uiManager->hideOverlay();
    EXPECT_EQ(closes, 1);
    // A preload that fails closes at once.
    teaserManager->openInfoTeaser({{"slug", "h"}, {"source", "slow"}}, "ev", [&closes] { ++closes; });
    help->onFail();
    // The first opening left the count at 1, so the failed preload adds exactly one call.
    EXPECT_EQ(closes, 2);
}

TEST_F(TeaserActionsTest, InfoteaserOpensTheEventsHelpRecordBySlug) {
    addParamsOverlay("src.view.events-v2.default.helpteaser-overlay");
    // The help record sits inside the event under mobileTeasers and has a slug of its own. The
    // action looks for "summer-help", while the layer receives the event's slug "summer" as its
    // eventId.
    ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "summer"}, {"mobileTeasers", {{"helpteaser", {{"slug", "summer-help"}}}}}}})));
    teaserManager->touchOnTeaserSimple("infoteaser", "nobody-help");
    // A slug that no event's help record carries opens nothing, not even the default layer
    // registered above.
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    teaserManager->touchOnTeaserSimple("infoteaser", "summer-help");
    auto overlay = std::dynamic_pointer_cast<BaseOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->params().data()["eventId"], "summer");
    EXPECT_EQ(overlay->params().data()["isButtonAction"], true);
}
