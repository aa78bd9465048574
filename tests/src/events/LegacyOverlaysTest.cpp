/*
 * Opens overlays through uiManager, by teaser action or by path, moves the clock by hand, and
 * reads back what is drawn, requested or closed after a tap, a back key or a failed load. The
 * parent fixture keeps the picture requests in requests and lets the pictures named in failing
 * fail; the fixtures here add recorded sounds, recorded shop calls and a heartbeat that lists
 * events. A board test sets the server's reply first, then opens the board and waits for the
 * answer its rows come from. The helpers look the current overlay up anew at each call, so a
 * pointer that must outlive a close is taken before it.
 */
#include <algorithm>
// The older event views' overlays: the booster info layer on the virtual
// clock with remote pictures, the boards of the older events against the
// test server, and the new-record frame.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/FrameLinks.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/leaderboard-overlay.h"
#include "src/view/events-v2/default/registerDefaultEventScreens.h"
#include "src/view/eventsystem/misc/infolayer/overlay.h"
#include "src/view/eventsystem/misc/newrecord/overlay.h"
#include "utils/kit/Globals.h"
#include "src/view/eventsystem/registerLegacyEventViews.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/LeaderboardRows.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LegacyOverlaysTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        // The parent's set-up comes first: the managers and registries used below are expected to
        // be ready by then.
        RemotePicturesTest::SetUp();
        registerDefaultEventScreens(uiManager->overlays(), *teaserClasses);
        registerLegacyEventViews(uiManager->overlays(), *legacyTeasers);
        dataManager->setUserField("userId", "me");
        dataManager->setLocale("en");
        // Stands in for the real shop. It stores the virtual time of each call, so a test can
        // check both how often the shop was asked for and how many milliseconds after the tap.
        frameLinks->openShop = [this](const json&) { shopAskedAt.push_back(engine::runtime().getTimer()); };
        recorder = &engine::useAudioRecorder();
        const fs::path sound = dataDir() / "resources" / "assets/sounds/sfx/pop1.mp3";
        // The folders must exist first: an ofstream does not create them, it would merely fail to
        // open. The file holds plain text, as the tests look at the name of a recorded play and
        // not at sound data. The temporary stream closes at the end of its statement, so the file
        // is written before the resource directory is set.
        fs::create_directories(sound.parent_path());
        std::ofstream(sound) << "pop1";
        engine::files().setResourceDir(dataDir() / "resources");
    }
    void TearDown() override {
        engine::useAudioRecorder();
        RemotePicturesTest::TearDown();
    }

    // Counts the recorded plays by file stem, so folder and extension play no part:
    // "assets/sounds/sfx/pop1.mp3" counts as "pop1". The comparison gives 0 or 1, which is added
    // up. The count runs over the whole record, so a test that opens several layers has to clear
    // the recorder between them.
    int pops() const {
        int n = 0;
        for (const auto& play : recorder->plays()) n += fs::path(play.name).stem() == "pop1";
        return n;
    }
    // Null both when no overlay is open and when the current one is of another kind. Tests that
    // call through the result directly rely on the layer still being open at that point.
    static std::shared_ptr<InfoLayerOverlay> layer() {
        return std::dynamic_pointer_cast<InfoLayerOverlay>(uiManager->getCurrentOverlay());
    }
    // The name is an optional; without a current overlay value_or supplies a text that equals none
    // of the paths, so the answer is false and not an exception.
    static bool showing(const char* path) { return uiManager->getCurrentOverlayName().value_or("") == path; }
    // Looks inside the info layer and nowhere else. Null can mean that the layer is gone, that it
    // has no view yet or any more, or that no object has that name; a test that needs to tell
    // these apart checks showing() as well.
    static std::shared_ptr<engine::DisplayObject> find(const char* name) {
        auto current = layer();
        return current && current->view() ? current->view()->findByName(name) : nullptr;
    }

    // One entry for each call of openShop, in order, so its size is the number of calls.
    std::vector<double> shopAskedAt;
    // Not owned: points at the recorder that useAudioRecorder() handed out in SetUp.
    engine::AudioRecorder* recorder = nullptr;
};

