// The older teasers' contract on the test host, with remote pictures on the
// virtual clock: the countdown, the registry, the super teasers' gate and
// option table, the spin-point members and their taps.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/leaderboard-overlay.h"
#include "src/view/events-v2/default/registerDefaultEventScreens.h"
#include "src/view/eventsystem/american-days/superteaser.h"
#include "src/view/eventsystem/boardgame-treasurehunt/registerLegacyTeasers.h"
#include "src/view/eventsystem/boardgame-treasurehunt/superteaser.h"
#include "src/view/eventsystem/generic/infoteaser.h"
#include "src/view/eventsystem/generic/spinPointSuperTeaser.h"
#include "src/view/eventsystem/generic/superteaser.h"
#include "src/view/eventsystem/registerLegacyEventViews.h"
#include "src/view/eventsystem/thermometer/infoteaser.h"
#include "src/view/eventsystem/thermometer/registerTeasers.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/view/eventsystem/zado2vizov-v2/registerLegacyTeasers.h"
#include "src/view/eventsystem/zado2vizov-v2/superteaser.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "tests/support/LegacyTeaserHost.h"
#include "tests/support/ShownText.h"

namespace {

using nlohmann::json;
using kit::S_;

// These paths are the keys under which SetUp registers the teasers, so they have to match letter
// for letter. The registry can also derive them from a record: the slug "present-hunter" leads to
// kPresentHunter, and a record with isGeneric to kPlain whatever its slug.
constexpr const char* kPlain = "src.view.eventsystem.generic.superteaser";
constexpr const char* kSpinPoints = "src.view.eventsystem.generic.superteaser-sp";
constexpr const char* kAmericanDays = "src.view.eventsystem.american-days.superteaser";
constexpr const char* kPresentHunter = "src.view.eventsystem.present-hunter.superteaser";

class LegacyTeasersTest : public RemotePicturesTest {
protected:
    // Registers the teaser families before anything is hosted, as the registry makes nothing for a
    // path it was not given. The overlays are registered as well, because taps on a teaser open
    // them by path.
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerDefaultEventScreens(uiManager->overlays(), *teaserClasses);
        registerGenericLegacyTeasers(*legacyTeasers);
        registerSpinPointSuperTeasers(*legacyTeasers);
        registerBoardgameLegacyTeasers(*legacyTeasers);
        registerRoadToVegasLegacyTeasers(*legacyTeasers);
        registerLegacyInfoTeaser(uiManager->overlays(), *legacyTeasers, "generic", LegacyInfoTeaser::kGeneric);
        dataManager->setLocale("en");
        const auto now = dataManager->getServerTime();
        // The end is 200000 seconds ahead: two days take 172800, the remaining 27200 are seven and
        // a half hours, so the countdown reads 2 days 7 hours and a few seconds of running time do
        // not change it. The round's countdown is 90 seconds ahead and starts with "00:01:".
        ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "spin-days"}, {"end", now + 200000}, {"countdown", now + 90}}})));
    }

    // Builds a teaser record around a config. The extra fields are merged at the top level and win
    // over the ones already there: an extra slug "present-hunter" replaces "spin-days", while the
    // event it is hosted under stays the same.
    static json record(json config, json extra = json::object()) {
        json r = {{"slug", "spin-days"}, {"config", std::move(config)}};
        r.update(extra);
        return r;
    }
    template <class T>
    std::shared_ptr<T> teaser() const {
        // Null when the hosted teaser is of another kind, so a test that asks for the wrong class
        // stops at its first check or use.
        return std::dynamic_pointer_cast<T>(host.teaser);
    }

    // Plays the part of the teaser's surroundings: it makes the teaser by its path, keeps it in
    // teaser and writes the frame callbacks it receives, such as "show", "hide" and
    // "killCloseTimer", into calls in order.
    LegacyTeaserHost host;
};

// Tests the limits between the forms from both sides. Exactly 48 hours still read as days, one
// second less as 47 full hours; exactly 24 hours read as hours, one second less as a clock. Hours
// are rounded down: 172799 seconds are just short of 48 hours and show 47.
TEST_F(LegacyTeasersTest, TheCountdownReadsDaysHoursOrAClockAndStopsAtExpiry) {
    const struct {
        std::int64_t left;
        std::string text;
    } cases[] = {
        {172800, "2 " + S_("div.label_days") + " 0 " + S_("div.label_hoursshort")},
        {172799, "47 " + S_("div.label_hours")},
        {86400, "24 " + S_("div.label_hours")},
        {86399, "23:59:59"},
        {59, "00:00:59"},
        {0, S_("fortunewheel.expired_uc")},
    };
    for (const auto& c : cases) EXPECT_EQ(legacyteaser::countdownText(c.left), c.text) << c.left;
    // The chain ends at expiry: two seconds to go, then the expired text stays.
    ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "spin-days"}, {"end", dataManager->getServerTime() + 2}}})));
    // A real teaser with two seconds left. After 3.2 seconds its text must be the expired one, and
    // the view must still be there: running out ends the ticking and does not hide the teaser.
    host.host(kPlain, record({{"countdown", {{"x", 0}, {"y", 10}}}}), "spin-days");
    advance(200);
    auto plain = teaser<SuperTeaserBase>();
    ASSERT_TRUE(plain && plain->completions() == 1);
    advance(3000);
    EXPECT_EQ(shownText(plain->view(), "legacyteaser.countdown"), S_("fortunewheel.expired_uc"));
    EXPECT_EQ(plain->view()->isVisible(), true);
}

