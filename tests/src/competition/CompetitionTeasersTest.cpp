// The competition's panel and flag beside the slot, hosting a stand-in
// scenario display from the display registry: inactive, pack ready, pack
// loader failing and loading again, no display, destroyed mid-load, out of
// view, the notch, and the flag display of the scenarios that ask for it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_config.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/view/events-v2/components/GameViewFeatureLoaderClass.h"
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/rivozadiravi2/GameViewMiniTeaserClass.h"
#include "src/view/events-v2/rivozadiravi2/GameViewTeaserClass.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "tests/src/competition/CompetitionViewTest.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/events/BriefcasePack.h"
#include "testserver/server.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

// The background picture of the theme the panels here are built with. The tests count requests for
// it to tell whether a showing started to load.
constexpr const char* kBg = "events/team-derby/ingame/bg.png";

// A display that records what the teaser asks of it.
struct StubDisplay : competition::EventDisplay {
    double offsetX = 0;
    std::function<void()> onClose;
    // Holds the calls in order, so a test can tell one showing from a repeated one.
    std::vector<bool> shown;
    // Points at a counter of the fixture, because the display itself may be freed by the time a
    // test checks it. Null means that nobody counts.
    int* destroyed = nullptr;
    std::shared_ptr<engine::Group> view = kit::_newGrp();
    void inView(bool state) override { shown.push_back(state); }
    std::shared_ptr<engine::DisplayObject> getView() const override { return view; }
    // Detaches the view from its parent but frees nothing: the object belongs to the unique_ptr
    // handed out by the factory below.
    void destroy() override {
        if (destroyed) ++*destroyed;
        view->removeSelf();
    }
};

class CompetitionTeasersTest : public CompetitionViewTest {
protected:
    void SetUp() override {
        CompetitionViewTest::SetUp();
        bar = GameViewFrameClass::create(0, [] {});
        competition::scenarioDisplays().addEventDisplay("DERBY", [this](double offsetX, std::function<void()> onClose) {
            auto display = std::make_unique<StubDisplay>();
            display->offsetX = offsetX;
            display->onClose = std::move(onClose);
            display->destroyed = &destroys;
            last = display.get();
            ++builds;
            return std::unique_ptr<competition::EventDisplay>(std::move(display));
        });
    }
    // Calls destroy on each teaser made, also on those a test has already destroyed, so a teaser's
    // destroy must bear a second call.
    void TearDown() override {
        for (const auto& teaser : made) teaser->destroy();
        made.clear();
        if (bar) bar->destroy();
        CompetitionViewTest::TearDown();
    }
    // Each panel is noted in the list of teasers, so it is destroyed at teardown even when an
    // assertion ends the test early.
    std::shared_ptr<GameViewTeaserRivozadiravi2> panel() {
        auto p = std::make_shared<GameViewTeaserRivozadiravi2>("team-derby", bar.get());
        made.push_back(p);
        return p;
    }
    // Counts exact matches of the address, adding 1 for each hit. Repeated requests count
    // separately, which is how a second load shows.
    std::size_t requestsOf(const std::string& url) const {
        std::size_t n = 0;
        for (const auto& r : pictures.requests) n += r.url == url;
        return n;
    }
    // Null both when the panel has no display and when it has one of another type, so a true
    // result also proves that the registry's factory was used.
    StubDisplay* display(GameViewTeaserRivozadiravi2& p) const { return dynamic_cast<StubDisplay*>(p.eventDisplay()); }

    std::shared_ptr<GameViewFrameClass> bar;
    std::vector<std::shared_ptr<Teaser>> made;
    StubDisplay* last = nullptr;
    int builds = 0, destroys = 0;
};

}  // namespace

