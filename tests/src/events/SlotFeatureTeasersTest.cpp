// The feature panels beside the running slot, built against recording
// stand-ins of their features' managers whose answers each test sets, over
// a file cache on the virtual clock.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/connection/standInServices.h"
#include "src/manager/ftueManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/GameViewFeatureLoaderClass.h"
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"
#include "src/view/events-v2/ftue/GameViewTeaserClass.h"
#include "src/view/events-v2/generic-collect/GameViewTeaserClass.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "src/manager/eventManager.h"
#include "src/view/events-v2/jackpotJourney/GameViewTeaserClass.h"
#include "src/view/jackpot-journey/event-display.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/events-v2/revarevs-treasure/GameViewTeaserClass.h"
#include "src/view/ftue/components/gameIcon.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "tests/support/TreasureChest.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "src/manager/localizationManager.h"

using nlohmann::json;

namespace {

// Builds one task as the manager would hold it. The state follows from the progress, so 100 gives
// state 1 while 99.7 still gives 0. The symbol name and amount are fixed; the symbol tests rely on
// them for the picture's file name and for the "25x" label.
json task(int sort, double progress, const std::string& game = "", const std::string& type = "spin") {
    return {{"sort", sort}, {"type", type}, {"progress", progress}, {"state", progress >= 100 ? 1 : 0},
            {"options", {{"gameSlug", game}, {"symbolName", "Wild Star"}, {"amount", 25}}}};
}

// Shared ground for the panel tests: it names the games, moves the virtual clock, and destroys
// whatever a test put into made. A test that builds a panel itself must push it there.
class SlotFeatureTeasersTest : public RemotePicturesTest {
protected:
    // Counts the entries that are exactly "init". The count is cumulative, so tests take it before
    // a step and look at the difference afterwards.
    static long journeyInits() {
        const auto& calls = jackpotJourneyManager->calls;
        return std::count(calls.begin(), calls.end(), std::string("init"));
    }
    void SetUp() override {
        // The base fixture is set up before the games are stored. Their names matter as well as
        // their slugs: the symbol task's last label is expected to say "Lucky Sevens" for the slug
        // lucky-sevens.
        RemotePicturesTest::SetUp();
        dataManager->setGames(json::array({{{"slug", "lucky-sevens"}, {"name", "Lucky Sevens"}},
                                           {{"slug", "wild-west"}, {"name", "Wild West"}}}));
    }

    void TearDown() override {
        // Panels go before the base fixture is torn down. Several tests have already destroyed
        // their panel by then, so destroy() is called on those a second time and has to tolerate
        // it.
        for (auto& t : made) t->destroy();
        RemotePicturesTest::TearDown();
    }

    // Moves virtual time by a fixed number of milliseconds, for slides and fades of known length.
    // Where the moment of an answer isn't known, tests use runUntil with a limit instead.
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static void tap(const std::shared_ptr<engine::DisplayObject>& target) { target->deliverTap({}); }

    // A chest panel shown once, its pictures loaded.
    std::shared_ptr<GameViewTeaserRevarev> chest(std::vector<json> tasks) {
        // The tasks must be stored before the panel is shown, because the task it opens on is
        // chosen from them.
        treasurechest::store(std::move(tasks));
        auto panel = std::make_shared<GameViewTeaserRevarev>("revarevs-treasure", nullptr);
        made.push_back(panel);
        panel->inView(true);
        advance(200);
        return panel;
    }

    // Shared ownership keeps the panels alive until TearDown, even after a test's own pointer has
    // gone out of scope. The common base type lets panels and flags of different features share
    // the list.
    std::vector<std::shared_ptr<Teaser>> made;
};

}  // namespace

