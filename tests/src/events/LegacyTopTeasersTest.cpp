// The older top, small and splash teasers on the test host, with remote
// pictures on the virtual clock: counters refreshed by the change
// notification, the countdown and a rapid round's end, the listener keys,
// a late picture, the small teasers' placing and the splash's one view.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/scene/SceneManager.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/leaderboard-overlay.h"
#include "src/view/events-v2/default/registerDefaultEventScreens.h"
#include "src/view/eventsystem/generic/smallteaser.h"
#include "src/view/eventsystem/generic/spinPointSuperTeaser.h"
#include "src/view/eventsystem/generic/superteaser.h"
#include "src/view/eventsystem/generic/topteaser.h"
#include "src/view/eventsystem/registerLegacyTopTeasers.h"
#include "src/view/eventsystem/unlock-slot-event/smallteaser.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/LegacyTeaserHost.h"
#include "tests/support/ShownText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

using nlohmann::json;
using kit::S_;

// Registry keys of the teasers under test. They go to the host's host() call, and kSplash also
// goes straight to legacyTeasers->make(), so they must match the paths registered in SetUp.
constexpr const char* kTop = "src.view.eventsystem.generic.topteaser";
constexpr const char* kTopSp = "src.view.eventsystem.generic.topteaser-sp";
constexpr const char* kFirstMay = "src.view.eventsystem.first-may-2017.topteaser";
constexpr const char* kSingle = "src.view.eventsystem.generic.singlesmallteaser";
constexpr const char* kSplash = "src.view.eventsystem.generic.splashteaser";

// Hosts a teaser and records what a round's end sets off: banners land in a vector through the
// queue's hook, heartbeats are counted in the event log. A test calls eventWith() first, then
// hosts its teaser, then moves the virtual clock with advance().
class LegacyTopTeasersTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerGenericLegacyTeasers(*legacyTeasers);
        registerLegacyTopTeasers(*legacyTeasers);
        dataManager->setLocale("en");
        // Stands in for showing a banner: only the notification type is kept, in order of arrival,
        // and the flag is ignored. The lambda captures the fixture.
        bannerQueueLink->forced = [this](notificationDataVO banner, bool) {
            banners.push_back(banner.p_notificationType);
        };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is emptied before the fixture goes; a
        // banner forced later would otherwise call into a destroyed object.
        bannerQueueLink->forced = {};
        RemotePicturesTest::TearDown();
    }

    // One event "rapid" ending in an hour; `extra` adds its round and flags.
    void eventWith(json extra) {
        // Times are server time in seconds, so an hour is 3600. Keys in `extra` replace these
        // defaults, which lets a test move "end" itself.
        json event = {{"slug", "rapid"}, {"end", dataManager->getServerTime() + 3600}};
        event.update(extra);
        // A failed ASSERT in a helper only returns from the helper; the calling test runs on, with
        // beatsBefore left as it was.
        ASSERT_TRUE(heartbeatWith(json::array({event})));
        // Counted after the event list has come in, so a heartbeat logged while fetching it is not
        // charged to the teaser.
        beatsBefore = std::count(events.begin(), events.end(), "heartbeat");
    }
    // A teaser record for the same slug as the event from eventWith(). Without an argument the
    // config is an empty object, so it asks for no countdown.
    static json record(json config = json::object()) {
        return {{"slug", "rapid"}, {"isGeneric", true}, {"config", std::move(config)}};
    }
    // Gives null when the hosted teaser is of another class, which is why some tests assert the
    // result before using it. The pointer shares ownership with the host.
    template <class T>
    std::shared_ptr<T> hosted() const {
        return std::dynamic_pointer_cast<T>(host.teaser);
    }
    // Heartbeats asked for since the event list came.
    std::size_t heartbeats() const {
        // The subtraction is unsigned: the log must not be emptied after eventWith(), or the
        // result would wrap to a huge number.
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), "heartbeat")) - beatsBefore;
    }
    std::size_t beatsBefore = 0;

    // Holds one teaser at a time. Tests that compare two teasers, or want a fresh one for each
    // case, create further hosts locally.
    LegacyTeaserHost host;
    std::vector<std::string> banners;
};

