// The seasonal scrapbook intros over the virtual clock and a file cache
// whose pictures answer after 100 ms: the preload before opening, the go
// button's callback and close sounds, the back key, and the timed scene
// steps of the carnival and Oktoberfest layers.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/easter2017-sb/infoteaser.h"
#include "src/view/eventsystem/karneval2017-sb/infoteaser.h"
#include "src/view/eventsystem/newyear2016-sb/infoteaser.h"
#include "src/view/eventsystem/newyear2016-sb/rocket.h"
#include "src/view/eventsystem/oktoberfest2017-sb/infoteaser.h"
#include "src/view/eventsystem/registerLegacyEventViews.h"
#include "src/view/scrapbook/effects/firework.h"
#include "src/view/ui/confetticannon.h"
#include "utils/kit/Globals.h"
#include "tests/src/events/RemotePicturesTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kCarnival = "src.view.eventsystem.karneval2017-sb.infoteaser";
constexpr const char* kOktoberfest = "src.view.eventsystem.oktoberfest2017-sb.infoteaser";
constexpr const char* kNewYear = "src.view.eventsystem.newyear2016-sb.infoteaser";
// The overlay is registered under the "noprizes" path, while its pictures come from the
// easter2017-sb folder, as the failing-picture test shows.
constexpr const char* kEaster = "src.view.eventsystem.easter2017-sb-noprizes.infoteaser";

// Opens the intros the way the game does and records what comes out of them: callbacks, errors and
// played sounds. Time moves only through advance(), so the delays in the tests are exact positions
// on the virtual clock.
class ScrapbookIntroTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        // open() looks its layer up in this registry, so the views must be registered before any
        // test body runs.
        registerLegacyEventViews(uiManager->overlays(), *legacyTeasers);
        // The headline picture carries the language in its name; the Easter test expects
        // headline_en.png.
        dataManager->setLocale("en");
        recorder = &engine::useAudioRecorder();
        for (const char* name : {"carnival_intro", "carnival_drum_hit", "carnival_tada"}) {
            const fs::path sound = dataDir() / "resources" / "assets/sounds/sfx" / (std::string(name) + ".mp3");
            fs::create_directories(sound.parent_path());
            std::ofstream(sound) << name;
        }
        engine::files().setResourceDir(dataDir() / "resources");
    }
    void TearDown() override {
        engine::useAudioRecorder();
        RemotePicturesTest::TearDown();
    }

    // As the info-teaser opening does: preload, then show with the callback.
    void open(const char* path) {
        auto layer = std::dynamic_pointer_cast<ScrapbookIntroLayer>(uiManager->overlays().get(path));
        ASSERT_TRUE(layer);
        layer->preload(
            [this, path] {
                OverlayParams params(json::object());
                // Two different endings are counted. This one belongs to the go button, while the
                // function given to showOverlay below also runs when the back key closes the
                // layer.
                params.with("callBack", std::function<void()>([this] {
                                ++callBacks;
                                callBackAt = engine::runtime().getTimer();
                            }));
                uiManager->showOverlay(path, std::move(params), [this] { ++hideCallBacks; });
            },
            [this] { ++errors; });
        // Longer than the 100 ms the pictures take, so a successful layer is up on return. Delays
        // in the tests add to these 150 ms.
        advance(150);
    }
    template <class T = ScrapbookIntroLayer>
    static std::shared_ptr<T> shown() {
        // Null for a closed layer and for one of another type, which is why tests assert the
        // result before using it.
        return std::dynamic_pointer_cast<T>(uiManager->getCurrentOverlay());
    }
    // Start times in milliseconds, in the order recorded. Folder and extension are ignored: a play
    // of any path ending in carnival_tada.mp3 is found as "carnival_tada".
    std::vector<std::int64_t> playsOf(const std::string& name) const {
        std::vector<std::int64_t> at;
        for (const auto& play : recorder->plays())
            if (fs::path(play.name).stem() == name) at.push_back(play.atMs);
        return at;
    }
    static void pressBack() { engine::runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up}); }

    engine::AudioRecorder* recorder = nullptr;
    int callBacks = 0, hideCallBacks = 0, errors = 0;
    double callBackAt = 0;
};