TEST_F(CompetitionTeasersTest, AnInactiveCompetitionShowsNothingAndAsksAgainAtEachShowing) {
    auto p = panel();
    // Nothing has been activated yet, so the panel must stop before its first picture request and
    // not merely before the display.
    p->inView(true);
    advance(500);
    EXPECT_EQ(requestsOf(kBg), 0u);
    EXPECT_FALSE(p->content());
    EXPECT_EQ(builds, 0);

    activate("DERBY");
    derbyPackPresent();
    // Hiding and showing again gives the panel its second try. One request and one build
    // afterwards show that the first try left nothing half done.
    p->inView(false);
    p->inView(true);
    advance(500);
    EXPECT_EQ(requestsOf(kBg), 1u);
    ASSERT_TRUE(display(*p));
    EXPECT_EQ(builds, 1);
}

TEST_F(CompetitionTeasersTest, WithThePackReadyTheDisplayTakesTheBackgroundsPlaceAtTheFramesOffset) {
    activate("DERBY");
    derbyPackPresent();
    // The offset does not grow with the inset: a left inset of 1 already counts as a notch and
    // moves the display from 55 to 83, which is 28 more.
    struct Case {
        bool notch;
        double offset;
    };
    auto metrics = engine::displayMetrics();
    for (const Case c : {Case{false, 55}, Case{true, 83}}) {
        SCOPED_TRACE(c.offset);
        metrics.safeArea.left = c.notch ? 1 : 0;
        engine::setDisplayMetrics(metrics);
        auto p = panel();
        p->inView(true);
        advance(500);
        // With the pack on the device no loader is put up, and the display, once built, replaces
        // the background, so both must be absent without the panel counting as failed.
        EXPECT_FALSE(p->loader());
        ASSERT_TRUE(display(*p));
        EXPECT_EQ(display(*p)->offsetX, c.offset);
        EXPECT_EQ(display(*p)->getView()->parent(), p->content().get());
        EXPECT_EQ(display(*p)->shown, std::vector<bool>{true});
        EXPECT_FALSE(p->bg());
        EXPECT_FALSE(p->remoteImageLoadFailed());
        EXPECT_FALSE(p->hasClickHandler());  // the handle leaves the frame open; the close tab minimises
        EXPECT_TRUE(Rivozadiravi2->isInGameVisible());
        // The callback given to the display has to reach the frame bar, so it is called here as
        // the close tab would call it.
        ASSERT_TRUE(display(*p)->onClose);
        display(*p)->onClose();
        EXPECT_FALSE(bar->isFull());
        // The callback has minimised this bar, so the next round gets a fresh one.
        bar->destroy();
        bar = GameViewFrameClass::create(0, [] {});
    }
    // The metrics are shared by the whole process; the inset goes back to 0 so that later tests do
    // not lay out for a notch.
    metrics.safeArea.left = 0;
    engine::setDisplayMetrics(metrics);
}

TEST_F(CompetitionTeasersTest, OutOfViewStopsTheSoundsAndTellsTheServiceAndTheDisplay) {
    activate("DERBY");
    derbyPackPresent();
    const auto res = dataDir() / "resources";
    std::filesystem::create_directories(res / "assets/sounds/sfx");
    // The file holds plain text and no audio, which is enough because the recorder takes the place
    // of real playback.
    std::ofstream(res / "assets/sounds/sfx/derby_loop.mp3") << "loop";
    engine::files().setResourceDir(res);
    engine::useAudioRecorder();
    auto p = panel();
    p->inView(true);
    advance(500);
    ASSERT_TRUE(display(*p));
    engine::PlayOptions endless;
    // Endless looping keeps the channel from ending by itself, so a stopped channel can only come
    // from the panel.
    endless.loops = -1;
    const int channel = soundManager->playSFX("derby_loop", endless);
    ASSERT_TRUE(engine::audio().isPlaying(channel));
    p->inView(false);
    EXPECT_FALSE(engine::audio().isPlaying(channel));
    EXPECT_FALSE(Rivozadiravi2->isInGameVisible());
    // The display is told once for each change, and it is kept while out of view instead of being
    // destroyed.
    EXPECT_EQ(display(*p)->shown, (std::vector<bool>{true, false}));
    // Coming back slides the display in and leaves the sounds alone.
    const int again = soundManager->playSFX("derby_loop", endless);
    p->inView(true);
    EXPECT_TRUE(engine::audio().isPlaying(again));
    EXPECT_TRUE(Rivozadiravi2->isInGameVisible());
    EXPECT_EQ(display(*p)->shown.back(), true);
    // Still one build: a return to view reuses the display made at the first showing.
    EXPECT_EQ(builds, 1);

    // Destroyed while in view, the panel must do what leaving the view does, stop the sound and
    // clear the visibility, and then destroy and let go of its display.
    p->destroy();
    EXPECT_FALSE(engine::audio().isPlaying(again));
    EXPECT_FALSE(Rivozadiravi2->isInGameVisible());
    EXPECT_EQ(destroys, 1);
    EXPECT_FALSE(p->eventDisplay());
}