// A path that was not registered gives null, even when it belongs to a known event: American Days
// has a super teaser here but no teaser called leaderboard. Callers therefore have to test the
// result of make().
TEST_F(LegacyTeasersTest, TheRegistryMakesOnlyItsOwnPathsAndRefusesAnUnsafeSlug) {
    EXPECT_FALSE(legacyTeasers->make("src.view.eventsystem.nowhere.superteaser"));
    EXPECT_FALSE(legacyTeasers->make("src.view.eventsystem.american-days.leaderboard"));
    for (const char* path : {kPlain, kSpinPoints, kAmericanDays, kPresentHunter,
                             "src.view.eventsystem.sparfuchs-sp.superteaser",
                             "src.view.eventsystem.boardgame-treasurehunt.superteaser",
                             "src.view.eventsystem.boardgame-treasurehunt.topteaser",
                             "src.view.eventsystem.zado2vizov-v2.superteaser"}) {
        EXPECT_TRUE(legacyTeasers->contains(path)) << path;
    }
    EXPECT_EQ(LegacyTeaserRegistry::legacyTeaserPath({{"slug", "present-hunter"}}, "superteaser"), kPresentHunter);
    EXPECT_EQ(LegacyTeaserRegistry::legacyTeaserPath({{"slug", "x"}, {"isGeneric", true}}, "superteaser"), kPlain);
    // A slug that would leave its folder asks for nothing.
    host.host(kPlain, {{"slug", "../x"}, {"config", json::object()}}, "spin-days");
    advance(500);
    // The slug becomes part of a picture's path, so "../x" would point outside the events folder.
    // Nothing is requested and the teaser stays hidden, as its pictures can never be complete. The
    // same check makes imagePath return an empty text for "a/b".
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(teaser<SuperTeaserBase>()->view()->isVisible());
    EXPECT_EQ(legacyteaser::imagePath({{"slug", "a/b"}}, "super_bg"), "");
}

// The gate holds the view back until its pictures are in and then calls show once. A second init
// with a live view must return that view and start nothing new; otherwise the pictures would be
// requested twice and show could come twice.
TEST_F(LegacyTeasersTest, TheGateCompletesOnceAndASecondInitAnswersTheSameView) {
    const json r = record({{"countdown", {{"x", 0}, {"y", 10}}}, {"infobutton", {{"x", 0}, {"y", 40}}}});
    auto view = host.host(kPlain, r, "spin-days");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(host.teaser->init(r, "spin-days", host.frame()), view);
    // The background and the info button, both from the first init.
    EXPECT_EQ(requests.size(), 2u) << "the second init asks for nothing";
    advance(200);
    auto plain = teaser<SuperTeaserBase>();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(plain->completions(), 1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"show"});
    // Destroyed before its pictures: nothing shows and the late ones are dropped.
    plain->destroy();
    // Empties the list for the next teaser; the first one has been destroyed and requests nothing
    // more.
    requests.clear();
    auto second = host.host(kSpinPoints, record({{"counter", {{"x", 0}, {"y", 0}}}}), "spin-days");
    auto sp = teaser<SpinPointSuperTeaser>();
    // Destroyed before the clock has moved, so its pictures are still on their way. When they
    // arrive in the next 500 ms they must not complete the gate, show the view or leave the
    // scrapbook listener behind.
    sp->destroy();
    advance(500);
    EXPECT_EQ(sp->completions(), 0);
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener("spin-days-superteaser"));
}