TEST_F(ScrapbookIntroTest, AFailingPictureOpensNothing) {
    failing.insert("scrapbook-events/easter2017-sb/intro/grass.png");
    open(kEaster);
    advance(500);
    // One error for the whole preload, although the other pictures were requested as well. The
    // extra 500 ms would reveal a late opening.
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(requestsOf("scrapbook-events/easter2017-sb/intro/headline_en.png"), 1u);
    EXPECT_EQ(requestsOf("scrapbook-events/easter2017-sb/intro/body.png"), 1u);
}

TEST_F(ScrapbookIntroTest, TheGoButtonCallsBackOnceThenSoundsAndCloses) {
    open(kCarnival);
    auto layer = shown();
    ASSERT_TRUE(layer);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(playsOf("carnival_intro").size(), 1u);
    advance(2000);
    // The callback, the closing and the release of the root all happen inside the tap, hence no
    // advance() before the checks. The local `layer` pointer keeps the object alive for the second
    // hide().
    ASSERT_TRUE(engine::input::tap(*layer->goButton()));
    EXPECT_EQ(callBacks, 1);
    EXPECT_FALSE(shown()) << "closed";
    EXPECT_FALSE(layer->root());
    layer->hide();
    EXPECT_EQ(callBacks, 1) << "a second hide is inert";
    EXPECT_EQ(hideCallBacks, 1);
    advance(500);
    const auto drum = playsOf("carnival_drum_hit"), tada = playsOf("carnival_tada");
    ASSERT_EQ(drum.size(), 1u);
    ASSERT_EQ(tada.size(), 1u);
    // The tada follows the callback by 400 ms. With a callback at 2150 it may start between 2530
    // and 2570; the margin allows for the clock's steps.
    EXPECT_NEAR(static_cast<double>(tada.front()) - callBackAt, 400, 20);
}

TEST_F(ScrapbookIntroTest, TheBackKeyClosesWithoutTheCallback) {
    open(kCarnival);
    ASSERT_TRUE(shown());
    advance(100);
    // Unlike the go button, the key is given 50 ms to take effect before the layer is expected to
    // be gone.
    pressBack();
    advance(50);
    EXPECT_FALSE(shown());
    EXPECT_EQ(callBacks, 0);
    EXPECT_EQ(hideCallBacks, 1);
    EXPECT_TRUE(playsOf("carnival_drum_hit").empty());
}

TEST_F(ScrapbookIntroTest, AnEarlyCloseAddsNoStreamersCannonOrScene) {
    open(kCarnival);
    auto layer = shown<CarnivalIntroLayer>();
    ASSERT_TRUE(layer);
    advance(50);  // 200 ms after opening
    // Closes before the decorations are due at 300 ms. The second that follows goes past that
    // moment, so a step still pending would show up in the lists below.
    uiManager->hideOverlay();
    advance(1000);
    EXPECT_TRUE(layer->streamers().empty());
    EXPECT_FALSE(layer->cannon());
    EXPECT_TRUE(layer->balloons().empty());

    // A reopening builds afresh: streamers and the burst at 300 ms.
    open(kCarnival);
    layer = shown<CarnivalIntroLayer>();
    ASSERT_TRUE(layer);
    advance(ScrapbookIntroLayer::kDecorationMs + 20);
    EXPECT_EQ(layer->streamers().size(), 5u);
    ASSERT_TRUE(layer->cannon());
    // The burst must hang in the layer's own root, so that it goes away with the layer, and take
    // the last child index, which is drawn on top.
    EXPECT_EQ(layer->cannon()->getView()->parent(), layer->root().get());
    EXPECT_EQ(layer->root()->indexOf(*layer->cannon()->getView()),
              static_cast<int>(layer->root()->numChildren()) - 1) << "in front of everything";
}

TEST_F(ScrapbookIntroTest, TheFourthLineIsNeverVisible) {
    open(kOktoberfest);
    auto layer = shown();
    ASSERT_TRUE(layer);
    advance(3000);
    ASSERT_EQ(layer->subTexts().size(), 5u);
    // Index 3 is the fourth line. It keeps alpha 0 after three seconds, when the other four have
    // reached 1.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(layer->subTexts()[i]->alpha(), i == 3 ? 0 : 1) << i;
}

