// The older generation's tiles of the top bar on the test host, with remote
// pictures on the virtual clock: the scrapbook tiles' counter and ticket
// over the served collection, the Halloween field counter, and the feature
// tiles' biggest win, insurance, payment multiplier and ball progress.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/theBallManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/are-you-a-big-winner/topteaser.h"
#include "src/view/eventsystem/halloween2017-sb-noprizes/topteaser.h"
#include "src/view/eventsystem/insuranceactive/topteaser.h"
#include "src/view/eventsystem/payment-multi/topteaser.h"
#include "src/view/eventsystem/registerLegacyTopTeasers.h"
#include "src/view/eventsystem/scrapbookTopTeasers.h"
#include "src/view/eventsystem/vivudadar/topteaser.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/LegacyTeaserHost.h"
#include "tests/support/ShownText.h"
#include "utils/kit/NumberKit.h"

namespace {

using nlohmann::json;

// Builds the dotted module name under which a tile is hosted: "vivudadar" gives
// "src.view.eventsystem.vivudadar.topteaser". The folder has to be one that
// registerLegacyTopTeasers covers, since the host gets nothing but this name to find the class.
std::string path(const char* folder) { return std::string("src.view.eventsystem.") + folder + ".topteaser"; }

// Two stages of 40 parts (status 1 open, 3 collected), stage 1's ticket
// under "lot-1", stage 2's under "2"; one field of 10 per stage.
json collection(int stage1, int stage2, json field) {
    // The ticket keys differ between the stages so that a test can tell which lookup a tile uses.
    // "A-17" is reached through stage 1's lot, while "lot-2" has no number, so "B-42" can be
    // reached only through the key "2". partsTotal is the 40 of a scrapbook counter such as
    // "17/40", and partsGroup the 10 of the Halloween counter "5/10".
    return {{"config",
             {{"collection", {{"slug", "karneval"}, {"collectionId", 1}}},
              {"stages",
               {{"1", {{"slug", "bronze"}, {"partsGroup", 10}, {"partsTotal", 40}, {"stageId", 1}, {"lot", "lot-1"}}},
                {"2", {{"slug", "silver"}, {"partsGroup", 10}, {"partsTotal", 40}, {"stageId", 2}, {"lot", "lot-2"}}}}},
              {"groups", {{"1", {{"slug", "g1"}}}, {"2", {{"slug", "g2"}}}}}}},
            {"stages", {{"1", {{"configId", 1}, {"status", stage1}}}, {"2", {{"configId", 2}, {"status", stage2}}}}},
            {"groups", {{"1", field}}},
            {"lotNumbers", {{"lot-1", "A-17"}, {"2", "B-42"}}}};
}

// The hidden parts are included in parts, not added to them: field(7, 2) is seven parts of which
// two are hidden, which the Halloween tile shows as "5/10 (+2)". The status stays 1, so a field
// that is finished or inactive has to be written out by hand.
json field(double parts, double hidden, int id = 1) {
    return {{"configId", id}, {"status", 1}, {"parts", parts}, {"parts_hidden", hidden}};
}

class LegacyTopteaserTilesTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerLegacyTopTeasers(*legacyTeasers);
        dataManager->setLocale("en");
    }
    // Sends the two standing events plus whatever the test adds, and returns the heartbeat's
    // result for the test to assert. Pass extra as an array even for a single event: looping over
    // a bare json object goes through its values, so the event would be taken apart instead of
    // appended.
    bool events(json extra = json::array()) {
        json list = json::array({{{"slug", "karneval"}, {"end", dataManager->getServerTime() + 7200}},
                                 {{"slug", "book"}, {"outputData", {{"event_implement_version", 2}}}}});
        for (auto& e : extra) list.push_back(e);
        return heartbeatWith(list);
    }
    // Puts the device clock on a whole second. A countdown is drawn once a
    // second; one drawn now and read within the next second shows the
    // server's clock of the reading, wherever the wall time the answers took
    // left the clock within its second.
    static void onAWholeSecond() { engine::runtime().setDeviceTime(engine::runtime().deviceTime()); }
    // Hosts the tile in the fixture's shared host and returns it as the expected class. The cast
    // gives null when the folder created another class, so check the result before using it. The
    // clock is set before hosting because a tile may draw its countdown as soon as it is built.
    template <class T>
    std::shared_ptr<T> tile(const char* folder, json record, const std::string& eventId) {
        onAWholeSecond();
        host.host(path(folder), std::move(record), eventId);
        return std::dynamic_pointer_cast<T>(host.teaser);
    }
    // A parts notification as every change of the collection ends in.
    static void notifyParts() { scrapbookEventManager->updateParts(json()); }

    // Shared by everything tile() hosts in one test. Tests that host several tiles and compare
    // their calls or texts make a local host for each, so that nothing is carried over from the
    // previous one.
    LegacyTeaserHost host;
};