// --- The info layer -------------------------------------------------------------------

TEST_F(LegacyOverlaysTest, TheBoosterActionsOpenTheirLayerWithTheDefaultPlaces) {
    // The "_en" in the picture names comes from the locale set in SetUp. The three pictures
    // differ, so the request count of 1 holds for each row although the list of requests is not
    // cleared between them.
    const struct {
        const char* action;
        const char* picture;
        bool withCallback;
    } cases[] = {
        {"xp-booster-inv", "popup/double-xp/info_bg_en.png", false},
        {"jackpot-multiplier-inv", "popup/jackpot-win-multiplier/info_bg_en.png", false},
        {"chip-booster-inv", "popup/chip-bonus/info_bg_en.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        teaserManager->touchOnTeaserSimple(c.action);
        ASSERT_TRUE(showing(InfoLayerOverlay::kPath));
        EXPECT_EQ(requestsOf(c.picture), 1u);
        // Both buttons are there before the picture has arrived, already at their default places.
        // The same two objects are checked again after the animation, so these pointers must stay
        // valid over the picture's arrival.
        auto close = find("infolayer.close");
        auto action = find("infolayer.action");
        ASSERT_TRUE(close && action);
        EXPECT_DOUBLE_EQ(close->x(), 118);
        EXPECT_DOUBLE_EQ(close->y(), -70);
        EXPECT_DOUBLE_EQ(action->x(), 0);
        EXPECT_DOUBLE_EQ(action->y(), 87);
        // The darkener works in two steps: 0.5 from the moment the layer opens, while the spinner
        // runs, and 0.8 once the picture has been brought in.
        EXPECT_DOUBLE_EQ(find("infolayer.darkener")->alpha(), 0.5);
        // The picture comes in, then the buttons and the sound.
        advance(100);
        EXPECT_TRUE(find("infolayer.picture"));
        EXPECT_FALSE(layer()->spinner()->isVisible());
        advance(1000);
        EXPECT_DOUBLE_EQ(find("infolayer.darkener")->alpha(), 0.8);
        EXPECT_DOUBLE_EQ(close->alpha(), 1);
        EXPECT_DOUBLE_EQ(action->xScale(), 1);
        EXPECT_EQ(pops(), 1);
        uiManager->hideOverlay();
        // Without this the second row would count two pops, its own and that of the row before.
        recorder->clearRecords();
    }
}

// The picture is requested on opening and arrives after the layer is gone. A late arrival must
// neither build a view nor play the pop.
TEST_F(LegacyOverlaysTest, ALayerClosedBeforeItsPictureShowsNothingAndPlaysNothing) {
    teaserManager->touchOnTeaserSimple("xp-booster-inv");
    // Keeps the overlay object alive after uiManager has let it go; its view could not be asked
    // for below otherwise, since layer() returns null by then.
    auto opened = layer();
    ASSERT_TRUE(opened);
    engine::runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up});
    EXPECT_FALSE(showing(InfoLayerOverlay::kPath));
    // Long enough for the picture to come in: the first test sees one on screen after 100 ms.
    advance(1000);
    EXPECT_FALSE(opened->view());
    EXPECT_EQ(pops(), 0);
}

// The first tap starts the fade at 0 ms, the second lands at 100 ms on another object that also
// closes the layer. At 249 ms the layer is still up, at 549 ms it is gone. The hide callback has
// to come once, however many taps fell into the fade, because a caller may continue its own work
// from it.
TEST_F(LegacyOverlaysTest, TwoTapsDuringTheFadeCloseTheLayerOnce) {
    int hides = 0;
    uiManager->showOverlay(InfoLayerOverlay::kPath, json{{"layerName", "double-xp"}, {"buttonText", "OK"}},
                           [&hides] { ++hides; });
    advance(1000);
    auto picture = find("infolayer.picture");
    auto darkener = find("infolayer.darkener");
    ASSERT_TRUE(picture && darkener);
    ASSERT_TRUE(engine::input::tap(*picture));
    advance(100);
    // The tap is still taken while the layer fades, so it does reach the closing code and the
    // guard there is really exercised.
    ASSERT_TRUE(engine::input::tap(*darkener));
    EXPECT_TRUE(layer()->isClosing());
    advance(149);
    EXPECT_TRUE(showing(InfoLayerOverlay::kPath)) << "the fade takes 250 ms";
    advance(300);
    EXPECT_FALSE(showing(InfoLayerOverlay::kPath));
    EXPECT_EQ(hides, 1);
}

