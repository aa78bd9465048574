/*
 * Exercises the lobby's event teasers, from the server's event records to the pictures, timers and
 * taps they end in. Events enter eventManager through refreshFromServer, the frames and
 * teaserClasses turn the mobileTeasers records into teaser objects, and the runtime's virtual
 * clock drives rotation, countdowns and retries. The carousel tests register logging classes as
 * the default to see which calls a frame makes; the later fixtures register the real classes,
 * whose pictures come from the test server. Server time has to be set before a countdown or a
 * release is checked, because the results depend on it.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/slotReleaseManager.h"
#include "src/view/events-v2/carnival2019-raffletime/GameListTeaserClass.h"
#include "src/view/events-v2/components/GameListTeaserComponentClass.h"
#include "src/view/events-v2/components/ImageTeaser.h"
#include "src/view/events-v2/components/LobbyTeaserComponentClass.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/components/registerLobbyTeasers.h"
#include "src/manager/connection/standInServices.h"
#include "src/view/events-v2/ftue/FtueTeaser.h"
#include "src/view/events-v2/slot-release/helpteaser-overlay.h"
#include "src/view/events-v2/slot-release/teaserContent.h"
#include "src/view/scenes/lobby/LobbyListHooks.h"
#include "src/view/welcome-flow/components/Character.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/RecordedLaunch.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace {

// A teaser that writes what its frame asks of it into one shared log.
class LoggingTeaser : public Teaser {
public:
    // slug is moved into the base and read from there by the overrides. The log is shared so that
    // calls on different teasers keep their relative order.
    LoggingTeaser(std::string slug, std::shared_ptr<std::vector<std::string>> log)
        : Teaser(std::move(slug)), log_(std::move(log)) {}
    void inView(bool state) override { log_->push_back(slug + (state ? ":in" : ":out")); }
    void onTouch() override { log_->push_back(slug + ":touch"); }

private:
    std::shared_ptr<std::vector<std::string>> log_;
};

// A lobby scene stand-in: it hosts the carousel as the main lobby will.
class FakeLobby : public LobbyListHooks {
public:
    void filterGamesList(const std::string&) override {}
    void scrollToStart(bool) override {}
    // Initialised before the constructor body runs, which needs content() to place it. It is
    // shared so that a test can keep the frame after the lobby is gone.
    std::shared_ptr<LobbyFrame> frame = LobbyFrame::create();
    FakeLobby() {
        frame->content()->setX(kit::_screenCenterX());
        frame->content()->setY(kit::_screenCenterY());
        engine::stage().sceneLayer()->insert(frame->content());
    }
    // destroy() is called explicitly, because another holder of the shared pointer would otherwise
    // keep the frame and its listeners alive.
    ~FakeLobby() { frame->destroy(); }
};

// Puts the teasers under mobileTeasers, from where they reach the event manager's teaser lists,
// then merges extra at the top level, where an equal key replaces the earlier value. Thus {{"end",
// 5}} adds an end beside slug.
json event(const std::string& slug, json teasers, json extra = json::object()) {
    json e = {{"slug", slug}, {"mobileTeasers", std::move(teasers)}};
    e.update(extra);
    return e;
}
// The slug is written into both the event and its teaser record, over any slug the passed teaser
// had. Without a source the record gets the class registered as default.
json lobbyEvent(const std::string& slug, json teaser = json::object()) {
    teaser["slug"] = slug;
    return event(slug, {{"lobbyteaser", teaser}});
}

class LobbyTeasersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setServerTime(1'000'000);
        // Both factories capture the fixture, so they may be called only while it lives. made
        // counts the objects built, which reveals a rebuild even where the log stays empty.
        teaserClasses->add("default", TeaserKind::Lobby, [this](const std::string& slug) {
            ++made;
            return std::make_shared<LoggingTeaser>(slug, log);
        });
        teaserClasses->add("default", TeaserKind::GameList, [this](const std::string& slug) {
            ++made;
            return std::make_shared<LoggingTeaser>(slug, log);
        });
    }
    static void heartbeat(const json& events) { eventManager->refreshFromServer(events); }
    static void advance(std::int64_t ms) {
        engine::runtime().advance(ms);
        engine::runtime().stepFrame();
    }
    // dx is the whole distance from the start at x 100, not the step since the last move: -6
    // followed by -40 means x 94, then 60.
    static void touch(LobbyFrame& frame, engine::TouchPhase phase, double dx) {
        frame.container()->deliverTouch({.phase = phase, .x = 100 + dx, .y = 0, .xStart = 100, .yStart = 0});
    }
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    int made = 0;
};

}  // namespace

// current() counts from 1 while the teaser and dot vectors count from 0, hence k + 1 below.
// Teasers stand 109 apart, so teaser n is shown with the strip at -(n - 1) * 109. Three turns from
// 1 go to 2, to 3 and back to 1.
TEST_F(LobbyTeasersTest, TheCarouselTurnsEveryFiveSecondsAndWrapsToTheFirst) {
    FakeLobby lobby;
    LobbyFrame& frame = *lobby.frame;
    // Empty: half opacity, no dots, no rotation.
    EXPECT_DOUBLE_EQ(frame.content()->alpha(), 0.5);
    EXPECT_TRUE(frame.activeDots().empty());
    EXPECT_FALSE(frame.rotating());

    heartbeat(json::array({lobbyEvent("a"), lobbyEvent("b"), lobbyEvent("c")}));
    EXPECT_DOUBLE_EQ(frame.content()->alpha(), 1);
    ASSERT_EQ(frame.teasers().size(), 3u);
    EXPECT_TRUE(log->empty());  // no inView at creation
    EXPECT_EQ(frame.teasers()[1]->view()->x(), 109);
    std::vector<std::size_t> shown = {frame.current()};
    for (int turn = 0; turn < 3; ++turn) {
        advance(5000);
        shown.push_back(frame.current());
        // The active dot follows.
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(frame.activeDots()[k]->isVisible(), k + 1 == frame.current());
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{1, 2, 3, 1}));
    // A turn tells the old teaser it is out before the new one is in. The first teaser got no call
    // at creation, so the log opens with a:out.
    EXPECT_EQ(*log, (std::vector<std::string>{"a:out", "b:in", "b:out", "c:in", "c:out", "a:in"}));
    // The way back from the last runs across the strip in one turn.
    advance(600);
    EXPECT_DOUBLE_EQ(frame.strip()->x(), 0);
}

TEST_F(LobbyTeasersTest, UpToTwelveDotsStandApartOnTheirPlateUnderTheWindowLeftOfTheCornerButton) {
    FakeLobby lobby;
    LobbyFrame& frame = *lobby.frame;
    const double origin = frame.content()->x(), corner = 40;
    // A teaser is 200 high; its countdown or date stands on its bottom edge.
    const double teaserBottom = frame.content()->y() + 100;
    // Set once, before any teaser exists: the limit has to hold through the three rebuilds that
    // follow. It is measured from the content's x, so the plate may reach origin + 40 at most.
    frame.keepDotsLeftOf(corner);
    for (int count : {1, 3, 12}) {
        json events = json::array();
        for (int k = 0; k < count; ++k) events.push_back(lobbyEvent("t" + std::to_string(k)));
        heartbeat(events);
        ASSERT_EQ(frame.activeDots().size(), static_cast<std::size_t>(count));
        const auto plate = frame.dotsPlate()->contentBounds();
        EXPECT_GE(plate.xMin, origin - LobbyFrame::kTeaserWidth / 2) << count;
        EXPECT_LE(plate.xMax, origin + corner) << count;
        EXPECT_GE(plate.yMin, teaserBottom) << count << " dots across the teaser's foot";
        // Starts far to the left so that the first dot passes. After that a dot must begin at or
        // beyond the end of the one before, with 1e-6 allowed for rounding when they touch.
        double lastRight = -1e9;
        for (const auto& active : frame.activeDots()) {
            const auto dot = active->parent()->contentBounds();
            EXPECT_GE(dot.xMin, plate.xMin) << count;
            EXPECT_LE(dot.xMax, plate.xMax) << count;
            EXPECT_GE(dot.xMin, lastRight - 1e-6) << count << " dots overlap";
            lastRight = dot.xMax;
        }
    }
}

// Scripted runs find a teaser by its event: each view is named after its
// slug, and the teaser turned into the window is written to the trace.
std::vector<std::string> gShownTeasers;
TEST_F(LobbyTeasersTest, EachTeaserIsNamedAfterItsSlugAndTracedWhenItTurnsIn) {
    gShownTeasers.clear();
    // Installed before the lobby is made, so the line for the first teaser is caught as well.
    // Parsing with exceptions off turns a line that is not JSON into a discarded value, which is
    // no object and is skipped.
    engine::trace::setObserver([](const std::string& line) {
        const auto j = json::parse(line, nullptr, false);
        if (j.is_object() && j.value("kind", "") == "teaser") gShownTeasers.push_back(j.value("name", ""));
    });
    FakeLobby lobby;
    LobbyFrame& frame = *lobby.frame;
    heartbeat(json::array({lobbyEvent("a"), lobbyEvent("b")}));
    ASSERT_EQ(frame.teasers().size(), 2u);
    EXPECT_EQ(frame.teasers()[0]->view()->name(), "lobbyteaser.a");
    EXPECT_EQ(frame.teasers()[1]->view()->name(), "lobbyteaser.b");
    advance(5000);
    advance(5000);
    frame.goToPrevious();
    frame.goToPrevious();  // already the first: no turn, no line
    // Removed here because the observer would otherwise outlive this test and go on filling the
    // vector.
    engine::trace::setObserver(nullptr);
    // The first a comes from the build, b and the second a from the two timed turns; the calls to
    // goToPrevious add nothing.
    EXPECT_EQ(gShownTeasers, (std::vector<std::string>{"lobbyteaser.a", "lobbyteaser.b", "lobbyteaser.a"}));
}

// With a single teaser a turn goes from 1 to 1: the strip ends where it was, but the teaser still
// gets its out and in, so inView must bear repeated calls on the same object.
TEST_F(LobbyTeasersTest, OneTeaserLeavesAndReentersTheViewAtEveryTurn) {
    FakeLobby lobby;
    heartbeat(json::array({lobbyEvent("a")}));
    advance(5000);
    advance(5000);
    EXPECT_EQ(*log, (std::vector<std::string>{"a:out", "a:in", "a:out", "a:in"}));
    EXPECT_DOUBLE_EQ(lobby.frame->strip()->x(), 0);
}

// An offset beyond 5 pixels turns by one teaser, and further moves of the same touch do not turn
// again: -6 then -40 leads from 2 to 3. At either end a finger does not wrap around, unlike the
// timed rotation.
TEST_F(LobbyTeasersTest, ADragTurnsOneTeaserOnlyBeyondFivePixels) {
    struct Case {
        const char* name;
        std::size_t from;
        std::vector<double> moves;
        engine::TouchPhase last;
        std::size_t current;
    };
    const std::vector<Case> cases = {
        {"5 px left follows the finger", 2, {-5}, engine::TouchPhase::Ended, 2},
        {"6 px left turns to the next", 2, {-6, -40}, engine::TouchPhase::Ended, 3},
        {"6 px right turns to the previous", 2, {6, 40}, engine::TouchPhase::Ended, 1},
        {"6 px right at the first stays", 1, {6}, engine::TouchPhase::Ended, 1},
        {"6 px left at the last stays", 3, {-6}, engine::TouchPhase::Ended, 3},
        {"a cancelled short drag", 2, {-3}, engine::TouchPhase::Cancelled, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        FakeLobby lobby;
        LobbyFrame& frame = *lobby.frame;
        heartbeat(json::array({lobbyEvent("a"), lobbyEvent("b"), lobbyEvent("c")}));
        while (frame.current() != c.from) frame.goToNext(true);
        // Lets the slide of the turn finish, because the strip position is compared below.
        advance(600);
        // From the first contact the rotation must stand still, or a timed turn could move the
        // strip under the finger.
        touch(frame, engine::TouchPhase::Began, 0);
        EXPECT_FALSE(frame.rotating());
        for (double dx : c.moves) touch(frame, engine::TouchPhase::Moved, dx);
        // Holds for the two short drags. With -5 the strip is at -(2 - 1) * 109 - 5 = -114, and
        // the cancelled -3 gives -112.
        if (c.current == c.from && c.moves.size() == 1 && std::abs(c.moves[0]) <= 5) {
            EXPECT_DOUBLE_EQ(frame.strip()->x(), -static_cast<double>(c.from - 1) * 109 + c.moves[0]);
        }
        // The last touch is reported at offset 0, so the outcome rests on the moves alone.
        touch(frame, c.last, 0);
        EXPECT_EQ(frame.current(), c.current);
        // The rotation runs again, also after a touch the system cancelled.
        EXPECT_TRUE(frame.rotating());
        advance(600);
        EXPECT_DOUBLE_EQ(frame.strip()->x(), -static_cast<double>(c.current - 1) * 109);
    }
}

TEST_F(LobbyTeasersTest, ATapRunsTheShownTeasersAction) {
    FakeLobby lobby;
    heartbeat(json::array({lobbyEvent("a"), lobbyEvent("b")}));
    lobby.frame->goToNext(true);
    log->clear();
    lobby.frame->container()->deliverTap({});
    EXPECT_EQ(*log, (std::vector<std::string>{"b:touch"}));
}

TEST_F(LobbyTeasersTest, AFingerOnTheScreenTapsThroughTheFrameAndSwipes) {
    FakeLobby lobby;
    heartbeat(json::array({lobbyEvent("a"), lobbyEvent("b")}));
    const double x = kit::_screenCenterX(), y = kit::_screenCenterY();
    log->clear();
    // The frame picture over the window takes no touches.
    ASSERT_TRUE(engine::input::tap(*lobby.frame->container()));
    EXPECT_EQ(*log, (std::vector<std::string>{"a:touch"}));
    EXPECT_TRUE(lobby.frame->rotating());
    // Sent as screen input, not straight to the container. The first step of 20 pixels is already
    // past the 5 pixel limit, so the frame turns to b.
    engine::input::drag({{x, y}, {x - 20, y}, {x - 40, y}});
    EXPECT_EQ(lobby.frame->current(), 2u);
    EXPECT_TRUE(lobby.frame->rotating());
}

TEST_F(LobbyTeasersTest, ARecordWithoutItsClassDoesNotRebuildTheCarouselAtEveryHeartbeat) {
    FakeLobby lobby;
    // The record x names a folder with no class and yields no teaser: two records, one object. If
    // the number of teasers decided about a rebuild, the counts would differ at each heartbeat and
    // the carousel would start over each time.
    const auto events =
        json::array({lobbyEvent("a"), event("x", {{"lobbyteaser", {{"slug", "x"}, {"source", "no-such-folder"}}}})});
    for (int beat = 0; beat < 10; ++beat) heartbeat(events);
    EXPECT_EQ(lobby.frame->builds(), 1);
    EXPECT_EQ(lobby.frame->teasers().size(), 1u);
    // A changed set of slugs rebuilds.
    heartbeat(json::array({lobbyEvent("a")}));
    EXPECT_EQ(lobby.frame->builds(), 2);
}

TEST_F(LobbyTeasersTest, ALanguageChangeRebuildsFromTheFirstTeaser) {
    FakeLobby lobby;
    heartbeat(json::array({lobbyEvent("a"), lobbyEvent("b")}));
    lobby.frame->goToNext(true);
    const auto before = lobby.frame->teasers().front();
    localizationManager->dispatchLanguageChangeEvent();
    EXPECT_EQ(lobby.frame->builds(), 2);
    EXPECT_EQ(lobby.frame->current(), 1u);
    EXPECT_TRUE(before->isDestroyed());
    EXPECT_TRUE(lobby.frame->rotating());
}

TEST_F(LobbyTeasersTest, DestroyingTheCarouselRemovesItsListenersAndTeasers) {
    auto lobby = std::make_unique<FakeLobby>();
    heartbeat(json::array({lobbyEvent("a")}));
    const auto teaser = lobby->frame->teasers().front();
    // This copy keeps the frame object alive past the lobby, which shows that destroy() itself,
    // not the release of the pointer, clears content and teasers.
    auto frame = lobby->frame;
    lobby.reset();
    EXPECT_TRUE(teaser->isDestroyed());
    EXPECT_FALSE(frame->content());
    // From here a leftover listener would betray itself by building the teaser for b or by
    // rebuilding on the language change, either of which raises made.
    made = 0;
    heartbeat(json::array({lobbyEvent("b")}));
    localizationManager->dispatchLanguageChangeEvent();
    advance(5000);
    EXPECT_EQ(made, 0);
}

TEST_F(LobbyTeasersTest, TheGamesListCellHoldsOneTeaserAndNeverCallsIt) {
    auto cell = GameListFrame::create({{"slug", "a"}});
    ASSERT_TRUE(cell->teaser());
    const auto first = cell->teaser();
    localizationManager->dispatchLanguageChangeEvent();
    EXPECT_TRUE(first->isDestroyed());
    ASSERT_TRUE(cell->teaser());
    EXPECT_NE(cell->teaser(), first);
    EXPECT_EQ(cell->content()->findByName("gamelistteaser.a"), cell->teaser()->view()) << "a script taps it by name";
    advance(5000);
    EXPECT_TRUE(log->empty());
    // A folder without the class leaves the framed cell empty.
    auto empty = GameListFrame::create({{"slug", "b"}, {"source", "no-such-folder"}});
    EXPECT_FALSE(empty->teaser());
    cell->destroy();
    EXPECT_FALSE(cell->content());
    localizationManager->dispatchLanguageChangeEvent();
    EXPECT_FALSE(cell->teaser());
}

namespace {

// The festival record has no theme, multiprize or multilanguage, so the folder is its slug and the
// file name has no suffix. A games list teaser loads this same lobbyteaser picture, which is why
// rules on this path work for cell().
constexpr const char* kFestivalPicture = "/app_production/events/summer-festival/lobbyteaser.png";

// The image teasers themselves, with their pictures from the test server.
class ImageTeasersTest : public ShellTest {
protected:
    // The real classes must be registered before a frame or make() asks for a teaser. The clock
    // starts at 1,000,000, the base from which the end times of these events are counted.
    void SetUp() override {
        ShellTest::SetUp();
        registerLobbyTeasers(*teaserClasses);
        dataManager->setServerTime(1'000'000);
        eventManager->refreshFromServer(json::array({festival()}));
    }
    static json festival() {
        const json teaser = {{"slug", "summer-festival"}, {"countdown", true}, {"action", "infoteaser"},
                             {"param", "summer-festival-help"}};
        // The event has 86400 + 3661 seconds left: one day, one hour, one minute and one second.
        return event("summer-festival", {{"lobbyteaser", teaser}, {"gamelistteaser", teaser}},
                     {{"end", 1'000'000 + 86400 + 3661}});
    }
    // Takes the first games list record the event manager holds at the moment of the call, so a
    // test with its own events has to refresh them first.
    static std::shared_ptr<GameListFrame> cell() {
        return GameListFrame::create(*eventManager->getGameListTeaserList().at(0));
    }
    // Throws std::bad_cast when the cell holds another class of teaser. The reference is good only
    // as long as the frame keeps that teaser; a language change replaces it.
    static ImageTeaser& teaserOf(const GameListFrame& frame) {
        return dynamic_cast<ImageTeaser&>(*frame.teaser());
    }
};

}  // namespace

TEST_F(ImageTeasersTest, TheCountdownTicksAndHidesOnceTheEventIsGone) {
    auto frame = cell();
    auto& teaser = teaserOf(*frame);
    const std::string label = kit::S_("dailychallenges.timeleftforchallenge");
    EXPECT_EQ(teaser.imageTeaserCountdownText(), label + " " + kit::Utils::timeToClockAndDay(86400 + 3661));
    // The server clock runs on with the virtual clock.
    engine::runtime().advance(1000);
    EXPECT_EQ(teaser.imageTeaserCountdownText(), label + " " + kit::Utils::timeToClockAndDay(86400 + 3660));
    EXPECT_TRUE(teaser.stripShown());
    // One more tick follows, by which the teaser must have noticed that its event is gone. The
    // text then becomes empty, not a clock at zero.
    eventManager->refreshFromServer(json::array());
    engine::runtime().advance(1000);
    EXPECT_EQ(teaser.imageTeaserCountdownText(), "");
    EXPECT_FALSE(teaser.stripShown());
}

TEST_F(ImageTeasersTest, AFailedGamesListPictureLoadsTwoSecondsLater) {
    // Just the first request fails with 500 and the next is served, so a total of two loads proves
    // one retry.
    server().setContentRule(kFestivalPicture, {{"http", 500}, {"times", 1}});
    auto frame = cell();
    auto& teaser = teaserOf(*frame);
    ASSERT_TRUE(runUntil([&] { return teaser.remoteImageLoadFailed(); }));
    engine::runtime().advance(ImageTeaser::kRetryMs);
    ASSERT_TRUE(runUntil([&] { return teaser.pictureLoaded(); }));
    EXPECT_EQ(teaser.loads(), 2);
    // Loaded: no further load at later turns.
    engine::runtime().advance(ImageTeaser::kRetryMs * 3);
    teaser.inView(true);
    EXPECT_EQ(teaser.loads(), 2);
}

TEST_F(ImageTeasersTest, APictureThatNeverLoadsIsTriedTenTimesMore) {
    server().setContentRule(kFestivalPicture, {{"http", 404}});
    auto frame = cell();
    auto& teaser = teaserOf(*frame);
    // Runs two rounds past the limit. With ten retries the failures climb from 1 to 11, and in
    // rounds 12 and 13 min() keeps the expected value at 11, so a further load would be seen.
    for (int load = 1; load <= ImageTeaser::kMaxRetries + 3; ++load) {
        ASSERT_TRUE(runUntil([&] { return teaser.failures() == std::min(load, ImageTeaser::kMaxRetries + 1); }))
            << load;
        engine::runtime().advance(ImageTeaser::kRetryMs);
        engine::runtime().stepFrame();
    }
    EXPECT_EQ(teaser.loads(), ImageTeaser::kMaxRetries + 1);
}

TEST_F(ImageTeasersTest, ThePicturePathTakesPrizeAndLocaleParts) {
    struct Case {
        json record;
        bool prizePart;
        const char* path;
    };
    // The folder is the theme if given, otherwise the slug. Suffixes keep a fixed order, prize
    // part before locale: multiprize without a prize in the record gives _noprize, then _en. With
    // prizePart false the prize suffix is left out even for a multiprize record.
    const std::vector<Case> cases = {
        {{{"slug", "a"}}, true, "events/a/lobbyteaser.png"},
        {{{"slug", "a"}, {"theme", "t"}, {"multilanguage", true}}, true, "events/t/lobbyteaser_en.png"},
        {{{"slug", "a"}, {"multiprize", true}, {"multilanguage", true}}, true, "events/a/lobbyteaser_noprize_en.png"},
        {{{"slug", "a"}, {"multiprize", true}}, false, "events/a/lobbyteaser.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImageTeaser::backgroundPath(c.record, c.prizePart), c.path) << c.record;
}

TEST_F(ImageTeasersTest, ATapOnAGamesListTeaserRunsItsActionOnce) {
    eventManager->refreshFromServer(
        json::array({event("path", {{"gamelistteaser", {{"slug", "path"}, {"action", "ftue"}}}})}));
    ftueManager->calls.clear();
    auto frame = cell();
    ASSERT_TRUE(frame->teaser()->view()->deliverTap({}));
    EXPECT_EQ(ftueManager->calls, (std::vector<std::string>{"showMainOverlay \"true\""}));
}

TEST_F(ImageTeasersTest, AQuickBuyTeaserWithAnActionTheAppDoesNotKnowTellsThePlayer) {
    struct Row {
        const char* action;
        bool told;
    };
    // The two rows mirror each other: an unknown action shows one alert and calls nothing, a known
    // one calls the ftue manager and shows no alert.
    for (const Row& row : {Row{"Ein Name von zweihundert Zeichen", true}, Row{"ftue", false}}) {
        SCOPED_TRACE(row.action);
        eventManager->refreshFromServer(json::array({event(
            "offer-spring",
            {{"lobbyteaser", {{"slug", "offer-spring"}, {"source", "qsb-click"}, {"action", row.action}}}})}));
        auto teaser = teaserClasses->make(*eventManager->getLobbyTeaserList().at(0), TeaserKind::Lobby);
        ASSERT_TRUE(teaser);
        ftueManager->calls.clear();
        const auto before = engine::platform::alerts().shown().size();
        teaser->onTouch();
        EXPECT_EQ(engine::platform::alerts().shown().size(), before + (row.told ? 1 : 0));
        EXPECT_EQ(ftueManager->calls.empty(), row.told);
    }
}

namespace {

constexpr std::int64_t kDay = 86400;

// The releases travel in the event's outputData, outside its teaser record, so a refresh can
// change them while the teaser's slug stays the same.
json releaseEvent(json releases) {
    return event("slot-release", {{"lobbyteaser", {{"slug", "slot-release"}, {"source", "slot-release"}}}},
                 {{"outputData", {{"releases", std::move(releases)}}}});
}
// Dates are in seconds, counted in whole days from zero: day 5 is 5 * 86400 = 432000.
json release(const std::string& slug, std::int64_t day) { return {{"slug", slug}, {"date", day * kDay}}; }

std::vector<std::string> slugs(const std::vector<json>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r.at("slug").get<std::string>());
    return out;
}

}  // namespace

TEST_F(ImageTeasersTest, TheReleaseBlockShowsTheNextReleaseElseTheLatest) {
    struct Case {
        const char* name;
        json releases;
        std::int64_t now;
        std::vector<std::string> sorted;
        const char* shown;  // empty: no block
    };
    // On day 3 the next release is five; with all of them past, the latest one stands in. A date
    // equal to now counts as released, so on day 1 the choice moves on from one to five. The keyed
    // table would give nine, one, five in key order, so its sorted result shows that the dates
    // decide.
    const std::vector<Case> cases = {
        {"days 1, 5 and 9 on day 3",
         json::array({release("nine", 9), release("one", 1), release("five", 5)}), 3 * kDay, {"one", "five", "nine"},
         "five"},
        {"all past", json::array({release("one", 1), release("five", 5)}), 20 * kDay, {"one", "five"}, "five"},
        {"all future", json::array({release("five", 5), release("one", 1)}), 0, {"one", "five"}, "one"},
        {"one exactly now is released", json::array({release("one", 1), release("five", 5)}), kDay,
         {"one", "five"}, "five"},
        {"a keyed table", {{"x", release("nine", 9)}, {"y", release("one", 1)}, {"z", release("five", 5)}}, 3 * kDay,
         {"one", "five", "nine"}, "five"},
        {"no releases", json::array(), 0, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataManager->setServerTime(c.now);
        eventManager->refreshFromServer(json::array({releaseEvent(c.releases)}));
        EXPECT_EQ(slugs(slotReleaseManager::getFullGamesList()), c.sorted);
        const auto chosen = chosenRelease();
        EXPECT_EQ(chosen.is_null() ? "" : chosen.at("slug").get<std::string>(), c.shown);
        auto block = createTeaserContent();
        // The block exists exactly when a release was chosen. std::string is needed because two
        // character pointers would be compared by address.
        EXPECT_EQ(block != nullptr, std::string(c.shown) != "");
    }
    // Without the event the list is empty.
    eventManager->refreshFromServer(json::array());
    EXPECT_TRUE(slotReleaseManager::getFullGamesList().empty());
}

TEST_F(ImageTeasersTest, TheSlotReleaseTeaserDrawsTheBlockAndTheDate) {
    dataManager->setServerTime(3 * kDay);
    eventManager->refreshFromServer(
        json::array({releaseEvent(json::array({release("one", 1), release("five", 5)}))}));
    auto teaser = teaserClasses->make(*eventManager->getLobbyTeaserList().at(0), TeaserKind::Lobby);
    ASSERT_TRUE(teaser);
    EXPECT_TRUE(find(teaser->view(), "slot-release.block"));
    // On day 3 the release of day 1 is past, so the date drawn has to be that of five.
    EXPECT_TRUE(shows(teaser->view(), slotReleaseManager::releaseDate(release("five", 5))));
    // Day and month are padded, which keeps the length fixed: in UTC, date 0 reads 01.01.70.
    EXPECT_EQ(slotReleaseManager::releaseDate({{"date", 0}}).size(), 8u);  // dd.mm.yy
}

TEST_F(ImageTeasersTest, AHeadlessPictureShowsTheCarouselsFirstTeaser) {
    eventManager->refreshFromServer(json::array(
        {festival(), event("spin-masters", {{"lobbyteaser", {{"slug", "spin-masters"}}}}, {{"order", 0}})}));
    // Made after the refresh: the frame builds from the events already held and needs no further
    // heartbeat.
    FakeLobby lobby;
    ASSERT_EQ(lobby.frame->teasers().size(), 2u);
    auto& first = dynamic_cast<ImageTeaser&>(*lobby.frame->teasers().front());
    // The order of 0 on spin-masters does not put it before the festival, which has no order.
    EXPECT_EQ(first.slug, "summer-festival");
    ASSERT_TRUE(runUntil([&] { return first.pictureLoaded(); }));
    EXPECT_EQ(first.loads(), 1);
    engine::runtime().advance(100);
    ASSERT_TRUE(screenshot("lobby-carousel"));
    // The golden frame over the window.
    const auto frame = shownAt("events/lobbyteaser-frame", 0.02, 0.5);
    EXPECT_TRUE(redLed(frame)) << rgbText(frame);
}

namespace {

class SlotReleaseHelpTest : public ImageTeasersTest {
protected:
    void SetUp() override {
        // Three releases around day 3: one past and two to come. The overlay has to be registered
        // before showOverlay can make it by its name.
        ImageTeasersTest::SetUp();
        registerSlotReleaseHelpOverlay(uiManager->overlays());
        dataManager->setServerTime(3 * kDay);
        eventManager->refreshFromServer(json::array(
            {releaseEvent(json::array({release("book-of-glimmer", 1), release("fruit-parade", 5),
                                       release("lucky-sevens", 9)}))}));
    }
    static std::shared_ptr<SlotReleaseHelpOverlay> open() {
        uiManager->showOverlay(SlotReleaseHelpOverlay::kModule,
                               json{{"teaserData", {{"slug", "slot-release-help"}, {"source", "slot-release"}}}});
        return std::dynamic_pointer_cast<SlotReleaseHelpOverlay>(
            uiManager->overlays().made(SlotReleaseHelpOverlay::kModule));
    }
};

}  // namespace

TEST_F(SlotReleaseHelpTest, ReleasedGamesStartOnATapAndTheOthersShowTheirDate) {
    auto help = open();
    ASSERT_TRUE(help);
    ASSERT_TRUE(runUntil([&] { return help->elements().size() == 3; }));
    std::vector<bool> released;
    for (const auto& e : help->elements()) released.push_back(e.released);
    EXPECT_EQ(released, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(shows(help->elements()[1].view, slotReleaseManager::releaseDate(release("x", 5))));
    RecordedLaunch launch;
    gameManager->linkLaunch(&launch);
    for (const auto& e : help->elements()) e.view->deliverTap({});
    EXPECT_EQ(launch.starts, std::vector<std::string>{"book-of-glimmer"});
}

TEST_F(SlotReleaseHelpTest, AGrownReleaseListShowsItsFirstTwoDozen) {
    for (const std::size_t sent : {std::size_t{24}, std::size_t{10000}}) {
        SCOPED_TRACE(sent);
        json releases = json::array();
        for (std::size_t i = 0; i < sent; ++i) releases.push_back(release("game-" + std::to_string(i), 1));
        eventManager->refreshFromServer(json::array({releaseEvent(releases)}));
        auto help = open();
        ASSERT_TRUE(help);
        ASSERT_TRUE(runUntil([&] { return !help->elements().empty(); }));
        EXPECT_EQ(help->elements().size(), 24u);
        help->close();
        // Waits for the closing to finish, otherwise the next open() could meet the old overlay
        // still in place.
        ASSERT_TRUE(runUntil([&] { return help->isDestroyed(); }));
    }
}

TEST_F(SlotReleaseHelpTest, AFailedPictureClosesTheLayer) {
    server().setContentRule("/app_production/events/slot-release/header.png", {{"http", 404}});
    auto help = open();
    ASSERT_TRUE(help);
    ASSERT_TRUE(runUntil([&] { return help->isDestroyed(); }));
    EXPECT_TRUE(help->elements().empty());
}

namespace {

class FtueTeasersTest : public ImageTeasersTest {
protected:
    void SetUp() override {
        ImageTeasersTest::SetUp();
        linkStandInServices();
        // One record serves both kinds, so a test picks lobby or games list by the list it reads
        // and the kind it passes to make().
        const json teaser = {{"slug", "ftue"}, {"source", "ftue"}, {"action", "ftue"}, {"multilanguage", true}};
        eventManager->refreshFromServer(
            json::array({event("ftue", {{"lobbyteaser", teaser}, {"gamelistteaser", teaser}})}));
    }
    static void answer(const std::string& status, std::int64_t expireIn) {
        // The outer status belongs to the reply, the inner one is the state that decides the
        // picture. expireIn is in seconds, 3600 reading as 01:00:00.
        server().setReply("treasurepath/get",
                          {{"status", 200}, {"data", {{"status", status}, {"expireIn", expireIn}}}});
    }
    static std::size_t asks() { return server().requests("treasurepath/get").size(); }
};

}  // namespace

TEST_F(FtueTeasersTest, ThePictureAndTimersFollowTheServersState) {
    struct Case {
        const char* status;
        TeaserKind kind;
        const char* shown;
        bool timerShown, extendShown;
        double timerY;
        const char* timerText;
    };
    // With 3600 seconds left, run puts 01:00:00 on the timer. resettable shows the timer at zero
    // and the hour on the extend text; there the timer also sits at a y that differs by kind, 16
    // in the games list and -5 in the lobby. locked hides both texts, and its null timerText skips
    // the text check.
    const std::vector<Case> cases = {
        {"locked", TeaserKind::GameList, "locked", false, false, -28, nullptr},
        {"run", TeaserKind::GameList, "timer", true, false, -28, "01:00:00"},
        {"resettable", TeaserKind::GameList, "timeEnd", true, true, 16, "00:00:00"},
        {"resettable", TeaserKind::Lobby, "timeEnd", true, true, -5, "00:00:00"},
        // Collectable leaves the texts' visibility as it was: both shown as made.
        {"collectable", TeaserKind::Lobby, "timer", true, true, -28, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.kind == TeaserKind::Lobby ? " lobby" : " games list"));
        answer(c.status, 3600);
        auto teaser = std::dynamic_pointer_cast<FtueTeaser>(teaserClasses->make(
            c.kind == TeaserKind::Lobby ? *eventManager->getLobbyTeaserList().at(0)
                                        : *eventManager->getGameListTeaserList().at(0),
            c.kind));
        ASSERT_TRUE(teaser);
        ASSERT_TRUE(runUntil([&] { return teaser->shownBackground() == c.shown; })) << teaser->shownBackground();
        EXPECT_EQ(teaser->timerText()->group()->isVisible(), c.timerShown);
        EXPECT_EQ(teaser->extendText()->group()->isVisible(), c.extendShown);
        EXPECT_DOUBLE_EQ(teaser->timerText()->group()->y(), c.timerY);
        if (c.timerText) {
            EXPECT_EQ(teaser->timerText()->text(), c.timerText);
        }
        if (std::string(c.status) == "resettable") {
            EXPECT_EQ(teaser->extendText()->text(), "01:00:00");
        }
        // Destroyed in each round so that the count after the loop can show that the teasers gave
        // their listeners back.
        teaser->destroy();
    }
    EXPECT_EQ(ftueManager->listenerCount(), 0u);
}

TEST_F(FtueTeasersTest, AnAnswerThatKeepsNoTimeIsAskedAgainOnlyAfterThirtySeconds) {
    answer("run", 0);
    int answers = 0;
    // The callback holds a reference to answers, so it has to be removed before that variable goes
    // out of scope.
    const auto counting = ftueManager->addListenerCallback([&](const std::string&) { ++answers; });
    const auto asked = [] {
        return std::count(ftueManager->calls.begin(), ftueManager->calls.end(), "serverGetData");
    };
    ftueManager->calls.clear();
    auto teaser = std::dynamic_pointer_cast<FtueTeaser>(
        teaserClasses->make(*eventManager->getGameListTeaserList().at(0), TeaserKind::GameList));
    ASSERT_TRUE(teaser);
    // The first answer leaves no time, so the clock asks once more at once.
    ASSERT_TRUE(runUntil([&] { return answers == 2; }));
    EXPECT_EQ(asked(), 2);
    // That answer again leaves no time: no ask at every clock step.
    engine::runtime().advance(FtueTeaser::kReaskAtZeroMs - 1000);
    EXPECT_EQ(asked(), 2);
    engine::runtime().advance(1000);
    EXPECT_EQ(asked(), 3);
    ftueManager->removeListenerCallback(counting);
}

TEST_F(FtueTeasersTest, TheTrophyShopTeaserShowsTheWalletTheServerAnswers) {
    server().setReply("premiumshop/userInit", {{"status", 200}, {"payload", {{"wallet", {{"amount", 1500}}}}}});
    eventManager->refreshFromServer(json::array({event(
        "trophies", {{"lobbyteaser", {{"slug", "trophies"}, {"source", "premiumshop-display"}}}},
        {{"end", 1'000'000 + 60}})}));
    auto teaser = teaserClasses->make(*eventManager->getLobbyTeaserList().at(0), TeaserKind::Lobby);
    ASSERT_TRUE(teaser);
    EXPECT_TRUE(shows(teaser->view(), "0"));
    // Grouped as every amount is.
    ASSERT_TRUE(runUntil([&] { return shows(teaser->view(), kit::Utils::formatNumber(1500)); }));
    // The countdown is always drawn for the trophy shop.
    EXPECT_NE(dynamic_cast<ImageTeaser&>(*teaser).imageTeaserCountdownText().find("00:01:00"), std::string::npos);
}

TEST_F(ImageTeasersTest, TheStarterOfferClockCountsDownAndStopsAtZero) {
    eventManager->refreshFromServer(json::array({event(
        "___starterpack",
        {{"gamelistteaser",
          {{"slug", "starterpack-offer"}, {"source", "starterpack-offer"}, {"multilanguage", true}}}},
        {{"end", 1'000'000 + 2}})}));
    auto frame = cell();
    ASSERT_TRUE(frame->teaser());
    EXPECT_TRUE(shows(frame->teaser()->view(), "00:00:02"));
    EXPECT_TRUE(find(frame->teaser()->view(), Character::kModule));
    // Three seconds pass although two were left, so the clock would be at -1 if it did not stop at
    // zero.
    engine::runtime().advance(3000);
    EXPECT_TRUE(shows(frame->teaser()->view(), "00:00:00"));
    EXPECT_EQ(ImageTeaser::backgroundPath(*std::static_pointer_cast<RecordTeaser>(frame->teaser())->getConfig(), false),
              "events/starterpack-offer/lobbyteaser_en.png");
}

TEST_F(FtueTeasersTest, AFailedPictureLoadsAgainWhenTheTeaserComesIntoView) {
    // The path needs the locale because the record is multilanguage. The rule makes just the
    // locked picture fail, and just once, yet that is enough to keep loaded() false until the new
    // load.
    const std::string locked =
        "/app_production/events/ftue/lobbyteaser/locked/lobbyteaser_" + localizationManager->getLocaleShort() + ".png";
    server().setContentRule(locked, {{"http", 500}, {"times", 1}});
    auto teaser = std::dynamic_pointer_cast<FtueTeaser>(
        teaserClasses->make(*eventManager->getLobbyTeaserList().at(0), TeaserKind::Lobby));
    ASSERT_TRUE(teaser);
    ASSERT_TRUE(runUntil([&] { return teaser->loadFailed(); }));
    EXPECT_FALSE(teaser->loaded());
    teaser->inView(true);
    ASSERT_TRUE(runUntil([&] { return teaser->shownBackground() == "timer"; }));
    EXPECT_FALSE(teaser->loadFailed());
}

namespace {

// A device-zone date and time of the carnival tests.
std::int64_t berlin(int year, int month, int day, int hour, int minute = 0) {
    // Reads the fields in the zone set at the time of the call, so setTimeZone has to come first.
    // With Berlin set, 4 March 20:00 is 19:00 UTC.
    return engine::fromLocalTime({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
}

// A raffle counts as started 900 seconds before its time: for 20:00 that is 19:45, so 19:50 is
// within and 19:00 is not. dates may be any JSON value, which lets a test pass something other
// than a table.
json raffleDays(json dates, std::int64_t stream = 0) {
    return {{"dates", std::move(dates)}, {"pre_start_seconds", 900}, {"stream_duration_seconds", stream}};
}

}  // namespace

TEST_F(ImageTeasersTest, TheCarnivalRaffleIsTodaysUntilItsStreamAndItsDayEnd) {
    engine::setTimeZone("Europe/Berlin");
    const auto yesterday20 = berlin(2026, 3, 4, 20), today20 = berlin(2026, 3, 5, 20), in4Days = berlin(2026, 3, 9, 20);
    struct Case {
        const char* name;
        json settings;
        std::int64_t now;
        std::optional<carnival::NextRaffle> next;
    };
    // The fields of NextRaffle are used here as the time, whether it is today, and whether it has
    // started. A raffle at 20:00 still stands at 23:59 as the last of its day, and at 00:10 it is
    // gone. The year counts too, so 5 March 2025 does not match 5 March 2026. Missing dates, or a
    // string in their place, give nullopt.
    const std::vector<Case> cases = {
        {"19:00, not started", raffleDays({{"1", yesterday20}, {"2", today20}}), berlin(2026, 3, 5, 19),
         carnival::NextRaffle{today20, true, false}},
        {"19:50, within the pre-start", raffleDays({{"1", yesterday20}, {"2", today20}}), berlin(2026, 3, 5, 19, 50),
         carnival::NextRaffle{today20, true, true}},
        {"21:30, the stream runs", raffleDays({{"1", today20}}, 3600), berlin(2026, 3, 5, 21, 30),
         carnival::NextRaffle{today20, true, true}},
        {"23:59, the day's last raffle stays", raffleDays({{"1", today20}}, 3600), berlin(2026, 3, 5, 23, 59),
         carnival::NextRaffle{today20, true, true}},
        {"after midnight", raffleDays({{"1", today20}}, 3600), berlin(2026, 3, 6, 0, 10), std::nullopt},
        {"a later day", raffleDays({{"1", yesterday20}, {"2", in4Days}}), berlin(2026, 3, 5, 19),
         carnival::NextRaffle{in4Days, false, false}},
        {"an earlier year's same day", raffleDays({{"1", berlin(2025, 3, 5, 20)}}), berlin(2026, 3, 5, 19),
         std::nullopt},
        {"no dates", json::object(), berlin(2026, 3, 5, 19), std::nullopt},
        {"dates not a table", raffleDays("soon"), berlin(2026, 3, 5, 19), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(carnival::nextRaffle(c.settings, c.now), c.next);
    }
    EXPECT_EQ(carnival::raffleTime(today20, "de"), "20:00 Uhr");
    // The twelve-hour form has no hour 0: 12:30 stays 12 with pm, and 00:05 becomes 12:05am.
    EXPECT_EQ(carnival::raffleTime(today20, "en"), "08:00pm");
    EXPECT_EQ(carnival::raffleTime(berlin(2026, 3, 5, 9), "en"), "09:00am");
    EXPECT_EQ(carnival::raffleTime(berlin(2026, 3, 5, 12, 30), "en"), "12:30pm");
    EXPECT_EQ(carnival::raffleTime(berlin(2026, 3, 5, 0, 5), "en"), "12:05am");
}

TEST_F(ImageTeasersTest, TheCarnivalTileShowsTheNextRaffleAndSwitchesItsActionOnceStarted) {
    engine::setTimeZone("Europe/Berlin");
    const auto today20 = berlin(2026, 3, 5, 20), in4Days = berlin(2026, 3, 9, 20);
    // action runs before the raffle has started, action2 after it. With none in the first and ftue
    // in the second, the recorded calls tell which of them ran.
    const json tile = {{"slug", "carnival-days"}, {"source", "carnival2019-raffletime"}, {"action", "none"},
                       {"action2", "ftue"}};
    // The tile made below is kept through later refreshes, so the reference to it stays valid and
    // new dates must reach it at its next tick.
    auto refresh = [&](json dates) {
        eventManager->refreshFromServer(json::array(
            {event("carnival-days", {{"gamelistteaser", tile}}, {{"outputData", raffleDays(std::move(dates))}})}));
    };
    dataManager->setServerTime(berlin(2026, 3, 5, 19));
    refresh({{"1", in4Days}});
    auto frame = cell();
    auto& teaser = dynamic_cast<GameListTeaserCarnivalRaffleTime&>(*frame->teaser());
    const std::string locale = localizationManager->getLocaleShort();
    EXPECT_EQ(teaser.statusLines(),
              (std::vector<std::string>{kit::S_("carnival2019_sb.next_raffle") + ":",
                                        kit::S_("carnival2019_sb.next_raffle_sub", {{"date", "9.3"}}),
                                        carnival::raffleTime(in4Days, locale)}));

    // Today's raffle: the block changes at the next tick.
    refresh({{"1", today20}});
    engine::runtime().advance(1000);
    EXPECT_EQ(teaser.statusLines(),
              (std::vector<std::string>{kit::S_("carnival2019_sb.next_raffle") + ":",
                                        kit::S_("carnival2019_sb.next_raffle_sub2"),
                                        carnival::raffleTime(today20, locale)}));
    ftueManager->calls.clear();
    ASSERT_TRUE(frame->teaser()->view()->deliverTap({}));
    EXPECT_TRUE(ftueManager->calls.empty()) << "not started: the first action";

    // 19:50 lies past 20:00 minus 900 seconds, so the raffle counts as started and the three lines
    // give way to one.
    dataManager->setServerTime(berlin(2026, 3, 5, 19, 50));
    engine::runtime().advance(1000);
    EXPECT_EQ(teaser.statusLines(), std::vector<std::string>{kit::S_("carnival2019_sb.next_raffle_sub3")});
    ASSERT_TRUE(frame->teaser()->view()->deliverTap({}));
    EXPECT_EQ(ftueManager->calls.size(), 1u) << "started: the second action";

    dataManager->setServerTime(berlin(2026, 3, 6, 0, 10));
    engine::runtime().advance(1000);
    EXPECT_TRUE(teaser.statusLines().empty()) << "no next raffle: no block";
}
