// The league's locked layers opened through the league manager (the heading
// by the configured minimum level, the fixed amount of the second line, both
// buttons closing and running the caller's callback, the update layer's
// prompt) and the help view built from the catalogue's questions.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "src/init/linkLeague.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/league/locked.h"
#include "src/view/league/result.h"
#include "src/view/league/registerLeagueScreens.h"
#include "src/view/league/views/help.h"
#include "src/view/updatereminder/updateReminder.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/support/TreePaths.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// Searches depth first, the root before its children, and returns the first hit in child order. A
// null root gives null, which covers both a missing view and a null child met on the way down.
std::shared_ptr<engine::DisplayObject> named(const std::shared_ptr<engine::DisplayObject>& root,
                                             const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root))
        for (const auto& child : group->children())
            if (auto hit = named(child, name)) return hit;
    return nullptr;
}

// Sets up what the league manager needs to open its screens: the linked league, the asset pack in
// place, and both the league screens and the update reminder registered.
class LeagueScreensTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        linkLeague();
        // The pack "leaguev2" is unpacked and complete.
        dataManager->setAssetConfigValue("assetfeatureleaguev2",
                                         {{"featureName", "leaguev2"}, {"assetScale", ""}, {"fileName", "leaguev2.zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlistleaguev2", {"leaguev2/bg.png"});
        // The asset list above names this one file, so writing it to the temporary directory
        // completes the pack. The assertion ends the set-up early if the write fails.
        ASSERT_TRUE(engine::files().write("leaguev2/bg.png", "png", engine::BaseDir::Temporary));
        registerLeagueScreens(uiManager->overlays());
        registerUpdateReminderOverlay(uiManager->overlays());
    }
    // The given fields become the config's top level. The revision and the feature switch are set
    // after the copy, so they replace fields of the same name and the league is enabled in every
    // test that calls this.
    static void configure(const json& fields) {
        json config = fields;
        config["revision"] = 7;
        config["featureEnabled"] = {{"leagueloyalty", true}};
        dataManager->setConfig({{"config", config}});
    }
    // Null when no overlay is open or the current one is of another type, so a false layer() also
    // serves as the check that the layer has closed.
    static std::shared_ptr<LeagueLockedLayer> layer() {
        return std::dynamic_pointer_cast<LeagueLockedLayer>(uiManager->getCurrentOverlay());
    }
    // Runs the runtime until the overlay of that name is current, for at most 5000 ms, and gives
    // false when it did not open in time.
    static bool opened(const char* path) {
        return engine::runtime().runUntil(
            [path] { return uiManager->getCurrentOverlayName() == std::optional<std::string>(path); }, 5000);
    }
};

TEST_F(LeagueScreensTest, TheLockedHeadingNamesTheMinimumLevelAndEitherButtonClosesWithTheCallback) {
    struct Case {
        json fields;
        const char* button;
        const char* level;
    };
    // With minLevel 25 the heading shows 25 and the test taps "ok". With no league settings the
    // heading falls back to 30 and the test taps "close", so both buttons are covered in two
    // passes.
    for (const Case& c : {Case{{{"league", {{"minLevel", 25}}}}, "league.locked.ok", "25"},
                          Case{json::object(), "league.locked.close", "30"}}) {
        SCOPED_TRACE(c.level);
        configure(c.fields);
        int called = 0;
        leagueManager->showLeague([&called] { ++called; });
        ASSERT_TRUE(opened(LeagueLockedLayer::kModule));
        // The heading is upper case as a whole, so the expected text is raised after the level has
        // been put into it.
        EXPECT_EQ(layer()->heading(), kit::Utils::toUpper(kit::S_("league.locked_title", {{"level", c.level}})));
        const auto line2 = named(layer()->view(), "league.locked.line2");
        ASSERT_TRUE(line2);
        EXPECT_TRUE(named(layer()->view(), "league.locked.line4"));
        auto button = named(layer()->view(), c.button);
        ASSERT_TRUE(button);
        // Opening the layer must not run the callback; only the tap below may.
        EXPECT_EQ(called, 0);
        button->deliverTap(engine::TapEvent{});
        // Read without advancing the runtime: the layer has gone and the callback has run by the
        // time the tap returns.
        EXPECT_FALSE(layer());
        EXPECT_EQ(called, 1);
        engine::runtime().advance(3100);
    }
}

