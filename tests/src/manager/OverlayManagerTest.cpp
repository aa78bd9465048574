/*
 * Runs uiManager through opening, replacing, queueing and closing overlays on a clock the tests
 * move by hand. showOverlay answers at once with opened, refused or failed, while
 * showOverlayOrQueue may park the request until the screen is free and 3000 ms have passed.
 * Recording overlays and the hidden(tag) callbacks write to a shared event list, so the tests can
 * check the order of init, destroy and hide as well as the end state. Each test calls startInLobby
 * before it opens anything, and the scene block, the queue and the count of display groups all
 * decide whether a request gets through.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/Group.h"

#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/offerManager.h"
#include "tests/src/manager/FrameTest.h"

using engine::runtime;
using Events = std::vector<std::string>;

namespace {

class OverlayManagerTest : public FrameTest {};

TEST_F(OverlayManagerTest, ASecondOpeningIsRefusedUntilTheBlockEndsThenReplacesTheFirst) {
    startInLobby();
    ASSERT_EQ(uiManager->showOverlay("test.a", {}, hidden("a")), OverlayResult::Opened);
    // Opening test.a starts a block of about 2000 ms: at 1999 ms a second opening is still
    // refused, at 2001 ms it goes through.
    runtime().advance(1999);
    EXPECT_EQ(uiManager->showOverlay("test.b", {}, hidden("b")), OverlayResult::Refused);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.a");
    EXPECT_TRUE(traced("overlay", "refused", "test.b"));
    runtime().advance(2);
    EXPECT_EQ(uiManager->showOverlay("test.b", {}, hidden("b")), OverlayResult::Opened);
    // The replaced overlay closes and its callback runs before the new one is built.
    EXPECT_EQ(overlayEvents(), (Events{"a.init", "a.destroy", "a.hidden", "b.init"}));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.b");
    // The refused opening's callback never runs.
    uiManager->hideOverlay();
    EXPECT_EQ(gEvents.back(), "b.hidden");
    // hidden("b") was handed over twice, with the refused and with the accepted opening. A single
    // "b.hidden" shows that the refusal dropped its callback.
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "b.hidden"), 1);
    EXPECT_TRUE(traced("overlay", "show", "test.a"));
    EXPECT_TRUE(traced("overlay", "hide", "test.b"));
}

TEST_F(OverlayManagerTest, IgnoreBlockOpensDuringTheBlockAndIgnoreBlockSceneChangesStartsNone) {
    startInLobby();
    // The flag concerns the block this opening would start, so the next overlay can follow without
    // moving the clock.
    uiManager->showOverlay("test.a", {}, {}, {.ignoreBlockSceneChanges = true});
    EXPECT_FALSE(uiManager->isSceneBlockActive());
    uiManager->hideOverlay();
    uiManager->showOverlay("test.b");
    EXPECT_TRUE(uiManager->isSceneBlockActive());
    EXPECT_EQ(uiManager->showOverlay("test.c"), OverlayResult::Refused);
    // ignoreBlock gets past a block that is already running, the one that refused the same path a
    // line earlier.
    EXPECT_EQ(uiManager->showOverlay("test.c", {}, {}, {.ignoreBlock = true}), OverlayResult::Opened);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.c");
    // Closing the replaced overlay lifted the block c had just set.
    EXPECT_FALSE(uiManager->isSceneChangeForbidden());
}

TEST_F(OverlayManagerTest, OneObjectServesEveryShowingAndKeepsItsFields) {
    startInLobby();
    uiManager->showOverlay("test.a", nlohmann::json{{"n", 1}});
    auto first = overlay("a");
    first->keptField = 7;
    // Kept across the hide so that it can be compared with the view of the second showing: the
    // overlay object is reused, its view is built anew.
    auto firstView = first->view();
    uiManager->hideOverlay();
    // Steps past the block of about 2000 ms that the first opening set; without it the second
    // showOverlay would be refused.
    runtime().advance(2001);
    uiManager->showOverlay("test.a", nlohmann::json{{"n", 2}});
    auto second = overlay("a");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->keptField, 7);
    EXPECT_EQ(second->showings, 2);
    EXPECT_EQ(second->params().data()["n"], 2);
    EXPECT_NE(second->view(), firstView);
    EXPECT_TRUE(firstView->isRemoved());
}

TEST_F(OverlayManagerTest, AFailingInitLeavesNothingAndCallsTheHideCallbackOnce) {
    // Turns the offer block on. With the feature off, the check below that forbiddenFor is empty
    // would say nothing about the clean-up after a failure.
    dataManager->setConfig(nlohmann::json{{"config", {{"featureEnabled", {{"overlay_offer_block_all", true}}}}}});
    startInLobby();
    EXPECT_EQ(uiManager->showOverlay("test.fail", {}, hidden("fail")), OverlayResult::Failed);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "");
    // A failed init still goes through destroy and then the hide callback, so a caller waiting for
    // the overlay to go away is not left hanging.
    EXPECT_EQ(overlayEvents(), (Events{"fail.init", "fail.destroy", "fail.hidden"}));
    EXPECT_TRUE(offerManager->forbiddenFor.empty()) << "offers stay blocked after a failed opening";
    EXPECT_FALSE(uiManager->isSceneBlockActive());
    EXPECT_TRUE(overlay("fail")->isDestroyed());
    EXPECT_TRUE(logged("ERROR: in overlay init:test.fail: broken screen"));
    EXPECT_TRUE(traced("overlay", "failed", "test.fail"));
    // The app carries on.
    EXPECT_EQ(uiManager->showOverlay("test.a"), OverlayResult::Opened);
}

TEST_F(OverlayManagerTest, AnUnknownPathOpensNothingAndIsLogged) {
    startInLobby();
    EXPECT_EQ(uiManager->showOverlay("src.view.from.server", {}, hidden("x")), OverlayResult::Failed);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "");
    // No overlay object exists for this path, hence no init or destroy event, but the caller's
    // hide callback runs all the same.
    EXPECT_EQ(overlayEvents(), (Events{"x.hidden"}));
    EXPECT_TRUE(logged("src.view.from.server"));
}

TEST_F(OverlayManagerTest, TheOfferBlockFollowsTheOverlayWithTheConfiguredTime) {
    dataManager->setConfig(nlohmann::json{
        {"config", {{"featureEnabled", {{"overlay_offer_block_all", true}}}, {"overlay_block_time", 45}}}});
    startInLobby();
    uiManager->showOverlay("test.a");
    // The entry under "overlay_block" holds overlay_block_time from the configuration, here 45,
    // and goes away with the overlay.
    EXPECT_EQ(offerManager->forbiddenFor["overlay_block"], 45);
    uiManager->hideOverlay();
    EXPECT_TRUE(offerManager->forbiddenFor.empty());
}

TEST_F(OverlayManagerTest, QueuedOverlaysOpenInOrder3000MsAfterEachClose) {
    startInLobby();
    uiManager->showOverlay("test.a");
    for (const char* tag : {"b", "c", "d"}) {
        EXPECT_EQ(uiManager->showOverlayOrQueue(std::string("test.") + tag, {}, hidden(tag)), OverlayResult::Queued);
    }
    EXPECT_TRUE(uiManager->isOverlayInQueueOrShow("test.c"));
    // Longer than the 3000 ms queue delay, so it is the shown overlay and not the delay that holds
    // the queue back.
    runtime().advance(5000);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.a") << "nothing opens while an overlay is shown";
    for (const char* tag : {"b", "c", "d"}) {
        uiManager->hideOverlay();
        // The delay counts from each close: nothing at 2999 ms, the next entry at exactly 3000 ms.
        // The entries come out in the order in which they went in.
        runtime().advance(2999);
        EXPECT_FALSE(uiManager->isOverlayOnTop());
        runtime().advance(1);
        EXPECT_EQ(uiManager->getCurrentOverlayName(), std::string("test.") + tag);
    }
    EXPECT_TRUE(uiManager->queuedOverlayNames().empty());
}

TEST_F(OverlayManagerTest, DeletedEntriesNeverOpen) {
    startInLobby();
    uiManager->showOverlay("test.a");
    uiManager->showOverlayOrQueue("test.b");
    // The same path may wait twice. One deleteFromQueue has to remove both entries, or test.b
    // would open in place of test.c at the end.
    uiManager->showOverlayOrQueue("test.b");
    uiManager->showOverlayOrQueue("test.c");
    uiManager->deleteFromQueue("test.b");
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow("test.b"));
    uiManager->deleteFromQueue("test.a");
    EXPECT_TRUE(uiManager->isOverlayInQueueOrShow("test.a")) << "the shown overlay stays";
    uiManager->hideOverlay();
    runtime().advance(3000);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.c");
}

TEST_F(OverlayManagerTest, AQueuedRequestWaitsForACountedLayer) {
    startInLobby();
    // A counted display group holds the queue back just as a shown overlay does, although
    // isOverlayOnTop stays false.
    uiManager->displayGroupShown();
    EXPECT_EQ(uiManager->showOverlayOrQueue("test.a"), OverlayResult::Queued);
    runtime().advance(10000);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    // Brings the count from 1 to 0, and the 3000 ms start here; the 10000 ms already waited do not
    // count.
    uiManager->displayGroupHidden();
    runtime().advance(2999);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    runtime().advance(1);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.a");
    // An extra report cannot push the count below zero.
    uiManager->displayGroupHidden();
    uiManager->displayGroupHidden();
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
    // Had the two surplus reports been subtracted, the count would stand at -1 here instead of 1,
    // and a visible layer would no longer hold the queue.
    uiManager->displayGroupShown();
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 1);
}

TEST_F(OverlayManagerTest, ARequestDuringTheBlockIsQueuedAndOpensAfterTheBlock) {
    startInLobby();
    // A game start blocks scene changes for 5000 ms.
    uiManager->showWebView({.link = "https://games.test/slot", .ignoreFadeIn = true, .gameId = "slot"});
    runtime().advance(100);
    EXPECT_EQ(uiManager->showOverlayOrQueue("test.a", {}, hidden("a")), OverlayResult::Queued);
    // The block ends at 5000 ms; the queue is checked 3000 ms later.
    runtime().advance(7899);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    runtime().advance(1);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.a");
}

TEST_F(OverlayManagerTest, AnEntryTheBlockRefusesStaysAtTheHeadOfTheQueue) {
    startInLobby();
    uiManager->showOverlay("test.a");
    uiManager->showOverlayOrQueue("test.b");
    uiManager->showOverlayOrQueue("test.c");
    // On the clock from here: the hide at 2500 sets a check for 5500, the game start at 3500
    // blocks until 8500. The check at 5500 therefore meets the block, and the next one comes at
    // 8500 + 3000 = 11500.
    runtime().advance(2500);
    uiManager->hideOverlay();  // the queue check falls 3000 ms later
    runtime().advance(1000);
    uiManager->showWebView({.link = "https://games.test/slot", .ignoreFadeIn = true, .gameId = "slot"});
    runtime().advance(3000);  // the check meets the block
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    // A refused entry must not be taken off the queue or moved behind test.c, or the request would
    // be lost or overtaken.
    EXPECT_EQ(uiManager->queuedOverlayNames(), (Events{"test.b", "test.c"}));
    runtime().advance(2000 + 2999);  // the block is lifted, the queue checked 3000 ms later
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    runtime().advance(1);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.b");
}

TEST_F(OverlayManagerTest, ResetFalseKeepsTheOverlayAndEmptiesTheQueue) {
    startInLobby();
    uiManager->showOverlay("test.a");
    uiManager->showOverlayOrQueue("test.b");
    // With false the shown overlay survives, but the waiting requests are dropped without being
    // opened.
    uiManager->reset(false);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.a");
    EXPECT_TRUE(uiManager->queuedOverlayNames().empty());
    uiManager->hideOverlay();
    // Well past the 3000 ms after which a remaining entry would have opened.
    runtime().advance(10000);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    // Without the flag the overlay closes too.
    uiManager->showOverlay("test.c");
    uiManager->reset();
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

TEST_F(OverlayManagerTest, AResetCallbackIsNotRun) {
    startInLobby();
    uiManager->showOverlay("test.a", {}, hidden("a"));
    // Drops the callback and leaves the overlay alone: the later hide still destroys it, with no
    // "a.hidden" event.
    uiManager->resetHideOverlayCallback();
    uiManager->hideOverlay();
    EXPECT_EQ(overlayEvents(), (Events{"a.init", "a.destroy"}));
}

TEST_F(OverlayManagerTest, AHideCallbackMayOpenTheNextOverlay) {
    startInLobby();
    // The callback calls back into uiManager while hideOverlay is still at work. The rest of that
    // hide must not clear or destroy the overlay that has just been opened.
    uiManager->showOverlay("test.a", {}, [] { uiManager->showOverlay("test.b"); });
    uiManager->hideOverlay();
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.b");
    EXPECT_TRUE(overlay("b")->view() && !overlay("b")->isDestroyed());
}

// An overlay whose init closes the current overlay at once.
class ClosingOverlay : public RecordingOverlay {
public:
    ClosingOverlay() : RecordingOverlay("closing") {}
    // Records the init first, then closes while showOverlay has not yet returned, so the manager
    // has to notice that its overlay is gone before it reports success.
    void init(const OverlayParams& params) override {
        RecordingOverlay::init(params);
        close();
    }
};

TEST_F(OverlayManagerTest, AnOverlayClosedDuringItsInitIsNotLeftOnScreen) {
    startInLobby();
    uiManager->overlays().add("test.closing", [] { return std::make_shared<ClosingOverlay>(); });
    EXPECT_EQ(uiManager->showOverlay("test.closing", {}, hidden("closing")), OverlayResult::Failed);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    // The callback comes before destroy here, the reverse of a failing init, because the close
    // happens in the middle of the opening.
    EXPECT_EQ(overlayEvents(), (Events{"closing.init", "closing.hidden", "closing.destroy"}));
    auto closing = std::dynamic_pointer_cast<RecordingOverlay>(uiManager->overlays().get("test.closing"));
    EXPECT_TRUE(closing->isDestroyed());
    EXPECT_EQ(closing->view(), nullptr);
}

TEST_F(OverlayManagerTest, CloseFromAReplacedOverlayClosesTheCurrentOne) {
    startInLobby();
    uiManager->showOverlay("test.a");
    // The block set by test.a is still running, so the replacement needs ignoreBlock.
    uiManager->showOverlay("test.b", {}, {}, {.ignoreBlock = true});
    // close() acts on whatever overlay is current, not on the object it is called on. A late close
    // from a replaced overlay therefore takes its successor down.
    overlay("a")->close();
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    EXPECT_TRUE(overlay("b")->isDestroyed());
}

TEST_F(OverlayManagerTest, ParamsCarryCallbacksBesideTheRecord) {
    startInLobby();
    int called = 0;
    OverlayParams params(nlohmann::json{{"amount", 5}});
    params.with("closeCallback", std::function<void()>([&called] { ++called; }));
    uiManager->showOverlay("test.a", params);
    const auto& given = overlay("a")->params();
    EXPECT_EQ(given.data()["amount"], 5);
    ASSERT_NE(given.get<std::function<void()>>("closeCallback"), nullptr);
    (*given.get<std::function<void()>>("closeCallback"))();
    EXPECT_EQ(called, 1);
    // The lookup checks the type as well as the name: asking for the same entry as an int gives
    // nullptr, so callers must test the pointer before using it.
    EXPECT_EQ(given.get<int>("closeCallback"), nullptr);
}

TEST_F(OverlayManagerTest, InitFeatureCallsBackAtOnceForAReadyPack) {
    startInLobby();
    // An unpacked pack whose files are all there is ready.
    dataManager->setAssetConfigValue("assetfeaturebingo",
                                     {{"featureName", "bingo"}, {"assetScale", ""}, {"fileName", "bingo_1.zip"},
                                      {"version", "1"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistbingo", {"bingo/bg.png"});
    ASSERT_TRUE(engine::files().write("bingo/bg.png", "png", engine::BaseDir::Temporary));
    bool success = false;
    // The clock is not moved between this call and the check of success, so the callback has to
    // run inside initFeature itself. Its captured locals are still alive then.
    uiManager->initFeature("bingo", "Bingo", [&](bool ok, const nlohmann::json& info, int code) {
        success = ok && info["featureName"] == "bingo" && code == 0;
    }, "1");
    EXPECT_TRUE(success);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
}

TEST_F(OverlayManagerTest, InitFeatureOpensTheLoaderOverTheCurrentOverlay) {
    startInLobby();
    uiManager->overlays().add("src.view.featureLoader.overlay", [] { return std::make_shared<RecordingOverlay>("loader"); });
    uiManager->showOverlay("test.a", {}, hidden("a"));
    // The loader replaces test.a although the block of that opening is still running. The final
    // true reaches the loader as forceDownload.
    uiManager->initFeature("bingo", "Bingo", {}, "2", true);
    EXPECT_EQ(overlayEvents(), (Events{"a.init", "a.destroy", "a.hidden", "loader.init"}));
    // The loader counts as a display group, which also keeps queued overlays waiting while it is
    // up.
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 1);
    auto loader = std::dynamic_pointer_cast<RecordingOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->params().data()["featureName"], "bingo");
    EXPECT_EQ(loader->params().data()["forceDownload"], true);
    EXPECT_NE(loader->params().get<UiManager::FeatureCallback>("onCompleteCallback"), nullptr);
}

TEST_F(OverlayManagerTest, ALoaderThatCannotOpenLeavesNoCountedLayer) {
    startInLobby();
    uiManager->initFeature("bingo", "Bingo", {}, "2");
    // No loader is registered under its path in this test, so the opening fails. A count left at 1
    // would hold the overlay queue back for good.
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
}

}  // namespace
