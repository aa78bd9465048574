// Both generations of the feature loader screen, opened through uiManager's
// gate against the loopback test server.
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/featureLoader-v2/overlay.h"
#include "src/view/featureLoader/LoaderTexts.h"
#include "src/view/featureLoader/overlay.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "tests/src/assetpacks/PackTest.h"

namespace {

using nlohmann::json;

// What the gate's callback reported. The count shows a callback that came twice or not at all, and
// code stays -1 until the first call.
struct Result {
    int calls = 0;
    bool success = false;
    json info;
    int code = -1;
};

// Opens loader screens through uiManager and reads them back by the names of their display
// objects, so renaming an object in a view breaks these tests.
class LoaderTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        registerFeatureLoaderOverlays(uiManager->overlays());
        // A screen that has nothing to do with loading, used to check that a finishing loader
        // leaves other screens alone.
        uiManager->overlays().add("test.other", [] { return std::make_shared<Plain>(); });
    }
    // Opens the gate for a pack; the generation follows the flag.
    std::shared_ptr<Result> open(const std::string& pack, bool v3, bool force = false) {
        // The flag has to be set before initFeature, which picks the generation of the screen.
        dataManager->setConfig({{"config", {{"featureEnabled", {{"featureloaderv3", v3}}}}}});
        // Shared with the callback, which may run long after open() has returned, or not at all.
        auto result = std::make_shared<Result>();
        uiManager->initFeature(
            pack, "League",
            [result](bool success, const json& info, int code) {
                ++result->calls;
                result->success = success;
                result->info = info;
                result->code = code;
            },
            "", force);
        return result;
    }
    // Gives the text of the first Text that is a direct child of the named group. The two markers
    // keep a missing group and a group without text apart from a label that is really empty.
    static std::string shown(const std::shared_ptr<engine::Group>& root, const std::string& name) {
        auto group = std::dynamic_pointer_cast<engine::Group>(root ? root->findByName(name) : nullptr);
        if (!group) return "<none>";
        for (const auto& child : group->children()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) return text->text();
        }
        return "<no text>";
    }
    // An object counts as visible only if all its parents are too, since hiding a group leaves the
    // flags of its children as they were.
    static bool visible(const std::shared_ptr<engine::Group>& root, const std::string& name) {
        auto object = root ? root->findByName(name) : nullptr;
        if (!object) return false;
        for (auto* o = object.get(); o; o = o->parent()) {
            if (!o->isVisible()) return false;
        }
        return true;
    }
    // Null when no overlay is open or when the current one is of another type, so it also serves
    // as a check for which generation was opened.
    static std::shared_ptr<FeatureLoaderV2Overlay> v2() {
        return std::dynamic_pointer_cast<FeatureLoaderV2Overlay>(uiManager->getCurrentOverlay());
    }
    // Taken from the overlays already made, not from the current one, so it doesn't depend on
    // which screen is on top.
    static std::shared_ptr<FeatureLoaderOverlay> v1() {
        return std::dynamic_pointer_cast<FeatureLoaderOverlay>(uiManager->overlays().made(FeatureLoaderOverlay::kPath));
    }
    // Call this before open() or before the load in question, because the connection is looked at
    // when the loader decides whether to ask first.
    static void offWifi() {
        auto phone = engine::platform::FakeNativePlugin::install();
        phone->useDeviceProfile("android", "google");
        phone->setResult("getConnectionType", 1);
    }

    // The smallest overlay that works: it presents itself as soon as it is initialised.
    struct Plain : BaseOverlay {
        void init(const OverlayParams& params) override {
            BaseOverlay::init(params);
            present();
        }
    };
};