TEST_F(LegacyTopteaserTilesTest, TheScrapbookTileCountsPartsThenShowsTheTicket) {
    ASSERT_TRUE(events());
    auto teaser = tile<ScrapbookTopTeaser>("karneval2017-sb", {{"slug", "karneval"}}, "karneval");
    ASSERT_TRUE(teaser);
    advance(200);
    // The exact list also rules out a second callback or a failure report within these 200 ms.
    EXPECT_EQ(host.calls, std::vector<std::string>{"callback"});
    EXPECT_FALSE(teaser->ticket()) << "the background alone before the collection";
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), "");
    // One tile runs through these states in order, so the order is part of the test. With hidden
    // parts the counter is just their number, 2 of the 7; with none it is parts over partsTotal,
    // 17/40. Once both stages are collected, the ticket replaces the counter. The last case
    // reopens stage 2 and expects the ticket to go and the counter to return.
    const struct {
        const char* name;
        json collection;
        std::string counter, colour, ticket;
    } cases[] = {
        {"hidden parts", collection(1, 0, field(7, 2)), "2", "fae903", ""},
        {"none hidden", collection(1, 0, field(17, 0)), "17/40", "fce883", ""},
        {"the last stage collected", collection(3, 3, field(40, 0)), "", "", "A-17"},
        {"a stage open again", collection(3, 1, field(3, 0)), "3/40", "fce883", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadScrapbook(c.collection));
        notifyParts();
        EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), c.counter);
        // Without a counter there is no colour to expect, so the collected case skips this check.
        if (!c.counter.empty()) { EXPECT_EQ(teaser->counterColour(), c.colour); }
        EXPECT_EQ(shownText(teaser->view(), "legacyteaser.ticket"), c.ticket);
        // The ticket object itself must be gone, not merely have an empty text.
        EXPECT_EQ(teaser->ticket() != nullptr, !c.ticket.empty());
    }
}

TEST_F(LegacyTopteaserTilesTest, TheOktoberfestTicketFollowsTheHighestCollectedStage) {
    ASSERT_TRUE(events());
    // Loaded before the tile exists, so the ticket has to come from the tile's own first build; no
    // notification follows.
    ASSERT_TRUE(loadScrapbook(collection(3, 3, field(40, 0))));
    auto teaser = tile<ScrapbookTopTeaser>("oktoberfest2017-sb", {{"slug", "karneval"}}, "karneval");
    advance(200);
    ASSERT_TRUE(teaser && teaser->ticket());
    // The same two collected stages give "A-17" on the karneval tile. This one takes the highest,
    // stage 2, and finds its number under the key "2".
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.ticket"), "B-42");
    // look().ticket is a picture path prefix, completed with the slug of the collected stage.
    EXPECT_EQ(teaser->look().ticket + "silver", "oktoberfest2017Teaser/congrats/ticket-silver");
}

