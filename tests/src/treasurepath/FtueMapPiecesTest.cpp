// The treasure path's map pieces on the virtual clock: the stage's taps,
// lock and unlock effect, a thumbnail that fails or arrives after a
// destroy, the game icon's refused slug, the chests' opening and rain, and
// the info bubbles' showing and hiding.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/dataManager.h"
#include "src/manager/ftueManager.h"
#include "src/view/ftue/components/chest.h"
#include "src/view/ftue/components/gameIcon.h"
#include "src/view/ftue/components/infoBubble.h"
#include "src/view/ftue/components/stageComponent.h"
#include "src/view/ui/effects/explodeEffect.h"
#include "tests/src/remote/FakePictures.h"
#include "tests/support/AppTest.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {

// The path the fake pictures are told to fail for. One test also checks that
// FtueGameIcon::thumbnailPath builds this same string from the slug, so the failure meets the
// request the stage really makes.
constexpr const char* kThumb = "games-live/book-of-glimmer/thumbnail.png";

// Fixture for single pieces without a screen around them. Pictures come from the fake, time moves
// when a test calls advance(), and what the manager tells its listeners ends up as text in heard,
// in the order it was told.
class FtueMapPiecesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        // Null data leaves the bare name, other data follows after a space as JSON, so stage 1
        // asking for its tasks reads "showTaskReward 1". The callback keeps `this` and has to be
        // removed before the fixture goes.
        listener_ = ftueManager->addListenerCallback([this](const std::string& name, const json& data) {
            heard.push_back(data.is_null() ? name : name + " " + data.dump());
        });
    }
    void TearDown() override {
        // Taken off before the reset, so that nothing reset() may report reaches a fixture on its
        // way out.
        ftueManager->removeListenerCallback(listener_);
        ftueManager->reset();
        AppTest::TearDown();
    }
    // The path with stage 1 at `status`, stage 2 on hold; the event "run".
    static void path(const std::string& status, const std::string& event = "run") {
        // `status` belongs to stage 1 and `event` to the whole path: path("collected") leaves the
        // event running with its first stage collected.
        ftueManager->updateData(
            {{"data",
              {{"status", event},
               {"steps", json::array({{{"id", 1}, {"status", status}}, {{"id", 2}, {"status", "hold"}}})}}}});
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    std::vector<std::string> taken(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& h : heard) {
            // rfind with position 0 can match at the start alone, which makes this a "begins with"
            // test.
            if (h.rfind(prefix, 0) == 0) out.push_back(h);
        }
        return out;
    }

    FakePictures pictures;
    std::vector<std::string> heard;
    engine::Handle listener_{};
};