TEST_F(CompetitionTeasersTest, AFailedPackShowsTheLoadersErrorAndLoadsAgainAtTheNextShowing) {
    activate("DERBY");
    auto p = panel();
    p->inView(true);
    // Long enough for the background to arrive and the loader to go up, yet short enough to look
    // at the loader before it gives up.
    advance(200);
    ASSERT_TRUE(p->loader());
    EXPECT_EQ(p->loader()->view()->parent(), p->content().get());
    // A prefix test: rfind from position 0 matches only a label that begins with ERROR, whatever
    // follows it. The panel's failed flag is waited for separately, as it need not change at the
    // same moment as the text.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return p->loader()->sizeLabel()->text().rfind("ERROR", 0) == 0; }, 15000));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return p->remoteImageLoadFailed(); }, 30000));
    EXPECT_EQ(builds, 0);

    // Remembered to prove that a retry starts afresh: the old loader must be destroyed, another
    // one must take its place, and the background is requested a second time.
    const auto first = p->loader();
    p->inView(false);
    p->inView(true);
    advance(200);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(requestsOf(kBg), 2u);
    ASSERT_TRUE(p->loader());
    EXPECT_NE(p->loader(), first);
    // The pack arrived meanwhile: the next showing builds at once.
    derbyPackPresent();
    p->inView(false);
    p->destroy();
    // A new panel while the service is still active: the earlier failures belong to the old panel
    // and must not hold this one back.
    auto q = panel();
    q->inView(true);
    advance(500);
    EXPECT_TRUE(display(*q));
}

TEST_F(CompetitionTeasersTest, ThePackLoaderInstallsAMissingPackAndThenTheDisplayIsBuilt) {
    // The store build takes packs from the content service: here this server's derby pack.
    appConfig->derive(STORE_BUILD);
    ASSERT_TRUE(appConfig->useServer(server().url("/")));
    const auto packs = LoopbackServer::contentDir() / "app_production" / "featurepacks";
    std::filesystem::create_directories(packs);
    // Overwriting lets the test run again on a content folder that already holds the pack.
    std::filesystem::copy_file(testserver::Server::defaultContentDir() / "app_production/featurepacks/derby2019.zip",
                               packs / "derby2019.zip", std::filesystem::copy_options::overwrite_existing);
    activate("DERBY");
    auto p = panel();
    p->inView(true);
    advance(200);
    const auto loader = p->loader();
    ASSERT_TRUE(loader);
    EXPECT_EQ(builds, 0);
    // The pack really travels over loopback and is unpacked here, so the test waits for the result
    // instead of advancing by a fixed time.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return display(*p) != nullptr; }, 20000));
    // Success has to clear the loader away as well, and must not leave the panel marked as failed.
    EXPECT_TRUE(loader->isDestroyed());
    EXPECT_FALSE(p->loader());
    EXPECT_FALSE(p->remoteImageLoadFailed());
    EXPECT_EQ(display(*p)->shown, std::vector<bool>{true});
}

TEST_F(CompetitionTeasersTest, AScenarioWithoutADisplayLeavesThePanelFailedWithItsBackground) {
    // SPIN-CUP has no display registered. Its pack and the derby's are both present, so the
    // missing display is the only thing left that can fail.
    activate("SPIN-CUP");
    derbyPackPresent();
    briefcasePackPresent("spincup");
    auto p = panel();
    p->inView(true);
    advance(500);
    EXPECT_FALSE(p->eventDisplay());
    EXPECT_TRUE(p->remoteImageLoadFailed());
    // The background stays because no display came to replace it, unlike in a showing that
    // succeeds.
    EXPECT_TRUE(p->bg());
    EXPECT_EQ(builds, 0);
    // The next showing loads it again.
    p->inView(false);
    p->inView(true);
    advance(500);
    EXPECT_EQ(requestsOf(kBg), 2u);
}

