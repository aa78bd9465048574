// The treasure chest's screen on the virtual clock against the test server:
// the hint by done tasks and the boxes sliding in, the lock with its clock,
// the tool tips shown once, the switch faces, the claim with its rewards
// and their kinds, the screen closed mid-claim and the FAQ list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localization/TextTables.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/revarevs-treasure/components/FAQScrollList.h"
#include "src/view/revarevs-treasure/components/reward.h"
#include "src/view/revarevs-treasure/components/taskBox.h"
#include "src/view/revarevs-treasure/overlay.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
using Manager = RevarevsTreasureManager;

namespace {

// The server time each test starts from. Locks and cool-downs are written as offsets in seconds
// from it, so kNow + 3 means three seconds left, while 0 lies in the past and means no wait.
constexpr std::int64_t kNow = 1'800'000'000;

// The id follows from the sort, 101 to 103 in a chest, so boxes can be told apart. State 1 stands
// for done, and progress is a percentage.
json task(int sort, int state, double progress, const json& options = json::object(), const char* type = "level-up") {
    return {{"id", 100 + sort}, {"sort", sort}, {"type", type}, {"state", state}, {"progress", progress},
            {"options", options}};
}

// A chest with `done` of three tasks done; the middle one plays a game.
json chest(int done, const json& extra = json::object()) {
    json tasks = json::array();
    for (int sort = 1; sort <= 3; ++sort) {
        // With done = 1 the first task gets state 1 and progress 100, and the other two get state
        // 0 and progress 40. That 40 is what the percent text is checked against later.
        const bool isDone = sort <= done;
        tasks.push_back(task(sort, isDone ? 1 : 0, isDone ? 100 : 40,
                             sort == 2 ? json{{"gameSlug", "book-of-glimmer"}, {"amount", 50}} : json::object(),
                             sort == 2 ? "make-spins" : "level-up"));
    }
    json c = {{"tasks", tasks}, {"lockedUntil", 0}, {"canChangeTaskAfter", 0}, {"isUpgraded", 0}};
    // The merge works on the top level: a key given in extra replaces the default, as lockedUntil
    // does, and a new one such as finished is added.
    c.update(extra);
    return c;
}

// The prices 2 and 5 are the numbers the tests look for on the joker switch and on the open-now
// button. A null sequence leaves its key out of the reply instead of sending a null.
json tasksReply(const json& c, const json& sequence = nullptr) {
    json hunt = {{"jokerPrices", {{"taskReroll", 2}, {"claimChest", 5}}}, {"user", {{"chest", c}}}};
    if (!sequence.is_null()) hunt["chestSequence"] = sequence;
    return {{"status", 200}, {"treasureHunt", hunt}};
}

// Fixture for a logged-in player with a fixed server time and the treasure screens registered. A
// test picks its configuration with settings(), then calls open() with a chest reply, and from
// there moves the clock by hand.
class RevarevsTreasureViewsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setSession({{"id", "sess-1"}});
        dataManager->setServerTime(kNow);
        registerRevarevsTreasureScreens(uiManager->overlays());
    }
    void TearDown() override {
        // The screen goes first, while everything the base fixture set up is still there for it to
        // close against.
        uiManager->hideOverlay();
        ShellTest::TearDown();
    }
    // Replaces the configuration with the feature switched on and the given options. An empty
    // object therefore means neither jokers nor tool tips.
    static void settings(const json& revarev) {
        dataManager->setConfig({{"config", {{"featureEnabled", {{"revarevs-treasure", true}}},
                                            {"featuresConfig", {{"revarev", revarev}}}}}});
    }
    // Opens the screen through the manager on this chest.
    std::shared_ptr<RevarevsTreasureOverlay> open(const json& reply, bool info = false) {
        // The reply has to be in place before the manager is asked to show the screen, since that
        // is what loads the tasks.
        server().setReply(Manager::kTasksService, reply);
        // The one closed just before may still be the current overlay while it goes.
        const auto before = uiManager->getCurrentOverlay();
        revarevsTreasureManager->showOverlay({}, info);
        // The name alone would also match a previous treasure screen that is still closing, so the
        // pointer must differ too. Holding the old overlay in before keeps its address from being
        // reused by the new one. This is an EXPECT because an ASSERT can't be used in a function
        // that returns a value.
        EXPECT_TRUE(runUntil([&before] {
            return uiManager->getCurrentOverlay() != before &&
                   uiManager->getCurrentOverlayName() == std::optional<std::string>(Manager::kOverlay);
        }));
        // The cast gives null if the screen didn't open or another kind of overlay is current,
        // which is why callers assert on the result before using it.
        return std::dynamic_pointer_cast<RevarevsTreasureOverlay>(uiManager->getCurrentOverlay());
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Counts the requests recorded for a service. Where earlier requests may already be included,
    // the tests take the number first and compare the difference.
    static std::size_t sent(const char* service) { return server().requests(std::string("/") + service).size(); }
};

}  // namespace

