/*
 * Checks the bottom bar as a whole and then its entries one by one. The bar picks its entries and
 * their slots from the feature switches and the bundle at the moment it is built, so the tests set
 * those first and rebuild it to see a change. Entries such as the chest, the league, the
 * challenges and the hint badge are also built without the bar and fed through their managers.
 * Animations and timers move with the runtime's clock, which the tests push forward by hand. The
 * last test draws the lobby and samples its colours.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/stateChangeManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "tests/support/TreasureChest.h"
#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "src/view/ui/bottombar-v2/components/ChallengesComponentClass.h"
#include "src/view/ui/bottombar-v2/components/HintBadgeClass.h"
#include "src/view/ui/bottombar-v2/components/LeagueComponentClass.h"
#include "src/view/ui/bottombar-v2/components/MagicBonusV2ComponentClass.h"
#include "engine/display/Text.h"
#include "src/view/ui/bottombar-v2/components/RevarevTreasureComponentClass.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

using Slot = BottomBar::Slot;

class BottomBarTest : public LobbyBarsTest {
protected:
    static void switchOn(std::initializer_list<const char*> features) {
        // Starts as an empty object, so a call without features still sends an object and not
        // null.
        nlohmann::json on = nlohmann::json::object();
        for (const char* f : features) on[f] = true;
        dataManager->setConfig({{"config", {{"featureEnabled", on}}}});
    }
    // Looks up the x for the current layout width, so expectations follow the same width the bar
    // was laid out with.
    static double slot(Slot s) { return BottomBar::slotX(s, layoutManager->getWidth()); }
    // Every text of an entry outside its icon stands below the icon's box.
    static void expectLabelsUnderIcon(const std::shared_ptr<engine::Group>& content, const std::string& iconName) {
        const auto icon = find(content, iconName);
        ASSERT_TRUE(icon) << iconName;
        // The larger y is the lower edge here, as y grows downwards.
        const double iconBottom = icon->contentBounds().yMax;
        int labels = 0;
        // A std::function and not a plain lambda, since the walk calls itself for the children of
        // each group.
        std::function<void(const std::shared_ptr<engine::DisplayObject>&)> walk = [&](const auto& object) {
            // Returning here also skips everything below the object, so texts inside the icon or
            // inside a hidden group are not judged.
            if (object == icon || !object->isVisible()) return;
            if (auto text = std::dynamic_pointer_cast<engine::Text>(object); text && !text->text().empty()) {
                ++labels;
                // Half a unit of overlap is tolerated: with the icon ending at 40, a text starting
                // at 39.6 passes and one at 39.4 fails.
                EXPECT_GE(text->contentBounds().yMin, iconBottom - 0.5) << "\"" << text->text() << "\" over " << iconName;
            }
            if (auto group = std::dynamic_pointer_cast<engine::Group>(object))
                for (const auto& child : group->children()) walk(child);
        };
        walk(content);
        // Without this an entry that shows no text at all would pass.
        EXPECT_GT(labels, 0) << iconName;
    }
};

TEST_F(BottomBarTest, SlotsFollowTheScreenWidth) {
    struct Case {
        double width;
        Slot slot;
        double x;
    };
    for (const Case c : {Case{570, Slot::LeftOuter, -(60 + 0.34 * 490)}, Case{570, Slot::LeftInner, -(60 + 0.17 * 490)},
                         Case{570, Slot::Centre, 0}, Case{570, Slot::RightInner, 60 + 0.17 * 490},
                         Case{570, Slot::RightOuter, 60 + 0.34 * 490}, Case{480, Slot::LeftOuter, -(60 + 0.34 * 400)},
                         Case{480, Slot::RightInner, 60 + 0.17 * 400}}) {
        EXPECT_DOUBLE_EQ(BottomBar::slotX(c.slot, c.width), c.x) << c.width;
    }
}

// Until it is built, the bar must take setVisible, hide and the getter without failing. After
// that, setVisible only slides it out, while hide takes it off the stage.
TEST_F(BottomBarTest, ShowBuildsOnceAndAnUnbuiltBarAnswersNothing) {
    auto& bar = *bottomBar;
    bar.setVisible(false, false);
    EXPECT_EQ(bar.getMagicCoinComponent(), nullptr);
    bar.hide(true);
    bar.show();
    bar.show();
    // The second show must find the bar standing: one build, and one node of that name on the
    // stage.
    EXPECT_EQ(bar.builds, 1);
    EXPECT_EQ(count(engine::stage().root(), BottomBar::kModule), 1);
    ASSERT_TRUE(bar.getMagicCoinComponent());
    EXPECT_EQ(bar.getMagicCoinComponent()->content()->name(), MagicBonusV2ComponentClass::kModule);
    EXPECT_DOUBLE_EQ(bar.magicbonus->content()->x(), slot(Slot::LeftOuter));
    // The content is placed by its middle, so half the background's height above the bottom edge
    // puts the bar flush with it.
    EXPECT_DOUBLE_EQ(bar.content->y(), layoutManager->getBottom() - bar.bg->height() / 2);
    bar.setVisible(false);
    // Long enough for the slide to finish; the bar then rests 50 below the screen's height.
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(bar.content->y(), layoutManager->getHeight() + 50);
    bar.hide();
    EXPECT_FALSE(bar.isInited());
    EXPECT_EQ(count(engine::stage().root(), BottomBar::kModule), 0);
}

TEST_F(BottomBarTest, AnOverlayTakesTheBarDownAndItsCloseRebuildsItWithThatMomentsSwitches) {
    enterLobby();
    uiManager->updateChangeScene();
    ASSERT_TRUE(bottomBar->isInited());
    EXPECT_FALSE(bottomBar->league) << "the league waits for its flag";
    uiManager->showOverlay(kOverlay);
    EXPECT_FALSE(bottomBar->isInited());
    // Changed while the bar is down. The closing overlay rebuilds it, and only that second build
    // can bring in the league and the chest.
    switchOn({"new-user-journey", "revarevs-treasure"});
    uiManager->hideOverlay();
    ASSERT_TRUE(bottomBar->isInited());
    EXPECT_EQ(bottomBar->builds, 2);
    ASSERT_TRUE(bottomBar->league);
    EXPECT_DOUBLE_EQ(bottomBar->league->content()->x(), slot(Slot::RightOuter));
    ASSERT_TRUE(bottomBar->revarev);
    EXPECT_DOUBLE_EQ(bottomBar->revarev->content()->x(), slot(Slot::LeftInner));
    engine::runtime().advance(700);  // the chest grows in before a finger can find it
    tap("bottombar.revarev");
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is kept and put back before the
    // vector goes out of scope.
    auto previous = engine::log::setSink([&lines](engine::log::Level, std::string_view m) { lines.emplace_back(m); });
    // Lowered just for the one tap, so that debug messages reach the sink, and raised again right
    // after it.
    engine::log::setMinimumLevel(engine::log::Level::Debug);
    tap("bottombar.league");
    engine::log::setMinimumLevel(engine::log::Level::Info);
    engine::log::setSink(std::move(previous));
    // The two taps are told apart by their effects: the chest opens its overlay once, the league
    // leaves its line in the log.
    EXPECT_EQ(treasurechest::count("showOverlay"), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "leagueManager.showLeague ranking"), lines.end());
}

TEST_F(BottomBarTest, PennacorMovesTheMagicBonusInWithoutRoadToVegas) {
    // An empty chestAt means that no chest may be built at all. The last field defaults to false,
    // so only the row that needs the journey names it.
    struct Case {
        const char* bundle;
        bool chest, roadToVegas;
        Slot magicBonus;
        std::optional<Slot> chestAt;
        bool journey = false;
    };
    // With the first bundle and no road, the magic bonus moves to the left inner slot and the
    // chest to the right inner one. If the journey is on as well, it takes the right inner slot
    // and the chest goes to the left outer one. With the road switched on, the places are the same
    // as for the other bundle.
    for (const Case c : {Case{"com.vantrel.pennacor", false, false, Slot::LeftInner, std::nullopt},
                         Case{"com.vantrel.pennacor", true, false, Slot::LeftInner, Slot::RightInner},
                         Case{"com.vantrel.pennacor", true, false, Slot::LeftInner, Slot::LeftOuter, true},
                         Case{"com.vantrel.pennacor", true, true, Slot::LeftOuter, Slot::LeftInner},
                         Case{"com.vantrel.glimmora", true, false, Slot::LeftOuter, Slot::LeftInner}}) {
        SCOPED_TRACE(std::string(c.bundle) + (c.chest ? " chest" : "") + (c.roadToVegas ? " road" : "") +
                     (c.journey ? " journey" : ""));
        // Bundle and switches have to be set before show, which fixes the slots as it builds.
        dataManager->setDefaultBundleId(c.bundle);
        dataManager->setConfig({{"config", {{"featureEnabled", {{"journeyV2EventPennacor", c.roadToVegas},
                                                                 {"revarevs-treasure", c.chest},
                                                                 {"jackpotJourney", c.journey}}}}}});
        bottomBar->show();
        EXPECT_DOUBLE_EQ(bottomBar->magicbonus->content()->x(), slot(c.magicBonus));
        EXPECT_EQ(bottomBar->revarev != nullptr, c.chestAt.has_value());
        if (c.chestAt) {
            EXPECT_DOUBLE_EQ(bottomBar->revarev->content()->x(), slot(*c.chestAt));
        }
        if (c.journey) {
            ASSERT_TRUE(bottomBar->journey);
            EXPECT_DOUBLE_EQ(bottomBar->journey->x(), slot(Slot::RightInner));
        }
        // Takes the bar down so that the next row builds a new one; a show on a standing bar would
        // keep the old places.
        bottomBar->hide();
    }
}

TEST_F(BottomBarTest, ZentrixBarSlidesInWhenTheRealMoneyLobbyGoes) {
    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    // Switched on before the bar is built, so the bar starts at its hidden position and not at the
    // bottom edge.
    realVuzidiManager->changeRealVuzidiVisible(true);
    bottomBar->show();
    EXPECT_DOUBLE_EQ(bottomBar->content->y(), layoutManager->getHeight() + 50) << "built out of sight";
    realVuzidiManager->changeRealVuzidiVisible(false);
    // The bar slides in on the manager's signal without a rebuild; the time covers the whole
    // slide.
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(bottomBar->content->y(), layoutManager->getBottom() - bottomBar->bg->height() / 2);
    bottomBar->hide();
    // The bar listens under its signal name while it stands. A listener left behind would still be
    // called after the bar was taken down.
    EXPECT_FALSE(realVuzidiManager->hasSignalListener(BottomBar::kSignalName));
}

// --- Entries ---------------------------------------------------------------------

TEST_F(BottomBarTest, ChestLightsShowTheCompletedTasks) {
    revarevsTreasureManager->updateData(treasurechest::withDone(0));
    RevarevTreasureComponentClass chest;
    for (int tasks = 0; tasks <= 4; ++tasks) {
        revarevsTreasureManager->updateData(treasurechest::withDone(tasks, std::max(tasks, 3)));
        // One light for each finished task up to three; with four done none is lit.
        const int lit = tasks <= 3 ? tasks : 0;
        for (int step = 0; step < 3; ++step) {
            for (int i = 0; i < 3; ++i) {
                // The lights come on one by one, 200 ms apart, and start over with each update.
                // With two tasks the first is on at once, both are on after 200 ms and the third
                // stays dark.
                EXPECT_EQ(chest.lights()[static_cast<std::size_t>(i)]->isVisible(), i < lit && i <= step)
                    << tasks << " tasks, light " << i << " after " << step * 200 << " ms";
            }
            engine::runtime().advance(200);
        }
    }
    chest.destroy();
    // A listener left in the manager would outlive the entry, which is a local object here.
    EXPECT_FALSE(revarevsTreasureManager->hasUpdateListener(RevarevTreasureComponentClass::kListenerTag));
}

// The chest is built almost at nothing and reaches full size within 700 ms, by which time the
// gloss is on show.
TEST_F(BottomBarTest, ChestGrowsInThenItsGlossSweeps) {
    RevarevTreasureComponentClass chest;
    EXPECT_DOUBLE_EQ(chest.chest()->yScale(), 0.01);
    engine::runtime().advance(700);
    EXPECT_DOUBLE_EQ(chest.chest()->yScale(), 1);
    EXPECT_TRUE(find(chest.content(), "common-v2/fx/shop_big_gloss")->isVisible());
}

TEST_F(BottomBarTest, EntryLabelsStandUnderTheirIcons) {
    switchOn({"leagueloyalty"});
    RevarevTreasureComponentClass chest;
    expectLabelsUnderIcon(chest.content(), "bottombar.revarev");
    auto league = LeagueComponentClass::init();
    expectLabelsUnderIcon(league->content(), "bottombar.league");
    chest.destroy();
    league->destroy();
}

TEST_F(BottomBarTest, LeagueBubbleByDivision) {
    struct Case {
        nlohmann::json user;  // null: no league data
        const char* bubble;
        const char* shield;
        const char* rank;
    };
    switchOn({"leagueloyalty"});
    // Division 11 gives bronze, 9 silver, 8 gold and 7 platinum, and the division may also come as
    // a string. Without league data the entry falls back to the platinum bubble, the shield of
    // division 1 and a dash for the rank.
    for (const Case& c : {Case{{{"division", 11}, {"rank", 40}}, "league_internal/bubble_bronze", "league_internal/pp_liga_11", "40"},
                          Case{{{"division", 9}, {"rank", 3}}, "league_internal/bubble_silver", "league_internal/pp_liga_9", "3"},
                          Case{{{"division", 8}, {"rank", 2}}, "league_internal/bubble_gold", "league_internal/pp_liga_8", "2"},
                          Case{{{"division", "7"}, {"rank", 1}}, "league_internal/bubble_platin", "league_internal/pp_liga_7", "1"},
                          Case{nullptr, "league_internal/bubble_platin", "league_internal/pp_liga_1", "-"}}) {
        SCOPED_TRACE(c.shield);
        // The manager keeps its data between rows, so without this the last row would show the
        // rank of the one before it.
        leagueManager->clear();
        if (!c.user.is_null()) leagueManager->setData({{"user", c.user}, {"seasonCurrent", nlohmann::json::object()}});
        auto league = LeagueComponentClass::init();
        EXPECT_FALSE(league->isLocked());
        EXPECT_TRUE(find(league->content(), c.bubble));
        EXPECT_TRUE(find(league->content(), c.shield));
        EXPECT_TRUE(shows(league->content(), c.rank));
        EXPECT_TRUE(shows(league->content(), kit::S_("league.league")));
        league->destroy();
    }
}

// At level 12 the entry stays in the bar but shows a lock and the level needed, and it leaves out
// the division's bubble.
TEST_F(BottomBarTest, BelowTheMinimumLevelTheLeagueIsLocked) {
    dataManager->setUserField("level", 12);
    auto league = LeagueComponentClass::init();
    EXPECT_TRUE(league->isLocked());
    EXPECT_EQ(league->label()->text(), "LEVEL 30") << "30 when the server sets no minimum";
    EXPECT_TRUE(find(league->content(), "common-v2/lock"));
    EXPECT_FALSE(find(league->content(), "league_internal/bubble_platin"));
}

TEST_F(BottomBarTest, EndedChallengesAskForAStatusAtMostEvery20Seconds) {
    dataManager->setConfig({{"config", {{"languages", {"de", "en"}}, {"featureEnabled", {{"dailychallenge", true}}}}}});
    const auto asks = [] { return server().requests("/daily/completed").size(); };
    dataManager->setServerTime(1000);
    // A reference into the manager's live state, so later writes to it are what the entry reads on
    // its next tick.
    auto& held = dailyChallengesManager->stateForTest();
    held.compilationId = 501;
    held.end = 1100;
    stateChangeManager->setState(ChallengesComponentClass::kNewCompilationFlag, false);
    ChallengesComponentClass challenges;
    // The end at 1100 less the server time of 1000 leaves 100 seconds on the clock, and the label
    // stays hidden while it runs.
    EXPECT_EQ(challenges.clock()->text(), kit::Utils::timeToClock(100));
    EXPECT_TRUE(challenges.clock()->group()->isVisible());
    EXPECT_FALSE(challenges.label()->group()->isVisible());

    // Ended; the test server's answer is a running compilation, so the
    // held end is set back each time to keep the entry ended.
    const auto tickEnded = [&](std::int64_t ms) {
        // Lies before the server time of 1000, so the tick that follows finds the challenge ended.
        held.end = 900;
        engine::runtime().advance(ms);
    };
    // The first tick after the end swaps the clock for the label and sends the first request at
    // once.
    tickEnded(1000);
    EXPECT_TRUE(challenges.label()->group()->isVisible());
    EXPECT_TRUE(runUntil([&] { return asks() == 1; }));
    // Nineteen more seconds stay inside the pause and must add no request; the tick after them
    // completes the 20.
    for (int s = 0; s < 19; ++s) tickEnded(1000);
    EXPECT_EQ(asks(), 1u) << "not again within 20 s";
    tickEnded(1000);
    // Waiting for the answer lets the clock run on, on a slow machine past
    // the next 20 s as well.
    EXPECT_TRUE(runUntil([&] { return asks() >= 2; }));
    challenges.destroy();
    // A request sent before the destroy may still be on its way to the server.
    EXPECT_TRUE(runUntil([] { return !engine::runtime().ioPending(); }));
    // Counted only once nothing is under way, or a late arrival would look like a request sent
    // after the destroy.
    const auto asked = asks();
    // Longer than the 20 second pause, so a timer still running would have asked at least once
    // more.
    engine::runtime().advance(30000);
    EXPECT_EQ(asks(), asked) << "nothing ticks after destroy";
    // The test wrote straight into the shared manager, so the state is cleared for whatever runs
    // next.
    dailyChallengesManager->reset();
}

// A badge is drawn and starts listening only after a delay. One destroyed before that must do
// neither, even when its time comes.
TEST_F(BottomBarTest, HintBadgeFollowsItsFlagAndAnEarlyDestroyNeverDraws) {
    int otherCalls = 0;
    // Stands in for the flag's present listener; if the early badge had registered, this one would
    // no longer be called.
    stateChangeManager->addListener("challenge-hint", [&otherCalls](const nlohmann::json&) { ++otherCalls; });
    {
        HintBadgeClass early("challenge-hint");
        // Just short of the 1000 ms after which the second badge below is drawn, so the destroy
        // falls inside the delay.
        engine::runtime().advance(900);
        early.destroy();
        engine::runtime().advance(1000);
        EXPECT_EQ(early.badge(), nullptr);
    }
    const int before = otherCalls;
    // Compared with the count taken just before, so calls made earlier do not matter.
    stateChangeManager->setState("challenge-hint", true);
    EXPECT_EQ(otherCalls, before + 1) << "the early badge never took the flag's listener";

    HintBadgeClass badge("achievements-unclaimed");
    // Once drawn, the badge starts out hidden and then follows its flag both ways.
    engine::runtime().advance(1000);
    ASSERT_TRUE(badge.badge());
    EXPECT_FALSE(badge.badge()->isVisible());
    stateChangeManager->setState("achievements-unclaimed", true);
    EXPECT_TRUE(badge.badge()->isVisible());
    stateChangeManager->setState("achievements-unclaimed", false);
    EXPECT_FALSE(badge.badge()->isVisible());
}

// --- The lobby's picture -------------------------------------------------------------

TEST_F(BottomBarTest, LobbyPictureShowsBothBars) {
    // Brings the league entry into the bar, whose bubble is one of the points sampled below.
    switchOn({"new-user-journey"});
    mainBar->init();
    enterLobby();
    uiManager->updateChangeScene();
    // Lets the opening animations run before the picture is taken, so the samples do not fall on
    // parts still moving.
    engine::runtime().advance(500);
    ASSERT_TRUE(screenshot("lobby-bars"));
    const auto bottom = shownAt("bottombar-v3/bottombar", 0.5, 0.8);
    EXPECT_TRUE(blueLed(bottom)) << "the bottom bar's purple: " << rgbText(bottom);
    const auto top = shownAt(MainBarClass::kBackground, 0.85, 0.3);
    EXPECT_TRUE(blueLed(top)) << "the top bar's purple beside the teasers' room: " << rgbText(top);
    const auto coin = shownAt("common-v2/coin");
    EXPECT_TRUE(redLed(coin)) << "the wallet's gold chip: " << rgbText(coin);
    const auto shop = shownAt(MainBarClass::kShopButton, 0.5, 0.2);
    EXPECT_TRUE(greenLed(shop)) << "the shop button: " << rgbText(shop);
    const auto magicCoin = shownAt("bottombar-v3/mb_coin", 0.3, 0.5);
    EXPECT_TRUE(redLed(magicCoin)) << "the magic bonus's gold coin: " << rgbText(magicCoin);
    const auto bubble = shownAt("league_internal/bubble_platin", 0.2, 0.5);  // beside the rank
    EXPECT_TRUE(blueLed(bubble)) << "the league's bubble: " << rgbText(bubble);
    // Goes through the same formatter as the bar, so the check does not depend on how thousands
    // are separated.
    EXPECT_TRUE(shows(engine::stage().root(), kit::Utils::formatNumber(12345)));
}

}  // namespace