// Checks the delay from both sides: at 244 ms nothing has been asked for, at 245 ms exactly one
// call is there. The further second shows that the timer does not repeat and that the layer has
// closed as well.
TEST_F(LegacyOverlaysTest, TheChipBonusButtonAsksForTheShopAfter245Ms) {
    teaserManager->touchOnTeaserSimple("chip-booster-inv");
    advance(1000);
    auto action = find("infolayer.action");
    ASSERT_TRUE(action);
    ASSERT_TRUE(engine::input::tap(*action));
    // Read straight after the tap, before the clock moves, so the difference to the stored time is
    // the delay itself.
    const double tapped = engine::runtime().getTimer();
    advance(244);
    EXPECT_TRUE(shopAskedAt.empty());
    advance(1);
    ASSERT_EQ(shopAskedAt.size(), 1u);
    EXPECT_DOUBLE_EQ(shopAskedAt[0] - tapped, 245);
    advance(1000);
    EXPECT_EQ(shopAskedAt.size(), 1u);
    EXPECT_FALSE(showing(InfoLayerOverlay::kPath));
}

// The logout falls at 100 ms, with 145 ms of the delay left. The 5000 ms after it go far beyond
// the moment the shop would have opened, so an empty list means the pending call was dropped and
// not just late.
TEST_F(LegacyOverlaysTest, ALogoutWithinThe245MsOpensNoShop) {
    teaserManager->touchOnTeaserSimple("chip-booster-inv");
    advance(1000);
    ASSERT_TRUE(engine::input::tap(*find("infolayer.action")));
    advance(100);
    loginSession->end("logout");
    advance(5000);
    EXPECT_TRUE(shopAskedAt.empty());
}

TEST_F(LegacyOverlaysTest, WithoutAButtonTextThereIsNoActionButton) {
    // An empty text and a missing key must come to the same result: no button object at all,
    // neither through the accessor nor in the view, rather than an invisible one that might take
    // taps.
    for (const json& params : {json{{"layerName", "double-xp"}, {"buttonText", ""}}, json{{"layerName", "double-xp"}}}) {
        uiManager->showOverlay(InfoLayerOverlay::kPath, params);
        ASSERT_TRUE(showing(InfoLayerOverlay::kPath));
        EXPECT_FALSE(layer()->actionButton());
        EXPECT_FALSE(find("infolayer.action"));
        uiManager->hideOverlay();
    }
    // Without its record (the "overlay" action) nothing shows and the layer goes.
    uiManager->showOverlay(InfoLayerOverlay::kPath);
    // Checked without moving the clock: the layer closes itself during the opening call.
    EXPECT_FALSE(showing(InfoLayerOverlay::kPath));
}

TEST_F(LegacyOverlaysTest, AFailingPictureKeepsTheSpinnerAndLeavesOnlyTheDarkenerToClose) {
    // Must be in place before the layer opens, as the picture is requested at that moment.
    failing.insert("popup/chip-bonus/info_bg_en.png");
    teaserManager->touchOnTeaserSimple("chip-booster-inv");
    auto spinner = layer()->spinner();
    advance(600);
    EXPECT_TRUE(spinner->isVisible());
    // A rotation above zero shows that the spinner is really turning and not merely visible.
    EXPECT_GT(spinner->rotation(), 0);
    EXPECT_FALSE(find("infolayer.picture"));
    EXPECT_FALSE(layer()->isClosing());
    // The transparent shop button takes no tap: the darkener under it does.
    ASSERT_TRUE(engine::input::tap(*find("infolayer.action")));
    // The tap aimed at the button's place closed the layer. That no shop call follows, even after
    // the fade and the 245 ms are over, proves that the button itself did not act.
    EXPECT_TRUE(layer()->isClosing());
    advance(1000);
    EXPECT_FALSE(showing(InfoLayerOverlay::kPath));
    EXPECT_TRUE(shopAskedAt.empty());
}