TEST_F(RevarevsTreasureViewsTest, TheHintFollowsTheDoneTasksAndTheBoxesSlideIn) {
    settings(json::object());
    struct Case {
        int done;
        const char* hint;
    };
    // Once a task is done, the hint's number is the count of tasks left: 3 - 1 gives hint2 and 3 -
    // 2 gives hint1. With none done there are three left, but the key is hint0.
    for (const auto& c : {Case{0, "revarevstreasure.hint0"}, Case{1, "revarevstreasure.hint2"}, Case{2, "revarevstreasure.hint1"}}) {
        SCOPED_TRACE(c.done);
        auto screen = open(tasksReply(chest(c.done)));
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->hint());
        // While a task is open the button doesn't exist at all. With all three done it exists from
        // the start and is merely transparent until its time comes.
        EXPECT_FALSE(screen->openButton());
        EXPECT_EQ(screen->hintText()->text(), kit::S_(c.hint));
        // The boxes come at 0, 100 and 200 ms, each within 500 ms.
        advance(150);
        const auto& groups = screen->boxGroups();
        // At 150 ms the first box is on its way in, while the third, due at 200 ms, hasn't
        // started.
        EXPECT_GT(groups[0]->alpha(), 0);
        EXPECT_EQ(groups[2]->alpha(), 0);
        // 150 + 1800 is 1950 ms, just short of the hint's 2000. The 600 ms after that lead to 2550
        // ms, when the hint and all boxes have to be fully shown.
        advance(1800);
        EXPECT_EQ(screen->hint()->alpha(), 0) << "the hint waits 2000 ms";
        advance(600);
        EXPECT_EQ(screen->hint()->alpha(), 1);
        for (const auto& group : groups) EXPECT_DOUBLE_EQ(group->alpha(), 1);
        // A done box shows its mark and no switch; an open game box its play button.
        const auto& boxes = screen->boxes();
        EXPECT_EQ(boxes[0]->doneMark() != nullptr, c.done >= 1);
        EXPECT_EQ(boxes[0]->switchButton()->isVisible(), c.done < 1);
        // The second box is the game task and is open for 0 and 1 done. With two done it has no
        // open progress to check.
        if (c.done < 2) {
            ASSERT_TRUE(boxes[1]->percent()) << "40 % of the game's spins";
            EXPECT_EQ(boxes[1]->percent()->text(), "40%");
        }
        // One picture is enough, and one done task puts a finished box and open ones on the same
        // screen.
        if (c.done == 1) { EXPECT_TRUE(screenshot("treasure-screen")); }
        uiManager->hideOverlay();
    }
}

TEST_F(RevarevsTreasureViewsTest, ALockedChestCountsDownThenShowsTheOpenButtonThatPulses) {
    settings({{"joker-currency", true}});
    auto screen = open(tasksReply(chest(3, {{"lockedUntil", kNow + 3}})));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->lockPanel());
    ASSERT_TRUE(screen->openNowButton()) << "with jokers: open now";
    // The expected text comes from the same clock helper, so the check is on the three seconds
    // left and not on how a clock is written.
    EXPECT_EQ(screen->lockClock()->text(), kit::Utils::timeToClock(3));
    EXPECT_TRUE(shows(screen->openNowButton(), "5"));
    EXPECT_EQ(screen->openButton()->alpha(), 0);
    advance(3000);
    // The panel isn't gone the moment the countdown ends, as it zooms out first. The test waits
    // for its removal and measures the button's delay from there.
    ASSERT_TRUE(runUntil([&] { return !screen->lockPanel(); }));
    EXPECT_EQ(screen->openButton()->alpha(), 0);
    advance(900);
    EXPECT_EQ(screen->openButton()->alpha(), 0) << "the open button 500 ms after the zoom";
    advance(100);
    // The button is still unseen 900 ms after the panel has gone, and at 1100 ms it has begun to
    // appear.
    advance(100);
    EXPECT_GT(screen->openButton()->alpha(), 0);
    // The pulse count is compared with its value just before, because the button may already have
    // pulsed while it faded in.
    const int pulses = screen->openPulses();
    advance(1500);
    EXPECT_EQ(screen->openPulses(), pulses + 1);

    // Without a lock the open button comes 500 ms after the build.
    uiManager->hideOverlay();
    screen = open(tasksReply(chest(3)));
    ASSERT_FALSE(screen->lockPanel());
    // 499 ms is one short of the delay, so nothing may show yet. At 599 ms the fade must have
    // begun.
    advance(499);
    EXPECT_EQ(screen->openButton()->alpha(), 0);
    advance(50);
    advance(50);
    EXPECT_GT(screen->openButton()->alpha(), 0);
}