TEST_F(LegacyTeasersTest, PicturesArrivingInsideInitCompleteTheTeaserOnceBeforeInitReturns) {
    // A cache that answers at once, as a picture already fetched in this run may.
    remotefiles::setSource({.fetch = [](const remotefiles::Request&, remotefiles::Done done, remotefiles::Failed) {
                                // Calls done before fetch itself has returned. The gate can so be
                                // asked to complete while init is still placing its requests,
                                // which is the order that could complete it too early or twice.
                                done({"persist/pic.png", engine::BaseDir::Temporary});
                            },
                            .preload = [](const std::vector<std::string>&, std::function<void()> done,
                                          std::function<void()>) { done(); },
                            .cachedFile = [](const std::string&, bool) -> std::optional<CachedFileRef> {
                                // Says that nothing is cached, so that the teaser goes through
                                // fetch and not through a shortcut.
                                return std::nullopt;
                            }});
    auto view = host.host(kPlain, record({{"infobutton", {{"x", 0}, {"y", 40}}}}), "spin-days");
    auto plain = teaser<SuperTeaserBase>();
    // Checked before the clock moves: the teaser was complete when init returned, info button
    // included. The 500 ms at the end make sure that no delayed second completion follows.
    EXPECT_EQ(plain->completions(), 1);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(plain->infoButton());
    EXPECT_EQ(host.calls, std::vector<std::string>{"show"});
    advance(500);
    EXPECT_EQ(plain->completions(), 1);
}