TEST_F(LeagueScreensTest, TheUpdateLayerOpensThePromptThatMayBePassed) {
    configure(json::object());
    // An empty callback is passed, so this layer has to work without one.
    leagueManager->showLockedNoData({});
    ASSERT_TRUE(opened(LeagueLockedLayer::kNoDataModule));
    EXPECT_TRUE(layer()->heading().empty());
    // The button has the same name as in the locked layer, but here its tap brings up the update
    // prompt as the current overlay.
    named(layer()->view(), "league.locked.ok")->deliverTap(engine::TapEvent{});
    ASSERT_EQ(uiManager->getCurrentOverlayName().value_or(""), UpdateReminder::kName);
    auto prompt = std::dynamic_pointer_cast<UpdateReminder>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(prompt->isForced());
}

TEST_F(LeagueScreensTest, TheHelpViewShowsTheQuestionsThatExistWithTheirParagraphs) {
    // Question 3 is missing on purpose. Question 4 still has to be found, so the search may not
    // stop at the first gap in the numbers.
    localizationManager->setMapping({{"league",
                                      {{"helpview_title", "How leagues work"},
                                       {"helpview_question_1", "What is a league?"},
                                       {"helpview_answer_1_row_1", "A weekly contest."},
                                       {"helpview_answer_1_row_2", "Play to climb."},
                                       {"helpview_question_2", "How do I move up?"},
                                       {"helpview_answer_2_row_3", "Finish among the best."},
                                       {"helpview_question_4", "When does it end?"},
                                       {"helpview_answer_4_row_1", "On Sunday."}}}});
    LeagueHelpView help;
    help.init({.width = 400});
    EXPECT_EQ(help.width(), 400);
    // The numbers come from the catalogue's keys and are not counted anew, which is why 4 follows
    // 2.
    EXPECT_EQ(help.questions(), (std::vector<int>{1, 2, 4}));
    // Question 2 has only its third paragraph: an empty first one stands before it.
    EXPECT_EQ(help.paragraphs(), (std::vector<int>{2, 2, 1}));
    // Three boxes are needed before the lines below index them. Growing y values show that the
    // questions stand in order down the view.
    ASSERT_EQ(help.boxes().size(), 3u);
    EXPECT_LT(help.boxes()[0]->y(), help.boxes()[1]->y());
    EXPECT_LT(help.boxes()[1]->y(), help.boxes()[2]->y());
    // After destroy() the view is gone, but the object can be initialised again, as the second
    // half of the test does.
    help.destroy();
    EXPECT_FALSE(help.getView());

    localizationManager->setMapping({{"league", {{"helpview_title", "How leagues work"}}}});
    // No width is given this time. The questions are looked up again on each init, so the new
    // catalogue, which has only a title, leaves none of the earlier three.
    help.init();
    EXPECT_EQ(help.width(), 400) << "the given width stays";
    EXPECT_TRUE(help.questions().empty());
    EXPECT_TRUE(named(help.getView(), "league.help.title"));
}

TEST_F(LeagueScreensTest, TheHelpsScrollViewEndsAtTheScreensRightEdgeWhereverItsHostStandsIt) {
    localizationManager->setMapping({{"league", {{"helpview_title", "How leagues work"},
                                                 {"helpview_question_1", "What is a league?"}}}});
    const double screen = layoutManager->getActualSize().first;
    // The new overlay stands the help at the screen's left edge, the first
    // one right of its menu.
    for (const double hostLeft : {0.0, 40.0}) {
        LeagueHelpView help;
        // Only the host's left offset is given, so the width comes from the view itself.
        help.init({.hostLeft = hostLeft});
        // The scroll view's frame, the view's first child.
        ASSERT_FALSE(help.getView()->children().empty());
        const auto frame = help.getView()->children().front();
        // The view's origin is the screen's centre, as in the overlay's content.
        const auto box = frame->contentBounds();
        // The view's coordinates are turned into screen ones by adding half the screen, and the
        // host's offset as well for the right edge. On a screen 400 wide with the host at 40, the
        // frame has to run from -160 to 160: 200 - 160 = 40 and 200 + 40 + 160 = 400. With the
        // host at 0 its right end is 200.
        const double left = screen / 2 + box.xMin, right = screen / 2 + hostLeft + box.xMax;
        EXPECT_NEAR(left, 40, 0.5) << "shifted right by 40, host at " << hostLeft;
        EXPECT_NEAR(right, screen, 0.5) << "as far as the edge and no further, host at " << hostLeft;
        help.destroy();
    }
}