TEST_F(RevarevsTreasureViewsTest, ToolTipsShowOnceAcrossRebuilds) {
    settings({{"tooltip-visible", true}});
    // The finished flag is added to a chest with one done task, so that both tips are due on the
    // same screen.
    auto screen = open(tasksReply(chest(1), {{"finished", 1}}));
    ASSERT_TRUE(screen);
    advance(400);
    ASSERT_TRUE(screen->chestToolTip());
    ASSERT_TRUE(screen->switchToolTip()) << "the finished sequence brings the switch tip";
    // At 1400 ms the first box would long be in place without the tip, as its slide starts at 0
    // ms. Its alpha of 0 shows that the whole sequence is held back.
    advance(1000);
    EXPECT_EQ(screen->boxGroups()[0]->alpha(), 0) << "the boxes wait for the chest tip";
    screen->chestToolTipDarkener()->deliverTap({});
    EXPECT_FALSE(screen->chestToolTip());
    // The slide starts over from the tap, and 800 ms cover the first box's 500 ms.
    advance(800);
    EXPECT_DOUBLE_EQ(screen->boxGroups()[0]->alpha(), 1);
    // Completion is kept in the manager and not in the screen. That is why the rebuild below,
    // which makes the screen's parts anew, doesn't bring the tips back.
    EXPECT_TRUE(revarevsTreasureManager->isChestToolTipCompleted());
    EXPECT_TRUE(revarevsTreasureManager->isSwitchToolTipCompleted());
    screen->rebuild();
    advance(400);
    // The count includes the first build, so one rebuild gives 2.
    EXPECT_EQ(screen->builds(), 2);
    EXPECT_FALSE(screen->chestToolTip());
    EXPECT_FALSE(screen->switchToolTip());
}

TEST_F(RevarevsTreasureViewsTest, SwitchesInAndAfterTheCoolDown) {
    // During the cool-down without jokers: the lock text; OK goes back.
    settings(json::object());
    auto screen = open(tasksReply(chest(0, {{"canChangeTaskAfter", kNow + 2}})));
    ASSERT_TRUE(screen);
    // The last box starts at 200 ms and takes up to 500, so after 800 ms all three are at rest
    // before one is turned.
    advance(800);
    auto box = screen->boxes()[2];
    box->toggleSwitch();
    advance(250);
    EXPECT_TRUE(box->switchFaceShown());
    EXPECT_TRUE(box->okButton()->isVisible());
    EXPECT_FALSE(box->confirmBar()->isVisible());
    // The key's text is searched for inside the shown one, not compared with it, so anything else
    // in the text may change as the seconds pass.
    EXPECT_NE(box->exchangeText()->text().find(kit::S_("revarevstreasure.locked")), std::string::npos);
    EXPECT_FALSE(box->jokerSwitch());
    box->toggleSwitch();
    advance(250);
    EXPECT_FALSE(box->switchFaceShown());
    // The countdown goes on and rebuilds the screen at 0.
    advance(2000);
    ASSERT_TRUE(runUntil([&] { return screen->builds() == 2; }));

    // With jokers: the joker card, text and price.
    uiManager->hideOverlay();
    settings({{"joker-currency", true}});
    // Ten minutes keep the cool-down running for this whole part, so the joker card isn't replaced
    // by a rebuild.
    screen = open(tasksReply(chest(0, {{"canChangeTaskAfter", kNow + 600}})));
    advance(800);
    box = screen->boxes()[1];
    box->toggleSwitch();
    advance(250);
    ASSERT_TRUE(box->jokerSwitch());
    EXPECT_TRUE(shows(box->jokerSwitch(), "2"));
    // rfind with position 0 tests whether the text starts with the first joker line. What follows
    // it isn't checked.
    EXPECT_EQ(box->jokerText()->text().rfind(kit::S_("revarevstreasure.joker_taskswitch_1"), 0), 0u);
    EXPECT_TRUE(screenshot("treasure-switch-face"));

    // After the cool-down: Yes sends the free switch and every box is rebuilt.
    uiManager->hideOverlay();
    screen = open(tasksReply(chest(0)));
    advance(800);
    box = screen->boxes()[1];
    box->toggleSwitch();
    advance(250);
    // Jokers are still enabled here, yet with the cool-down over the plain confirm bar appears.
    // The request below accordingly carries joker = false.
    ASSERT_TRUE(box->confirmBar()->isVisible());
    const auto before = sent(Manager::kRerollService);
    // Every box has a Yes; this box's is the one shown.
    tap(box->yesButton());
    // The second tap comes before the answer to the first and must not send another request.
    // Otherwise the count would rise by two.
    tap(box->yesButton());
    // The rebuild makes new box objects. Since box still holds the old one, the new box can't sit
    // at the same address and the comparison is reliable.
    ASSERT_TRUE(runUntil([&] { return screen->boxes()[1] != box; }));
    EXPECT_EQ(sent(Manager::kRerollService), before + 1) << "one request until its answer";
    // The default of true makes a missing field fail the check, so only an explicit false passes.
    EXPECT_EQ(bodies("/treasurehunt/rerollTask").back().value("joker", true), false);
    EXPECT_EQ(screen->boxes()[1]->task().value("type", ""), "win-chips");
}