TEST_F(LegacyTeasersTest, TheFrameOptionsOfTheMembers) {
    // The width before the picture is a default of the kind; afterwards the first two take the
    // width of the background, 60 here, while American Days and present hunter keep their fixed
    // one. Only the plain kind adds the locale to the picture's name when the record says nothing
    // about languages.
    const struct {
        const char* path;
        double widthBefore, widthAfter;
        std::vector<std::string> pictures;
    } cases[] = {
        {kPlain, 200, 60, {"events2/spin-days/super_bg_en.png"}},
        {kSpinPoints, 212.5, 60, {"events2/spin-days/super_bg.png"}},
        {kAmericanDays, 212.5, 212.5, {"events2/spin-days/super_bg.png"}},
        {kPresentHunter, 240, 240, {"events2/spin-days/super_bg.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        requests.clear();
        host.host(c.path, record(json::object()), "spin-days");
        EXPECT_DOUBLE_EQ(host.teaser->getTeaserWidth(), c.widthBefore);
        advance(200);
        EXPECT_DOUBLE_EQ(host.teaser->getTeaserWidth(), c.widthAfter);
        // ASSERT and not EXPECT, because the next line reads the first request and must not do so
        // on an empty list.
        ASSERT_EQ(requests.size(), c.pictures.size());
        EXPECT_EQ(requests[0].url, c.pictures[0]);
        host.teaser->destroy();
    }
    // The fixed members ask for the background at their size and the button at its default.
    requests.clear();
    host.host(kAmericanDays, record({{"infobutton", json::object()}}), "spin-days");
    // No advance is needed: the requests go out during init, the background first and the button
    // second. An empty infobutton object is enough to ask for the button.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].url, "events2/spin-days/super_infobutton.png");
    EXPECT_TRUE(teaser<SuperTeaserBase>()->options().infoButtonSize);
    // A missing fixed height would read as 0 and fail the comparison instead of throwing.
    EXPECT_DOUBLE_EQ(teaser<SuperTeaserBase>()->options().fixedHeight.value_or(0), 360);
}

// The same round settings are given to both kinds. The plain one builds its round clock as part of
// the countdown and leaves it out when the config has none; the spin-point kind builds it on its
// own. The third part adds a countdown to the plain kind and sees both texts.
TEST_F(LegacyTeasersTest, ThePlainKindShowsARoundOnlyBesideItsCountdownAndTheSpinPointKindAlways) {
    const json round = {{"round_countdown", {{"x", 0}, {"y", 20}}}, {"counter", {{"x", 0}, {"y", 0}}}};
    host.host(kPlain, record(round), "spin-days");
    advance(200);
    EXPECT_EQ(teaser<SuperTeaserBase>()->roundCountdownText(), "");
    EXPECT_FALSE(teaser<SuperTeaserBase>()->view()->findByName("legacyteaser.roundcountdown"));
    host.teaser->destroy();
    host.host(kSpinPoints, record(round), "spin-days");
    advance(200);
    // rfind with position 0 can match at the very start and nowhere else, so this tests a prefix.
    // The seconds are left open, because time has passed since the heartbeat.
    EXPECT_EQ(teaser<SuperTeaserBase>()->roundCountdownText().rfind("00:01:", 0), 0u);
    host.teaser->destroy();
    json withCountdown = round;
    withCountdown["countdown"] = {{"x", 0}, {"y", 10}};
    host.host(kPlain, record(withCountdown), "spin-days");
    advance(200);
    EXPECT_EQ(teaser<SuperTeaserBase>()->roundCountdownText().rfind("00:01:", 0), 0u);
    EXPECT_EQ(shownText(teaser<SuperTeaserBase>()->view(), "legacyteaser.countdown"), "2 " + S_("div.label_days") + " 7 " + S_("div.label_hoursshort"));
}

// Two ways to start the same action with a different effect on the teaser. The info button asks
// the frame to stop its close timer, so the teaser stays while the player reads; an action area
// just runs its action. The debug flag leaves the area visible, so it can be found and tapped like
// any object.
TEST_F(LegacyTeasersTest, ThePlainInfoButtonKeepsTheTeaserFirstAndADebugAreaStillActs) {
    const json r = record({{"infobutton", {{"x", 0}, {"y", 40}, {"action", "xp-booster-inv"}, {"animated", "pulse"}}},
                           {"actionareas", json::array({{{"x", 0}, {"y", -60}, {"width", 40}, {"height", 20},
                                                         {"action", "xp-booster-inv"}, {"debug", true}}})}});
    registerDefaultEventScreens(uiManager->overlays(), *teaserClasses);
    host.host(kPlain, r, "spin-days");
    advance(200);
    auto plain = teaser<GenericSuperTeaser>();
    ASSERT_TRUE(plain->infoButton());
    EXPECT_EQ(plain->actionAreas(), 1u);
    // Pulsing from the shown callback on.
    const int pulses = plain->pulses();
    EXPECT_GE(pulses, 1);
    // A pulse of this kind takes 300 ms up and 1500 ms down, so 1800 ms are one whole round and at
    // least one more pulse must have begun.
    advance(1800);
    EXPECT_GT(plain->pulses(), pulses);
    ASSERT_TRUE(engine::input::tap(*plain->infoButton()));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show", "killCloseTimer"}));
    auto area = plain->view()->findByName("legacyteaser.actionarea");
    ASSERT_TRUE(area && area->isVisible());
    // Emptied so that the next check sees what the area's tap adds and not the earlier show and
    // killCloseTimer.
    host.calls.clear();
    ASSERT_TRUE(engine::input::tap(*area));
    EXPECT_TRUE(host.calls.empty()) << "an area runs its action without keeping the teaser";
}

// Two teasers with classes of their own go through the same host and frame as the generic ones.
// The board's teaser exists once and is handed out by the registry each time, so its state carries
// over from one host to the next.
TEST_F(LegacyTeasersTest, TheBoardAndRoadToVegasPanelsAreHostedAsMembersOfTheBase) {
    const json board = {{"slug", "board-game"},
                        {"config", {{"infobutton", {{"action", "superteaser"}}}, {"countdown", {{"x", 0}}}}}};
    // The record's slug is "board-game" while the event is "spin-days": the pictures follow the
    // slug, the countdown the event.
    auto view = host.host("src.view.eventsystem.boardgame-treasurehunt.superteaser", board, "spin-days");
    auto panel = teaser<BoardSuperTeaser>();
    ASSERT_TRUE(panel && view);
    EXPECT_EQ(panel, boardSuperTeaser.get()) << "the module's one teaser";
    EXPECT_EQ(requestsOf("events2/board-game/super_bg_en.png"), 1u) << "always translated";
    advance(200);
    EXPECT_EQ(host.calls, std::vector<std::string>{"show"});
    EXPECT_DOUBLE_EQ(panel->getTeaserWidth(), BoardSuperTeaser::kWidth);
    EXPECT_FALSE(shownText(panel->view(), "legacyteaser.countdown").empty());
    ASSERT_TRUE(panel->infoButton());
    ASSERT_TRUE(engine::input::tap(*panel->infoButton()));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show", "killCloseTimer"})) << "kept before its action";
    LegacyTeaserHost again;
    // Answers the live view, yet takes over the new frame. The hide below is therefore written
    // into again and not into host, which shows that the later caller is the one in charge.
    EXPECT_EQ(panel->init(board, "spin-days", again.frame()), view) << "a live view is answered again";
    panel->hide();
    EXPECT_EQ(again.calls, std::vector<std::string>{"hide"}) << "the second init's frame is the one asked";
    // Needed because the teaser is shared: a view left alive would be answered to the next init
    // instead of a new one.
    panel->destroy();

    LegacyTeaserHost road;
    // Hosted with an empty record: this teaser's picture folder does not come from a slug in the
    // record. Its width goes from 200 to 212 when the background is in.
    road.host("src.view.eventsystem.zado2vizov-v2.superteaser", json::object(), "spin-days");
    auto journey = std::dynamic_pointer_cast<RoadToVegasSuperTeaser>(road.teaser);
    ASSERT_TRUE(journey);
    EXPECT_DOUBLE_EQ(journey->getTeaserWidth(), 200) << "before its background";
    EXPECT_EQ(requestsOf("events2/zado2vizov-v2/super_bg.png"), 1u);
    advance(500);
    EXPECT_NE(journey->content(), RoadToVegasSuperTeaser::Content::None);
    EXPECT_EQ(road.calls, std::vector<std::string>{"show"});
    EXPECT_DOUBLE_EQ(journey->getTeaserWidth(), 212);
    journey->destroy();
}

// Both kinds pulse between 1 and 1.1 but in a different order. One jumps up, holds for 300 ms and
// shrinks; the other grows for 300 ms and shrinks for 1500 ms. The times are chosen so that the
// two could not pass each other's checks: after 100 ms the first is at 1.1 and the second still
// below 1.05.
TEST_F(LegacyTeasersTest, TheTwoPulsesOfTheInfoButton) {
    const json pulsing = {{"infobutton", {{"x", 0}, {"y", 40}, {"animated", "pulse"}}}};
    // The spin-point kind jumps to 1.1 and shrinks after 300 ms.
    host.host(kSpinPoints, record(pulsing), "spin-days");
    advance(100);
    auto sp = teaser<SuperTeaserBase>();
    ASSERT_TRUE(sp->infoButton());
    EXPECT_DOUBLE_EQ(sp->infoButton()->xScale(), 1.1);
    advance(250);
    EXPECT_DOUBLE_EQ(sp->infoButton()->xScale(), 1.1) << "still waiting";
    advance(1600);
    EXPECT_EQ(sp->pulses(), 2) << "the next pulse starts when the shrink ends";
    host.teaser->destroy();
    // The plain kind grows to 1.1 in 300 ms, then shrinks in 1500 ms.
    host.host(kPlain, record(pulsing), "spin-days");
    advance(100);
    auto plain = teaser<SuperTeaserBase>();
    ASSERT_TRUE(plain->infoButton());
    EXPECT_LT(plain->infoButton()->xScale(), 1.05);
    advance(320);
    // The tolerance is needed because the growing is over by now and the shrinking may already
    // have begun.
    EXPECT_NEAR(plain->infoButton()->xScale(), 1.1, 0.01);
    advance(1600);
    // By now 2020 ms have passed since hosting. With a round of 1800 ms the second pulse is
    // running, and a third could not start before 3600 ms.
    EXPECT_EQ(plain->pulses(), 2);
    // No pulse outlives its view.
    plain->destroy();
    // Longer than a whole round, so a pulse timer that survived destroy() would have raised the
    // count.
    advance(3000);
    EXPECT_EQ(plain->pulses(), 2);
}

// Stands in for the screen an info button opens.
class InfoScreen : public Overlay {
public:
    // Does nothing and in particular does not close itself, so the overlay stays current and its
    // name tells which action was run.
    void init(const OverlayParams&) override {}
    void destroy() override {}
};

// Pulsing is tied to the show callback and not to the view becoming visible. The second half
// repeats init on a live view and checks that the view is kept while the record and the frame are
// replaced, which later taps and hides must follow.
TEST_F(LegacyTeasersTest, WithoutAShowCallbackNoPulseAndASecondInitTakesTheNewRecordAndFrame) {
    uiManager->overlays().add("test.infoscreen", [] { return std::make_shared<InfoScreen>(); });
    const json pulsing = {{"infobutton", {{"x", 0}, {"y", 40}, {"animated", "pulse"}}}};
    host.host(kPlain, record(pulsing), "spin-days");
    auto plain = teaser<SuperTeaserBase>();
    // Ends the hosted view, as init would otherwise answer it again instead of building one for
    // the silent frame.
    plain->destroy();
    // Its show callback is left unset, so the teaser has to cope with an empty function; only hide
    // is filled in.
    LegacyTeaserFrame silent;
    silent.hide = [] {};
    auto view = plain->init(record(pulsing), "spin-days", silent);
    // init returns the view without placing it, so the test puts it on the stage itself. The later
    // tap needs it there.
    engine::stage().topLayer()->insert(view);
    advance(2000);
    ASSERT_TRUE(plain->infoButton());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(plain->pulses(), 0) << "no caller brought the card on";

    LegacyTeaserHost again;
    json acting = pulsing;
    // The first record had no action. A tap that opens the test screen can therefore have read
    // nothing but this second record.
    acting["infobutton"]["action"] = "overlay";
    acting["infobutton"]["param"] = "test.infoscreen";
    EXPECT_EQ(plain->init(record(acting), "spin-days", again.frame()), view) << "the same view";
    ASSERT_TRUE(engine::input::tap(*plain->infoButton()));
    // The overlay is not expected in the same moment as the tap; the wait ends as soon as one is
    // open and gives up after 3000 ms.
    ASSERT_TRUE(engine::runtime().runUntil([] { return uiManager->getCurrentOverlay() != nullptr; }, 3000));
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "test.infoscreen") << "the new record's action";
    uiManager->hideOverlay();
    plain->hide();
    EXPECT_EQ(again.calls.back(), "hide") << "the new frame is the one asked";
    plain->destroy();
}

// The teaser registers its listener under the event's id with "-superteaser" added. It has to be
// removed in destroy(): the scrapbook manager lives on, and a listener left there would call into
// a teaser that is gone.
TEST_F(LegacyTeasersTest, TheSpinPointCounterFollowsTheScrapbookAndItsListenerEndsWithTheTeaser) {
    dataManager->setSpinPoints(12345);
    host.host(kSpinPoints, record({{"counter", {{"x", 0}, {"y", 0}}}}), "spin-days");
    advance(200);
    auto sp = teaser<SpinPointSuperTeaser>();
    EXPECT_EQ(shownText(sp->view(), "legacyteaser.counter"), kit::Utils::formatNumber(12345));
    EXPECT_TRUE(scrapbookEventManager->hasUpdateListener("spin-days-superteaser"));
    dataManager->setSpinPoints(20000);
    // Called directly in place of a scrapbook event, with nothing to add. The counter then takes
    // its number from dataManager, which is why the new 20000 appears and not a sum.
    sp->updateParts(0, 0);
    EXPECT_EQ(shownText(sp->view(), "legacyteaser.counter"), kit::Utils::formatNumber(20000));
    sp->destroy();
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener("spin-days-superteaser"));
}