// Adds the season data and the result overlay to the league set-up, with a config that has no
// league settings of its own.
class LeagueResultTest : public LeagueScreensTest {
protected:
    void SetUp() override {
        LeagueScreensTest::SetUp();
        configure(json::object());
    }
    // The league data with the player in `current` and last season's result.
    static void seasons(double last, double current, const char* status, double reward) {
        // The previous season is marked as not collected, which leaves a result to collect.
        // Calling this again after a collect puts that state back.
        leagueManager->setData({{"user", {{"division", current}, {"rank", 4}, {"score", 120}, {"status", "retaining"}}},
                                {"seasonCurrent", {{"slug", "s2"}, {"started", 10}, {"ended", 20}}},
                                {"seasonPrevious", {{"division", last}, {"rank", 3}, {"score", 1500}, {"status", status},
                                                    {"reward", reward}, {"collected", false}}}});
    }
    static std::shared_ptr<LeagueResultOverlay> result() {
        return std::dynamic_pointer_cast<LeagueResultOverlay>(uiManager->getCurrentOverlay());
    }
    // Checks with EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value. The result may be null, so callers assert on it.
    static std::shared_ptr<LeagueResultOverlay> open() {
        leagueManager->showResult();
        EXPECT_TRUE(opened(LeagueResultOverlay::kModule));
        return result();
    }
    // The total of collect requests the test server has received so far; tests take it beforehand
    // and compare.
    static std::size_t collects() { return server().requests("league2/season/reward/collect").size(); }
};

TEST_F(LeagueResultTest, TheOutcomeComesFromTheDivisionsAndTheStatusBoxOnlyWhenTheyDiffer) {
    using Outcome = LeagueResultOverlay::Outcome;
    struct Case {
        double last, current;
        const char* status;
        Outcome outcome;
        bool statusBox;
        const char* label;
        std::size_t arrows;
    };
    // A lower number is a higher division. From 9 to 8 is a promotion and from 4 to 6 a
    // relegation, although the status there says "retaining"; the label follows that status while
    // the outcome follows the divisions. From 5 to 5 nothing moves, so there is neither a status
    // box nor an arrow.
    for (const Case& c : {Case{9, 8, "promotion", Outcome::Promoted, true, "league.promoted", 3},
                          Case{5, 5, "champion", Outcome::Held, false, "league.champion", 0},
                          Case{4, 6, "retaining", Outcome::Relegated, true, "league.retained", 3}}) {
        SCOPED_TRACE(c.status);
        seasons(c.last, c.current, c.status, 0);
        auto overlay = open();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->outcome(), c.outcome);
        EXPECT_EQ(overlay->statusBox()->isVisible(), c.statusBox);
        // Wrapped in a string so that the texts are compared and not two pointers.
        EXPECT_EQ(LeagueResultOverlay::statusLook(c.status).label, std::string(c.label));
        EXPECT_EQ(overlay->arrows().size(), c.arrows);
        EXPECT_FALSE(overlay->coinLayer()) << "no reward, no chip stacks";
        uiManager->hideOverlay();
        engine::runtime().advance(3100);
    }
    EXPECT_EQ(LeagueResultOverlay::statusLook("relegation").colour, std::string("e7257d"));
    // The icon is a C string, and a first character of '\0' means that it is empty: this status
    // has a label but no icon.
    EXPECT_EQ(*LeagueResultOverlay::statusLook("retaining").icon, '\0');
}