TEST_F(LoaderTest, SizesAndPercentagesForDisplay) {
    // Sizes are divided by 1048576, rounded to two places and written with a decimal comma and no
    // trailing zeros: 1572864 gives "1,5", and 1234567 is about 1.177 and gives "1,18".
    EXPECT_EQ(featureloader::sizeInMB(1572864), "1,5");
    EXPECT_EQ(featureloader::sizeInMB(512 * 1024), "0,5");
    EXPECT_EQ(featureloader::sizeInMB(2 * 1024 * 1024), "2");
    EXPECT_EQ(featureloader::sizeInMB(1234567), "1,18");
    EXPECT_EQ(featureloader::percentOf(512 * 1024, 2 * 1024 * 1024), 25);
    // A total of zero or an unknown total gives no percentage at all, rather than 0 or a division
    // by zero.
    EXPECT_EQ(featureloader::percentOf(5, 0), std::nullopt);
    // The largest 64-bit value also guards the arithmetic: multiplying it by 100 in 64 bits would
    // overflow before the cap at 100 could apply.
    EXPECT_EQ(featureloader::percentOf(INT64_MAX, 1), 100) << "more than a short estimate shows as done";
    EXPECT_EQ(featureloader::percentOf(5, std::nullopt), std::nullopt);
}

TEST_F(LoaderTest, SecondGenerationShowsTheLoadAndHandsOverAfterClosing) {
    serve("leaguev2", "leaguev2.zip");
    auto result = open("leaguev2", true);
    auto loader = v2();
    ASSERT_TRUE(loader);
    auto content = loader->content();
    // Read before the loop has run, so this is the state the screen opens in.
    EXPECT_EQ(shown(content, "status"), kit::S_("featureloader.wait") + "...");
    EXPECT_TRUE(visible(content, "closeButton"));
    // waitMs() turns positive once the load has ended and the screen only stays up to show the
    // outcome.
    ASSERT_TRUE(runUntil([loader] { return loader->waitMs() > 0; }));
    EXPECT_EQ(loader->waitMs(), FeatureLoaderV2Overlay::kSuccessWaitMs);
    // After a success the close button is gone, so the player can't close the screen in the short
    // wait and lose the callback.
    EXPECT_FALSE(visible(content, "closeButton"));
    EXPECT_EQ(shown(content, "status"), kit::S_("featureloader.complete"));
    // Checks the edge of the wait: at 499 ms the screen is up and nobody has been called, one more
    // millisecond closes it and then calls back.
    engine::runtime().advance(499);
    EXPECT_EQ(shown(content, "percent"), "100%");
    EXPECT_EQ(result->calls, 0);
    EXPECT_TRUE(loader->featureLoaderSparksAlive() > 0);
    engine::runtime().advance(1);
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
    EXPECT_EQ(result->calls, 1);
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->info["featureName"], "leaguev2");
    // Back to zero means the loader has returned its hold on the display groups. A count left over
    // here would show a screen that closed without cleaning up.
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
}

TEST_F(LoaderTest, SecondGenerationShowsAFailureFor30Seconds) {
    // No pack is served here, so the download itself fails and the screen shows 2003.
    auto result = open("leaguev2", true);
    auto loader = v2();
    ASSERT_TRUE(runUntil([loader] { return loader->waitMs() > 0; }));
    EXPECT_EQ(shown(loader->content(), "status"), "ERROR 2003 - " + kit::S_("featureloader.error2003"));
    // Unlike after a success, the player may close a failure early instead of sitting out the
    // wait.
    EXPECT_TRUE(visible(loader->content(), "closeButton"));
    // 29999 ms and 1 ms more make the full 30 seconds. The callback with the error code comes only
    // at their end.
    engine::runtime().advance(29999);
    EXPECT_EQ(uiManager->getCurrentOverlay(), loader);
    engine::runtime().advance(1);
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
    EXPECT_EQ(result->calls, 1);
    EXPECT_EQ(result->code, 2003);
}

// Two asks for one pack in the same frame (say a gift and an offer of one
// feature): one loader, one download, both answered, nothing left open.
TEST_F(LoaderTest, TwoAsksForOnePackShareTheLoaderAndBothAreAnswered) {
    serve("leaguev2", "leaguev2.zip");
    auto first = open("leaguev2", true);
    auto second = open("leaguev2", true);
    ASSERT_TRUE(v2());
    ASSERT_TRUE(runUntil([&] { return first->calls > 0 && second->calls > 0; }));
    // Runs on well past the closing wait, so that a second callback to either asker would show in
    // the counts below.
    engine::runtime().advance(1000);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
    EXPECT_TRUE(first->success && second->success);
    // A single GET proves that the second ask joined the running load and did not start its own.
    EXPECT_EQ(count("GET", packPath("leaguev2")), 1u);
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
    // The loader gone, a new ask of a missing pack opens a new one.
    auto third = open("loyalty", true);
    // Shows that the shared loader left no state behind that would swallow later asks.
    EXPECT_TRUE(v2());
}