TEST_F(ScrapbookIntroTest, TheBalloonsSwingAndStartAfreshInANewShowing) {
    open(kCarnival);
    auto layer = shown<CarnivalIntroLayer>();
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->balloons().size(), 4u);
    EXPECT_DOUBLE_EQ(layer->balloons()[0]->xScale(), 0.01);
    advance(2000);
    EXPECT_DOUBLE_EQ(layer->balloons()[0]->xScale(), 1) << "grown in by 1550 ms";
    EXPECT_EQ(layer->swingPhase(), 1) << "balloon 1 ended its first turn at 1500 ms";
    // Taken before the close, so the same balloon can be watched afterwards and told apart from
    // the first one of the next showing.
    const auto balloon = layer->balloons()[0];
    uiManager->hideOverlay();
    // Read after the hide and compared three seconds later: a swing still running would have
    // changed the angle.
    const double tilt = balloon->rotation();
    advance(3000);
    EXPECT_DOUBLE_EQ(balloon->rotation(), tilt) << "no balloon moves after the close";
    open(kCarnival);
    layer = shown<CarnivalIntroLayer>();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->swingPhase(), 0);
    EXPECT_NE(layer->balloons()[0], balloon);
}

TEST_F(ScrapbookIntroTest, TheOktoberfestGarlandsDropAndItsConfettiIsBlueAndWhite) {
    open(kOktoberfest);
    auto layer = shown<OktoberfestIntroLayer>();
    ASSERT_TRUE(layer);
    // Both garlands end near the top edge, the right one after a drop from -200 to -80. The left
    // one is mirrored through its x scale of -1.
    EXPECT_DOUBLE_EQ(layer->rightGarland()->y(), -200);
    advance(2000);
    EXPECT_NEAR(layer->rightGarland()->y(), -80, 0.01);
    EXPECT_NEAR(layer->leftGarland()->y(), -85, 0.01);
    EXPECT_DOUBLE_EQ(layer->leftGarland()->xScale(), -1);
    ASSERT_TRUE(layer->cannon());
    // The go button stays usable under the burst.
    ASSERT_TRUE(engine::input::tap(*layer->goButton()));
    EXPECT_EQ(callBacks, 1);
}

TEST_F(ScrapbookIntroTest, TheEasterEggsFloatBehindTheRabbitAndEndWithTheLayer) {
    open(kEaster);
    auto layer = shown<EasterIntroLayer>();
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->eggs().size(), static_cast<std::size_t>(EasterIntroLayer::kEggs));
    EXPECT_DOUBLE_EQ(layer->scene()->xScale(), 0) << "no egg is seen before the scene opens";
    advance(1500);
    EXPECT_DOUBLE_EQ(layer->scene()->xScale(), 1);
    // True when the front parts fill the last places of the scene, in their own order. With 10
    // children and 3 parts, `last` is 9 and the parts must sit at 7, 8 and 9. An egg put in front
    // of the rabbit would push them out of these places.
    const auto inFront = [&] {
        const auto& scene = *layer->scene();
        const int last = static_cast<int>(scene.numChildren()) - 1;
        const auto parts = layer->frontParts();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (scene.indexOf(*parts[i]) != last - static_cast<int>(parts.size() - 1 - i)) return false;
        return true;
    };
    EXPECT_TRUE(inFront());
    // Long enough for at least one egg to end its flight and start again. A restart is the moment
    // when the drawing order could be lost, so it is checked once more afterwards.
    advance(25000);
    int restarts = 0;
    for (const auto& egg : layer->eggs()) restarts += egg->starts > 1;
    EXPECT_GT(restarts, 0);
    EXPECT_TRUE(inFront()) << "also after the restarts";
    // Closing empties the egg list, so the image has to be fetched first to be examined later.
    const auto egg = layer->eggs().front()->image;
    uiManager->hideOverlay();
    EXPECT_TRUE(egg->isRemoved());
    EXPECT_TRUE(layer->eggs().empty());
    advance(20000);
    EXPECT_TRUE(egg->isRemoved()) << "none restarts";
}

