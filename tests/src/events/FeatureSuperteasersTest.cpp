// The feature cards of the older super teasers on the test host, with
// remote pictures on the virtual clock: the biggest win, the ball drop,
// the risky bar and the additional-text variant they share.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/riskyBarManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/theBallManager.h"
#include "src/view/eventsystem/are-you-a-big-winner/superteaser.h"
#include "src/view/eventsystem/risky-bar/superteaser.h"
#include "src/view/eventsystem/vivudadar/superteaser.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/LegacyTeaserHost.h"
#include "tests/support/ShownText.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// The paths by which host() picks one of the cards registered in SetUp.
constexpr const char* kBiggestWin = "src.view.eventsystem.are-you-a-big-winner.superteaser";
constexpr const char* kBallDrop = "src.view.eventsystem.vivudadar.superteaser";
constexpr const char* kRiskyBar = "src.view.eventsystem.risky-bar.superteaser";

// Builds a scrapbook answer whose groups are keyed from "1" in the order given: {2, 1, 0} gives
// group 1 status 2, group 2 status 1 and group 3 status 0. The symbol test treats the group with
// status 1 as the active one.
json collection(const std::vector<int>& groupStatuses) {
    json groups = json::object();
    for (std::size_t i = 0; i < groupStatuses.size(); ++i) {
        groups[std::to_string(i + 1)] = {{"configId", i + 1}, {"status", groupStatuses[i]}};
    }
    return {{"config", {{"collection", {{"slug", "cards"}, {"collectionId", 1}}}}}, {"groups", groups}};
}

// Registers the three cards and lists two events by heartbeat, so a test only has to host a card
// by its path and move the clock to let its pictures arrive. Hosting the same path again gives
// back the same card object, set up anew; several tests keep using the pointer they took from the
// first hosting.
class FeatureSuperteasersTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerBiggestWinSuperTeaser(*legacyTeasers);
        registerBallDropSuperTeaser(*legacyTeasers);
        registerRiskyBarSuperTeaser(*legacyTeasers);
        dataManager->setLocale("en");
        // A fatal failure here keeps the test body from running against an empty event list.
        ASSERT_TRUE(heartbeatWith(events()));
    }
    static json events() {
        // The end is worked out from the server time at the moment of the call, so "cards" still
        // has 7200 to go when the list is fed.
        return json::array({{{"slug", "cards"}, {"end", dataManager->getServerTime() + 7200}},
                            {{"slug", "book"}, {"outputData", {{"event_implement_version", 2}}}}});
    }
    static json record(const std::string& slug, json config, json extra = json::object()) {
        json r = {{"slug", slug}, {"config", std::move(config)}};
        // Keys of `extra` are merged at the top level and win over those already set, so {"asset":
        // "bar-theme"} lands beside "slug" and "config", not inside the config.
        r.update(extra);
        return r;
    }
    template <class T>
    std::shared_ptr<T> teaser() const {
        // Null when the hosted teaser is of another type. The result shares ownership, so a card
        // can still be read after its destroy().
        return std::dynamic_pointer_cast<T>(host.teaser);
    }
    static std::string path(const std::string& slug, const std::string& name) {
        return "events2/" + slug + "/" + name + ".png";
    }
    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& r : requests) out.push_back(r.url);
        return out;
    }

    LegacyTeaserHost host;
};