TEST_F(LoaderTest, SecondGenerationClosedByThePlayerNeverCallsBackButTheLoadGoesOn) {
    serve("leaguev2", "leaguev2.zip");
    auto result = open("leaguev2", true);
    ASSERT_TRUE(v2());
    // Tapped before the loop has run, so the load is still under way when the screen goes.
    ASSERT_TRUE(engine::input::tap(*v2()->content()->findByName("closeButton")));
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
    ASSERT_TRUE(runUntil([] { return !assetFeatureLoadManager->isFeatureLoading(); }));
    // Longer than the success wait, so a callback that was merely late would be counted.
    engine::runtime().advance(1000);
    EXPECT_EQ(result->calls, 0);
    // The download belongs to the feature manager and not to the screen, so the pack is ready for
    // the next ask though this one was never answered.
    EXPECT_TRUE(assetFeatureLoadManager->checkFeatureInfoState("leaguev2")["ready"]);
}

TEST_F(LoaderTest, WithoutAPackNameBothGenerationsCloseAtOnce) {
    // Both values of the flag run through the same checks, as the two screens are separate classes
    // and each needs its own guard for an empty name.
    for (bool v3 : {true, false}) {
        auto result = open("", v3);
        EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
        EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
        EXPECT_FALSE(assetFeatureLoadManager->isFeatureLoading());
    }
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(LoaderTest, FirstGenerationOffWifiAsksWithTheSizeAndLoadsOnTheButton) {
    offWifi();
    serve("leaguev2", "leaguev2.zip");
    auto result = open("leaguev2", false);
    auto loader = v1();
    ASSERT_TRUE(loader);
    auto view = loader->view();
    // The question appears only once the size of the pack is known, hence the wait.
    ASSERT_TRUE(runUntil([view] { return visible(view, "questionText"); }));
    EXPECT_EQ(shown(view, "questionText"), kit::S_("featureloader.installquestion"));
    // The expected size comes from the fixture file itself, so rebuilding the zip doesn't break
    // the test.
    EXPECT_EQ(shown(view, "sizeText"),
              kit::S_("featureloader.size", {{"value", featureloader::sizeInMB(fixture("leaguev2.zip").size())}}));
    EXPECT_FALSE(visible(view, "progressLine"));
    // Up to the tap the pack itself must not be fetched: the size has to be found out without a
    // GET.
    EXPECT_EQ(count("GET", packPath("leaguev2")), 0u);
    // The screen sits in the shared message window, whose close button is its own.
    auto window = view->findByName("genericMessage");
    ASSERT_TRUE(window);
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Group>(window)->findByName("closeButton"));

    ASSERT_TRUE(engine::input::tap(*view->findByName("downloadButton")));
    // Checked straight after the tap, with no loop in between: the switch from question to
    // progress doesn't wait for the network.
    EXPECT_TRUE(visible(view, "progressLine"));
    ASSERT_TRUE(runUntil([result] { return result->calls > 0; }));
    EXPECT_TRUE(result->success);
    EXPECT_EQ(count("GET", packPath("leaguev2")), 1u);
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
}

TEST_F(LoaderTest, FirstGenerationForcedOrOnWifiLoadsAtOnce) {
    serve("leaguev2", "leaguev2.zip");
    // No fake phone is installed yet, and the connection then counts as WiFi, so no question is
    // asked.
    auto onWifi = open("leaguev2", false);
    ASSERT_TRUE(runUntil([onWifi] { return onWifi->calls > 0; }));
    EXPECT_TRUE(onWifi->success);

    offWifi();
    // Another pack is used because leaguev2 is already unpacked and would not need a download any
    // more.
    serve("loyalty", "loyalty.zip");
    // With force set the load starts without a tap even off WiFi.
    auto forced = open("loyalty", false, true);
    ASSERT_TRUE(runUntil([forced] { return forced->calls > 0; }));
    EXPECT_TRUE(forced->success);
    EXPECT_EQ(count("GET", packPath("loyalty")), 1u);
}