TEST_F(FtueMapPiecesTest, ANewlyReachedStageBreaksItsLockOnce) {
    path("run");
    // A stored -1 lies below stage 1, so the running stage counts as newly reached and still has
    // its lock to break. The effect later replaces it with 1.
    dataManager->setLocalConfigValue(FtueManager::kUnblockSetting, -1);
    auto stage = StageButton::create(StageButton::createCompVo(1, "book-of-glimmer", "run"));
    EXPECT_TRUE(stage->loader()) << "the loader spins until the thumbnail is there";
    advance(150);
    ASSERT_TRUE(stage->hasButton());
    EXPECT_FALSE(stage->loader());
    EXPECT_TRUE(stage->hasLock());
    EXPECT_TRUE(stage->hasRays()) << "the stage shows its lock to be broken";
    EXPECT_TRUE(stage->isListening());

    // Two taps within 950 ms: one effect; the stage is stored at 950 ms.
    stage->onTouched();
    // The click lock is what makes the second tap, 400 ms later, a tap without effect.
    EXPECT_TRUE(stage->isClickLocked());
    advance(400);
    stage->onTouched();
    advance(100);
    // 50 ms into the burst: its first stone fragments are in the air.
    ASSERT_TRUE(stage->burst());
    EXPECT_GT(stage->burst()->explodeParticlesFlying(), 0u) << "the stones fly out of the broken lock";
    // 400 + 100 + 449 is 949 ms after the first tap, the last moment with the old value. Had the
    // second tap restarted the effect, the storing would come at 1350 ms and the check after the
    // next millisecond would fail.
    advance(449);
    EXPECT_EQ(dataManager->getLocalConfigValue(FtueManager::kUnblockSetting), -1);
    advance(1);
    EXPECT_EQ(dataManager->getLocalConfigValue(FtueManager::kUnblockSetting), 1);
    EXPECT_FALSE(stage->isClickLocked());
    EXPECT_EQ(taken("showTaskReward"), std::vector<std::string>{}) << "no task layer during the effect";
    // Plays out what remains of the effect after the storing, so that the next tap meets a stage
    // with nothing running.
    advance(StageButton::kUnlockEndMs - StageButton::kUnlockedAtMs);
    // Now a plain running stage: the tap asks for the task layer.
    stage->onTouched();
    EXPECT_EQ(taken("showTaskReward"), (std::vector<std::string>{"showTaskReward 1"}));
    stage->destroy();
    // A second destroy has to be harmless; listener and view are gone after the pair.
    stage->destroy();
    EXPECT_FALSE(stage->isListening());
    EXPECT_FALSE(stage->getView());
}

TEST_F(FtueMapPiecesTest, AStageOnHoldShakesAndTogglesItsHint) {
    path("run");
    // Stage 2 is the one path() puts on hold, so the piece and the manager agree on its state.
    auto stage = StageButton::create(StageButton::createCompVo(2, "book-of-glimmer", "hold"));
    advance(150);
    ASSERT_TRUE(stage->hasLock());
    EXPECT_FALSE(stage->hasRays());
    stage->onTouched();
    ASSERT_TRUE(stage->infoBubble());
    EXPECT_FALSE(stage->isClickLocked());
    advance(1);
    EXPECT_TRUE(stage->infoBubble()->isShowing()) << "pops in 1 ms after it is made";
    // From here the taps toggle the existing bubble at once: no time passes between a tap and its
    // check, unlike the first showing with its 1 ms.
    stage->onTouched();
    EXPECT_FALSE(stage->infoBubble()->isShowing());
    stage->onTouched();
    EXPECT_TRUE(stage->infoBubble()->isShowing());
    advance(FtueInfoBubble::kHideAfterMs);
    EXPECT_FALSE(stage->infoBubble()->isShowing()) << "hides by itself";
    // A null setting means nothing was ever written, which differs from the -1 the unlock test
    // stores itself.
    EXPECT_EQ(dataManager->getLocalConfigValue(FtueManager::kUnblockSetting), nullptr) << "no unlock on hold";

    // Rays come when the manager reports the stage running.
    path("collected");
    ftueManager->updateData({{"data", {{"status", "run"},
                                       {"steps", json::array({{{"id", 1}, {"status", "collected"}},
                                                              {{"id", 2}, {"status", "run"}}})}}}});
    // The data goes in before the call, so a stage that asks the manager on hearing it already
    // finds stage 2 running. The piece itself was created with "hold".
    ftueManager->updateListenerCallBack(FtueManager::CALLBACK_SHOW_STAGE_RAYS);
    EXPECT_TRUE(stage->hasRays());
    stage->destroy();
}