TEST_F(LeagueResultTest, WithoutARewardTheButtonRisesAt1900msAndOneTapCollectsAndCloses) {
    seasons(9, 8, "promotion", 0);
    auto overlay = open();
    ASSERT_TRUE(overlay);
    const auto& button = overlay->collectButton();
    ASSERT_TRUE(button);
    // Values of y grow downwards, so the button waits at 92 + 300 = 392 and rises to 92. It has
    // not moved at 1900 ms and is at rest by 2500 ms.
    const double rest = 92;  // inside the panel, under the status line
    engine::runtime().advance(1900);
    EXPECT_NEAR(button->y(), rest + 300, 0.01) << "still below";
    engine::runtime().advance(600);
    EXPECT_NEAR(button->y(), rest, 0.5);
    // The arrows flash in their cycle, left to right, 100, 300 and 600 ms
    // into each 1000 ms: the jumps to full brightness within one second.
    ASSERT_EQ(overlay->arrows().size(), 3u);
    std::vector<double> jumps[3];
    std::vector<double> last;
    // A first sample for each arrow, so the first step already has a value to compare with. An
    // arrow without an intensity reads as -1.
    for (const auto& arrow : overlay->arrows()) last.push_back(engine::effectParam(*arrow, "intensity").value_or(-1));
    // Two seconds hold two full cycles of 1000 ms, enough for two flashes of each arrow and so for
    // one measured distance between them.
    for (int ms = 0; ms < 2000; ++ms) {
        // Steps of 1 ms fix each flash to the millisecond, which the tolerance of 1 below relies
        // on.
        engine::runtime().advance(1);
        for (std::size_t i = 0; i < 3; ++i) {
            const double now = engine::effectParam(*overlay->arrows()[i], "intensity").value_or(-1);
            // Only a rise of more than 0.5 within one step counts as a flash; a slow change of
            // brightness does not.
            if (now > last[i] + 0.5) jumps[i].push_back(engine::runtime().getTimer());
            last[i] = now;
        }
    }
    for (const auto& arrow : jumps) ASSERT_GE(arrow.size(), 2u) << "once a cycle";
    EXPECT_NEAR(jumps[0][1] - jumps[0][0], LeagueResultOverlay::kArrowCycleMs, 1);
    // After the left arrow's flash: the middle one 200 ms later, the right one 500.
    const auto after = [&](std::size_t i) {
        // Sampling may start in the middle of a cycle, so an arrow's first flash can come before
        // the left one's. If the left flashes at 900 and the middle at 100 and 1100, the 100 is
        // passed over and 1100 - 900 = 200 is returned.
        for (double at : jumps[i])
            if (at > jumps[0][0]) return at - jumps[0][0];
        // No later flash was found; -1 lies far from both expected distances, so the checks below
        // fail.
        return -1.0;
    };
    EXPECT_NEAR(after(1), 200, 1);
    EXPECT_NEAR(after(2), 500, 1);
    const auto before = collects();
    overlay->collect();
    overlay->collect();  // a second tap during the fly-out
    engine::runtime().advance(LeagueResultOverlay::kFlyOutMs + 50);
    ASSERT_TRUE(waitForRequests("league2/season/reward/collect", before + 1));
    // The collect is a spend: the result closes with its answer.
    engine::runtime().runUntil([] { return false; }, 500);
    EXPECT_FALSE(result());
    // The condition of the run above is never met, so its 500 ms pass in full and a second request
    // would have had time to show.
    EXPECT_EQ(collects(), before + 1) << "one collect for two taps";
}