TEST_F(RevarevsTreasureViewsTest, AClaimShowsTheRewardsAndTheCollectReloadsOrCloses) {
    settings(json::object());
    auto screen = open(tasksReply(chest(3)));
    ASSERT_TRUE(screen);
    advance(600);
    tap("revarevstreasure.open");
    // The second tap falls while the claim is under way and must be ignored. The count is checked
    // once more after the rewards are in, when a late duplicate would have shown up.
    tap("revarevstreasure.open");
    // Automatic item use is off from the tap on, before any answer has arrived.
    EXPECT_FALSE(inventoryManager->isAutoStartOn());
    ASSERT_TRUE(runUntil([&] { return sent(Manager::kClaimService) == 1 && !!find("revarevstreasure.openDarkener"); }));
    ASSERT_TRUE(runUntil([&] { return screen->rewardViews().size() == 3; }));
    // The y axis points down, so the smaller value is the higher place.
    EXPECT_LT(screen->rewardViews()[1]->y(), screen->rewardViews()[0]->y()) << "the middle one raised";
    advance(800);
    EXPECT_TRUE(screenshot("treasure-rewards"));
    EXPECT_EQ(sent(Manager::kClaimService), 1u);

    // The collect tap reloads the chest and rebuilds; the auto use is back.
    const auto loads = sent(Manager::kTasksService), beats = sent("heartbeat");
    ASSERT_TRUE(screen->collectArea());
    screen->collectArea()->deliverTap({});
    // Checked without moving the clock: the automatic use returns with the tap itself and doesn't
    // wait for the reload.
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
    ASSERT_TRUE(runUntil([&] { return screen->builds() == 2; }));
    EXPECT_EQ(sent(Manager::kTasksService), loads + 1);
    EXPECT_TRUE(runUntil([&] { return sent("heartbeat") == beats + 1; }));

    // With a match-three reward the collect closes the screen.
    uiManager->hideOverlay();
    server().setReply(Manager::kClaimService,
                      {{"status", 200}, {"treasureHunt", {{"rewards", json::array({json{{"type", "matchThree"}}})}}}});
    screen = open(tasksReply(chest(3)));
    advance(600);
    tap("revarevstreasure.open");
    ASSERT_TRUE(runUntil([&] { return !!find("revarevstreasure.openDarkener"); }));
    ASSERT_TRUE(runUntil([&] { return screen->rewardViews().size() == 1; }));
    screen->collectArea()->deliverTap({});
    EXPECT_TRUE(screen->isDestroyed());

    // Closed mid-claim: the automatic item use comes back.
    screen = open(tasksReply(chest(3)));
    advance(600);
    tap("revarevstreasure.open");
    EXPECT_FALSE(inventoryManager->isAutoStartOn());
    // The screen is hidden straight after the tap, with no time for the claim's answer. Closing
    // must therefore restore the automatic use by itself, as the collect tap that normally does so
    // never comes.
    uiManager->hideOverlay();
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
}