// The choice has three levels: the running game's task, then the last unfinished task, then the
// first task when everything is finished.
TEST_F(SlotFeatureTeasersTest, TheChestOpensOnTheTaskOfTheRunningGameElseTheLastUnfinished) {
    struct Case {
        const char* running;
        std::vector<json> tasks;
        int opens;
    };
    // In the second case task 2 wins although it is finished, because it belongs to the running
    // game; task 3 would be the last unfinished one. In the third no task matches lucky-sevens and
    // task 3 is done, so task 2 opens. In the fourth nothing is left to do and task 1 opens.
    const std::vector<Case> cases = {
        {"lucky-sevens", {task(1, 20), task(2, 100), task(3, 10, "lucky-sevens")}, 3},
        {"lucky-sevens", {task(1, 20), task(2, 100, "lucky-sevens"), task(3, 10)}, 2},
        {"lucky-sevens", {task(1, 20, "other"), task(2, 50), task(3, 100)}, 2},
        {"wild-west", {task(1, 100), task(2, 100), task(3, 100)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        gameManager->setLastStartedSlug(c.running);
        auto panel = chest(c.tasks);
        ASSERT_TRUE(panel->content());
        EXPECT_EQ(panel->shownTaskSort(), c.opens);
        // The index counts from 1, like the tasks' sort values, so the same expected number serves
        // for both.
        EXPECT_EQ(panel->taskIndex(), c.opens);
    }
    // The chest's pictures come from its slug's folder, in the player's locale.
    EXPECT_EQ(requestsOf("events/revarevs-treasure/ingame/logo/logo_" + kit::_locale() + ".png"), 4u);
    // The four panels built above ask for the logo once apiece, but for this arrow picture twice
    // apiece: 4 x 2 = 8.
    EXPECT_EQ(requestsOf("events/revarevs-treasure/ingame/btn_arrow_l.png"), 8u);
}

TEST_F(SlotFeatureTeasersTest, TheChestArrowsWrapAroundAndSlideTheText) {
    // With three unfinished tasks and none tied to a game, the panel opens on the last one, which
    // puts the right arrow at the wrapping edge straight away.
    auto panel = chest({task(1, 20), task(2, 30), task(3, 40)});
    ASSERT_EQ(panel->shownTaskSort(), 3);
    tap(panel->rightArrow());
    // The index moves at the tap itself, while the text is checked after the 250 ms slide. Code
    // that needs the target must read the index, not the shown task.
    EXPECT_EQ(panel->taskIndex(), 1);
    advance(250);
    EXPECT_EQ(panel->shownTaskSort(), 1);
    EXPECT_EQ(panel->shownProgress(), 20);
    tap(panel->leftArrow());
    advance(250);
    EXPECT_EQ(panel->shownTaskSort(), 3);

    // A place without a task only moves the index.
    treasurechest::store({task(3, 40)});
    // The index steps from 3 to 2, but the stored list now holds just sort 3. With nothing to show
    // at 2, the text of task 3 stays.
    tap(panel->leftArrow());
    advance(250);
    EXPECT_EQ(panel->taskIndex(), 2);
    EXPECT_EQ(panel->shownTaskSort(), 3);
}

TEST_F(SlotFeatureTeasersTest, TheChestLightsCountAndProgressFollowTheManager) {
    // 99.7 is chosen to sit just below completion: the third light stays off, the count is 2/3,
    // and the percentage must not be rounded up.
    auto panel = chest({task(1, 100), task(2, 100), task(3, 99.7)});
    const auto& lights = panel->lights();
    EXPECT_TRUE(lights[0]->isVisible());
    EXPECT_TRUE(lights[1]->isVisible());
    EXPECT_FALSE(lights[2]->isVisible());
    EXPECT_EQ(panel->countText()->text(), "2/3");
    EXPECT_EQ(panel->openPicture()->alpha(), 0);
    ASSERT_EQ(panel->shownTaskSort(), 3);
    // The fraction is cut off: 99.7 reads "99%". Rounding would show 100% beside a task that isn't
    // complete.
    EXPECT_EQ(panel->percentText()->text(), "99%");
    EXPECT_FALSE(panel->completeIcon()->isVisible());
    EXPECT_EQ(panel->taskTexts()->alpha(), 1);

    // Finishing the task and the chest: golden texts, the complete icon, the open picture.
    treasurechest::store({task(1, 100), task(2, 100), task(3, 100)});
    // No time is advanced after the store, so the panel must take the change over within the
    // manager's update itself.
    EXPECT_EQ(panel->shownProgress(), 100);
    EXPECT_TRUE(panel->completeIcon()->isVisible());
    EXPECT_FALSE(panel->percentText()->group()->isVisible());
    EXPECT_EQ(panel->taskTexts()->alpha(), 0.8);
    EXPECT_EQ(panel->openPicture()->alpha(), 1);
    // Once the chest is complete the lights go out again, even though three tasks are done; the
    // open picture stands in for them.
    for (const auto& light : lights) EXPECT_FALSE(light->isVisible());
    EXPECT_EQ(panel->countText()->text(), "3/3");

    // After destroy the listener is gone.
    panel->destroy();
    // The listener is registered under a tag, so it has to be removed by that tag when the panel
    // goes; otherwise a later update would reach a destroyed panel.
    EXPECT_FALSE(revarevsTreasureManager->hasUpdateListener(GameViewTeaserRevarev::kListenerTag));
}

TEST_F(SlotFeatureTeasersTest, AChestTapOpensTheOverlayOnceAndAMissingSymbolShowsTheTaskText) {
    auto panel = chest({task(1, 10, "lucky-sevens", "collect-symbols")});
    // Comparing with an earlier count shows that one tap gives exactly one call, whatever the
    // record held before.
    const int before = treasurechest::count("showOverlay");
    tap(panel->chestArea());
    EXPECT_EQ(treasurechest::count("showOverlay"), before + 1);
    EXPECT_EQ(revarevsTreasureManager->calls.back(), "showOverlay [false]");
    // This test supplies no picture for the symbol, so the panel falls back to a single label with
    // the manager's wording.
    EXPECT_FALSE(panel->symbolPicture());
    ASSERT_EQ(panel->taskLabels().size(), 1u);
    EXPECT_EQ(panel->taskLabels()[0]->text(),
              revarevsTreasureManager->getTaskText(task(1, 10, "lucky-sevens", "collect-symbols")));

    // The info button opens the chest screen on its info page.
    tap(panel->infoButton()->view());
    EXPECT_EQ(treasurechest::count("showOverlay"), before + 2);
    EXPECT_EQ(revarevsTreasureManager->calls.back(), "showOverlay [true]");
}

TEST_F(SlotFeatureTeasersTest, ASymbolTaskWithItsPictureShowsThePictureBetweenTheCountAndTheGame) {
    // The app carries the symbol's picture as a resource.
    const auto res = dataDir() / "resources";
    std::filesystem::create_directories(res / "assets/res/revarevchest/symbols");
    // The file name joins the game's slug and the symbol's name in lower case with hyphens:
    // lucky-sevens and "Wild Star" give lucky-sevens-wild-star.png.
    std::filesystem::copy_file(fixturesDir() / "images/red-3x2.png",
                               res / "assets/res/revarevchest/symbols/lucky-sevens-wild-star.png");
    // The resource folder has to be in place before the panel is built, since the panel decides
    // between picture and plain text when it lays out the task.
    engine::files().setResourceDir(res);
    auto panel = chest({task(1, 10, "lucky-sevens", "collect-symbols")});
    ASSERT_TRUE(panel->symbolPicture());
    EXPECT_EQ(panel->symbolPicture()->x(), -5);
    EXPECT_EQ(panel->symbolPicture()->y(), 7);
    std::vector<std::string> texts;
    for (const auto& label : panel->taskLabels()) texts.push_back(label->text());
    // The order of the labels counts: the opening words, then the amount 25 as "25x", then the
    // words carrying the game's name rather than its slug.
    EXPECT_EQ(texts, (std::vector<std::string>{kit::S_("revarevstreasure.task_collectsymbols1"), "25x",
                                               kit::S_("revarevstreasure.task_collectsymbols2",
                                                       {{"game", "Lucky Sevens"}})}));
    // Another game's symbol has no picture: the manager's task text.
    panel->destroy();
    // The symbol is still "Wild Star", but the folder has a picture for lucky-sevens alone, so the
    // slug is part of the lookup.
    auto other = chest({task(1, 10, "wild-west", "collect-symbols")});
    EXPECT_FALSE(other->symbolPicture());
    ASSERT_EQ(other->taskLabels().size(), 1u);
    EXPECT_EQ(other->taskLabels()[0]->text(),
              revarevsTreasureManager->getTaskText(task(1, 10, "wild-west", "collect-symbols")));
}

namespace {

class FtuePanelTest : public SlotFeatureTeasersTest {
protected:
    void SetUp() override {
        SlotFeatureTeasersTest::SetUp();
        linkStandInServices();
    }
    // Prepares a path with one stage and one task. The status argument is the path's own; the
    // stage inside stays "run" throughout. Call it before panel() or nextAnswer(), which are what
    // make use of the reply.
    static void answer(const std::string& status, double progress, const std::string& game = "wild-west") {
        server().setReply("treasurepath/get",
                          {{"status", 200},
                           {"data",
                            {{"status", status},
                             {"expireIn", 3600},
                             {"steps", nlohmann::json::array({{{"id", 1},
                                                               {"status", "run"},
                                                               {"tasks", nlohmann::json::array({{{"id", 1},
                                                                                                 {"title", "Spin 50 times"},
                                                                                                 {"progress", progress},
                                                                                                 {"game", game}}})}}})}}}});
    }
    // A panel shown once, its pictures loaded and the server's answer applied.
    std::shared_ptr<GameViewTeaserFtue> panel() {
        auto p = std::make_shared<GameViewTeaserFtue>("ftue");
        made.push_back(p);
        p->inView(true);
        advance(200);
        // EXPECT is used here because the helper returns a value, and googletest's ASSERT macros
        // work only in functions returning void.
        EXPECT_TRUE(p->barFill());
        // The button's text is empty until the server's answer has been applied, so a non-empty
        // label is the sign to go on. The further 800 ms let the resulting look settle before
        // tests read alphas and positions.
        EXPECT_TRUE(engine::runtime().runUntil([&] { return !p->buttonLabel()->text().empty(); }, 15000));
        advance(800);
        return p;
    }
    // Runs until the path's next answer has been handed to the listeners.
    static bool nextAnswer() {
        bool heard = false;
        // The listener is added before the request, so the answer can't slip past it. It captures
        // a local by reference and must therefore be removed before returning, also when the wait
        // runs out; a leftover would upset the listener counts too.
        const auto listener = ftueManager->addListenerCallback([&](const std::string&) { heard = true; });
        ftueManager->serverGetData();
        const bool ok = engine::runtime().runUntil([&] { return heard; }, 15000);
        ftueManager->removeListenerCallback(listener);
        return ok;
    }
    static std::size_t banners() {
        return std::count(ftueManager->calls.begin(), ftueManager->calls.end(), "showStageCompleteNotification");
    }
};

}  // namespace

TEST_F(FtuePanelTest, EachStateOfThePathHasItsLook) {
    struct Case {
        const char* state;
        const char* label;
        double timerAlpha, progressAlpha, logoY;
    };
    // The running state shows timer and progress, the locked one neither, and the resettable one
    // the timer alone. The logo's height changes with them.
    for (const Case c : {Case{"run", "ftue.map_btn", 1, 1, -90}, Case{"locked", "ftue.unlock_event", 0, 0, 0},
                         Case{"resettable", "ftue.extend_event1", 1, 0, 10}}) {
        SCOPED_TRACE(c.state);
        answer(c.state, 50);
        auto p = panel();
        EXPECT_EQ(p->buttonLabel()->text(), kit::S_(c.label));
        EXPECT_EQ(p->timerGroup()->alpha(), c.timerAlpha);
        EXPECT_EQ(p->progressGroup()->alpha(), c.progressAlpha);
        EXPECT_EQ(p->logo()->y(), c.logoY);
        // The fill is lowered by the part still missing, over a height of 77: progress 50 gives 77
        // x 0.5 = 38.5. A locked path stays at 77, an empty bar, although its task also reports
        // 50.
        EXPECT_EQ(p->barFill()->y(), std::string(c.state) == "locked" ? 77 : 38.5);
        EXPECT_EQ(p->timeText()->text(), kit::Utils::timeToClockAndDay(ftueManager->getExpireIn()));
        p->destroy();
    }
    // One panel was made and destroyed per state, so a single listener left behind by any of them
    // would show here.
    EXPECT_EQ(ftueManager->listenerCount(), 0u);
}

TEST_F(FtuePanelTest, TheBarFollowsTheTaskAndAFullTaskShowsTheWinOnce) {
    answer("run", 50);
    auto p = panel();
    EXPECT_EQ(p->winShown(), false);
    // The two ends of the bar: 0 puts the fill fully down at 77, 100 brings it up to 0. The order
    // matters, since reaching 100 also triggers the win.
    for (const auto& [progress, y] : {std::pair{0.0, 77.0}, std::pair{100.0, 0.0}}) {
        ftueManager->updateTaskProgress({{"progress", progress}});
        advance(300);
        EXPECT_EQ(p->barFill()->y(), y);
    }
    EXPECT_EQ(p->winShown(), true);
    EXPECT_EQ(banners(), 1u);
    advance(1600);
    EXPECT_EQ(p->winGroup()->x(), -2);
    // Reporting 100 again must not announce the stage a second time, so the banner count stays at
    // 1.
    ftueManager->updateTaskProgress({{"progress", 100}});
    EXPECT_EQ(banners(), 1u);
}

TEST_F(FtuePanelTest, TheProgressAreaStartsTheStagesGameOnlyWhenAnotherRuns) {
    answer("run", 20, "wild-west");
    // The stage belongs to wild-west while lucky-sevens runs, so the panel offers the game's icon
    // in place of the task text, and a tap starts that game.
    gameManager->setLastStartedSlug("lucky-sevens");
    auto p = panel();
    ASSERT_TRUE(p->gameIcon());
    EXPECT_EQ(p->gameIcon()->slug(), "wild-west");
    EXPECT_FALSE(p->taskText()->group()->isVisible());
    p->progressGroup()->deliverTap({});
    EXPECT_EQ(ftueManager->calls.back(), "startSlot \"wild-west\"");

    gameManager->setLastStartedSlug("wild-west");
    // The earlier tap left a startSlot entry in the record; without clearing it the final count of
    // 0 could not hold.
    ftueManager->calls.clear();
    // The slug was changed on the game manager alone. A fresh answer makes the panel compare the
    // stage's game with the running one again, and the 600 ms let the switch finish.
    ASSERT_TRUE(nextAnswer());
    advance(600);
    EXPECT_FALSE(p->gameIcon()->getView()->isVisible());
    EXPECT_TRUE(p->taskText()->group()->isVisible());
    EXPECT_EQ(p->taskText()->text(), "Spin 50 times");
    p->progressGroup()->deliverTap({});
    EXPECT_EQ(std::count(ftueManager->calls.begin(), ftueManager->calls.end(), "startSlot \"wild-west\""), 0);
}

TEST_F(FtuePanelTest, TheFlagFlashesOnChangesOnlyWhileItsPanelIsNotShown) {
    answer("run", 20);
    // A push moves a stage the path has.
    ASSERT_TRUE(nextAnswer());
    auto flag = std::make_shared<GameViewMiniTeaserFtue>("ftue");
    made.push_back(flag);
    flag->inView(true);
    advance(200);
    ftueManager->updateTaskProgress({{"progress", 30}});
    // The change from 20 to 30 gives one flash.
    EXPECT_EQ(flag->flashes(), 1);
    // Activation marks the flag's panel as shown. The next change, to 40, is then visible there,
    // and the flash count stays at 1.
    flag->onActivate();
    ftueManager->updateTaskProgress({{"progress", 40}});
    EXPECT_EQ(flag->flashes(), 1);
    flag->destroy();
    EXPECT_EQ(ftueManager->listenerCount(), 0u);
}

TEST_F(SlotFeatureTeasersTest, AJourneyPackThatFailsShowsItsErrorAndIsTriedAgainAtTheNextShowing) {
    // The journey itself answers properly, but the test sets up no asset configuration for its
    // pack, so it is the pack that fails.
    reply("journey3/journey/get", {{"status", 200}, {"data", {{"status", "running"}, {"map", "jackpot-journey"}}}});
    auto p = std::make_shared<GameViewTeaserJackpotJourney>("jackpot-journey", nullptr);
    made.push_back(p);
    p->inView(true);
    advance(200);
    EXPECT_EQ(requestsOf("events/jackpot-journey/ingame/bg.png"), 1u);
    EXPECT_FALSE(p->hasClickHandler());  // the minimise strip leaves this panel alone
    ASSERT_TRUE(p->loader());
    EXPECT_EQ(p->loader()->view()->x(), -3);
    EXPECT_EQ(p->loader()->view()->y(), 10);
    const std::string error = "ERROR 2003 - " + kit::S_("featureloader.error2003");
    ASSERT_TRUE(engine::runtime().runUntil([&] { return p->loader()->sizeLabel()->text() == error; }, 15000));
    // Counted once the error is on display but before the failure wait has passed, so the
    // difference below comes from the end of that wait.
    const auto inits = journeyInits();
    advance(GameViewFeatureLoaderClass::kFailureWaitMs);
    EXPECT_EQ(journeyInits(), inits + 1);  // the journey starts whatever the outcome
    ASSERT_TRUE(engine::runtime().runUntil([&p] { return p->remoteImageLoadFailed(); }, 10000));
    EXPECT_FALSE(p->eventDisplay());

    p->inView(false);
    EXPECT_FALSE(jackpotJourneyManager->isInGameAndVisible());
    EXPECT_EQ(jackpotJourneyManager->calls.back(), "setGameVisible \"false\"");
    // Holding the first loader keeps its memory in use, so the comparison with the new one can't
    // be fooled by a reused address, and its destroyed state can still be read.
    const auto first = p->loader();
    p->inView(true);
    advance(200);
    EXPECT_TRUE(jackpotJourneyManager->isInGameAndVisible());
    // The first background request failed, so the second showing asks again instead of settling
    // for the earlier result.
    EXPECT_EQ(requestsOf("events/jackpot-journey/ingame/bg.png"), 2u);
    ASSERT_TRUE(p->loader());
    EXPECT_NE(p->loader(), first);
    EXPECT_TRUE(first->isDestroyed());
    p->destroy();
    // The panel is destroyed while in view, so destroy() has to clear the visible state itself,
    // without an inView(false) before it.
    EXPECT_FALSE(jackpotJourneyManager->isInGameAndVisible());
}

TEST_F(SlotFeatureTeasersTest, AJourneyWithItsPackReadyShowsItsDisplayBesideTheBarAndItsCloseMinimisesIt) {
    // The pack "jackpot-journey" is unpacked and complete, and the journey answers.
    reply("journey3/journey/get", {{"status", 200}, {"data", {{"status", "running"}, {"map", "jackpot-journey"}}}});
    dataManager->setAssetConfigValue(
        "assetfeaturejackpotjourney",
        {{"featureName", "jackpotjourney"}, {"assetScale", ""}, {"fileName", "jackpotjourney.zip"}});
    // The list names the file that the next line writes to the temporary folder. The two paths
    // must match for the pack to count as complete.
    dataManager->setAssetConfigValue("assetfeatureassetlistjackpotjourney", {"jackpotjourney/map.png"});
    ASSERT_TRUE(engine::files().write("jackpotjourney/map.png", "png", engine::BaseDir::Temporary));
    const auto res = dataDir() / "resources";
    std::filesystem::create_directories(res / "assets/sounds/sfx");
    std::ofstream(res / "assets/sounds/sfx/journey_loop.mp3") << "journey loop";
    engine::files().setResourceDir(res);
    engine::useAudioRecorder();
    // The panels receive this bar as a raw pointer, so it has to outlive their use of it.
    auto bar = GameViewFrameClass::create(0, [] {});
    struct Case {
        bool notch;
        double offset;
    };
    auto metrics = engine::displayMetrics();
    // A left inset of just 1 is enough to count as a notch and moves the display from 55 to 83.
    // The metrics are set before the panel is built, so that it is laid out with them.
    for (const Case c : {Case{false, 55}, Case{true, 83}}) {
        SCOPED_TRACE(c.offset);
        metrics.safeArea.left = c.notch ? 1 : 0;
        engine::setDisplayMetrics(metrics);
        auto p = std::make_shared<GameViewTeaserJackpotJourney>("jackpot-journey", bar.get());
        made.push_back(p);
        const auto inits = journeyInits();
        p->inView(true);
        advance(200);
        // With the pack ready no loader appears, and the journey starts within the first 200 ms
        // instead of after a failure wait.
        EXPECT_FALSE(p->loader());
        EXPECT_EQ(journeyInits(), inits + 1);
        ASSERT_TRUE(engine::runtime().runUntil([&p] { return p->eventDisplay() != nullptr; }, 10000));
        EXPECT_EQ(p->eventDisplay()->offsetX, c.offset);
        EXPECT_EQ(p->eventDisplay()->getView()->parent(), p->content().get());
        EXPECT_EQ(p->eventDisplay()->shown, std::vector<bool>{true});
        EXPECT_FALSE(p->bg());  // the display takes the background's place
        EXPECT_FALSE(p->remoteImageLoadFailed());
        EXPECT_TRUE(jackpotJourneyManager->isInGameAndVisible());

        // The journey's sounds end when its panel goes out of view.
        engine::PlayOptions endless;
        // An endless sound can't run out by itself, so if it has stopped after inView(false),
        // hiding the panel stopped it.
        endless.loops = -1;
        const int channel = soundManager->playSFX("journey_loop", endless);
        ASSERT_TRUE(engine::audio().isPlaying(channel));
        p->inView(false);
        EXPECT_FALSE(engine::audio().isPlaying(channel));
        EXPECT_EQ(p->eventDisplay()->shown.back(), false);
        EXPECT_FALSE(jackpotJourneyManager->isInGameAndVisible());
        // Keeps the display alive past the panel's destroy(), so its destroyed flag can still be
        // read.
        const auto display = p->eventDisplay();
        p->destroy();
        EXPECT_TRUE(display->destroyed);
    }
    // The display metrics are global, so the inset is taken back before the next panel is built.
    metrics.safeArea.left = 0;
    engine::setDisplayMetrics(metrics);

    // The display's own close button minimises the bar.
    auto p = std::make_shared<GameViewTeaserJackpotJourney>("jackpot-journey", bar.get());
    made.push_back(p);
    p->inView(true);
    advance(200);
    ASSERT_TRUE(engine::runtime().runUntil([&p] { return p->eventDisplay() != nullptr; }, 10000));
    ASSERT_TRUE(bar->isFull());
    p->eventDisplay()->close();
    EXPECT_FALSE(bar->isFull());
    EXPECT_EQ(bar->getWidth(), GameViewFrameClass::kMiniWidth);
    p->destroy();
    bar->destroy();
}

// The bar is a window lowered by the missing part, with the fill inside moved the opposite way so
// that the picture stands still: window y = h x (1 - percent / 100), fill y = the negative of
// that.
TEST_F(SlotFeatureTeasersTest, TheCollectBarShowsTheProgressFromTheBottomAndSlidesOnChanges) {
    winAndGainManager->setData({{"progress", 0}});
    auto p = std::make_shared<GameViewTeaserWinGain>("collect", nullptr);
    made.push_back(p);
    p->inView(true);
    advance(200);
    ASSERT_TRUE(p->window());
    const double h = p->fillHeight();
    // A height of zero would make the position checks below pass without showing anything.
    ASSERT_GT(h, 0);
    EXPECT_EQ(p->window()->y(), h);  // nothing shows
    EXPECT_EQ(p->fill()->y(), -h);
    EXPECT_EQ(p->fillEnd()->y(), h / 2 + 5);

    struct Step {
        double percent, at250, at500;
    };
    // A slide lasts 500 ms. From 20 to 60 percent the window goes from 0.8h to 0.4h and is at 0.6h
    // halfway, at 250 ms. The halfway value is compared for that step alone.
    for (const Step s : {Step{100, 0, 0}, Step{20, 0.4, 0.8}, Step{60, 0.6, 0.4}}) {
        SCOPED_TRACE(s.percent);
        winAndGainManager->onSockUpdate({{"progress", s.percent}});
        advance(250);
        if (s.percent == 60) { EXPECT_NEAR(p->window()->y(), h * s.at250, 0.01); }
        advance(250);
        EXPECT_NEAR(p->window()->y(), h * s.at500, 0.01);
        EXPECT_NEAR(p->fill()->y(), -h * s.at500, 0.01);
    }

    // Destroyed, it neither moves nor keeps its listener.
    const std::string tag = p->listenerTag();
    EXPECT_TRUE(winAndGainManager->hasUpdateListener(tag));
    p->destroy();
    EXPECT_FALSE(winAndGainManager->hasUpdateListener(tag));
    winAndGainManager->onSockUpdate({{"progress", 10}});
    advance(600);
    // The update to 10 percent would have moved the window to 0.9h; it stays at 0.4h, where 60
    // percent had left it, even after more time than a slide takes.
    EXPECT_NEAR(p->window()->y(), h * 0.4, 0.01);
}

TEST_F(SlotFeatureTeasersTest, TheCollectGlowStartsAtTheSecondShowingAndTheLogoOpensTheEventsHelp) {
    addPlainOverlay("src.view.events-v2.default.helpteaser-overlay");
    // The heartbeat's event carries both the collect panel and a help teaser under the same slug,
    // which the tap on the logo needs to find its help overlay.
    ASSERT_TRUE(heartbeatWith(json::array(
        {{{"slug", "collect-ev"},
          {"mobileTeasers",
           {{"gameviewteaser", {{"slug", "collect"}, {"source", "generic-collect"}}}, {"helpteaser", {{"slug", "collect"}}}}}}})));
    auto p = std::make_shared<GameViewTeaserWinGain>("collect", nullptr);
    made.push_back(p);
    // Before a heartbeat has made the progress's owner nothing loads.
    ASSERT_FALSE(winAndGainManager.exists());
    p->inView(true);
    advance(200);
    // This showing builds no view, so it doesn't count for the glow: the one after setData is the
    // first, and the glow rests at 0.2 even after a full second.
    EXPECT_FALSE(p->getView());
    winAndGainManager->setData({{"progress", 50}});
    p->inView(true);
    advance(200);
    ASSERT_TRUE(p->glow());
    advance(1000);
    EXPECT_EQ(p->glow()->alpha(), 0.2);
    p->inView(false);
    // Hiding and showing again makes it the second showing, and only now does the glow rise, past
    // 0.9 within a second.
    p->inView(true);
    advance(1000);
    EXPECT_GT(p->glow()->alpha(), 0.9);  // faded up

    p->logo()->deliverTap({});
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "src.view.events-v2.default.helpteaser-overlay");
}