TEST_F(LoaderTest, FirstGenerationWithoutASizeShowsTheRedLineAndFailsWith2005) {
    // Off WiFi the size is asked for first. Nothing is served, so that step already fails and
    // gives 2005 instead of the 2003 of a failed download.
    offWifi();
    auto result = open("leaguev2", false);
    auto view = v1()->view();
    ASSERT_TRUE(runUntil([view] { return shown(view, "errorLine") != ""; }));
    EXPECT_EQ(shown(view, "errorLine"), "ERROR 2005 - " + kit::S_("featureloader.error2005"));
    EXPECT_EQ(shown(view, "progressLine"), "");
    // The same 30 seconds as in the second generation, with the callback at the end of them.
    engine::runtime().advance(29999);
    EXPECT_EQ(result->calls, 0);
    engine::runtime().advance(1);
    EXPECT_EQ(result->calls, 1);
    EXPECT_EQ(result->code, 2005);
    EXPECT_EQ(result->info["featureName"], "leaguev2");
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
}

TEST_F(LoaderTest, FirstGenerationClosedDuringTheLoadStillCallsBackAndLeavesOtherScreens) {
    serve("leaguev2", "leaguev2.zip");
    auto result = open("leaguev2", false);
    // Waits for the load to have begun, so that the screen is closed in the middle of it and not
    // before it.
    ASSERT_TRUE(runUntil([] { return assetFeatureLoadManager->isFeatureLoading(); }));
    uiManager->hideOverlay();
    uiManager->showOverlay("test.other");
    // Here the generations differ: a first generation loader closed during the load still answers
    // its caller, a second generation one doesn't.
    ASSERT_TRUE(runUntil([result] { return result->calls > 0; }));
    EXPECT_TRUE(result->success);
    // On completion the loader closes only itself. If it hid whatever is current, this screen
    // would vanish.
    EXPECT_TRUE(std::dynamic_pointer_cast<Plain>(uiManager->getCurrentOverlay()));
}

TEST_F(LoaderTest, FirstGenerationClosedAtTheQuestionNeitherLoadsNorCallsBack) {
    offWifi();
    serve("leaguev2", "leaguev2.zip");
    auto result = open("leaguev2", false);
    auto view = v1()->view();
    ASSERT_TRUE(runUntil([view] { return visible(view, "questionText"); }));
    ASSERT_TRUE(engine::input::tap(*view->findByName("closeButton")));
    // Longer than the 30 seconds a failure is shown, so a callback from a forgotten timer would be
    // caught too.
    engine::runtime().advance(31000);
    EXPECT_EQ(result->calls, 0);
    EXPECT_EQ(count("GET", packPath("leaguev2")), 0u);
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
}

TEST_F(LoaderTest, FirstGenerationUpdateQuestionFetchesTheChangedPack) {
    serve("leaguev2", "leaguev2.zip");
    ASSERT_TRUE(load("leaguev2")->success);
    // The flag is set by hand in the stored record, which spares the test a version check against
    // the server. A real load has to come first so that there is a record.
    json record = config("assetfeatureleaguev2");
    record["fileVersionChanged"] = true;
    dataManager->setAssetConfigValue("assetfeatureleaguev2", record);
    // The same path now carries the second edition of the zip.
    serve("leaguev2", "leaguev2b.zip");
    offWifi();
    auto result = open("leaguev2", false);
    auto view = v1()->view();
    ASSERT_TRUE(runUntil([view] { return visible(view, "questionText"); }));
    EXPECT_EQ(shown(view, "questionText"), kit::S_("featureloader.upatequestion"));
    // Asking alone must not clear the flag, or a player who closes the question would never be
    // offered the update again.
    EXPECT_EQ(config("assetfeatureleaguev2")["fileVersionChanged"], true);
    ASSERT_TRUE(engine::input::tap(*view->findByName("downloadButton")));
    ASSERT_TRUE(runUntil([result] { return result->calls > 0; }));
    EXPECT_TRUE(result->success);
    // One GET from the load at the top and one for the update.
    EXPECT_EQ(count("GET", packPath("leaguev2")), 2u);
    EXPECT_EQ(config("assetfeatureleaguev2")["fileVersionChanged"], false);
    // The new zip's files have to replace the ones already unpacked, not just fill gaps.
    EXPECT_EQ(temporary("leaguev2/header.png"), "header picture, second edition");
}

}  // namespace
