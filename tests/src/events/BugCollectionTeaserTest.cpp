// The bug-collection panel beside the slot: flask level, bug slots, collect
// and play mode, over ball data the test sets and a file cache on the
// virtual clock.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/theBallManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/ramses-bug/GameViewTeaserClass.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using Bugs = GameViewTeaserVivudaDar;

namespace {

// The ball data lives in the global manager and not in the panel, so a test can feed it before or
// after the panel is built. show() builds the panel and brings it into view, feed() changes the
// data, and the helpers below read back what the panel shows.
class BugCollectionTeaserTest : public RemotePicturesTest {
protected:
    // The panel goes before the base fixture takes down what it works with. It is null when show()
    // wasn't reached, and a test may already have destroyed it, so destroy() has to bear a second
    // call.
    void TearDown() override {
        if (panel) panel->destroy();
        RemotePicturesTest::TearDown();
    }

    // The teaser must be in the heartbeat before the panel is constructed. A failed ASSERT leaves
    // only this helper and not the test that called it.
    void show() {
        ASSERT_TRUE(heartbeatWith(
            json::array({{{"slug", "ev-bug"}, {"mobileTeasers", {{"gameviewteaser", {{"slug", "bug"}, {"source", "ramses-bug"}}}}}}})));
        panel = std::make_shared<Bugs>("bug", nullptr);
        engine::stage().root()->insert(panel->view());
        panel->view()->setPosition(300, 300);
        panel->inView(true);
        advance(1000);  // the pictures, the moves and the bugs' entrances
        ASSERT_TRUE(panel->bg());
    }

    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // The ball fields as the casino socket brings them.
    static void feed(int balls, int progress) {
        // Goes through the same handler as a socket message, so the manager's update listeners run
        // as part of the call. Being static, it needs no panel.
        theBallManager->handleWebSocketResponse({{"payload", {{"ballsCollected", balls}, {"ballProgress", progress}}}});
    }
    // The board opened (a plain screen here, its pack present), then closed.
    static bool boardOpened() {
        // The name is read before the overlay is hidden. Hiding it in any case lets the next tap
        // start without a board, so two calls in a row prove two separate openings.
        const bool opened =
            uiManager->getCurrentOverlayName() == std::optional<std::string>(TheBallManager::kBoardOverlay);
        uiManager->hideOverlay();
        return opened;
    }

    std::vector<bool> bugsShown() const {
        std::vector<bool> out;
        // A slot without a bug object counts as not shown, the same as one whose bug is hidden.
        for (const auto& s : panel->slots()) out.push_back(s.bug && s.bug->isVisible());
        return out;
    }
    std::vector<std::string> percents() const {
        std::vector<std::string> out;
        for (const auto& s : panel->slots()) out.push_back(s.percent->text());
        return out;
    }
    // The liquid's surface lies 10 below the top edge of the mask that cuts the liquid, and both
    // must follow the same level. The mask is compared only when the liquid has one.
    void expectLevel(double progress) const {
        ASSERT_TRUE(panel->surface());
        EXPECT_DOUBLE_EQ(panel->surface()->y(), Bugs::liquidY(progress) + 10);
        if (const auto* mask = engine::mask(*panel->liquid())) {
            EXPECT_DOUBLE_EQ(mask->y, Bugs::liquidY(progress));
        }
    }
    // Answers by the play text and checks on the way that the play button agrees with it and that
    // the task text is its opposite. A mixed state thus fails even where the returned value is the
    // expected one.
    bool playMode() const {
        const bool play = panel->playTextButton()->isVisible();
        EXPECT_EQ(panel->playButton()->isVisible(), play);
        EXPECT_NE(panel->taskText()->group()->isVisible(), play);
        return play;
    }

    std::shared_ptr<Bugs> panel;
};

}  // namespace

TEST_F(BugCollectionTeaserTest, TheSlotsAndTheFlaskFollowTheBugData) {
    show();  // no data
    EXPECT_EQ(bugsShown(), (std::vector<bool>{false, false, false}));
    // The percentage stands at the first slot still without a bug: slot 0 with no bugs, slot 2
    // with two, and nowhere once all three are there.
    EXPECT_EQ(percents(), (std::vector<std::string>{"0%", "", ""}));
    expectLevel(0);
    EXPECT_FALSE(playMode());
    // A full flask gives -40, so the surface then lies at -30. Higher progress means a smaller y.
    EXPECT_DOUBLE_EQ(Bugs::liquidY(100), 7 - 47);

    feed(2, 55);
    // Leaves the change time to play out before the slots are read.
    advance(600);
    EXPECT_EQ(bugsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(percents(), (std::vector<std::string>{"", "", "55%"}));
    expectLevel(55);
    EXPECT_FALSE(playMode());

    // The third bug: play mode and the invitation every 2 s.
    feed(3, 0);
    advance(600);
    EXPECT_EQ(bugsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(playMode());
    EXPECT_TRUE(panel->inviting());
    // With the 600 ms above, 4700 ms have passed since the third bug: two full periods of 2 s fit
    // in, a third does not.
    advance(4100);
    EXPECT_EQ(panel->invitations(), 2);

    // Taps on the play button and the event button each open the board.
    addPlainOverlay(TheBallManager::kBoardOverlay);
    briefcasePackPresent(TheBallManager::kPack);
    EXPECT_TRUE(engine::input::tap(*panel->playButton()));
    EXPECT_TRUE(boardOpened());
    EXPECT_TRUE(engine::input::tap(*panel->eventButton()));
    EXPECT_TRUE(boardOpened());

    // Down to none: collect mode again; the invitation ends at its next repeat.
    feed(0, 10);
    advance(600);
    EXPECT_EQ(bugsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(percents(), (std::vector<std::string>{"10%", "", ""}));
    EXPECT_FALSE(playMode());
    // One whole period, so the repeat that notices the lost bugs is sure to have come.
    advance(2000);
    EXPECT_FALSE(panel->inviting());
    const int invitations = panel->invitations();
    // Three more periods in which a timer still running would have raised the count.
    advance(6000);
    EXPECT_EQ(panel->invitations(), invitations);

    // The tag is read while the panel still stands. The manager outlives the panel, so a listener
    // left under this tag would be called for a panel that is gone.
    const std::string tag = panel->listenerTag();
    EXPECT_TRUE(theBallManager->hasUpdateListener(tag));
    panel->destroy();
    EXPECT_FALSE(theBallManager->hasUpdateListener(tag));
}

TEST_F(BugCollectionTeaserTest, ThreeBugsBeforeTheBuildStartInPlayModeAndTheFlaskTurnsOnlyInView) {
    // The data arrives while there is no panel to hear it, so the build itself must read the state
    // the manager holds.
    feed(3, 20);
    show();
    EXPECT_EQ(bugsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(percents(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(playMode());
    EXPECT_TRUE(panel->inviting());
    expectLevel(20);

    // The count is taken as a baseline because show() has already let the first turn start. One
    // turn takes 4800 ms, so each whole multiple below adds exactly that many turns.
    const int turns = panel->flaskTurns();
    EXPECT_GE(turns, 1);
    advance(4800 * 2);
    EXPECT_EQ(panel->flaskTurns(), turns + 2);
    // Out of view no turn is started, although the clock runs on for the length of three.
    panel->inView(false);
    advance(4800 * 3);
    EXPECT_EQ(panel->flaskTurns(), turns + 2);
    // Coming back into view starts a turn within the call; the next check follows without a clock
    // step.
    panel->inView(true);
    EXPECT_EQ(panel->flaskTurns(), turns + 3);
}