TEST_F(RevarevsTreasureViewsTest, RewardKindsNameTheirTextsAndPictures) {
    struct Case {
        const char* bundle;
        json reward;
        std::string title, subtitle, image;
    };
    // Expected texts are read from the same tables as the shown ones, so the cases check which key
    // and parameters are chosen, not the wording.
    auto upper = [](const std::string& key, const kit::TextParams& p = {}) { return kit::Utils::toUpper(kit::S_(key, p)); };
    const std::string prizes = "revarevchest/prizes/ft_prize_";
    // The loyalty picture depends on the bundle id. Booster time is rounded up to whole hours:
    // 7200 s and 3601 s both give 2. Without a multiplier the 2x text and picture apply, and the
    // type's first letter may be in either case. A type without a picture of its own still goes
    // into the text key unchanged, but gets the default picture, and a missing amount reads as 0.
    const std::vector<Case> cases = {
        {"com.vantrel.glimmora", {{"type", "loyaltyPoints"}, {"amount", 300}},
         upper("rewards.reward_loyaltypoints"), "300", prizes + "loyalty_gx"},
        {"com.vantrel.universalapp", {{"type", "loyaltyPoints"}, {"amount", 300}},
         upper("rewards.reward_loyaltypoints"), "300", prizes + "loyalty_tolvane"},
        {"com.vantrel.glimmora", {{"type", "PersonalJackpotBooster"}, {"multiplier", 3}, {"value", 7200}},
         upper("rewards.reward_personaljackpotbooster_3x"), upper("rewards.reward_short_hours", {{"hours", 2}}),
         prizes + "personaljackpotbooster3"},
        {"com.vantrel.glimmora", {{"type", "personalJackpotBooster"}, {"value", 3601}},
         upper("rewards.reward_personaljackpotbooster_2x"), upper("rewards.reward_short_hours", {{"hours", 2}}),
         prizes + "personaljackpotbooster2"},
        {"com.vantrel.glimmora", {{"type", "mystery"}, {"amount", 4}},
         upper("rewards.reward_short_mystery", {{"amount", "4"}}), "", prizes + "mystery"},
        {"com.vantrel.glimmora", {{"type", "../../etc"}}, upper("rewards.reward_short_../../etc", {{"amount", "0"}}), "",
         prizes + "default"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.reward.dump());
        // The bundle id is global state that lookOf reads, so each case sets its own before the
        // call.
        dataManager->setDefaultBundleId(c.bundle);
        const auto look = treasurereward::lookOf(c.reward);
        EXPECT_EQ(look.title, c.title);
        EXPECT_EQ(look.subtitle, c.subtitle);
        EXPECT_EQ(look.image, c.image);
    }
}

TEST_F(RevarevsTreasureViewsTest, TheFaqListsTheNumbersWithTextsAndFoldsItsEntries) {
    settings(json::object());
    // A question missing from the texts leaves its number out: the list keeps the gap.
    const TextMapping full = *localizationManager->mapping();
    TextMapping gapped = full;
    gapped["revarevstreasure"].erase("faq_part3_title");
    // The gapped texts must be active before the screen opens, because the list is built from the
    // mapping in force at that time.
    localizationManager->setMapping(gapped);
    auto screen = open(tasksReply(chest(0)), true);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->uiGroup()->alpha(), 0) << "opened on its FAQ";
    ASSERT_TRUE(screen->faqList());
    std::vector<std::string> names;
    // The first three characters hold the number and its dot. The expected jump from 2 to 4 shows
    // that entries keep their own number and aren't counted anew.
    for (const auto& entry : screen->faqList()->entries()) names.push_back(entry.name.substr(0, 3));
    EXPECT_EQ(names, (std::vector<std::string>{"1. ", "2. ", "4. "}));
    // The mapping is shared by the whole program, so the full one is put back as soon as the list
    // has been read.
    localizationManager->setMapping(full);
    const auto& entries = screen->faqList()->entries();
    // Index 2 is the entry numbered 4. Entries start unfolded, so the first toggle closes the one
    // at the top and this one moves up; the second must bring it back to exactly the same place.
    const double third = entries[2].box->y();
    screen->faqList()->toggle(0);
    EXPECT_LT(entries[2].box->y(), third) << "closing moves the rest up";
    screen->faqList()->toggle(0);
    EXPECT_DOUBLE_EQ(entries[2].box->y(), third);
    tap("revarevstreasure.faqClose");
    EXPECT_FALSE(screen->faqView());
    EXPECT_EQ(screen->uiGroup()->alpha(), 1);
}