// The config part that asks for a countdown. It reads as the object {"countdown": {"x": 0, "y":
// 10}} and is passed to record() by the tests that look at the clock text.
const json kClock = {{"countdown", {{"x", 0}, {"y", 10}}}};

// Two teasers listen to one notification but read different numbers: one the spin points, the
// other the event spins with their maximum.
TEST_F(LegacyTopTeasersTest, CountersFollowTheChangeNotification) {
    eventWith(json::object());
    host.host(kTopSp, record(), "rapid");
    auto spinPoints = hosted<LegacyTopTeaser>();
    LegacyTeaserHost second;
    second.host(kFirstMay, {{"slug", "first-may-2017"}}, "first-may-2017");
    auto eventSpins = std::dynamic_pointer_cast<LegacyTopTeaser>(second.teaser);
    ASSERT_TRUE(spinPoints && eventSpins);
    // 200 ms of virtual time let the remote picture arrive and the teaser finish building; most
    // tests here wait the same before reading texts.
    advance(200);
    EXPECT_EQ(shownText(eventSpins->view(), "legacyteaser.counter"), "-") << "before any value";

    dataManager->setSpinPoints(12345);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(shownText(spinPoints->view(), "legacyteaser.counter"), kit::Utils::formatNumber(12345));
    // The same number again leaves the texts alone: they are not brought
    // over what now lies on top of them.
    auto marker = kit::_newGrp(spinPoints->teaserGroup());
    connectionManager->_dispatchChangeEvent();
    // Texts removed and added again would become the group's last children, so the marker still
    // being last shows that nothing was rebuilt.
    EXPECT_EQ(spinPoints->teaserGroup()->children().back(), marker);
    marker->removeSelf();

    // A maximum of 0 gives the dash even with 7 spins, while 0 spins of 50 is a real count. The
    // dash case follows "50 / 50", so it also proves that an earlier count is replaced.
    const struct {
        double spins, most;
        std::string text;
    } cases[] = {
        {12, 50, "12 / 50"},
        {0, 50, "0 / 50"},
        {50, 50, "50 / 50"},
        {7, 0, "-"},
        {1234, 5000, kit::Utils::formatNumber(1234) + " / " + kit::Utils::formatNumber(5000)},
    };
    for (const auto& c : cases) {
        dataManager->setEventSpins(c.spins);
        dataManager->setMaxEventSpins(c.most);
        connectionManager->_dispatchChangeEvent();
        EXPECT_EQ(shownText(eventSpins->view(), "legacyteaser.counter"), c.text) << c.spins << " of " << c.most;
    }
}

TEST_F(LegacyTopTeasersTest, TheEventSpinSuperTeaserCountsOnScrapbookChangesOnly) {
    eventWith(json::object());
    dataManager->setEventSpins(3);
    // With a maximum of 0 the counter starts as a dash although 3 spins are already set.
    dataManager->setMaxEventSpins(0);
    host.host("src.view.eventsystem.first-may-2017.superteaser",
              {{"slug", "first-may-2017"}, {"config", {{"countdown", {{"color", "#FFE066"}}}}}}, "first-may-2017");
    advance(200);
    auto teaser = hosted<SpinPointSuperTeaser>();
    ASSERT_TRUE(teaser);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), "-");
    EXPECT_DOUBLE_EQ(teaser->getTeaserWidth(), 212.5);
    dataManager->setMaxEventSpins(50);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), "-") << "the change notification does not reach it";
    // The spins have been 3 from the start and the maximum is already 50, so the text changes here
    // because of this call and not because of new data.
    teaser->updateParts(1, 1);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), "3 / 50");
    teaser->destroy();
}