// The badge depends on the calendar day in the current time zone. Days in between get none: the
// 26th lies between two days that have one, and the last minute of the 24th does not yet count as
// the 25th.
TEST_F(LegacyTeasersTest, TheSaleDaysBadgesOfAmericanDays) {
    engine::setTimeZone("Europe/Berlin");
    const struct {
        int day;
        const char* badge;
    } cases[] = {{25, "super_blackfriday_badge"}, {26, ""}, {28, "super_cybermonday_badge"}};
    for (const auto& c : cases) {
        const auto noon = engine::fromLocalTime({.year = 2026, .month = 11, .day = c.day, .hour = 12});
        EXPECT_EQ(AmericanDaysSuperTeaser::badgeFor(noon), c.badge) << c.day;
    }
    // Just before midnight on the 24th in Berlin, still the 24th.
    EXPECT_EQ(AmericanDaysSuperTeaser::badgeFor(
                  engine::fromLocalTime({.year = 2026, .month = 11, .day = 24, .hour = 23, .minute = 59})), "");
    // The zone is a setting of the whole engine and not of this fixture, so it is set back for the
    // tests that follow.
    engine::setTimeZone("UTC");
}

// The extra fields replace the slug and name the board. Both taps must hand the overlay the same
// record: the teaser's slug as the event, its leaderboard as the board, and false for the language
// flag, which the record does not carry.
TEST_F(LegacyTeasersTest, PresentHuntersTwoTapsOpenTheSameBoard) {
    const json r = record({{"infobutton", json::object()}}, {{"slug", "present-hunter"}, {"leaderboard", "gifts"}});
    host.host(kPresentHunter, r, "spin-days");
    advance(200);
    auto sp = teaser<SpinPointSuperTeaser>();
    ASSERT_TRUE(sp->infoButton());
    // The starting count of board answers. Each round raises it by one and waits for that number,
    // so an answer from before the test or from the first tap cannot end the second wait.
    std::size_t boards = answersOf("leaderboard");
    for (const char* what : {"info", "area"}) {
        SCOPED_TRACE(what);
        if (std::string(what) == "info") {
            ASSERT_TRUE(engine::input::tap(*sp->infoButton()));
        } else {
            // The area is invisible: a finger at its place, (-20, 64) from the view's centre.
            const double x = sp->view()->x() - 20, y = sp->view()->y() + 64;
            // The finger goes down and up at the same place, which makes a tap. The place is
            // computed from the view's position, because an invisible area cannot be looked up and
            // tapped like the button.
            engine::input::touchAt(x, y, engine::TouchPhase::Began);
            ASSERT_TRUE(engine::input::touchAt(x, y, engine::TouchPhase::Ended));
        }
        ASSERT_EQ(uiManager->getCurrentOverlayName().value_or(""), LeaderboardOverlay::kPresentHunterPath);
        EXPECT_EQ(std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->getCurrentOverlay())->params().data(),
                  (json{{"eventSlug", "present-hunter"}, {"multilanguage", false}, {"boardSlug", "gifts"}}));
        // The board's answer takes its wait blocker away again.
        ASSERT_TRUE(waitForAnswersOf("leaderboard", ++boards));
        uiManager->hideOverlay();
        // Lets the time after an overlay change pass, so the second tap can open the board again.
        advance(2500);
    }
    // Unlike the plain kind's info button, neither tap asks the frame to stop its close timer.
    EXPECT_TRUE(host.calls == std::vector<std::string>{"show"}) << "no tap keeps the teaser";
}