TEST_F(ScrapbookIntroTest, ACloudLeavingRightComesBackFromTheLeft) {
    open(kEaster);
    auto layer = shown<EasterIntroLayer>();
    ASSERT_TRUE(layer);
    bool wrapped = false;
    std::vector<double> last;
    for (const auto& cloud : layer->clouds()) last.push_back(cloud->x());
    for (int second = 0; second < 90 && !wrapped; ++second) {
        advance(1000);
        for (std::size_t i = 0; i < last.size(); ++i) {
            const double x = layer->clouds()[i]->x();
            // Ordinary drift changes x little within a second, while a wrap throws it far back:
            // from 700 to -300 is well below 700 - 100. The or-assignment keeps a hit from one
            // cloud when the next one has not wrapped.
            wrapped |= x < last[i] - 100;
            last[i] = x;
        }
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(ScrapbookIntroTest, TheNewYearTickIsStoredOnlyThroughTheGoButton) {
    ASSERT_TRUE(loadScrapbook({{"config", {{"collection", {{"slug", "silvester2016"}, {"collectionId", 19}}}}},
                               {"stages", json::object()}, {"groups", json::object()}}));
    // A precondition for the rows below: the collection slug silvester2016 has to lead to the
    // newyear2016-sb event.
    ASSERT_EQ(scrapbookEventManager->getActiveSlug(), "newyear2016-sb");
    // `taps` is the number of touches on the checkbox, so two of them leave it unticked. `back`
    // closes with the key instead of the go button, and `stored` is the flag expected afterwards.
    const struct {
        const char* name;
        int taps;
        bool back;
        bool stored;
    } cases[] = {{"ticked", 1, false, true}, {"ticked and unticked", 2, false, false}, {"back key", 1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row leaves the flag set. Without this reset the other two would find it true
        // and fail.
        scrapbookEventManager->setSplash(false);
        callBacks = 0;
        open(kNewYear);
        auto layer = shown<NewYearIntroLayer>();
        ASSERT_TRUE(layer);
        advance(1500);
        for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(engine::input::tap(*layer->checkbox()));
        if (c.back) {
            pressBack();
            advance(50);
        } else {
            // The flag is there before the opener's callback runs.
            bool storedFirst = false;
            auto go = layer->goButton();
            const auto before = callBacks;
            ASSERT_TRUE(engine::input::tap(*go));
            storedFirst = scrapbookEventManager->getSplash() == json(true);
            EXPECT_EQ(callBacks, before + 1);
            EXPECT_EQ(storedFirst, c.stored);
        }
        EXPECT_FALSE(shown());
        // Compared with json(true), so false and null alike count as not stored.
        EXPECT_EQ(scrapbookEventManager->getSplash() == json(true), c.stored);
    }
}

TEST_F(ScrapbookIntroTest, RocketsStartAtOneSecondAndEndWithTheLayer) {
    open(kNewYear);
    auto layer = shown<NewYearIntroLayer>();
    ASSERT_TRUE(layer);
    // Together with the 150 ms in open() this stops 100 ms short of the first launch. The three
    // seconds after the close would show a launch that had not been cancelled.
    advance(NewYearIntroLayer::kRocketsMs - 250);  // 900 ms after opening
    uiManager->hideOverlay();
    advance(3000);
    EXPECT_EQ(layer->launched(), 0);

    open(kNewYear);
    layer = shown<NewYearIntroLayer>();
    ASSERT_TRUE(layer);
    advance(NewYearIntroLayer::kRocketsMs + 1200);
    EXPECT_GE(layer->launched(), 2);
    EXPECT_GT(layer->fireworks()->numChildren(), 0u);
    uiManager->hideOverlay();
    // Read after the hide, so the comparison covers just what happens once the layer is closed.
    const int launched = layer->launched();
    advance(2000);
    EXPECT_EQ(layer->launched(), launched);
}

TEST_F(ScrapbookIntroTest, ARocketAtTheCentreIsMirroredAndBurstsThroughTheFireworkEffect) {
    auto parent = kit::_newGrp();
    auto tweens = TweenGroup::create();
    fireworkEffects->unloadAll();
    // The sign of the x scale depends on the side. At x = 0 the size 0.8 becomes -0.8, so the
    // centre belongs to the mirrored side, while x = -10 keeps 0.6 as it is.
    const auto rocket = newyearrocket::launch(*parent, tweens, {.kind = 1, .colour = 2, .x = 0, .y = 150, .size = 0.8});
    EXPECT_DOUBLE_EQ(rocket->xScale(), -0.8);
    const auto left = newyearrocket::launch(*parent, tweens, {.kind = 2, .colour = 1, .x = -10, .y = 150, .size = 0.6});
    EXPECT_DOUBLE_EQ(left->xScale(), 0.6);
    advance(500);
    EXPECT_EQ(fireworkEffects->started().size(), 2u);
    // Counted on top of the 500 ms above, so both rockets are past their full life when their
    // removal is checked.
    advance(newyearrocket::kLifeMs);
    EXPECT_TRUE(rocket->isRemoved());
    EXPECT_TRUE(left->isRemoved());
}

}  // namespace