TEST_F(LegacyTopTeasersTest, TheEventsCopiesOpenTheirBoardsUnderTheirOwnKeys) {
    // A tap opens a board by its path, so the overlays have to be registered before the first tap.
    registerDefaultEventScreens(uiManager->overlays(), *teaserClasses);
    eventWith(json::object());
    // The folder serves both as registry path and as the record's slug. Each record names the
    // leaderboard "gifts", yet only present-hunter hands it on as boardSlug. The null params of
    // the last row are not compared, as its case ends before that check.
    const struct {
        const char* folder;
        const char* key;
        const char* board;  // none: the teaser action
        json params;
    } cases[] = {
        {"american-days", "americandays-topbar", LeaderboardOverlay::kAmericanDaysPath,
         {{"eventSlug", "american-days"}, {"multilanguage", false}}},
        {"present-hunter", "spinpoint-superteaser", LeaderboardOverlay::kPresentHunterPath,
         {{"eventSlug", "present-hunter"}, {"multilanguage", false}, {"boardSlug", "gifts"}}},
        {"sparfuchs-sp", "sparfuchs-sp-topbar", nullptr, json()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // The host is given "rapid" while the expected eventSlug is the folder's name, so the
        // board's slug does not come from that argument.
        LegacyTeaserHost frame;
        auto view = frame.host(LegacyTeaserRegistry::pathOf(c.folder, "topteaser"),
                               {{"slug", c.folder}, {"leaderboard", "gifts"}}, "rapid");
        auto teaser = std::dynamic_pointer_cast<LegacyTopTeaser>(frame.teaser);
        advance(200);
        EXPECT_EQ(frame.calls, std::vector<std::string>{"callback"});
        EXPECT_EQ(teaser->listenerKey(), c.key);
        EXPECT_DOUBLE_EQ(teaser->getTeaserWidth(), 75);
        // Remembered so that the case without a board can check that the tap changed nothing,
        // whatever was showing.
        const auto before = uiManager->getCurrentOverlayName();
        ASSERT_TRUE(engine::input::tap(*view));
        if (!c.board) {
            EXPECT_EQ(uiManager->getCurrentOverlayName(), before) << "no board without an action";
            continue;
        }
        // An assertion that stops the test, because the next statement dereferences the current
        // overlay after casting it to the leaderboard class.
        ASSERT_EQ(uiManager->getCurrentOverlayName().value_or(""), c.board);
        EXPECT_EQ(std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->getCurrentOverlay())->params().data(),
                  c.params);
        uiManager->hideOverlay();
        // Gives the hidden board time to go before the next case reads the current overlay and
        // taps.
        advance(2500);
    }
}

TEST_F(LegacyTopTeasersTest, OnlyTheLaterTeaserOfASlugKeepsTheListener) {
    eventWith(json::object());
    // Set before either teaser exists, so both start at 1 and a teaser that misses the update is
    // recognised by still showing it.
    dataManager->setSpinPoints(1);
    host.host(kTopSp, record(), "rapid");
    auto first = hosted<LegacyTopTeaser>();
    LegacyTeaserHost later;
    later.host(kTopSp, record(), "rapid");
    auto second = std::dynamic_pointer_cast<LegacyTopTeaser>(later.teaser);
    advance(200);
    // The premise of the test: the listener is stored under this key, so the second teaser's
    // registration takes the place of the first one's.
    ASSERT_EQ(first->listenerKey(), second->listenerKey());
    dataManager->setSpinPoints(2);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(shownText(first->view(), "legacyteaser.counter"), "1");
    EXPECT_EQ(shownText(second->view(), "legacyteaser.counter"), "2");
    // Once removed, its listener ends itself.
    second->view()->removeSelf();
    // The first dispatch after the removal lets the listener notice that its view is gone. The
    // second, with 3 set, must then leave the text at 2.
    connectionManager->_dispatchChangeEvent();
    dataManager->setSpinPoints(3);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(shownText(second->view(), "legacyteaser.counter"), "2");
}