// --- Info teasers -----------------------------------------------------------------------

class LegacyInfoTeasersTest : public LegacyTeasersTest {
protected:
    // Opens the generic info teaser as a caller would: the record and the event id travel as JSON,
    // the callback beside it, since JSON cannot hold a function. The result is null if the layer
    // closed itself during the opening or another overlay is current.
    std::shared_ptr<LegacyInfoTeaser> open(const json& record) {
        OverlayParams params(json{{"teaserData", record}, {"eventId", "spin-days"}});
        params.with("callBack", std::function<void()>([this] { ++callBacks; }));
        uiManager->showOverlay(LegacyInfoTeaser::kGenericPath, std::move(params));
        return std::dynamic_pointer_cast<LegacyInfoTeaser>(uiManager->getCurrentOverlay());
    }
    static bool shown() { return uiManager->getCurrentOverlayName().value_or("") == LegacyInfoTeaser::kGenericPath; }
    // Counts how often the layer gave control back to its caller. The tests look for exact
    // numbers, as a missing call would leave the caller waiting and a second one would continue it
    // twice.
    int callBacks = 0;
};

// One failing picture is enough. The caller must get its callback, the blocker must go so that the
// screen can be used again, and the layer must close without having laid anything out.
TEST_F(LegacyInfoTeasersTest, AFailingPictureRunsTheCallbackHidesTheBlockerAndCloses) {
    failing.insert("events2/spin-days/info_button.png");
    auto layer = open({{"slug", "spin-days"}, {"config", json::object()}});
    // Keeps the object beyond its closing, so that isLaidOut() can still be asked at the end.
    ASSERT_TRUE(layer);
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    advance(200);
    EXPECT_EQ(callBacks, 1);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_FALSE(shown());
    EXPECT_FALSE(layer->isLaidOut());
}