// --- The older events' boards ------------------------------------------------------------

class LegacyBoardsTest : public LegacyOverlaysTest {
protected:
    // A board looks up its event in the heartbeat's list, so each test starts with one listed.
    // Tests that need other output data or no info teaser call listEvents again with their own.
    void SetUp() override {
        LegacyOverlaysTest::SetUp();
        listEvents(json::object());
    }

    // The board's event, with or without an info teaser, and an event that
    // carries its own leaderboard_size for every board.
    void listEvents(const json& outputData, bool infoTeaser = true, const json& extra = json::array()) {
        // Server times are in seconds: a countdown 90 ahead reads "00:01:30" at first, which is
        // why the round clock is later compared by its "00:01:" start.
        json event = {{"slug", "spinpoints-event"}, {"countdown", dataManager->getServerTime() + 90},
                      {"outputData", outputData}, {"mobileTeasers", json::object()}};
        if (infoTeaser) event["mobileTeasers"]["infoteaser"] = {{"slug", "spinpoints-info"}, {"multilanguage", true}};
        json events = json::array({event});
        for (const auto& e : extra) events.push_back(e);
        // A failing ASSERT leaves this helper and not the calling test, which then runs on with
        // the failure recorded.
        ASSERT_TRUE(heartbeatWith(events));
    }

    // Builds the server's answer in the shape the board reads: the ranking, the spans of
    // "spinpoints" by day with the newest first, and the time of the next run. By default that run
    // is an hour away, so no board reloads by itself during a test; passing 2 makes it happen
    // within two seconds.
    static json board(json ranking, json spans = json::array({{{"timestamp", 2000}}, {{"timestamp", 1000}}}),
                      double nextRunIn = 3600) {
        return {{"status", 200},
                {"leaderboard",
                 {{"ranking", std::move(ranking)},
                  {"config",
                   {{"collections", {{"spinpoints", {{"day", std::move(spans)}}}}},
                    {"nextRun", {{"time", static_cast<double>(dataManager->getServerTime()) + nextRunIn}}}}}}}};
    }
    static json rows(int count) { return leaderboardrows::rows(count, 1, 100); }

    // Opens a board and returns once its answer is in. The order matters: the reply is set before
    // the request can go out, and the answers are counted before the opening, so the wait is for
    // this board's answer and not an earlier one. The result is null when the answer made the
    // board close. EXPECT is used because ASSERT cannot leave a function that returns a value.
    std::shared_ptr<LeaderboardOverlay> open(const char* path, const json& reply,
                                             json params = {{"eventSlug", "spinpoints-event"},
                                                            {"boardSlug", "spinpoints"}}) {
        // The this-> is needed: the parameter of the same name hides the fixture's method.
        this->reply("leaderboard", reply);
        const auto before = answers();
        uiManager->showOverlay(path, params);
        EXPECT_TRUE(uiManager->isWaitBlockerShown());
        EXPECT_TRUE(waitForAnswers(before + 1));
        return std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->getCurrentOverlay());
    }
    std::string lastBoardRequest() const {
        const auto sent = server().requests("/leaderboard");
        // Calling back() on an empty list is undefined, so without a request the result is an
        // empty text and the test fails on its comparison instead.
        return sent.empty() ? std::string() : sent.back().body;
    }
};