TEST_F(LegacyTopTeasersTest, ARapidRoundsEndShowsOneBannerAndOneHeartbeatASecondLater) {
    // The round ends in 2 s and the event in 3600 s, so the clock text tells which of them is
    // followed. At 200 ms it shows 2 s, at 2200 ms the round is over, and by 3200 ms the delayed
    // heartbeat has been sent.
    eventWith({{"countdown", dataManager->getServerTime() + 2}, {"outputData", {{"rapid_rounds", true}}}});
    host.host(kTopSp, record(kClock), "rapid");
    advance(200);
    auto teaser = hosted<LegacyTopTeaser>();
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.countdown"), "00:00:02") << "the round's end, not the event's";
    advance(2000);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.countdown"), S_("fortunewheel.expired_uc"));
    EXPECT_EQ(banners, std::vector<std::string>{"rapidRounds"});
    EXPECT_EQ(heartbeats(), 0u);
    advance(1000);
    EXPECT_EQ(heartbeats(), 1u);
    // The expired clock stays on view for 5 more seconds, which shows that neither the banner nor
    // the heartbeat repeats.
    advance(5000);
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_EQ(heartbeats(), 1u);
}

TEST_F(LegacyTopTeasersTest, ALogoutBeforeTheHeartbeatDropsIt) {
    // The round ends at 1000 ms and the banner is in by 1200 ms, so the heartbeat is due about a
    // second after that. The logout at 1700 ms falls between the two, and the last 3000 ms run
    // well past the due time.
    eventWith({{"countdown", dataManager->getServerTime() + 1}, {"outputData", {{"rapid_rounds", true}}}});
    host.host(kTopSp, record(kClock), "rapid");
    advance(1200);
    ASSERT_EQ(banners.size(), 1u);
    advance(500);
    loginSession->end("test logout");
    advance(3000);
    EXPECT_EQ(heartbeats(), 0u);
}

TEST_F(LegacyTopTeasersTest, WithoutRapidRoundsARoundsEndOnlyShowsTheExpiredText) {
    // The same round's end without the rapid_rounds flag. The 3000 ms cover both the end at 1 s
    // and the second after it in which a heartbeat would come.
    eventWith({{"countdown", dataManager->getServerTime() + 1}});
    host.host(kTopSp, record(kClock), "rapid");
    advance(3000);
    EXPECT_EQ(shownText(hosted<LegacyTopTeaser>()->view(), "legacyteaser.countdown"), S_("fortunewheel.expired_uc"));
    EXPECT_TRUE(banners.empty());
    EXPECT_EQ(heartbeats(), 0u);
}

TEST_F(LegacyTopTeasersTest, TheGenericKindCountsBeforeItsPictureAndDropsALateOne) {
    eventWith(json::object());
    auto view = host.host(kTop, record(kClock), "rapid");
    auto teaser = hosted<LegacyTopTeaser>();
    // Read before the clock moves, so the picture cannot be in yet: 3600 s left gives 01:00:00.
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.countdown"), "01:00:00") << "at creation";
    EXPECT_TRUE(host.calls.empty());
    // Removed while the picture is still on its way, so its arrival during the next 200 ms must
    // not reach the host's callback.
    view->removeSelf();
    advance(200);
    EXPECT_TRUE(host.calls.empty()) << "a picture after removal completes nothing";

    // The path has to be marked as failing before the teaser is hosted, since hosting is what
    // requests the picture. A failure is still reported to the host, unlike a picture that comes
    // after removal.
    failing.insert("events2/rapid/topteaser_bg.png");
    LegacyTeaserHost failed;
    failed.host(kTop, record(kClock), "rapid");
    advance(200);
    EXPECT_EQ(failed.calls, std::vector<std::string>{"callback failed"});
}