TEST_F(LegacyTopteaserTilesTest, ARemovedTileUnregistersAndTouchesNothing) {
    ASSERT_TRUE(events());
    ASSERT_TRUE(loadScrapbook(collection(1, 0, field(7, 2))));
    auto teaser = tile<ScrapbookTopTeaser>("easter2017-sb", {{"slug", "karneval"}}, "karneval");
    advance(200);
    ASSERT_TRUE(scrapbookEventManager->hasUpdateListener("scrapbook-sbtopbar"));
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), "2");
    teaser->view()->removeSelf();
    ASSERT_TRUE(loadScrapbook(collection(1, 0, field(17, 0))));
    // Called directly, past the listener, so the method has to cope with a removed view by itself.
    // Had it redrawn, the counter would read "17/40" instead of the old "2". The registration is
    // checked after this call, so the test does not tell whether the removal or this call drops
    // it.
    teaser->updateParts();
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener("scrapbook-sbtopbar"));
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), "2");
}

TEST_F(LegacyTopteaserTilesTest, OnlyTheNoPrizesEasterTileReportsAFailedBackground) {
    ASSERT_TRUE(events());
    // The failure has to be set before hosting, because the tile asks for its background once it
    // is hosted.
    failing.insert("events2/karneval/topteaser_bg.png");
    for (const char* folder : {"easter2017-sb-noprizes", "easter2017-sb"}) {
        SCOPED_TRACE(folder);
        LegacyTeaserHost frame;
        frame.host(path(folder), {{"slug", "karneval"}}, "karneval");
        advance(200);
        // The plain Easter tile stays silent on a failure: neither "callback" nor "callback
        // failed" arrives. The folder is turned into a std::string because comparing two char
        // pointers would compare addresses, not text.
        EXPECT_EQ(frame.calls, std::string(folder) == "easter2017-sb" ? std::vector<std::string>{}
                                                                       : std::vector<std::string>{"callback failed"});
    }
}

TEST_F(LegacyTopteaserTilesTest, TheHalloweenTileCountsTheActiveFieldAndLoadsItsPictureOnce) {
    ASSERT_TRUE(events());
    const json record = {{"slug", "karneval"}};
    auto teaser = tile<HalloweenTopTeaser>("halloween2017-sb-noprizes", record, "karneval");
    advance(200);
    ASSERT_TRUE(teaser);
    // The visible count is parts minus hidden, 7 - 2 = 5, with the hidden ones added in brackets
    // and the colour changed. A field without a parts entry shows "-", which keeps it apart from a
    // field with zero parts.
    const struct {
        const char* name;
        json field;
        std::string text, colour;
    } cases[] = {
        {"hidden parts", field(7, 2), "5/10 (+2)", "78be33"},
        {"none hidden", field(7, 0), "7/10", "ffffff"},
        {"no parts", {{"configId", 1}, {"status", 1}}, "-", "ffffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadScrapbook(collection(1, 0, c.field)));
        notifyParts();
        EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), c.text);
        EXPECT_EQ(teaser->counterColour(), c.colour);
    }
    advance(200);
    // Three collections were loaded and announced by now, all with field 1, so the picture must
    // not be asked for again when only the numbers change.
    EXPECT_EQ(requestsOf("events2/karneval/symbol_1.png"), 1u) << "asked once for its field";
    auto first = teaser->fieldPicture();
    ASSERT_TRUE(first);
    // The next field: its picture once, the previous dropped when it is in.
    json next = collection(1, 0, field(4, 0));
    // Field 1 is full with status 3 and field 2 is open, so the tile has to move on to configId 2
    // and with it to symbol_2.png.
    next["groups"] = {{"1", {{"configId", 1}, {"status", 3}, {"parts", 10}}}, {"2", field(4, 0, 2)}};
    ASSERT_TRUE(loadScrapbook(next));
    notifyParts();
    // The second notification arrives while symbol_2.png is still loading; it must not start
    // another request, as the count of one below checks.
    notifyParts();
    EXPECT_FALSE(first->isRemoved()) << "kept until the next one is in";
    advance(200);
    EXPECT_EQ(requestsOf("events2/karneval/symbol_2.png"), 1u);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_NE(teaser->fieldPicture(), first);
    // A field without a record leaves the texts.
    const std::string before = shownText(teaser->view(), "legacyteaser.counter");
    json none = next;
    // Field 1 has status 0 and no parts, and field 2 is missing altogether, so there is no active
    // field to count. The tile keeps its last text instead of falling back to "-".
    none["groups"] = {{"1", {{"configId", 1}, {"status", 0}}}};
    ASSERT_TRUE(loadScrapbook(none));
    notifyParts();
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.counter"), before);
}