TEST_F(LegacyBoardsTest, TheLegacyBoardDrawsItsRowsInBatchesOfTen) {
    // A batch is drawn at once and a further one every 50 ms. With 21 entries that gives 10, then
    // 20, then 21; with 11 the second batch holds one row and the count stays at 11 afterwards.
    const struct {
        int entries;
        std::size_t first, after50, after100;
    } cases[] = {{11, 10, 11, 11}, {21, 10, 20, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        auto overlay = open(LeaderboardOverlay::kLegacyPath, board(rows(c.entries)));
        ASSERT_TRUE(overlay);
        EXPECT_FALSE(uiManager->isWaitBlockerShown());
        EXPECT_EQ(overlay->rowsDrawn(), c.first);
        advance(50);
        EXPECT_EQ(overlay->rowsDrawn(), c.after50);
        advance(50);
        EXPECT_EQ(overlay->rowsDrawn(), c.after100);
        // No tap on the backdrop closes it; its close button does.
        ASSERT_TRUE(engine::input::tap(*overlay->getDarkener()));
        EXPECT_TRUE(showing(LeaderboardOverlay::kLegacyPath));
        ASSERT_TRUE(engine::input::tap(*overlay->view()->findByName("leaderboard.close")));
        // The close button works without a fade: the board is gone with no step of the clock, and
        // the next row can open its own.
        EXPECT_FALSE(showing(LeaderboardOverlay::kLegacyPath));
    }
}

TEST_F(LegacyBoardsTest, TheHeaderTakesTheLocaleOfTheEventsInfoTeaser) {
    // The info teaser supplies two things, the multilanguage flag that adds "_en" to the header
    // and the countdown for the round clock. Without it the plain picture is requested and the
    // clock stands at zero.
    const struct {
        bool infoTeaser;
        const char* header;
        const char* clockStart;
    } cases[] = {
        {true, "events2/spinpoints-event/leaderboard_splash_en.png", "00:01:"},
        {false, "events2/spinpoints-event/leaderboard_splash.png", "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        listEvents(json::object(), c.infoTeaser);
        requests.clear();
        auto overlay = open(LeaderboardOverlay::kLegacyPath, board(rows(3)),
                            {{"eventSlug", "spinpoints-event"}, {"boardSlug", "spinpoints"}, {"rounds", true}});
        ASSERT_TRUE(overlay);
        EXPECT_EQ(requestsOf(c.header), 1u);
        // The round clock counts to the info teaser's event's countdown.
        EXPECT_EQ(overlay->roundClockText().rfind(c.clockStart, 0), 0u) << overlay->roundClockText();
        uiManager->hideOverlay();
    }
}

TEST_F(LegacyBoardsTest, TheRowLimitAndTheOwnRows) {
    // Worked through for the first row: the limit "25", given as text, is taken as a number, so 25
    // of 40 entries are drawn. The own entry at index 30 lies outside, so it appears once, as the
    // extra own row: 26 rows, one of them own. In the second row index 4 is inside 12 entries, so
    // it appears twice: 13 rows, two of them own. Without a limit the daily board stops at 100 of
    // its 101 entries.
    const struct {
        const char* name;
        const char* path;
        json outputData, others;
        int entries, ownAt;
        std::size_t rows, own;
    } cases[] = {
        {"beyond the limit", LeaderboardOverlay::kLegacyPath, {{"leaderboard_size", "25"}}, json::array(), 40, 30, 25, 1},
        {"inside the limit", LeaderboardOverlay::kLegacyPath, json::object(), json::array(), 12, 4, 12, 1},
        {"a daily board draws all at once", LeaderboardOverlay::kPresentHunterPath, json::object(), json::array(), 101,
         -1, 100, 0},
        {"a daily board ignores other events", LeaderboardOverlay::kAmericanDaysPath, {{"leaderboard_size", 30}},
         json::array({{{"slug", "other"}, {"order", 1000}, {"outputData", {{"leaderboard_size", 12}}}}}), 40, 35, 30,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listEvents(c.outputData, true, c.others);
        json ranking = rows(c.entries);
        // "me" is the user id set in SetUp; this is what turns the entry into the player's own.
        if (c.ownAt >= 0) ranking[c.ownAt]["userId"] = "me";
        auto overlay = open(c.path, board(ranking));
        ASSERT_TRUE(overlay);
        // Only the legacy path needs time: its 25 rows take two more batches after the first. The
        // daily boards are checked without moving the clock, which proves that they draw in one
        // go.
        if (std::string(c.path) == LeaderboardOverlay::kLegacyPath) advance(500);
        EXPECT_EQ(overlay->rowsDrawn(), c.rows);
        EXPECT_EQ(overlay->ownRowsDrawn(), c.own);
        const bool ownInList = c.ownAt >= 0 && static_cast<std::size_t>(c.ownAt) < c.rows;
        EXPECT_EQ(overlay->rows().size(), c.rows + c.own);
        std::size_t ownViews = 0;
        // The list may hold null for a row that has a place but no view, so the pointer is tested
        // before its name is read.
        for (const auto& row : overlay->rows()) ownViews += row && row->name() == "leaderboard.row.own";
        EXPECT_EQ(ownViews, c.own + (ownInList ? 1 : 0));
        uiManager->hideOverlay();
    }
}

// A daily board of thousands places every row at once but makes only those
// near the list's frame; the own row stays first and the last row is reached.
TEST_F(LegacyBoardsTest, ALongDailyBoardMakesOnlyTheRowsNearTheFrame) {
    constexpr int kRows = 5000;
    listEvents({{"leaderboard_size", kRows}});
    json ranking = rows(kRows);
    ranking[4000]["userId"] = "me";
    auto overlay = open(LeaderboardOverlay::kPresentHunterPath, board(ranking));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->rowsDrawn(), static_cast<std::size_t>(kRows));
    // A reference to the overlay's own list, so made() counts anew after the scrolling. The list
    // has 5001 places: the extra own row in front and the 5000 entries behind it.
    const auto& shown = overlay->rows();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kRows) + 1);
    const auto made = [&shown] { return std::count_if(shown.begin(), shown.end(), [](const auto& r) { return r != nullptr; }); };
    // A loose upper bound rather than an exact count, which would hang on the row height and the
    // frame.
    EXPECT_LT(made(), 60);
    ASSERT_TRUE(shown.front());
    EXPECT_EQ(shown.front()->name(), "leaderboard.row.own");

    auto list = std::dynamic_pointer_cast<engine::widgets::ScrollView>(overlay->view()->findByName("leaderboard.list"));
    ASSERT_TRUE(list);
    // The offset is negative and brings the end of the content to the lower edge of the frame: a
    // frame of 200 over content of 1000 would give -800. With a time of 0 the list jumps there,
    // and the short advance after it lets the rows be made.
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    advance(20);
    ASSERT_TRUE(shown.back()) << "the last row is made";
    // The first row's view is gone again while its place stays: rows are released when they leave
    // the frame's surroundings, which keeps the count below 60 at both ends.
    EXPECT_FALSE(shown.front());
    EXPECT_LT(made(), 60);
    const auto bottom = shown.back()->contentBounds().yMax;
    EXPECT_LE(bottom, list->contentBounds().yMax + 0.5) << "the last row scrolls fully into view";
    uiManager->hideOverlay();
}