TEST_F(FeatureSuperteasersTest, EachCardAsksForItsOwnPicturesAtItsOwnSizes) {
    const json info = {{"x", 0}, {"y", 40}, {"width", 80}, {"height", 40}};
    // `urls` is compared as a whole, so a missing, additional or reordered request fails the case.
    // That is how the biggest win is shown to ask for no info button although its config has one.
    struct Case {
        const char* path;
        json record;
        std::vector<std::string> urls;
        double width;
    } cases[] = {
        // Always translated; no info button, even with one configured.
        {kBiggestWin, record("big", {{"infobutton", info}}), {path("big", "super_bg_en")}, 182.5},
        {kBallDrop, record("balls", {{"infobutton", {{"x", 0}, {"y", 40}}}}),
         {path("balls", "super_bg"), path("balls", "super_infobutton")}, 212.5},
        // Only the background from `asset`; the config's button size is not read.
        {kRiskyBar, record("bar", {{"infobutton", info}}, {{"asset", "bar-theme"}}),
         {path("bar-theme", "super_bg"), path("bar", "super_infobutton")}, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The request list runs on across hostings, so it is emptied before each card.
        requests.clear();
        auto view = host.host(c.path, c.record, "cards");
        ASSERT_TRUE(view);
        // Compared before the clock moves: the pictures are asked for during the hosting itself,
        // not at a later tick.
        EXPECT_EQ(urls(), c.urls);
        advance(200);
        EXPECT_TRUE(view->isVisible()) << "the gate opened";
        EXPECT_DOUBLE_EQ(host.teaser->getTeaserWidth(), c.width);
        host.teaser->destroy();
    }
    // The ball drop's button at its own default size unless the config sizes it.
    requests.clear();
    host.host(kBallDrop, record("balls", {{"infobutton", {{"x", 0}, {"y", 40}}}}), "cards");
    advance(200);
    auto balls = teaser<BallDropSuperTeaser>();
    ASSERT_TRUE(balls->infoButton());
    EXPECT_DOUBLE_EQ(balls->infoButton()->width(), 59);
    EXPECT_DOUBLE_EQ(balls->infoButton()->height(), 61);
    balls->destroy();
    // `balls` is not fetched again, because this hosting sets up the same object. Its button goes
    // from the default 59 to the configured 80 wide.
    host.host(kBallDrop, record("balls", {{"infobutton", info}}), "cards");
    advance(200);
    EXPECT_DOUBLE_EQ(balls->infoButton()->width(), 80);
    balls->destroy();
}

TEST_F(FeatureSuperteasersTest, TheBallDropCountdownShadowLiesOneRightAndOneDown) {
    host.host(kBallDrop, record("balls", {{"countdown", {{"x", 0}, {"y", 150}}}}), "cards");
    advance(200);
    auto balls = teaser<BallDropSuperTeaser>();
    ASSERT_FALSE(shownText(balls->view(), "legacyteaser.countdown").empty());
    // The countdown is the last child added to the view. The cast gives null if anything else ends
    // up last, and the next assertion stops the test before the pointer is used.
    auto* countdown = dynamic_cast<engine::Group*>(balls->view()->child(balls->view()->numChildren() - 1).get());
    ASSERT_TRUE(countdown && countdown->numChildren() == 2);
    // The shadow is child 0 and the front text child 1; the offsets below are shadow minus front,
    // so positive means right and down.
    const auto& shadow = countdown->child(0);
    const auto& front = countdown->child(1);
    EXPECT_DOUBLE_EQ(shadow->x() - front->x(), 1);
    EXPECT_DOUBLE_EQ(shadow->y() - front->y(), 1);
}

TEST_F(FeatureSuperteasersTest, TheBiggestWinFollowsChangeNotificationsOnly) {
    dataManager->setBiggestWin(nullptr);
    host.host(kBiggestWin, record("big", json::object()), "cards");
    advance(200);
    auto big = teaser<BiggestWinSuperTeaser>();
    EXPECT_EQ(shownText(big->view(), "bigwin.superteaser.amount"), "0") << "no record yet";
    // Storing the value leaves the card alone; it reads the amount again when the change event is
    // dispatched.
    dataManager->setBiggestWin(1250000);
    EXPECT_EQ(shownText(big->view(), "bigwin.superteaser.amount"), "0");
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(shownText(big->view(), "bigwin.superteaser.amount"), kit::Utils::formatNumber(1250000));
    // A pushed record alone keeps the shown amount until the next notification.
    casinoSocket->dispatch(SocketIOEventType::Message,
                           json{{"type", "newBiggestWin"}, {"target", "user"},
                                {"data", {{"winAmount", 5000000}, {"bonusAmount", 1}, {"multiplier", 2}}}});
    advance(100);
    EXPECT_DOUBLE_EQ(dataManager->getBiggestWin(), 5000000);
    EXPECT_EQ(shownText(big->view(), "bigwin.superteaser.amount"), kit::Utils::formatNumber(1250000));
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(shownText(big->view(), "bigwin.superteaser.amount"), kit::Utils::formatNumber(5000000));
    big->destroy();
    // The view can still be read after destroy, but its amount text is gone.
    EXPECT_EQ(shownText(big->view(), "bigwin.superteaser.amount"), "");
    const int before = connectionManager->changeEvents;
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(connectionManager->changeEvents, before + 1) << "no listener of the card is left to run";
}

TEST_F(FeatureSuperteasersTest, TheBallDropShowsUpToThreeBugsInArrivalOrder) {
    // Sets the number of collected balls through the handler for pushed messages. It is called
    // before each hosting whose row is checked, so the card finds the number when it is built.
    const auto balls = [](int n) {
        theBallManager->handleWebSocketResponse(
            {{"target", "user"}, {"type", "thewall"}, {"payload", {{"ballsCollected", n}}}});
    };
    balls(5);
    host.host(kBallDrop, record("balls", json::object()), "cards");
    advance(200);
    auto card = teaser<BallDropSuperTeaser>();
    // Five balls are cut to three, in the row and in the requests alike, so no picture is loaded
    // for a bug that is not shown.
    EXPECT_EQ(card->bugRow()->numChildren(), 3u);
    EXPECT_EQ(requestsOf(path("balls", "super_bug")), 3u) << "no locale part";
    card->destroy();

    balls(2);
    host.host(kBallDrop, record("balls", json::object()), "cards");
    advance(100);  // the background: the gate opens, the bugs are asked for
    ASSERT_TRUE(card->view()->isVisible());
    advance(100);  // the bugs arrive
    const auto& row = card->bugRow();
    ASSERT_EQ(row->numChildren(), 2u);
    const auto first = row->child(0), second = row->child(1);
    EXPECT_EQ(first->name(), "balldrop.superteaser.bug.1");
    EXPECT_EQ(second->name(), "balldrop.superteaser.bug.2");
    // Bugs stand 38 apart, and each starts at scale 5 and fully transparent before it shrinks into
    // place at scale 1.
    EXPECT_DOUBLE_EQ(second->x() - first->x(), 38);
    EXPECT_DOUBLE_EQ(first->xScale(), 5);
    EXPECT_DOUBLE_EQ(first->alpha(), 0);
    // 150 ms after the arrival the first bug is past its delay of 100 ms while the second still
    // waits for its 200 ms. Another 100 ms makes it 250, and the second is moving too.
    advance(150);
    EXPECT_NE(first->xScale(), 5) << "the first starts 100 ms after its arrival";
    EXPECT_DOUBLE_EQ(second->xScale(), 5);
    advance(100);
    EXPECT_NE(second->xScale(), 5) << "the second 200 ms after it";
    advance(1000);
    EXPECT_DOUBLE_EQ(second->xScale(), 1);
    EXPECT_DOUBLE_EQ(second->alpha(), 1);

    // A bug arriving after destroy is dropped.
    card->destroy();
    host.host(kBallDrop, record("balls", json::object()), "cards");
    // The background arrives at 100 ms and the bugs are due at 200 ms, so a destroy at 150 ms
    // falls between request and arrival. The next 200 ms run past the moment they would have
    // landed.
    advance(150);
    // A copy of the pointer keeps the row alive past destroy, so its children can still be
    // counted.
    const auto lateRow = card->bugRow();
    card->destroy();
    advance(200);
    EXPECT_EQ(lateRow->numChildren(), 0u);
}

TEST_F(FeatureSuperteasersTest, TheRiskyBarCountsFollowTheBarUntilDestroy) {
    const json collect = {{"roundType", "collect"}, {"collectedItems", 4}, {"totalCollectableItems", 12}};
    riskyBarManager->updateData(collect);
    host.host(kRiskyBar, record("bar", json::object()), "cards");
    auto card = teaser<RiskyBarSuperTeaser>();
    // Checked before the clock moves, so the listener does not wait for any picture.
    EXPECT_TRUE(riskyBarManager->hasUpdateListener(RiskyBarSuperTeaser::kListenerKey)) << "from init on";
    advance(200);
    EXPECT_EQ(card->additionalText(), "4/12");
    // In a risk round the count is the share of the countdown left, scaled to the total and
    // rounded up: 7 of 20 on 12 items is 4.2 and shows 5, while 0 stays 0. A collect round shows
    // `collectedItems` as it is, and null data gives 0/0.
    const struct {
        json data;
        const char* text;
    } cases[] = {
        {{{"roundType", "risk"}, {"countdown", 7}, {"countdownBase", 20}, {"totalCollectableItems", 12}}, "5/12"},
        {{{"roundType", "risk"}, {"countdown", 0}, {"countdownBase", 20}, {"totalCollectableItems", 12}}, "0/12"},
        {nullptr, "0/0"},
    };
    for (const auto& c : cases) {
        riskyBarManager->updateData(c.data);
        EXPECT_EQ(card->additionalText(), c.text) << c.data.dump();
    }
    // Another view's delayed sound outlives the card.
    soundManager->playDelayedSound("pop1", 5000);
    // Counted once the sound is queued. The clock stands still until the second count, so only
    // destroy itself could change the number.
    const auto pending = soundManager->pendingDelayedCount();
    card->destroy();
    EXPECT_FALSE(riskyBarManager->hasUpdateListener(RiskyBarSuperTeaser::kListenerKey));
    EXPECT_EQ(soundManager->pendingDelayedCount(), pending);
    // A bar update after destroy must not bring the text back.
    riskyBarManager->updateData(collect);
    EXPECT_EQ(card->additionalText(), "");
}

TEST_F(FeatureSuperteasersTest, TheSymbolIsTheActiveFieldsAndANewOneReplacesIt) {
    host.host(kRiskyBar, record("bar", json::object()), "cards");
    advance(300);
    auto card = teaser<RiskyBarSuperTeaser>();
    EXPECT_EQ(requestsOf(path("bar", "symbol_0")), 1u) << "no collection";
    ASSERT_TRUE(card->symbol());
    card->destroy();

    // Group 2 has status 1, so the card asks for symbol_2; without a collection it fell back to
    // symbol_0.
    ASSERT_TRUE(loadScrapbook(collection({2, 1, 0})));
    requests.clear();
    host.host(kRiskyBar, record("bar", json::object()), "cards");
    advance(300);
    EXPECT_EQ(requestsOf(path("bar", "symbol_2")), 1u);
    // Holding the old symbol lets the test see below that it was taken out of its parent, not
    // merely replaced in the card.
    const auto first = card->symbol();
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->xScale(), AdditionalTextSuperTeaser::kSymbolScale);
    // The active group moves from 2 to 3, and addAdditionalText() then builds the text part again
    // with symbol_3.
    ASSERT_TRUE(loadScrapbook(collection({2, 2, 1})));
    card->addAdditionalText();
    advance(200);
    EXPECT_EQ(requestsOf(path("bar", "symbol_3")), 1u);
    ASSERT_TRUE(card->symbol());
    EXPECT_NE(card->symbol(), first);
    EXPECT_EQ(first->parent(), nullptr) << "the old symbol is gone";
    card->destroy();
    EXPECT_FALSE(card->symbol());
}

}  // namespace