// A bubble over a stage at the screen's edge moves in until it shows whole;
// one in the middle stays over its stage; one wider than the screen is centred.
TEST_F(FtueMapPiecesTest, ABubbleKeepsWithinTheScreensEdges) {
    const double screen = kit::_screenWidth(), margin = FtueInfoBubble::kScreenMargin;
    // stageX, left and right are screen positions, width is the bubble's own before the map
    // doubles it. At the right edge, 100 becomes 200 and would span screen - 110 to screen + 90;
    // it has to move left until its right side is at screen - margin.
    const struct {
        const char* what;
        double stageX, width, left, right;
    } cases[] = {
        {"at the right edge", screen - 10, 100, screen - margin - 200, screen - margin},
        {"at the left edge", 20, 100, margin, margin + 200},
        {"in the middle", screen / 2, 100, screen / 2 - 100, screen / 2 + 100},
        {"wider than the screen", 30, screen, -screen / 2, screen * 1.5},
    };
    for (const auto& c : cases) {
        // The stage's parent doubles its size, as the map's scale does.
        auto map = engine::Group::create();
        map->setScale(2, 2);
        auto stage = engine::Group::create(map.get());
        // Halved because the parent doubles it: a stageX of 20 is set as 10 and lands at 20 on the
        // screen.
        stage->setX(c.stageX / 2);
        auto bubble = engine::Group::create(stage.get());
        bubble->setY(-100);
        engine::Rect::create(bubble.get(), 0, 0, c.width, 40);
        FtueInfoBubble::keepOnScreen(*bubble, *stage);
        const engine::Bounds box = bubble->contentBounds();
        // The bounds include the parent's scale, so they compare directly with the screen
        // positions in the table.
        EXPECT_NEAR(box.xMin, c.left, 1e-6) << c.what;
        EXPECT_NEAR(box.xMax, c.right, 1e-6) << c.what;
    }
}

// Three ways to end without a picture: the load fails, the piece is destroyed before the picture
// comes, or the slug is refused before a request is made.
TEST_F(FtueMapPiecesTest, AThumbnailThatFailsOrComesLateBuildsNothing) {
    path("run");
    pictures.failing.insert(kThumb);
    auto failed = StageButton::create(StageButton::createCompVo(1, "book-of-glimmer", "run"));
    advance(500);
    EXPECT_TRUE(failed->remoteImageLoadFailed);
    EXPECT_TRUE(failed->loader()) << "the loader keeps its place";
    EXPECT_FALSE(failed->hasButton());
    EXPECT_FALSE(failed->isListening());
    failed->destroy();
    // Cleared so that the next stage's picture could arrive; that no button is built is then due
    // to the destroy and not to a failed load.
    pictures.failing.clear();

    // Counted after the failed stage is gone. A late picture that still registered its stage would
    // raise the number.
    const auto listeners = ftueManager->listenerCount();
    auto late = StageButton::create(StageButton::createCompVo(1, "book-of-glimmer", "run"));
    late->destroy();
    advance(500);
    EXPECT_FALSE(late->hasButton());
    EXPECT_EQ(ftueManager->listenerCount(), listeners);

    auto icon = FtueGameIcon::create("book-of-glimmer");
    icon->destroy();
    advance(500);
    EXPECT_FALSE(icon->areAssetsLoaded);

    // A slug that forms no content path is not asked for.
    pictures.requests.clear();
    // The request list was emptied just before, so an empty list afterwards proves that the slug
    // was turned down before any load. The piece then looks like one whose load failed, loader
    // included.
    auto refused = FtueGameIcon::create("../secret");
    advance(500);
    EXPECT_TRUE(refused->loader());
    EXPECT_TRUE(refused->remoteImageLoadFailed);
    EXPECT_TRUE(pictures.requests.empty());
    EXPECT_EQ(FtueGameIcon::thumbnailPath("book-of-glimmer"), kThumb);
}

// One reward for each case: plain chips, an inventory entry that counts as invalid, a LevelTurbo,
// and a premium with neither slug nor amount, which the chest has to fill in.
json chest(const std::string& status) {
    return {{"status", status},
            {"rewards", json::array({{{"type", "chips"}, {"amount", 5000}},
                                     {{"type", "inventory"}, {"amount", 1}},
                                     {{"type", "LevelTurbo"}, {"amount", 120}},
                                     {{"type", "premium"}}})}};
}