TEST_F(LegacyBoardsTest, WithOneSpanEitherTabReloadsItAndThePreviousTabShowsSelected) {
    const json params = {{"eventSlug", "spinpoints-event"}, {"boardSlug", "spinpoints"}, {"rounds", true}};
    for (const char* tab : {"leaderboard.tab.previous", "leaderboard.tab.current"}) {
        SCOPED_TRACE(tab);
        auto overlay = open(LeaderboardOverlay::kLegacyPath, board(rows(3), json::array({{{"timestamp", 2000}}})), params);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->selectedTab(), "current");
        // Counted before the tap, so that the wait ends with the reload and not with the answer of
        // the first opening.
        const auto before = answers();
        ASSERT_TRUE(engine::input::tap(*overlay->view()->findByName(tab)));
        ASSERT_TRUE(waitForAnswers(before + 1));
        // Taken anew from uiManager, as the reload opens the board again with a fuller record.
        // Both tabs lead to the span time 2000, the single one listed, and a board opened with a
        // span time marks "previous" even if "current" was tapped.
        overlay = std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(overlay && showing(LeaderboardOverlay::kLegacyPath));
        EXPECT_EQ(overlay->params().data()["spanTime"], 2000);
        EXPECT_EQ(overlay->params().data()["boardSpan"], "day");
        EXPECT_EQ(overlay->selectedTab(), "previous");
        uiManager->hideOverlay();
    }
}

