/*
 * Drives the lobby's jackpot icons on a clock the tests move by hand and checks their texts,
 * lights, locks and badges. A test puts game records into dataManager, has the registry build an
 * icon from one of them, brings it into view and advances the clock. Running icons write grown
 * amounts back into the shared record, so most checks compare the text on the icon with the amount
 * held there. Config, bundle and games have to be set before the icon is made, and an icon has to
 * be removed before its slug is used for new data, or its timers go on.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Mask.h"
#include "engine/files/FileSystem.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/cdnManager.h"
#include "src/manager/connection/pushTable.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "src/view/scenes/lobby/gameIconBigJackpot.h"
#include "src/view/scenes/lobby/gameIconJackpot.h"
#include "src/view/scenes/lobby/gameIconJackpotTolvane.h"
#include "src/view/scenes/lobby/gameIconPrizepot.h"
#include "src/view/scenes/lobby/gameIconVipJackpot.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "src/view/scenes/lobby/lock.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "tests/support/RecordedLaunch.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// Needs no content: the VIP test only asks whether an overlay registered under the favourite name
// is the current one.
class StandInFavouriteBubble : public BaseOverlay {};

// The minimum bet also sets the size of a growth step, so a value of 0 gives a jackpot that never
// grows.
json jackpot(const char* slug, double amount, double minBet, const char* type = "mega") {
    return {{"slug", slug}, {"amount", amount}, {"minBetAmount", minBet}, {"type", type}};
}

// The jackpots as a list: a braced single json would be copied by one
// compiler and wrapped in an array by another.
json jackpotGame(const std::string& slug, std::vector<json> jackpots, json mobile = json::object(),
          json extra = json::object()) {
    json g = {{"id", 1}, {"slug", slug}, {"name", slug}, {"mobile", mobile}, {"jackpots", json(std::move(jackpots))}};
    // Merged last, so extra can add top-level keys such as unlockGroup or publisher and would win
    // over the defaults above.
    g.update(extra);
    return g;
}

// The lobby bars' set-up with the games list's items registered and the
// games held by the game list, as the casino start leaves them.
class JackpotIconsTest : public LobbyBarsTest {
protected:
    void SetUp() override {
        LobbyBarsTest::SetUp();
        gameManager->linkLaunch(&launch);
        // Growth steps and chips use random numbers; a fixed seed makes a run repeatable.
        engine::runtime().random().seed(7);
        registerLobbyItems(*lobbyItemRegistry);
        uiManager->overlays().add(GameIconBase::kFavoriteOverlay, [] { return std::make_shared<StandInFavouriteBubble>(); });
        // Switches the joker jackpots on, which the joker cases below count on.
        dataManager->setConfig({{"config", {{"featuresConfig", {{"joker", {{"joker-jackpots", true}}}}}}}});
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static void features(json on) { dataManager->setConfig({{"config", {{"featureEnabled", on}}}}); }
    RecordedLaunch launch;
    static void hold(const std::vector<json>& games) { dataManager->setGames(json(games)); }
    // An item made through the registry from the game list's record, on the
    // stage, initialised.
    template <class Icon>
    static std::shared_ptr<Icon> make(const char* module, const std::string& slug, double x = 240, double y = 160) {
        // Goes through the registry as the lobby does, so the tests also cover the registration of
        // each module name. Size, parent and position are in place before init runs. The cast at
        // the end gives null if the registry made another class.
        auto made = lobbyItemRegistry->createItem(module, dataManager->getGameBySlug(slug));
        made->itemWidth = made->itemHeight = 103.5;
        engine::stage().root()->insert(made->group());
        made->group()->setPosition(x, y);
        made->init();
        return std::dynamic_pointer_cast<Icon>(made);
    }
    // Reads the shared record afresh on each call and not the icon's own copy, so it shows what
    // the icons have written back.
    static double amount(const std::string& slug, std::size_t index = 0) {
        return dataManager->getGameBySlug(slug)["jackpots"][index]["amount"].get<double>();
    }
    // A light in the middle of a fade counts as lit from just above half.
    static std::size_t lit(const std::vector<std::shared_ptr<engine::DisplayObject>>& lights) {
        return static_cast<std::size_t>(
            std::count_if(lights.begin(), lights.end(), [](const auto& l) { return l->alpha() > 0.5; }));
    }
};

// --- The counting ticker of the single icon -------------------------------------------

TEST_F(JackpotIconsTest, CountingTickerGrowsTheSharedRecordAlternatesAndStopsOutOfView) {
    struct Case {
        const char* what;
        json jackpot;
        const char* plate;
        bool grows;
    };
    // Two ways not to grow: a joker jackpot stands still and shows no minimum bet, while a minimum
    // bet of 0 leaves nothing to add but still alternates with the minimum bet text.
    const std::vector<Case> cases = {
        {"plain", jackpot("mini", 1000, 100), "jackpot-v2/jp_single_lobby/bg_jackpot", true},
        {"joker", jackpot("joker", 500, 100, "joker"), "jackpot-v2/jp_single_lobby/jackpot_single_joker", false},
        {"min bet 0", jackpot("mini", 700, 0), "jackpot-v2/jp_single_lobby/bg_jackpot", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hold({jackpotGame("g", {c.jackpot})});
        auto icon = make<GameIconJackpot>(lobbymodules::kGameIconJackpot, "g");
        icon->onIntoView(1);
        ASSERT_TRUE(icon->plate());
        EXPECT_EQ(icon->plate()->name(), c.plate);
        EXPECT_EQ(icon->tickerText()->text(), kit::Utils::formatNumber(c.jackpot["amount"].get<double>()));
        const double start = amount("g");
        advance(499);
        EXPECT_DOUBLE_EQ(amount("g"), start) << "no step before 500 ms";
        bool sawMinBet = false;
        double lightPeak = 0, last = start;
        int growths = 0;
        // Small steps over twelve seconds let the loop see each growth on its own and catch the
        // short peak of the light, which one long advance would jump over.
        for (int t = 0; t < 12000; t += 16) {
            advance(16);
            sawMinBet |= icon->tickerText()->text().rfind("Min. bet", 0) == 0;
            lightPeak = std::max(lightPeak, icon->light()->alpha());
            if (const double now = amount("g"); now != last) {
                EXPECT_GT(now - last, 0);
                // A step adds at most a fifth of the minimum bet: with 100 that is 20.
                EXPECT_LE(now - last, c.jackpot["minBetAmount"].get<double>() * 0.2);
                ++growths;
                last = now;
            }
        }
        EXPECT_EQ(growths > 0, c.grows);
        // The std::string is needed, since comparing two char pointers would compare addresses and
        // not text.
        EXPECT_EQ(sawMinBet, c.what != std::string("joker")) << "a joker jackpot shows no minimum bet";
        EXPECT_GT(lightPeak, 0.9) << "the light sweeps, also for a joker jackpot";
        if (!c.grows) {
            EXPECT_EQ(icon->tickerText()->text(), kit::Utils::formatNumber(start)) << "the first amount stays";
        }
        // A second start would need a second stop; the one onOutOfView that follows must be enough
        // to end the ticker.
        icon->onIntoView(2);  // already in view: nothing
        icon->onOutOfView();
        EXPECT_FALSE(icon->tickerRunning());
        const double held = amount("g");
        advance(20000);
        EXPECT_DOUBLE_EQ(amount("g"), held) << "out of view nothing grows";
        // The next case stores a new game under the same slug, so this icon must be gone before
        // that.
        icon->removeSelf();
    }
}

TEST_F(JackpotIconsTest, ALanguageChangeRegroupsWhatTheTickerShowsNow) {
    struct Case {
        const char* what;
        json jackpot;
        // A wait of 0 picks the other branch, which polls for the minimum bet text instead of
        // waiting a fixed time.
        std::int64_t wait;  // until the ticker shows what is checked
        const char* before;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"joker, stopped", jackpot("joker", 25000, 1000, "joker"), 1000, "25.000", "25,000"},
        {"plain, minimum bet", jackpot("mini", 25000, 1000), 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // German groups thousands with a dot and English with a comma, so the same number reads
        // differently before and after the switch.
        dataManager->setLocale("de");
        hold({jackpotGame("g", {c.jackpot})});
        auto icon = make<GameIconJackpot>(lobbymodules::kGameIconJackpot, "g");
        icon->onIntoView(1);
        if (c.wait > 0) {
            advance(c.wait);
            EXPECT_EQ(icon->tickerText()->text(), c.before);
        } else {
            // Ends as soon as the minimum bet is shown. The assertion after it catches the case
            // where twelve seconds pass without it.
            for (int t = 0; t < 12000 && icon->tickerText()->text().rfind("Min. bet", 0) != 0; t += 16) advance(16);
            ASSERT_EQ(icon->tickerText()->text().rfind("Min. bet", 0), 0u);
            EXPECT_NE(icon->tickerText()->text().find("1.000"), std::string::npos);
        }
        // The locale must change before the event goes out, because the icon formats its text anew
        // on the event. The clock does not move in between, so the new grouping cannot come from
        // an ordinary ticker step.
        dataManager->setLocale("en");
        localizationManager->dispatchLanguageChangeEvent();
        if (c.wait > 0) {
            EXPECT_EQ(icon->tickerText()->text(), c.after);
        } else {
            EXPECT_NE(icon->tickerText()->text().find("1,000"), std::string::npos) << icon->tickerText()->text();
        }
        icon->removeSelf();
    }
}

TEST_F(JackpotIconsTest, TwoIconsOfOneGameAddUpAndAPushedAmountIsCountedOnFromItsCeiling) {
    hold({jackpotGame("g", {jackpot("mini", 1000, 100)})});
    auto main = make<GameIconJackpot>(lobbymodules::kGameIconJackpot, "g");
    // Same slug, other place: both icons count on the one record, as when a game stands in the
    // main list and among the favourites.
    auto favourite = make<GameIconJackpot>(lobbymodules::kGameIconJackpot, "g", 360);
    main->onIntoView(1);
    favourite->onIntoView(1);
    // Each growth step adds at most 20; two icons over 30 s add more than one.
    double last = amount("g"), total = 0;
    int steps = 0;
    for (int t = 0; t < 30000; t += 16) {
        advance(16);
        if (const double now = amount("g"); now != last) {
            total += now - last;
            ++steps;
            last = now;
        }
    }
    // Each icon keeps a copy of the record as of its own last step. The one that stepped last
    // holds the higher amount, and that must equal the shared one.
    const double grownByMain = main->record()["jackpots"][0]["amount"].get<double>();
    const double grownByFavourite = favourite->record()["jackpots"][0]["amount"].get<double>();
    EXPECT_GT(steps, 8) << "both icons step";
    EXPECT_DOUBLE_EQ(amount("g"), 1000 + total);
    EXPECT_DOUBLE_EQ(std::max(grownByMain, grownByFavourite), amount("g")) << "each step counts on from the other's";

    PushMemory memory;
    // A round update as the server pushes it. The jackpot is found by game and slug, and 5000.2 is
    // rounded up to 5001.
    applyRoundUpdate(
        {{"target", "user"},
         {"type", "payload"},
         {"payload", {{"user", {{"jackpotData", {{"jackpots", {{{"game", "g"}, {"slug", "mini"}, {"amount", 5000.2}}}}}}}}}}},
        memory);
    EXPECT_DOUBLE_EQ(amount("g"), 5001) << "the server's amount, its ceiling";
    // With a single icon left, the loop below stops after exactly one step, so the upper bound of
    // 20 holds. Two icons could both step within the same 16 ms.
    favourite->removeSelf();
    for (int t = 0; t < 12000 && amount("g") == 5001; t += 16) advance(16);
    EXPECT_GT(amount("g"), 5001);
    EXPECT_LE(amount("g"), 5001 + 20) << "the next step counts on from the server's value";
}

// --- The stepping ticker and the chase --------------------------------------------------

TEST_F(JackpotIconsTest, SteppingTickerRunsANineSecondCycleInAndOutOfView) {
    // The edition follows from the bundle id, so this has to come before the icon is made.
    dataManager->setDefaultBundleId("de.vantrel.universalapp");
    ASSERT_TRUE(dataManager->isTolvaneApp());
    hold({jackpotGame("t", {jackpot("mini", 1000, 50)})});
    auto icon = make<GameIconJackpotTolvane>(lobbymodules::kGameIconJackpotTolvane, "t");
    icon->onIntoView(1);
    const auto text = [&] { return icon->amountText()->text(); };
    // The first step has already grown the record while the text still shows the old amount. The
    // new one lies between 1000 and 1000 + 50, as r is between 0 and 1.
    EXPECT_EQ(text(), kit::Utils::formatNumber(1000)) << "the amount before its own step's growth";
    const double grown = amount("t");
    EXPECT_GT(grown, 1000);
    EXPECT_LT(grown, 1050) << "grows by minBetAmount x r";
    icon->onOutOfView();  // the ticker runs on out of view
    // The cycle in numbers: the amount until 5000 ms, the words until 6000 ms, the minimum bet
    // until 9000 ms, then the next amount. Stopping one millisecond early proves that the change
    // comes at 5000 and not before.
    advance(4999);
    EXPECT_EQ(text(), kit::Utils::formatNumber(1000));
    advance(1);
    EXPECT_EQ(text(), "MIN BET");
    advance(1000);
    EXPECT_EQ(text(), kit::Utils::formatNumber(50));
    advance(3000);
    // The second cycle shows the result of the first growth, although its own growth has by now
    // raised the record further.
    EXPECT_EQ(text(), kit::Utils::formatNumber(grown)) << "9 s: the next amount, as the record holds it";
    icon->removeSelf();
    // Text and amount are noted after the removal and must be the same 30 seconds later, more than
    // three cycles on.
    const auto shown = text();
    const double held = amount("t");
    advance(30000);
    EXPECT_EQ(text(), shown);
    EXPECT_DOUBLE_EQ(amount("t"), held) << "removeSelf ends the ticker";
}

TEST_F(JackpotIconsTest, TheChaseLightsOnePairAtATimeInTheTolvaneEditionOnly) {
    hold({jackpotGame("t", {jackpot("mini", 1000, 50)})});
    // Both editions build the same lights, but only the first bundle runs the chase, so the second
    // run expects four samples of 0.
    for (const char* bundle : {"de.vantrel.universalapp", "de.vantrel.ambrelle"}) {
        SCOPED_TRACE(bundle);
        dataManager->setDefaultBundleId(bundle);
        auto icon = make<GameIconJackpotTolvane>(lobbymodules::kGameIconJackpotTolvane, "t");
        icon->onIntoView(1);
        ASSERT_EQ(icon->lights().size(), 2u) << "the theme's two names";
        std::vector<std::size_t> pairsLit;
        bool mirrored = true;
        for (int step = 0; step < 4; ++step) {
            // Counts pairs, not images: a pair is on as soon as one of its two images is lit. If
            // exactly one is lit, the mirrored flag falls and stays down.
            std::size_t on = 0;
            for (const auto& pair : icon->lights()) {
                on += lit(pair) > 0 ? 1 : 0;
                mirrored &= lit(pair) != 1;  // both images of a pair together
            }
            pairsLit.push_back(on);
            // One light step between samples, so each of the four looks at the next position of
            // the chase. The first sample is taken at once after the icon comes into view.
            advance(jackpotkit::kLightStepMs);
        }
        const bool tolvane = dataManager->isTolvaneApp();
        EXPECT_EQ(pairsLit, std::vector<std::size_t>(4, tolvane ? 1 : 0));
        EXPECT_TRUE(mirrored);
        if (tolvane) {
            icon->onOutOfView();
            advance(3000);
            for (const auto& pair : icon->lights()) EXPECT_EQ(lit(pair), 0u) << "hidden: the chase waits";
            icon->onIntoView(1);
            // The moment at which a waiting chase notices that it is visible again is not fixed,
            // so the test takes the peak over a second. Two images are one pair.
            std::size_t most = 0;
            for (int t = 0; t < 1000; t += 10) {
                advance(10);
                std::size_t on = 0;
                for (const auto& pair : icon->lights()) on += lit(pair);
                most = std::max(most, on);
            }
            EXPECT_EQ(most, 2u) << "shown again: a pair lights within a second";
        }
        icon->removeSelf();
        // Removal may catch a pair in mid-chase, so the lights need not be dark. They only have to
        // stay as they were.
        std::vector<std::size_t> atRemoval;
        for (const auto& pair : icon->lights()) atRemoval.push_back(lit(pair));
        advance(1000);
        for (std::size_t i = 0; i < atRemoval.size(); ++i) {
            EXPECT_EQ(lit(icon->lights()[i]), atRemoval[i]) << "no step or fade after removeSelf";
        }
    }
}

// --- The VIP icon ---------------------------------------------------------------------------

TEST_F(JackpotIconsTest, VipIconShowsItsOwnThumbnailUntilTheCachedOneAndLocksByRankFirst) {
    // Rank 1 lies between the two games: the group "3", given as text, is above it and locks,
    // while the group 1, given as a number, is reached.
    loyaltyManager->setLevelDetailsData({{"level", 1}});
    // The app carries a thumbnail of its own for this game only.
    hold({jackpotGame("book-of-glimmer", {jackpot("mini", 1000, 50)}, json::object(), {{"unlockGroup", "3"}}),
          jackpotGame("fruit-parade", {jackpot("mini", 1000, 50)}, json::object(), {{"unlockGroup", 1}})});
    // The first half of the test needs this bundled picture; without it there would be no own
    // thumbnail to replace.
    ASSERT_TRUE(engine::files().exists("assets/games/book-of-glimmer/thumbnail@2x.png", engine::BaseDir::Resource));
    auto first = make<GameIconVipJackpot>(lobbymodules::kGameIconVipJackpot, "book-of-glimmer");
    first->onIntoView(1);
    ASSERT_TRUE(first->resourceThumbnail()) << "not in the file cache yet";
    auto badge = std::dynamic_pointer_cast<LockBadge>(first->lock);
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->isVipLock()) << "VIP level 3 above rank 1";
    // Waits for either outcome, so a failed download ends the wait early and the next line reports
    // it.
    ASSERT_TRUE(runUntil([&] { return first->thumbnail()->isLoaded() || first->thumbnail()->hasFailed(); }));
    EXPECT_TRUE(first->thumbnail()->isLoaded());
    EXPECT_FALSE(first->resourceThumbnail()) << "the remote one replaces it";
    // The cache is asked with the URL without its parameters, the form under which the picture
    // must be found again.
    const auto remote = GameIconBase::thumbnailPath(first->record(), "");
    EXPECT_TRUE(persistantManager->getFileFromCacheWithoutOnlineCheck(cdnManager->createUrlWithoutParam(remote)));

    // A new icon for the same game, made after the download, so the only thing that differs for it
    // is the filled cache.
    auto again = make<GameIconVipJackpot>(lobbymodules::kGameIconVipJackpot, "book-of-glimmer");
    again->onIntoView(1);
    EXPECT_FALSE(again->resourceThumbnail()) << "cached: straight to the remote thumbnail";
    auto open = make<GameIconVipJackpot>(lobbymodules::kGameIconVipJackpot, "fruit-parade");
    open->onIntoView(1);
    EXPECT_FALSE(open->resourceThumbnail()) << "the app has no copy: the placeholder";
    EXPECT_EQ(open->lock, nullptr) << "rank reached, no level lock";

    // With favourites switched on, holding a finger down for a second could open the bubble. The
    // VIP icon must ignore the hold and treat the release as a normal tap that starts the game.
    features({{"lobby-favorites", true}});
    // All three icons stand at the default place. This one was inserted last, and the single start
    // recorded must be for its game.
    const auto centre = open->group()->localToContent({0, 0});
    engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Began);
    advance(1000);
    engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Ended);
    EXPECT_NE(uiManager->getCurrentOverlayName(), GameIconBase::kFavoriteOverlay) << "no long touch";
    EXPECT_EQ(launch.starts, std::vector<std::string>{"fruit-parade from its icon"});

    open->removeSelf();
    EXPECT_TRUE(open->group()->isRemoved()) << "the VIP icon leaves the display itself";
}

// --- The prize pot ----------------------------------------------------------------------------

TEST_F(JackpotIconsTest, PrizePotAlternatesItsLightsAndChecksEverySecondWhileHidden) {
    // A prize instead of money: amount and minimum bet are 0, and the title is what the icon
    // shows.
    json prize = jackpot("crown", 0, 0);
    prize["currency"] = "prize";
    prize["prize"] = "golden-crown";
    prize["prizeTitle"] = "Golden Crown";
    hold({jackpotGame("crown-prize", {prize})});
    auto icon = make<GameIconPrizepot>(lobbymodules::kGameIconPrizepot, "crown-prize");
    // Checked before the icon comes into view, unlike with the tickers above, which start only
    // then.
    EXPECT_TRUE(shows(icon->group(), "Golden Crown")) << "init draws everything";
    EXPECT_EQ(lit(icon->phaseLights(true)), 3u) << "phase A at once";
    const auto& b = icon->phaseLights(false);
    EXPECT_EQ(lit({b[0], b[1]}), 0u) << "the second frame lights start hidden";
    // One step swaps the phases completely: three lights of one go out as three of the other come
    // on.
    advance(jackpotkit::kLightStepMs);
    EXPECT_EQ(lit(icon->phaseLights(false)), 3u) << "then phase B";
    EXPECT_EQ(lit(icon->phaseLights(true)), 0u);
    // The badge is sampled every 50 ms, so the lowest point may fall between two samples; the
    // tolerance of 0.02 covers that.
    double smallest = 1;
    for (int t = 0; t < 3000; t += 50) {
        advance(50);
        smallest = std::min(smallest, icon->playBadge()->xScale());
    }
    EXPECT_NEAR(smallest, 0.8, 0.02) << "the play badge pulses";

    icon->onOutOfView();
    advance(1000);
    EXPECT_EQ(lit(icon->phaseLights(true)) + lit(icon->phaseLights(false)), 0u) << "hidden: dark";
    icon->onIntoView(1);
    // The sum over both phases may peak at 3 and no more, which also shows that they never light
    // together after the return.
    std::size_t most = 0;
    for (int t = 0; t < 1000; t += 10) {
        advance(10);
        most = std::max(most, lit(icon->phaseLights(true)) + lit(icon->phaseLights(false)));
    }
    EXPECT_EQ(most, 3u) << "the next check, within a second, lights a phase";
}

// --- The tower ----------------------------------------------------------------------------------

TEST_F(JackpotIconsTest, TowerSortsTheRecordShowsAMissingRowAsZeroAndAddsNoEntry) {
    // Given in the wrong order on purpose: the minimum bet of 100 comes before that of 5000, so
    // the sorting has something to do.
    hold({jackpotGame("tower", {jackpot("minor", 5000, 100), jackpot("grand", 250000, 5000)})});
    auto icon = make<GameIconBigJackpot>(lobbymodules::kGameIconBigJackpot, "tower");
    // Read after init, since that is where the shared list gets sorted. The tower has three rows,
    // and the missing third must stay a matter of display.
    const auto held = dataManager->getGameBySlug("tower")["jackpots"];
    ASSERT_EQ(held.size(), 2u) << "no made-up third jackpot in the shared record";
    EXPECT_EQ(held[0]["slug"], "grand") << "sorted in place, highest minimum bet first";
    EXPECT_EQ(icon->rows()[0]->text(), kit::Utils::formatNumber(250000));
    EXPECT_EQ(icon->rows()[1]->text(), kit::Utils::formatNumber(5000));
    EXPECT_EQ(icon->rows()[2]->text(), "0");
    icon->init();
    EXPECT_EQ(count(icon->group(), "lobby.jackpot.row"), 3) << "a second init changes nothing";

    icon->onIntoView(1);
    advance(1000);
    EXPECT_GT(amount("tower", 0), 250000);
    EXPECT_GT(amount("tower", 1), 5000) << "every row grows, its own r";
    // Six seconds in, the rows show minimum bets, and at nine they show amounts again. The empty
    // row takes part with 0 in both.
    advance(5000);
    EXPECT_EQ(icon->rows()[2]->text(), "Min. bet 0");
    EXPECT_EQ(icon->rows()[0]->text(), "Min. bet " + kit::Utils::formatNumber(5000));
    advance(3000);
    EXPECT_EQ(icon->rows()[2]->text(), "0");
    // Asked again at the end, because the ticker writes grown amounts back and could add the empty
    // row while doing so.
    EXPECT_EQ(dataManager->getGameBySlug("tower")["jackpots"].size(), 2u);
}

TEST_F(JackpotIconsTest, TowerWaveRunsDownTheRowsAndEveryWaveRainsTwentyMaskedChips) {
    hold({jackpotGame("tower", {jackpot("a", 1, 1), jackpot("b", 2, 2), jackpot("c", 3, 3)})});
    auto icon = make<GameIconBigJackpot>(lobbymodules::kGameIconBigJackpot, "tower");
    ASSERT_EQ(icon->chips().size(), 20u);
    // The mask pointer is null when the group has none, so it is asserted before it is read.
    const auto* mask = engine::mask(*icon->coinRain());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->file, GameIconBigJackpot::kMask);
    EXPECT_DOUBLE_EQ(mask->scaleX, 0.25);
    // Opacity and size are drawn at random for each chip, so only their ranges can be checked.
    for (const auto& chip : icon->chips()) {
        EXPECT_GE(chip->alpha(), 0.6);
        EXPECT_LE(chip->alpha(), 0.9);
        EXPECT_GE(chip->xScale(), 0.6);
        EXPECT_LE(chip->xScale(), 1.0);
    }
    icon->onIntoView(1);
    // Find the wave's start: the first highlight begins to light.
    int waveAt = -1;
    for (int t = 0; t <= 2000 && waveAt < 0; t += 10) {
        advance(10);
        if (icon->highlights()[0]->alpha() > 0) waveAt = t;
    }
    ASSERT_GE(waveAt, 250);
    EXPECT_DOUBLE_EQ(icon->highlights()[2]->alpha(), 0) << "the third row 600 ms later";
    // The rows follow one another: after 300 ms the first is almost fully lit, the second has
    // begun, and the third is due only at 600 ms.
    advance(300);
    EXPECT_GT(icon->highlights()[0]->alpha(), 0.9);
    EXPECT_GT(icon->highlights()[1]->alpha(), 0);
    EXPECT_TRUE(std::all_of(icon->chips().begin(), icon->chips().end(),
                            [](const auto& c) { return c->y() == -120 || c->y() > -120; }));
    // Now about 3100 ms after the start of the wave, by which time every chip has come down to 30.
    // The fall begins at -120, as y grows downwards.
    advance(2800);
    for (const auto& chip : icon->chips()) {
        EXPECT_DOUBLE_EQ(chip->y(), 30) << "landed";
        EXPECT_TRUE(chip->isVisible());
    }
    // Adds up to about 5100 ms, so the second wave is some 100 ms old. All twenty chips are back
    // above the floor and none has landed yet.
    advance(2000);  // the next wave, 5000 ms after the first
    const auto falling = std::count_if(icon->chips().begin(), icon->chips().end(),
                                       [](const auto& c) { return c->y() < 30; });
    EXPECT_EQ(falling, 20) << "a new rain from the top";

    icon->onOutOfView();
    // Longer than the 5000 ms between waves, so a wave that still ran would have started again by
    // now.
    advance(6000);
    EXPECT_DOUBLE_EQ(icon->highlights()[0]->alpha(), 0) << "out of view: no wave";
}

// --- Corner badge --------------------------------------------------------------------------------

TEST_F(JackpotIconsTest, PublisherSpinsGiveTheFamilyAFreeSpinBadgeButTheTowerOnlyItsDisplay) {
    struct Case {
        const char* module;
        json spins;
        const char* badge;  // empty: none
        double x;           // the badge's place
    };
    // Spins can be granted for one game or for all games of a publisher. The game below matches
    // both, by its slug and by its publisher.
    const json own = {{"game", "g"}, {"amount", 3}};
    const json publisher = {{"publisher", "acme"}, {"amount", 4}};
    const std::vector<Case> cases = {
        {lobbymodules::kGameIconJackpot, publisher, "lobby/badge_freespin", -38},
        {lobbymodules::kGameIconJackpot, own, "lobby/badge_freespin", -38},
        {lobbymodules::kGameIconBigJackpot, publisher, "", 0},
        {lobbymodules::kGameIconBigJackpot, own, "lobby/badge_freespin", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + c.spins.dump());
        hold({jackpotGame("g", {jackpot("a", 10, 1), jackpot("b", 20, 2)}, json::object(), {{"publisher", "acme"}})});
        dataManager->setFreeSpins(json::array({c.spins}));
        auto icon = make<GameIconBase>(c.module, "g");
        // The badge is looked at after the icon comes into view, and through the base class, since
        // the module changes from case to case.
        icon->onIntoView(1);
        EXPECT_TRUE(icon->freeSpinDisplay()) << "either count gives the free-spin display";
        // Compares the first character with the terminator, the test for an empty string. The
        // tower shows no badge for publisher spins, though it does have the free-spin display.
        if (*c.badge == 0) {
            EXPECT_FALSE(icon->cornerBadge());
            continue;
        }
        ASSERT_TRUE(icon->cornerBadge());
        EXPECT_EQ(icon->cornerBadge()->name(), c.badge);
        EXPECT_DOUBLE_EQ(icon->cornerBadge()->x(), c.x) << "the tower's stands centred";
        // Only the single icon has a plate, so for the tower the cast gives null and the overlap
        // check is skipped.
        if (auto single = std::dynamic_pointer_cast<GameIconJackpot>(icon)) {
            const auto plate = single->plate()->contentBounds();
            const auto badge = icon->cornerBadge()->contentBounds();
            ASSERT_FALSE(plate.isEmpty());
            // The upper edge of the badge may reach at most 1 above the lower edge of the plate.
            EXPECT_GE(badge.yMin, plate.yMax - 1) << "the badge hides none of the plate's text";
        }
    }
}

// --- Removal ---------------------------------------------------------------------------------------

TEST_F(JackpotIconsTest, RemoveSelfOfEveryMemberLeavesThirtySecondsOfClockUntouched) {
    dataManager->setDefaultBundleId("de.vantrel.universalapp");
    json prize = jackpot("crown", 0, 0);
    prize["prize"] = "golden-crown";
    hold({jackpotGame("g", {jackpot("mini", 1000, 100), jackpot("maxi", 9000, 900)}, {{"unlockLevel", 99}})});
    for (const char* module :
         {lobbymodules::kGameIconJackpot, lobbymodules::kGameIconJackpotTolvane, lobbymodules::kGameIconVipJackpot,
          lobbymodules::kGameIconPrizepot, lobbymodules::kGameIconBigJackpot}) {
        SCOPED_TRACE(module);
        // The base class is enough here, since all five modules share the calls used in this test.
        auto icon = make<GameIconBase>(module, "g");
        icon->onIntoView(1);
        advance(3000);
        icon->removeSelf();
        // Called twice on purpose: a second removal must do no harm.
        icon->removeSelf();
        const auto before = dataManager->getGameBySlug("g");
        std::vector<double> alphas;
        // Spelled out as std::function because the lambda calls itself through the captured
        // reference, which auto would not allow.
        std::function<void(const std::shared_ptr<engine::DisplayObject>&)> collect =
            [&](const std::shared_ptr<engine::DisplayObject>& o) {
                // One number per object, taken in the fixed order of the tree. Comparing the lists
                // therefore also notices a child that was added or taken away.
                alphas.push_back(o->alpha() + o->x() + o->y() + o->rotation() + o->xScale());
                if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
                    for (const auto& c : g->children()) collect(c);
                }
            };
        collect(icon->group());
        const auto shown = alphas;
        advance(30000);
        // After the idle time, calls that come late must not wake a removed icon either: no new
        // ticker, no new lock.
        icon->onIntoView(2);
        icon->onOutOfView();
        icon->refreshLock();
        alphas.clear();
        collect(icon->group());
        EXPECT_EQ(dataManager->getGameBySlug("g"), before) << "no growth after removal";
        EXPECT_EQ(alphas, shown) << "nothing moves after removal";
    }
    // None of this may start a game.
    EXPECT_TRUE(launch.starts.empty());
}

// --- The picture ---------------------------------------------------------------------------------------

TEST_F(JackpotIconsTest, PictureOfTheJackpotIconsSideBySide) {
    json prize = jackpot("crown", 0, 0);
    prize["currency"] = "prize";
    prize["prize"] = "golden-crown";
    prize["prizeTitle"] = "Golden Crown";
    // Four slugs at four places 120 apart, so that all icons fit side by side in one picture. The
    // tower's jackpots are again out of order.
    hold({jackpotGame("fruit-parade", {jackpot("mini", 25000, 200)}),
          jackpotGame("lucky-sevens", {jackpot("joker", 1000, 100, "joker")}, json::object(), {{"unlockGroup", "2"}}),
          jackpotGame("crown-prize", {prize}),
          jackpotGame("glimmer-tower", {jackpot("tower-minor", 5000, 100), jackpot("tower-grand", 250000, 5000),
                                 jackpot("tower-major", 40000, 1000)})});
    auto single = make<GameIconJackpot>(lobbymodules::kGameIconJackpot, "fruit-parade", 60, 160);
    auto vip = make<GameIconVipJackpot>(lobbymodules::kGameIconVipJackpot, "lucky-sevens", 180, 160);
    auto pot = make<GameIconPrizepot>(lobbymodules::kGameIconPrizepot, "crown-prize", 300, 160);
    auto tower = make<GameIconBigJackpot>(lobbymodules::kGameIconBigJackpot, "glimmer-tower", 420, 160);
    for (const auto& i : std::vector<std::shared_ptr<LobbyItem>>{single, vip, pot, tower}) i->onIntoView(1);
    // The thumbnails of the first two icons may load or fail, as either leaves something steady to
    // draw. The prize picture and both layers of the tower have to be there.
    ASSERT_TRUE(runUntil([&] {
        return (single->thumbnail()->isLoaded() || single->thumbnail()->hasFailed()) &&
               (vip->thumbnail()->isLoaded() || vip->thumbnail()->hasFailed()) &&
               count(tower->group(), "lobby.jackpot.bg_tower") + count(tower->group(), "lobby.jackpot.fg_tower") == 2 &&
               pot->prizeImage()->isLoaded();
    }));
    EXPECT_EQ(tower->rows()[0]->text().find("250"), 0u) << "the grand jackpot on top: " << tower->rows()[0]->text();
    // The picture while a chip falls through the chute's open middle, below
    // the name plate that crowns the tower.
    tower->animateCoinRain();
    std::shared_ptr<engine::DisplayObject> falling;
    ASSERT_TRUE(runUntil([&] {
        // The clock moves one frame per look. The window, less than 25 to either side and between
        // -50 and -10 in height, is where a chip can be seen between the layers.
        advance(16);
        for (const auto& chip : tower->chips()) {
            if (std::abs(chip->x()) < 25 && chip->y() > -50 && chip->y() < -10) falling = chip;
        }
        return falling != nullptr;
    }));
    ASSERT_TRUE(screenshot("lobby-jackpot-icons"));
    // The colour at the chip's place shows that it is really visible, neither hidden behind the
    // front layer nor cut off by the mask.
    const auto chip = shownAt(falling);
    EXPECT_TRUE(redLed(chip)) << "a chip of the rain between the tower's layers: " << rgbText(chip);
}

}  // namespace