TEST_F(LegacyInfoTeasersTest, WithoutCloseButtonOrActionTheMainButtonOnlyCallsBackAndCloses) {
    auto layer = open({{"slug", "spin-days"}, {"textSlug", ""}, {"config", {{"generic_strip_color", "#204080"}}}});
    advance(100);  // the pictures are in
    ASSERT_TRUE(layer->isLaidOut());
    EXPECT_EQ(layer->textBase(), "spin-days") << "an empty textSlug falls back to the slug";
    // Without closebutton in the config the picture is not even requested, so a missing file for
    // it could not hold up the layout.
    EXPECT_EQ(requestsOf("events2/spin-days/info_closebutton.png"), 0u);
    EXPECT_FALSE(layer->view()->findByName("infoteaser.close"));
    auto go = layer->view()->findByName("infoteaser.go");
    ASSERT_TRUE(go);
    // The button fades in 800 ms after the layout, over 500 ms.
    advance(799);
    EXPECT_DOUBLE_EQ(go->alpha(), 0);
    advance(530);
    EXPECT_DOUBLE_EQ(go->alpha(), 1);
    ASSERT_TRUE(engine::input::tap(*go));
    EXPECT_EQ(callBacks, 1);
    EXPECT_FALSE(shown());
}

// Two layers one after the other: the first is left by its close button, which runs the callback
// and not the configured action; the second by its main button, which runs the action and then the
// callback.
TEST_F(LegacyInfoTeasersTest, TheCloseButtonCallsBackAndTheActionRunsBeforeIt) {
    // Adds the booster's info layer to the registry. Without it the action at the end would have
    // no overlay to open.
    registerLegacyEventViews(uiManager->overlays(), *legacyTeasers);
    auto layer = open({{"slug", "spin-days"},
                       {"textSlug", "spinweek"},
                       {"config", {{"closebutton", true},
                                   {"button_action", {{"action", "xp-booster-inv"}, {"param", ""}}}}}});
    // Well past the 1300 ms that delay and fade of the main button take together.
    advance(2000);
    EXPECT_EQ(layer->textBase(), "spinweek");
    auto close = layer->view()->findByName("infoteaser.close");
    ASSERT_TRUE(close);
    ASSERT_TRUE(engine::input::tap(*close));
    EXPECT_EQ(callBacks, 1);
    EXPECT_FALSE(shown());
    advance(2500);
    layer = open({{"slug", "spin-days"}, {"config", {{"button_action", {{"action", "xp-booster-inv"}}}}}});
    advance(2000);
    ASSERT_TRUE(engine::input::tap(*layer->view()->findByName("infoteaser.go")));
    // The count goes from 1 to 2, so the callback came even though the action had already put
    // another overlay in this one's place.
    EXPECT_EQ(callBacks, 2);
    // The action opened the booster's layer, which replaced the info teaser and stays.
    EXPECT_FALSE(shown());
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "src.view.eventsystem.misc.infolayer.overlay");
}