TEST_F(LegacyBoardsTest, AFailedOrEmptyAnswerClosesTheBoardAndHidesTheBlocker) {
    const struct {
        const char* name;
        const char* path;
        json reply;
    } cases[] = {
        {"no leaderboard", LeaderboardOverlay::kLegacyPath, {{"status", 200}}},
        {"service refusal", LeaderboardOverlay::kLegacyPath, {{"status", 403}, {"errors", {{{"code", 99}}}}}},
        {"daily, no leaderboard", LeaderboardOverlay::kPresentHunterPath, {{"status", 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is not needed: open() itself has checked that the blocker was up and the
        // answer came.
        open(c.path, c.reply);
        // The condition never holds, so this runs for its full 100 ms and gives the board time to
        // deal with the answer.
        engine::runtime().runUntil([] { return false; }, 100);
        EXPECT_FALSE(showing(c.path));
        EXPECT_FALSE(uiManager->isWaitBlockerShown());
    }
    // Opened without its record, the board asks nothing and closes.
    const auto sent = server().requests("/leaderboard").size();
    uiManager->showOverlay(LeaderboardOverlay::kAmericanDaysPath);
    EXPECT_FALSE(showing(LeaderboardOverlay::kAmericanDaysPath));
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    engine::runtime().runUntil([] { return false; }, 100);
    // Compared after the extra 100 ms, so a request sent late would be noticed too.
    EXPECT_EQ(server().requests("/leaderboard").size(), sent);
}

TEST_F(LegacyBoardsTest, TheDailyBoardsAskForTheirTypeAndReopenWithTheirRecord) {
    // Both rows open with the same record, including the board "gifts". The American Days path
    // sends "spinpoints" regardless and reopens with the event and the language flag alone; the
    // present hunter path sends "gifts" and reopens with the whole record plus the span "day".
    const struct {
        const char* path;
        const char* sentType;
        json reopened;
    } cases[] = {
        {LeaderboardOverlay::kAmericanDaysPath, "spinpoints", {{"eventSlug", "spinpoints-event"}, {"multilanguage", true}}},
        {LeaderboardOverlay::kPresentHunterPath, "gifts",
         {{"eventSlug", "spinpoints-event"}, {"multilanguage", true}, {"boardSlug", "gifts"}, {"boardSpan", "day"},
          {"extra", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        requests.clear();
        const json params = {{"eventSlug", "spinpoints-event"}, {"multilanguage", true}, {"boardSlug", "gifts"},
                             {"extra", 1}};
        const auto before = server().requests("/leaderboard").size();
        // No spans, so there are no tabs to draw or select, and a next run two seconds ahead,
        // which triggers the reopening below.
        auto overlay = open(c.path, board(rows(3), json::array(), 2), params);
        ASSERT_TRUE(overlay);
        EXPECT_NE(lastBoardRequest().find(c.sentType), std::string::npos) << lastBoardRequest();
        EXPECT_EQ(requestsOf("events2/spinpoints-event/leaderboard_splash_en.png"), 1u);
        EXPECT_EQ(overlay->selectedTab(), "");
        EXPECT_EQ(overlay->view()->findByName("leaderboard.tab.previous"), nullptr);
        // At the next update the board opens again, under its own path.
        const auto answered = answers();
        // Two requests since the count was taken: the opening and the update. The answer is
        // awaited separately, because the board is opened before its answer arrives.
        ASSERT_TRUE(waitForRequests("/leaderboard", before + 2));
        ASSERT_TRUE(waitForAnswers(answered + 1));
        auto again = std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(again && showing(c.path));
        EXPECT_EQ(again->params().data(), c.reopened);
        uiManager->hideOverlay();
    }
}

// --- The new-record frame -------------------------------------------------------------------

TEST_F(LegacyOverlaysTest, TheNewRecordFrameShowsWithoutParamsFreshEachTimeKeepsABackdropTapAndClosesByItsButton) {
    teaserManager->touchOnTeaserSimple("overlay", NewRecordOverlay::kPath);
    ASSERT_TRUE(showing(NewRecordOverlay::kPath));
    auto frame = std::dynamic_pointer_cast<NewRecordOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(frame && frame->panel());
    // Held on purpose: the old view stays alive, so comparing it with the new one further down
    // cannot be fooled by a reused address.
    auto first = frame->view();
    auto darkener = first->findByName("newrecord.darkener");
    EXPECT_DOUBLE_EQ(darkener->alpha(), 0);
    advance(200);
    // Half way after 200 ms and complete by 500 ms. The tolerance leaves room for the frame on
    // which the animation was last updated.
    EXPECT_NEAR(darkener->alpha(), 0.5, 0.05);
    advance(300);
    EXPECT_DOUBLE_EQ(darkener->alpha(), 1);
    EXPECT_FALSE(frame->pictureGroup()->isVisible());
    EXPECT_TRUE(requests.empty()) << "no game, no picture";
    ASSERT_TRUE(engine::input::tap(*darkener));
    EXPECT_TRUE(showing(NewRecordOverlay::kPath));

    advance(2000);  // past the scene-change block of the first opening
    uiManager->showOverlay(NewRecordOverlay::kPath);
    ASSERT_TRUE(showing(NewRecordOverlay::kPath));
    EXPECT_TRUE(first->isRemoved());
    // The same overlay object is used for the second opening and gets a new view, which is why
    // frame is still valid here and after the third opening. The darkener starts from 0 again.
    EXPECT_NE(frame->view(), first);
    EXPECT_DOUBLE_EQ(frame->view()->findByName("newrecord.darkener")->alpha(), 0);

    engine::runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up});
    EXPECT_FALSE(showing(NewRecordOverlay::kPath));
    EXPECT_FALSE(frame->view());

    // Without a back key: its own close button, inside the masked window.
    advance(2000);
    uiManager->showOverlay(NewRecordOverlay::kPath);
    ASSERT_TRUE(showing(NewRecordOverlay::kPath));
    auto close = frame->view()->findByName("newrecord.close");
    ASSERT_TRUE(close);
    // Within the window's height too, not up at the screen's edge above it.
    const auto panel = frame->view()->findByName("newrecord.panel");
    ASSERT_TRUE(panel);
    // Without a game played the window has no picture to mask: the screen is its height.
    const auto* window = engine::mask(*panel);
    const double height = window ? window->naturalHeight * window->scaleY : kit::_screenHeight();
    // The y axis runs downwards from the centre, so the top edge is minus half the height and the
    // button sits 22 below it: a height of 320 gives -138. The smaller of window and screen
    // counts, so a window taller than the screen cannot push the button out of reach.
    EXPECT_DOUBLE_EQ(close->y(), -std::min(height, kit::_screenHeight()) / 2 + 22);
    ASSERT_TRUE(engine::input::tap(*close));
    EXPECT_FALSE(showing(NewRecordOverlay::kPath));
}

TEST_F(LegacyOverlaysTest, TheNewRecordWindowShowsTheBackgroundOfTheLastGamePlayedStillListed) {
    dataManager->setGames(json::parse(R"([{"slug": "fruit-parade"}, {"slug": "lucky-sevens"}])"));
    // With nothing played the first listed game is taken. In the second row "gone-game" is the
    // last entry but is not among the listed games, so the one before it supplies the picture.
    const struct {
        json played;
        const char* picture;
    } cases[] = {
        {json::array(), "games-live/fruit-parade/bg.png"},
        {json::array({"lucky-sevens", "gone-game"}), "games-live/lucky-sevens/bg.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // Set before the overlay opens, because the game is chosen and its picture requested at
        // that moment.
        dataManager->setLocalConfigValue("lastPlayedGames", c.played);
        uiManager->showOverlay(NewRecordOverlay::kPath);
        ASSERT_TRUE(showing(NewRecordOverlay::kPath));
        auto frame = std::dynamic_pointer_cast<NewRecordOverlay>(uiManager->getCurrentOverlay());
        EXPECT_EQ(requestsOf(c.picture), 1u);
        EXPECT_FALSE(frame->pictureGroup()->isVisible()) << "nothing to show before the picture is there";
        advance(200);
        EXPECT_TRUE(frame->pictureGroup()->isVisible());
        uiManager->hideOverlay();
        // Waits out the block that follows an opening, so the next row's overlay is let in.
        advance(2000);
    }
}

}  // namespace