TEST_F(FtueMapPiecesTest, AWonChestOpensOnceWithItsRain) {
    path("completed");
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "small");
        // Both passes use stage 1 and expect the same "showChestReward 1", so the small chest's
        // entry must not be left for the big one.
        heard.clear();
        auto c = big ? FtueChest::createBig({.id = 1}, chest("completed"))
                     : FtueChest::createSmall({.id = 1, .direction = -1}, chest("completed"));
        EXPECT_EQ(c->hasCollectButton(), !big);
        EXPECT_EQ(static_cast<bool>(c->infoBubble()), !big) << "the collect bubble stands above the small chest";
        c->onTapped();
        EXPECT_TRUE(c->isOpened());
        EXPECT_FALSE(c->hasCollectButton());
        EXPECT_FALSE(c->infoBubble());
        // The big chest has a second step before the common wait, the small one starts that wait
        // at the tap.
        const std::int64_t ask = (big ? FtueChest::kBigChestSecondStepMs : 0) + FtueChest::kRewardLayerAtMs;
        advance(ask - 1);
        EXPECT_EQ(taken("showChestReward"), std::vector<std::string>{});
        // Two icons: the chips rain as chips, the inventory reward is invalid.
        EXPECT_EQ(c->rainIcons().size(), 2u);
        // Chips are counted apart from the icons: of four rewards, the LevelTurbo and the premium
        // make the two icons.
        EXPECT_EQ(c->rainingChips(), big ? 100u : 60u);
        EXPECT_EQ(c->record()["rewards"][3]["slug"], "premium") << "filled in for the reward layer";
        EXPECT_EQ(c->record()["rewards"][3]["amount"], 1);
        advance(1);
        EXPECT_EQ(taken("showChestReward"), (std::vector<std::string>{"showChestReward 1"}));
        c->onTapped();
        advance(5000);
        EXPECT_EQ(taken("showChestReward").size(), 1u) << "a second tap does nothing";
        c->destroy();
    }
}

TEST_F(FtueMapPiecesTest, ChestsAheadShowWhatTheyHold) {
    path("run");
    // The chest goes into the manager's step as well as into the piece's record, so both agree on
    // what stage 1 holds, also for a bubble given just the id.
    ftueManager->updateData({{"data", {{"status", "run"},
                                       {"steps", json::array({{{"id", 1}, {"status", "run"}, {"chest", chest("run")}}})}}}});
    auto small = FtueChest::createSmall({.id = 1}, chest("run"));
    small->onTapped();
    ASSERT_TRUE(small->infoBubble());
    advance(1);
    EXPECT_TRUE(small->infoBubble()->isShowing());
    // Four rewards less the inventory entry.
    EXPECT_EQ(small->infoBubble()->icons().size(), 3u) << "the invalid reward takes no place";
    small->onTapped();
    EXPECT_FALSE(small->infoBubble()->isShowing());
    small->onTapped();
    EXPECT_TRUE(small->infoBubble()->isShowing());

    auto big = FtueChest::createBig({.id = 1}, chest("hold"));
    big->onTapped();
    advance(1);
    big->onTapped();
    // The small chest's second tap hid its bubble; here the same tap leaves it up until its time
    // has run.
    EXPECT_TRUE(big->infoBubble()->isShowing()) << "on the big chest a tap while it shows does nothing";
    advance(FtueInfoBubble::kHideAfterMs);
    EXPECT_FALSE(big->infoBubble()->isShowing());

    // A collected chest ignores taps; a small bubble made to stay stays.
    auto collected = FtueChest::createSmall({.id = 1}, chest("collected"));
    collected->onTapped();
    EXPECT_FALSE(collected->infoBubble());
    auto staying = FtueInfoBubble::createSmall(1, true);
    advance(10000);
    EXPECT_TRUE(staying->isShowing());
    // The staying bubble has no end of its own in these ten seconds, so it has to be hidden by a
    // call.
    staying->hide();
    EXPECT_FALSE(staying->isShowing());
    for (auto& c : {small, big, collected}) c->destroy();
    staying->destroy();
}

}  // namespace