TEST_F(LegacyTopTeasersTest, TheSingleSmallTeaserCountsToTheEventsEndAndSlidesIntoPlace) {
    // Replaces the default end, so the event is over after 1 s while its round runs for 600 s. A
    // teaser that followed the round would still be counting at 2200 ms.
    eventWith({{"end", dataManager->getServerTime() + 1}, {"countdown", dataManager->getServerTime() + 600}});
    host.host(kSingle, record(kClock), "rapid");
    auto small = hosted<LegacySmallTeaser>();
    // The content waits at its start position until the picture is in; the next check finds it
    // moved to its place.
    EXPECT_EQ(small->content()->x(), LegacySmallTeaser::kStartX);
    advance(200);
    EXPECT_GT(small->content()->x(), 0) << "its left edge at the origin";
    advance(2000);
    EXPECT_EQ(shownText(small->view(), "legacyteaser.countdown"), S_("fortunewheel.expired_uc")) << "although a round runs";
    EXPECT_TRUE(banners.empty());
}

TEST_F(LegacyTopTeasersTest, TheSplashKeepsItsViewUntilDestroyed) {
    eventWith(json::object());
    auto first = host.host(kSplash, record(), "rapid");
    advance(1000);
    // A second teaser object made directly from the registry, without a host. Its init() must hand
    // back the view already shown, without asking for the picture again.
    auto again = legacyTeasers->make(kSplash)->init(record(), "rapid", {});
    EXPECT_EQ(again, first);
    EXPECT_EQ(requestsOf("events2/rapid/splash.png"), 1u);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    // Destroying the teaser is what ends the sharing of the view: the next hosting builds a new
    // one, which again starts hidden and waits for its picture.
    host.teaser->destroy();
    EXPECT_TRUE(first->isRemoved());
    auto rebuilt = host.host(kSplash, record(), "rapid");
    EXPECT_NE(rebuilt, first);
    EXPECT_DOUBLE_EQ(rebuilt->alpha(), 0) << "hidden until its picture is in";
    advance(1000);
    EXPECT_DOUBLE_EQ(rebuilt->alpha(), 1);
}