TEST_F(LegacyTopteaserTilesTest, TheCountdownTextTable) {
    // Thirty hours are still written as hours, while 76 hours become "3 days 4 hours" in the
    // locale's labels. Below that comes the clock form: 3723 seconds are 1 hour, 2 minutes and 3
    // seconds. Zero already counts as expired.
    const struct {
        std::int64_t left;
        std::string text;
    } cases[] = {
        {3 * 86400 + 4 * 3600, "3 " + kit::S_("div.label_days") + " 4 " + kit::S_("div.label_hoursshort")},
        {30 * 3600, "30 " + kit::S_("div.label_hours")},
        {3723, "01:02:03"},
        {0, kit::S_("fortunewheel.expired_uc")},
    };
    for (const auto& c : cases) EXPECT_EQ(legacyteaser::countdownText(c.left), c.text) << c.left;
}

TEST_F(LegacyTopteaserTilesTest, TheInsuranceTileCountsChargesToTheEndThenRefreshesSlowly) {
    const double end = dataManager->getServerTime() + 10;
    ASSERT_TRUE(events(json::array({{{"slug", "insuranceactive"}, {"end", end}}})));
    // The insurance itself runs 1000 seconds longer than the event. The count must therefore drop
    // to 0 at the event's end, although the inventory still holds 3 charges.
    inventoryManager->refreshInventoryData(
        {{"active", {{"insurance", {{"charge", 3}, {"end", end + 1000}}}}}, {"available", json::object()}});
    // The record's slug differs from the event id on purpose: the badge is requested under
    // events2/insuranceactive, so the folder follows the id.
    const json record = {{"slug", "other"}, {"config", {{"countdown", {{"x", 50}, {"y", 50}, {"color", "#FFCC00"}}}}}};
    auto teaser = tile<InsuranceTopTeaser>("insuranceactive", record, "insuranceactive");
    ASSERT_TRUE(teaser);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.amount"), "") << "nothing before the badge";
    advance(200);
    EXPECT_EQ(requestsOf("events2/insuranceactive/topteaser_badge_bg.png"), 1u);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.amount"), "3");
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.countdown"), legacyteaser::countdownText(
                                       static_cast<std::int64_t>(end - dataManager->getServerTime())));
    EXPECT_EQ(host.calls, std::vector<std::string>{"callback"});
    // Twelve seconds pass the end, which was set ten seconds ahead.
    advance(12000);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.countdown"), kit::S_("fortunewheel.expired_uc"));
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.amount"), "0") << "no charges after the end";
    advance(5000);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.amount"), "0");
    teaser->view()->removeSelf();
    // Lets any refresh still pending come due while the view is already gone.
    advance(10000);
    // Without a countdown: neither clock nor count.
    LegacyTeaserHost plain;
    plain.host(path("insuranceactive"), {{"slug", "other"}}, "insuranceactive");
    advance(200);
    auto bare = std::dynamic_pointer_cast<InsuranceTopTeaser>(plain.teaser);
    EXPECT_EQ(shownText(bare->view(), "legacyteaser.countdown"), "");
    EXPECT_EQ(shownText(bare->view(), "legacyteaser.amount"), "");
}