TEST_F(LegacyInfoTeasersTest, ThePresentHunterCopyHasNoBlockerAndStaysOnAFailingPicture) {
    // Registers the second variant of the same class under a path of its own. It differs in four
    // points checked below: no wait blocker, no callback and no closing on a failed picture, and a
    // textSlug that is ignored.
    registerLegacyInfoTeaser(uiManager->overlays(), *legacyTeasers, "present-hunter", LegacyInfoTeaser::kPresentHunter);
    constexpr const char* kPath = "src.view.eventsystem.present-hunter.infoteaser";
    failing.insert("events2/spin-days/info_button.png");
    OverlayParams params(json{{"teaserData", {{"slug", "spin-days"}, {"textSlug", "other"}}}, {"eventId", "spin-days"}});
    params.with("callBack", std::function<void()>([this] { ++callBacks; }));
    uiManager->showOverlay(kPath, std::move(params));
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    advance(200);
    auto layer = std::dynamic_pointer_cast<LegacyInfoTeaser>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(layer);
    // Zero although a picture failed: a caller of this variant hears nothing until the player
    // leaves the layer.
    EXPECT_EQ(callBacks, 0);
    EXPECT_FALSE(layer->isLaidOut()) << "nothing is laid out and the layer stays";
    EXPECT_EQ(layer->textBase(), "spin-days") << "the copy always takes the slug";
}

TEST_F(LegacyInfoTeasersTest, TheTemperatureLotterysGoButtonLoadsItsPackThenCallsBack) {
    registerThermometerTeasers(uiManager->overlays(), *legacyTeasers);
    registerFeatureLoaderOverlays(uiManager->overlays());
    // The pack has to be on the test server before the button is tapped, as that is when it is
    // requested.
    servePack(ThermometerEventManager::kPack);
    EXPECT_TRUE(legacyTeasers->isOverlay(ThermometerInfoTeaser::kPath));
    OverlayParams params(json{{"teaserData", {{"slug", "thermometer"}}}, {"eventId", "thermometer"}});
    params.with("callBack", std::function<void()>([this] { ++callBacks; }));
    uiManager->showOverlay(ThermometerInfoTeaser::kPath, std::move(params));
    advance(200);
    auto layer = std::dynamic_pointer_cast<ThermometerInfoTeaser>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(layer && layer->isLaidOut());
    // The main button fades in after the layout, so it gets time to become fully visible before
    // the tap.
    advance(2000);
    ASSERT_TRUE(engine::input::tap(*layer->view()->findByName("infoteaser.go")));
    // The pack's loader replaces the layer; the callback still comes once the pack is in.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return callBacks == 1; }, 20000));
    // Ties the callback to the loaded pack and not just to the tap. The default false makes a
    // missing entry count as not ready.
    EXPECT_TRUE(engine::json::getBool(assetFeatureLoadManager->checkFeatureInfoState(ThermometerEventManager::kPack),
                                      "ready", false));
    EXPECT_NE(uiManager->getCurrentOverlayName().value_or(""), ThermometerInfoTeaser::kPath);
}

// The caller must get control back on every way out of this layer, so both failures are tried in
// turn and the counter goes to 1 and then to 2.
TEST_F(LegacyInfoTeasersTest, TheTemperatureLotterysLayerCallsBackOnAFailedPictureOrPack) {
    registerThermometerTeasers(uiManager->overlays(), *legacyTeasers);
    registerFeatureLoaderOverlays(uiManager->overlays());
    // Hides the fixture's open(), which would show the generic layer. It moves the clock by 200 ms
    // itself, so a failing picture has already closed the layer when it returns.
    const auto open = [this] {
        OverlayParams params(json{{"teaserData", {{"slug", "thermometer"}}}, {"eventId", "thermometer"}});
        params.with("callBack", std::function<void()>([this] { ++callBacks; }));
        uiManager->showOverlay(ThermometerInfoTeaser::kPath, std::move(params));
        advance(200);
        return std::dynamic_pointer_cast<ThermometerInfoTeaser>(uiManager->getCurrentOverlay());
    };
    // A picture that fails: callBack, then the layer closes.
    failing.insert("events2/thermometer/info_splash.png");
    // Null means that the layer is no longer the current overlay.
    EXPECT_FALSE(open());
    EXPECT_EQ(callBacks, 1);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    // The pack the go button asks for cannot be loaded: callBack all the same.
    failing.clear();
    // Another test may have put the pack there. If there is none, remove() just returns false, so
    // the test does not depend on the order in which they run.
    std::filesystem::remove(LoopbackServer::contentDir() / "app_production/featurepacks" /
                            (std::string(ThermometerEventManager::kPack) + ".zip"));
    auto layer = open();
    ASSERT_TRUE(layer && layer->isLaidOut());
    advance(2000);
    ASSERT_TRUE(engine::input::tap(*layer->view()->findByName("infoteaser.go")));
    // The second call comes from the loader giving up. The limit is generous because the failed
    // download has to be noticed first; the wait ends as soon as the callback arrives.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return callBacks == 2; }, 20000));
    EXPECT_FALSE(engine::json::getBool(assetFeatureLoadManager->checkFeatureInfoState(ThermometerEventManager::kPack),
                                       "ready", false));
    EXPECT_NE(uiManager->getCurrentOverlayName().value_or(""), ThermometerInfoTeaser::kPath);
}

}  // namespace