TEST_F(CompetitionTeasersTest, DestroyedWhileThePackLoadsNothingIsBuiltLater) {
    activate("DERBY");
    auto p = panel();
    p->inView(true);
    advance(200);
    const auto loader = p->loader();
    ASSERT_TRUE(loader);
    p->destroy();
    EXPECT_TRUE(loader->isDestroyed());
    derbyPackPresent();
    // The pack is there by now and the time runs past the loader's failure wait, so a timer or
    // callback that survived the destroy would have its chance to build a display.
    advance(GameViewFeatureLoaderClass::kFailureWaitMs + 1000);
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(p->eventDisplay());
}

TEST_F(CompetitionTeasersTest, AnUnsafeThemeLoadsNothing) {
    activate("DERBY");
    derbyPackPresent();
    // Built by hand because panel() fixes the theme. The competition is active and the pack
    // present, so only the theme can keep the requests at zero.
    auto p = std::make_shared<GameViewTeaserRivozadiravi2>("../boot", bar.get());
    made.push_back(p);
    p->inView(true);
    advance(500);
    EXPECT_TRUE(pictures.requests.empty());
    EXPECT_EQ(builds, 0);
}

TEST_F(CompetitionTeasersTest, TheFlagCarriesTheScenariosFlagDisplayOnlyWhenItsSettingsAskForIt) {
    int flagsMade = 0;
    GameViewMiniBaseClass* owner = nullptr;
    std::shared_ptr<TweenGroup> given;
    competition::scenarioDisplays().addFlagDisplay(
        "PAC-MAN", [&](GameViewMiniBaseClass& teaser, const std::shared_ptr<TweenGroup>& tweens) {
            ++flagsMade;
            owner = &teaser;
            given = tweens;
            return std::static_pointer_cast<engine::DisplayObject>(kit::_newGrp());
        });
    // Registered on purpose: without it the derby's flag would stay empty for want of a factory,
    // and the test would not show that the settings decide.
    competition::scenarioDisplays().addFlagDisplay("DERBY", [&](GameViewMiniBaseClass&, const std::shared_ptr<TweenGroup>&) {
        ADD_FAILURE() << "the derby asks for no flag display";
        return std::static_pointer_cast<engine::DisplayObject>(kit::_newGrp());
    });
    struct Case {
        const char* scenario;
        bool flagDisplay;
    };
    for (const Case c : {Case{"DERBY", false}, Case{"PAC-MAN", true}}) {
        SCOPED_TRACE(c.scenario);
        activate(c.scenario);
        auto flag = std::make_shared<GameViewMiniTeaserDefault>("team-derby");
        made.push_back(flag);
        flag->inView(true);
        advance(500);
        ASSERT_TRUE(flag->badge());
        EXPECT_EQ(static_cast<bool>(flag->eventDisplay()), c.flagDisplay);
        if (c.flagDisplay) {
            EXPECT_EQ(flag->eventDisplay()->parent(), flag->content().get());
            // The factory must receive the flag that hosts the display, and a tween group that is
            // not null.
            EXPECT_EQ(owner, flag.get());
            EXPECT_TRUE(given);
        }
    }
    // Counts over both rounds, so it also shows that the one flag that asks builds its display
    // once.
    EXPECT_EQ(flagsMade, 1);
}

TEST_F(CompetitionTeasersTest, TheSourceFolderGivesBothClasses) {
    // A local registry, so the entries found can come only from the call under test.
    TeaserClassRegistry registry;
    registerCompetitionTeasers(registry);
    EXPECT_TRUE(registry.classes().contains({"rivozadiravi2", TeaserKind::GameView}));
    EXPECT_TRUE(registry.classes().contains({"rivozadiravi2", TeaserKind::GameViewMini}));
}