TEST_F(LeagueResultTest, WithARewardTheWalletChangesOnlyWithTheAnswerAndAFailureClosesWithAMessage) {
    reply("league2/season/reward/collect", json{{"status", 200}, {"league", {{"balance", 777000}}}});
    seasons(5, 4, "promotion", 50000);
    // Differs from both the reward and the balance in the reply, so the wallet shows which of them
    // has been applied.
    dataManager->setWallet(1000);
    auto overlay = open();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->coinLayer());
    // With a reward, the button to tap belongs to the coin layer and the overlay has none of its
    // own.
    EXPECT_FALSE(overlay->collectButton());
    ASSERT_TRUE(engine::runtime().runUntil([&] { return overlay->coinLayer()->collectButton() != nullptr; }, 8000));
    // The button exists before it is tapped, and the half second more lets it settle first.
    engine::runtime().advance(500);
    const int notified = connectionManager->changeEvents;
    overlay->coinLayer()->collectButton()->deliverTap(engine::TapEvent{});
    // Read straight after the tap, before any answer: the reward is not added in advance. The
    // wallet later takes the balance from the answer, 777000, and not 1000 + 50000.
    EXPECT_EQ(dataManager->getWallet(), 1000);
    ASSERT_TRUE(engine::runtime().runUntil([] { return dataManager->getWallet() == 777000; }, 8000));
    EXPECT_FALSE(leagueManager->hasPriviousSeasonToCollect());
    // Those who listen for connection changes are told as well; the count was taken before the
    // tap.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return connectionManager->changeEvents > notified; }, 3000));
    ASSERT_TRUE(engine::runtime().runUntil([] { return !result(); }, 5000));

    // A failing collect: closed with a message, the season still to collect.
    reply("league2/season/reward/collect", json{{"status", 500}, {"message", "no"}});
    // The successful collect above used up the season's result, so it is set again for the failing
    // one.
    seasons(5, 4, "promotion", 50000);
    engine::runtime().advance(3100);
    overlay = open();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return overlay->coinLayer()->collectButton() != nullptr; }, 8000));
    engine::runtime().advance(500);
    // Taken just before the tap, so that exactly one message has to come from the failure.
    const auto messages = uiManager->messageLayers.size();
    overlay->coinLayer()->collectButton()->deliverTap(engine::TapEvent{});
    ASSERT_TRUE(engine::runtime().runUntil([] { return !result(); }, 8000));
    EXPECT_EQ(uiManager->messageLayers.size(), messages + 1);
    // A failed collect leaves the result in place, and the player can try again.
    EXPECT_TRUE(leagueManager->hasPriviousSeasonToCollect());
}

TEST_F(LeagueResultTest, TheSettledAmountBoxLeavesTheTableAndTheStatusBoxReadable) {
    // The app's own pictures, the amount box at its drawn size among them.
    engine::files().setResourceDir(testpaths::appResourceDir());
    // A reward is needed for the coin layer and its amount box, and the move from 5 to 4 for a
    // visible status box.
    seasons(5, 4, "promotion", 50000);
    auto overlay = open();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->coinLayer());
    ASSERT_TRUE(engine::runtime().runUntil([&] { return overlay->coinLayer()->collectButton() != nullptr; }, 8000));
    // The amount box is measured once it has come to rest, not while it may still be moving.
    engine::runtime().advance(600);
    const auto amount = overlay->coinLayer()->getAmountGroup();
    ASSERT_TRUE(amount && amount->numChildren() > 0);
    const auto box = amount->children().front()->contentBounds();  // the box picture
    // Checked first, because the edges of an empty box would say nothing about an overlap.
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(overlay->statusBox()->isVisible());
    // The lower edge of the status box may touch the upper edge of the amount box but not pass it.
    EXPECT_LE(overlay->statusBox()->contentBounds().yMax, box.yMin) << "the status box under the amount box";
    // The table's row is looked up from the status box's parent, so the two have to stay under a
    // common group for this to find it.
    const auto lastRow = overlay->statusBox()->parent()->findByName("league.result.row3");
    ASSERT_TRUE(lastRow);
    EXPECT_LE(lastRow->contentBounds().yMax, box.yMin);
}

TEST_F(LeagueResultTest, TheBackKeyClosesWithoutCollecting) {
    seasons(9, 8, "promotion", 0);
    ASSERT_TRUE(open());
    const auto before = collects();
    // The key counts on its release, and the true result says that it was handled, here by closing
    // the result.
    EXPECT_TRUE(engine::runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up}));
    EXPECT_FALSE(result());
    // Nothing ends this wait early, so a collect sent on closing would reach the server within the
    // 500 ms and change the count.
    engine::runtime().runUntil([] { return false; }, 500);
    EXPECT_EQ(collects(), before);
    EXPECT_TRUE(leagueManager->hasPriviousSeasonToCollect());
}

}  // namespace