TEST_F(LegacyTopteaserTilesTest, TheMultiplierShowsItsValueAndShrinksLongOnes) {
    // Texts longer than two characters are drawn at 0.8, so "x2" keeps its size while "x10" and
    // "x1.5" shrink. The rest must show nothing: a missing value, negatives, a string, 2147483648,
    // which is one more than a 32-bit int holds, and 1e9, which would still fit. A scale of 0
    // marks the cases without a text to measure.
    const struct {
        json multiplier;
        std::string text;
        double scale;
    } cases[] = {{2, "x2", 1}, {10, "x10", 0.8}, {1.5, "x1.5", 0.8}, {json(), "", 0},
                 {-1e300, "", 0}, {-1, "", 0}, {2147483648.0, "", 0}, {1e9, "", 0}, {"2", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto end = dataManager->getServerTime() + 3723;
        json event = {{"slug", "payment-multi"}, {"end", end}};
        // A null stands for an event without the field; it is left out, not sent as null.
        if (!c.multiplier.is_null()) event["multiplier"] = c.multiplier;
        ASSERT_TRUE(events(json::array({event})));
        LegacyTeaserHost frame;
        // This test hosts its tiles itself, so it must set the clock as tile() does.
        onAWholeSecond();
        frame.host(path("payment-multi"), {{"slug", "payment-multi"}, {"config", {{"countdown", {{"x", 0}, {"y", 12}}}}}},
                   "payment-multi");
        advance(200);
        auto teaser = std::dynamic_pointer_cast<PaymentMultiTopTeaser>(frame.teaser);
        ASSERT_TRUE(teaser);
        EXPECT_EQ(shownText(teaser->view(), "legacyteaser.multiplier"), c.text);
        if (c.scale > 0) { EXPECT_DOUBLE_EQ(teaser->multiplier()->xScale(), c.scale); }
        // Checked for the rejected multipliers too: a bad value blanks its own text but leaves the
        // countdown running.
        EXPECT_EQ(shownText(teaser->view(), "legacyteaser.countdown"), legacyteaser::countdownText(end - dataManager->getServerTime()));
    }
}

TEST_F(LegacyTopteaserTilesTest, APushedBiggestWinShowsAtTheNextChangeNotification) {
    ASSERT_TRUE(events(json::array({{{"slug", "are-you-a-big-winner"}}})));
    dataManager->setBiggestWin(1000);
    auto teaser = tile<BiggestWinTopTeaser>("are-you-a-big-winner", {{"slug", "are-you-a-big-winner"}},
                                            "are-you-a-big-winner");
    advance(200);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.biggestwin"), kit::Utils::formatNumber(1000));
    dataManager->setBiggestWin(1234567);
    // Setting the value redraws nothing; the tile reads it again when the change event below is
    // dispatched.
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.biggestwin"), kit::Utils::formatNumber(1000));
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.biggestwin"), kit::Utils::formatNumber(1234567));
}

TEST_F(LegacyTopteaserTilesTest, TheBallTileFollowsTheProgressAndEndsWithItsView) {
    ASSERT_TRUE(events(json::array({{{"slug", "vivudadar"}}})));
    auto teaser = tile<BallDropTopTeaser>("vivudadar", {{"slug", "vivudadar"}}, "vivudadar");
    advance(200);
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.balls"), "x0") << "no ball data yet";
    advance(200);
    ASSERT_TRUE(teaser->filler());
    EXPECT_DOUBLE_EQ(teaser->filler()->x(), -65) << "an empty bar";
    theBallManager->handleWebSocketResponse({{"payload", {{"ballsCollected", 3}, {"ballProgress", 40}}}});
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.balls"), "x3");
    // The filler slides in from -65 when empty towards 0 when full: at 40 percent it stands at -65
    // * (1 - 0.4) = -39.
    EXPECT_DOUBLE_EQ(teaser->filler()->x(), -39);
    teaser->view()->removeSelf();
    theBallManager->handleWebSocketResponse({{"payload", {{"ballsCollected", 4}, {"ballProgress", 50}}}});
    EXPECT_EQ(shownText(teaser->view(), "legacyteaser.balls"), "x3") << "a removed view takes no more updates";
}

}  // namespace