TEST_F(LegacyTopTeasersTest, TheMinBetNoticeFollowsTheSceneAndTheBets) {
    eventWith(json::object());
    // Registers an empty scene under the wanted name and goes there, because the notice depends on
    // the current scene. The 100 ms let the change take place.
    const auto inScene = [](const char* name) {
        engine::scenes().registry().add(name, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(name);
        advance(100);
    };
    constexpr const char* kLobby = "src.view.scenes.mainLobby";
    const struct {
        const char* scene;
        std::optional<double> minimum, bet;
        // Each case starts with the notice shown, so "none" expects it to be still shown, while
        // false expects updateParts() to have hidden it.
        std::optional<bool> shown;  // none: unchanged from "shown"
        const char* why;
    } cases[] = {
        {kLobby, 1000, 10, false, "the lobby always hides it"},
        {kGameWebViewScene, 1000, 500, true, "a bet below the minimum"},
        {kGameWebViewScene, 1000, 1000, false, "a bet at the minimum"},
        {kGameWebViewScene, 1000, 5000, false, "a bet above it"},
        {kGameWebViewScene, 1000, 0, std::nullopt, "a bet of 0 changes nothing"},
        {kGameWebViewScene, std::nullopt, 500, std::nullopt, "no minimum changes nothing in the slot"},
    };
    for (const auto& c : cases) {
        LegacyTeaserHost frame;
        frame.host(kTopSp, record(), "rapid");
        auto teaser = std::dynamic_pointer_cast<LegacyTopTeaser>(frame.teaser);
        advance(200);
        inScene(c.scene);
        // Brings the notice up with a known minimum of 1000 and a bet of 1 below it. The case's
        // own values are set only afterwards, so the result comes from updateParts() alone.
        eventManager->setEventMinBet(1000);
        dataManager->setLastBetAmount(1);
        teaser->showMinBet(true);
        eventManager->setEventMinBet(c.minimum);
        dataManager->setLastBetAmount(c.bet);
        teaser->updateParts();
        EXPECT_EQ(teaser->isMinBetShown(), c.shown.value_or(true)) << c.why;
        // With the notice shown or hidden, the layer still exists in all six cases; hiding it does
        // not remove it.
        EXPECT_TRUE(teaser->minBetLayer()) << c.why;
        frame.teaser.reset();
    }
    // Without a minimum the lobby's hide removes the layer.
    LegacyTeaserHost frame;
    frame.host(kTopSp, record(), "rapid");
    auto teaser = std::dynamic_pointer_cast<LegacyTopTeaser>(frame.teaser);
    advance(200);
    eventManager->setEventMinBet(1000);
    teaser->showMinBet(true);
    ASSERT_TRUE(teaser->minBetLayer());
    // The minimum is taken away only after the notice is up. In the lobby case above the minimum
    // was still 1000 and the layer stayed, so here its absence is what makes the hide remove it.
    eventManager->setEventMinBet(std::nullopt);
    inScene(kLobby);
    teaser->updateParts();
    EXPECT_FALSE(teaser->minBetLayer());
    EXPECT_DOUBLE_EQ(teaser->view()->alpha(), 1);
}

TEST_F(LegacyTopTeasersTest, TheMinBetNoticeGrowsInOverAGreyBackgroundAndShrinksAway) {
    eventWith(json::object());
    host.host(kTopSp, record(), "rapid");
    auto teaser = hosted<LegacyTopTeaser>();
    ASSERT_TRUE(teaser);
    advance(200);
    // The picture must be in, since the grey effect is read from the background's image and the
    // reference below is bound to it.
    ASSERT_TRUE(teaser->background() && teaser->background()->getImage());
    const auto& image = *teaser->background()->getImage();
    const auto& teaserGroup = teaser->teaserGroup();
    // False both when the image has no fill effect and when it has a different one.
    const auto grey = [&image] {
        const auto* effect = engine::fillEffect(image);
        return effect && effect->name == "grayscale";
    };

    eventManager->setEventMinBet(1000);
    teaser->showMinBet(true);
    // Kept as its own copy, so that the end of the test can check that hiding left the very same
    // layer in place.
    const auto layer = teaser->minBetLayer();
    ASSERT_TRUE(layer);
    EXPECT_TRUE(grey());
    EXPECT_DOUBLE_EQ(layer->alpha(), 0);
    EXPECT_DOUBLE_EQ(layer->xScale(), 0);
    EXPECT_EQ(teaser->minBetAmountText(), "0") << "the amount counts up from 0";
    // Grows after 100 ms in 550 ms; the teaser fades to 0.8 after 50 ms in 500 ms.
    advance(90);
    EXPECT_DOUBLE_EQ(layer->alpha(), 0) << "still waiting";
    // At 90 ms the teaser's fade has run for 40 ms while the layer is still within its 100 ms
    // delay.
    EXPECT_LT(teaserGroup->alpha(), 1);
    // 390 ms in all, in the middle of the growth that runs from 100 to 650 ms.
    advance(300);
    EXPECT_GT(layer->alpha(), 0);
    EXPECT_GT(layer->xScale(), 0);
    advance(300);  // 690 ms
    EXPECT_DOUBLE_EQ(layer->alpha(), 1);
    EXPECT_DOUBLE_EQ(layer->xScale(), 1);
    EXPECT_DOUBLE_EQ(teaserGroup->alpha(), 0.8);
    EXPECT_NE(teaser->minBetAmountText(), kit::Utils::formatNumber(1000)) << "still counting at 690 ms";
    // 1090 ms in all, past the end of the count.
    advance(400);
    EXPECT_EQ(teaser->minBetAmountText(), kit::Utils::formatNumber(1000)) << "counted up within 1000 ms";

    // A repeated call must not start over: a restart would put the layer back to alpha 0 and the
    // amount to 0, and 20 ms would still be within the delay before it grows.
    teaser->showMinBet(true);  // the same state and amount
    advance(20);
    EXPECT_DOUBLE_EQ(layer->alpha(), 1);
    EXPECT_EQ(teaser->minBetAmountText(), kit::Utils::formatNumber(1000));

    // Shrinks to 0.3 after 25 ms in 450 ms; the teaser back to 1 after 150 ms in 400 ms.
    teaser->showMinBet(false);
    // The grey goes at once with the call, before the layer or the teaser has begun to move.
    EXPECT_FALSE(grey());
    advance(20);
    EXPECT_DOUBLE_EQ(layer->alpha(), 1);
    // 320 ms in all. The layer shrinks from 25 to 475 ms and the teaser returns from 150 to 550
    // ms, so both are under way.
    advance(300);
    EXPECT_LT(layer->alpha(), 1);
    EXPECT_LT(teaserGroup->alpha(), 1);
    advance(250);  // 570 ms
    EXPECT_DOUBLE_EQ(layer->alpha(), 0);
    // The scale stops at 0.3 instead of 0; the layer is out of sight because its alpha has reached
    // 0.
    EXPECT_DOUBLE_EQ(layer->xScale(), 0.3);
    EXPECT_DOUBLE_EQ(teaserGroup->alpha(), 1);
    EXPECT_EQ(teaser->minBetLayer(), layer) << "hidden, not removed";

    // A new minimum counts up from 0 again.
    eventManager->setEventMinBet(2500);
    teaser->showMinBet(true);
    EXPECT_TRUE(grey());
    // The layer is reused, but the amount starts at 0 and not at the 1000 it showed before.
    EXPECT_EQ(teaser->minBetAmountText(), "0");
    advance(1100);
    EXPECT_EQ(teaser->minBetAmountText(), kit::Utils::formatNumber(2500));
}

TEST_F(LegacyTopTeasersTest, TheUnlockSlotLineCountsTheMissingLevelsAndRefreshes) {
    // The game unlocks at level 15 and the user is at 12, so 3 levels are missing. The event names
    // the game by its slug in outputData, which is how the teaser finds the unlock level.
    dataManager->setGames(json::array({{{"slug", "opal"}, {"mobile", {{"unlockLevel", 15}}}}}));
    dataManager->setUserField("level", 12);
    eventWith({{"outputData", {{"unlock-slot-slug", "opal"}}}});
    const json withLine = {{"slug", "rapid"},
                           {"config", {{"leveltextsingle", {{"textId", "slotnado.level_short"}}},
                                       {"countdown", {{"x", 0}, {"y", 0}}}}}};
    host.host("src.view.eventsystem.unlock-slot-event.singlesmallteaser", withLine, "rapid");
    auto small = hosted<UnlockSlotSmallTeaser>();
    ASSERT_TRUE(small);
    // Checked before the clock moves: the level line is there from creation, whereas the countdown
    // is looked for only after the picture's wait.
    EXPECT_EQ(shownText(small->view(), "legacyteaser.levelline"), S_("slotnado.level_short", {{"amount", 3}}));
    advance(200);
    EXPECT_FALSE(shownText(small->view(), "legacyteaser.countdown").empty()) << "the countdown once the picture is in";
    dataManager->setUserField("level", 15);
    // One full refresh interval, so the teaser reads the new level by itself. At 15 of 15 the
    // difference is 0 and the unlocked text replaces the count.
    advance(UnlockSlotSmallTeaser::kRefreshMs);
    EXPECT_EQ(shownText(small->view(), "legacyteaser.levelline"), S_("slotnado.unlocked"));
    // A missing game counts as unlocked; an empty text id builds no line.
    EXPECT_EQ(UnlockSlotSmallTeaser::getLevelDifference({{"outputData", {{"unlock-slot-slug", "gone"}}}}), 0);
    // A null event also gives 0, so a caller may pass an event that was not found.
    EXPECT_EQ(UnlockSlotSmallTeaser::getLevelDifference(json()), 0);
    LegacyTeaserHost plain;
    // A record without any config, so there is no text id for the line and the lookup finds an
    // empty text.
    plain.host("src.view.eventsystem.unlock-slot-event.dualsmallteaser", {{"slug", "rapid"}}, "rapid");
    EXPECT_EQ(shownText(std::dynamic_pointer_cast<UnlockSlotSmallTeaser>(plain.teaser)->view(), "legacyteaser.levelline"), "");
}

}  // namespace
