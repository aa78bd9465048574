// The top bar's teasers of the event folders over heartbeat-fed events and
// their owners' stand-ins.
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/connectionManager.h"
#include "src/view/events-v2/10spin/MainBarTeaserClass.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/view/events-v2/components/MainBarCountdown.h"
#include "src/view/events-v2/components/MainBarEventComponentClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/generic-collect/MainBarTeaserClass.h"
#include "src/view/events-v2/registerMainBarTeasers.h"
#include "src/view/events-v2/rivozadiravi2/GameViewTeaserClass.h"
#include "src/view/events-v2/slot-race/MainBarTeaserClass.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/view/events-v2/risky-bar/MainBarTeaserClass.h"
#include "src/view/events-v2/scrapbook-impl-2/MainBarTeaserClass.h"
#include "src/view/events-v2/wm2018-ziverid/MainBarTeaserClass.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "src/view/events-v2/wm2018/MainBarTeaserClass.h"
#include "src/view/events-v2/spinpoints/MainBarTeaserClass.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "src/manager/riskyBarManager.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Tests feed events in through beat(), let built() make the carousel, then change the data of the
// manager that owns a strip and read the strip's labels. Network answers, picture requests and the
// set of failing pictures come from the base fixture, and time moves only through advance(). A
// strip is therefore checked in three stages: as built, after its owner's change, and after
// destroy(), when its listener tag must be gone from the owner.
class MainBarMembersTest : public RemotePicturesTest {
protected:
    // The real teaser classes are registered here, so the "source" folder of a record decides
    // which class a strip gets. The casts in built() rely on that.
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerMainBarTeasers(*teaserClasses);
    }
    // Several tests destroy the frame without resetting the pointer, so destroy() runs a second
    // time here and has to bear that. The frame goes before the base fixture is torn down, because
    // its strips still listen to the managers.
    void TearDown() override {
        if (frame) frame->destroy();
        RemotePicturesTest::TearDown();
    }

    // One heartbeat whose reply carries `fields` and lists one event per
    // (slug, folder) with its main-bar teaser; `extra` under a slug goes
    // into that event, its "teaser" into the teaser record.
    bool beat(const std::vector<std::pair<std::string, std::string>>& teasers, const json& fields = json::object(),
              const json& extra = json::object()) {
        json events = json::array();
        // The order falls by one per event and the carousel lists the highest order first. The
        // strips thus stand in the sequence of `teasers`, and built<T>(1) is the strip of the
        // second pair.
        double order = 100;
        for (const auto& [slug, folder] : teasers) {
            // This is a copy, so the erase below leaves `extra` as the caller passed it. A slug
            // without an entry gives an empty object, and both merges then change nothing.
            json more = extra.value(slug, json::object());
            json teaser = {{"slug", slug}, {"source", folder}};
            // Merged after the defaults, so a test can add or replace fields: {"race": {"teaser":
            // {"action": "slotraceladder"}}} ends up as a record with slug, source and action.
            teaser.update(more.value("teaser", json::object()));
            // Taken out before the rest is merged into the event; otherwise the teaser fields
            // would also appear as a "teaser" key at the event's top level.
            more.erase("teaser");
            json event = {{"slug", slug}, {"order", order--}, {"mobileTeasers", {{"mainteaser", teaser}}}};
            event.update(more);
            events.push_back(event);
        }
        json rule = {{"status", 200}, {"events", events}};
        // The fields land beside "events" at the top level of the reply, which is where the tests
        // put player data such as "spinpoints" or "riskyBar".
        rule.update(fields);
        reply("heartbeat", rule);
        // Counted before the request goes out, so that the wait is for this heartbeat's own answer
        // and not for one that had arrived earlier.
        const auto before = answers();
        connectionManager->makeHeartbeat();
        return waitForAnswers(before + 1);
    }
    // The carousel over the listed events, its pictures loaded.
    template <class T>
    std::shared_ptr<T> built(std::size_t index = 0) {
        // The first call creates the frame and gives its pictures 200 ms to arrive. Later calls
        // reuse that frame, so a test must send its first beat() before it calls this.
        if (!frame) {
            frame = MainBarTeaserFrame::create();
            advance(200);
        }
        // A missing strip and a strip of another class both come back as null, the second through
        // the cast below. Callers assert the result before they use it.
        if (index >= frame->list().size()) return nullptr;
        return std::dynamic_pointer_cast<T>(frame->list()[index]);
    }
    // The first request for the address decides, even when it failed and a later one succeeded. An
    // address that was not requested counts as not fresh.
    bool fetchedFresh(const std::string& url) const {
        for (const auto& r : requests)
            if (r.url == url) return r.noCache;
        return false;
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // A missing label reads as "(none)", which keeps it apart from a label that exists with an
    // empty text. The spin points test depends on that difference.
    static std::string text(const std::shared_ptr<kit::TextObject>& label) { return label ? label->text() : "(none)"; }

    std::shared_ptr<MainBarTeaserFrame> frame;
};

}  // namespace

TEST_F(MainBarMembersTest, TheSlotRaceStripShowsTheFlagCountAtOnceAndAtEveryChange) {
    using channelrace::slot::MainBarTeaserSlotRace;
    // The slot race strip needs more than SetUp() gives: the manager has to be linked and the
    // competition teasers registered before the heartbeat lists the event.
    linkSlotRaceManager();
    registerCompetitionTeasers(*teaserClasses);
    auto* race = channelrace::slot::linkedSlotRace();
    // The flags are set before the strip exists. The "4" expected further down can therefore come
    // only from the state read while building, not from a change notice.
    race->setFlags(4, json::array());
    // The symbol fails on the first load, which leaves the strip without its amount label. Coming
    // into view once `failing` is empty is what makes it load again.
    failing.insert("events/race/mainbar/icon.png");
    ASSERT_TRUE(beat({{"race", "slot-race"}}, json::object(),
                     {{"race", {{"teaser", {{"action", "slotraceladder"}}}}}}));
    auto teaser = built<MainBarTeaserSlotRace>();
    ASSERT_TRUE(teaser);
    EXPECT_TRUE(teaser->remoteImageLoadFailed()) << "the symbol failed";
    EXPECT_FALSE(teaser->amountLabel());
    failing.clear();
    teaser->inView(true);
    advance(200);
    ASSERT_FALSE(teaser->remoteImageLoadFailed());
    EXPECT_TRUE(fetchedFresh("events/race/mainbar/icon.png"));
    ASSERT_TRUE(teaser->symbol());
    EXPECT_EQ(text(teaser->amountLabel()), "4") << "at once";
    slotRaceManager->setFlags(1234, json::array());
    EXPECT_EQ(text(teaser->amountLabel()), kit::Utils::formatNumber(1234));

    const auto statusCalls = [] {
        // The manager records its calls by name, and the record's "slotraceladder" action shows up
        // there as "showStatus". Counting against a baseline keeps earlier calls out of the
        // comparison.
        return std::count(slotRaceManager->calls.begin(), slotRaceManager->calls.end(), "showStatus");
    };
    const auto before = statusCalls();
    teaser->content()->deliverTap({});
    EXPECT_EQ(statusCalls(), before + 1) << "a tap runs the record's action";
    auto info = teaser->content()->findByName("mainbar.teaser.race.info");
    ASSERT_TRUE(info);
    info->deliverTap({});
    EXPECT_EQ(statusCalls(), before + 2) << "the info button without an action of its own runs the same";

    // `teaser` still holds the strip after the frame is gone. The missing listener is thus the
    // work of destroy() and not of the strip's release, and listenerTag() can still be asked.
    frame->destroy();
    frame.reset();
    EXPECT_FALSE(race->hasUpdateListener(teaser->listenerTag()));
    slotRaceManager->setFlags(2, json::array());  // nothing left to reach
    // The link made at the start of the test is taken back, so that it does not reach into the
    // next test.
    slotRaceManager->link(nullptr);
}

TEST_F(MainBarMembersTest, TheRiskyBarShowsItsGemsOfTheTotal) {
    ASSERT_TRUE(beat({{"risky", "risky-bar"}}, {{"riskyBar", {{"collectedItems", 3}}}}));
    auto teaser = built<MainBarTeaserRiskyBar>();
    ASSERT_TRUE(teaser);
    EXPECT_EQ(text(teaser->amountLabel()), "-") << "no total";
    // This update carries only the total. The 3 gems from the heartbeat have to survive it, which
    // gives "3 / " and the formatted 1500.
    riskyBarManager->updateProgress({{"totalCollectableItems", 1500}});
    EXPECT_EQ(text(teaser->amountLabel()), "3 / " + kit::Utils::formatNumber(1500));

    // The gem count by round: the countdown's share in a risk round.
    struct Case {
        // A null record stands for no data at all and has to count as 0 gems.
        json record;
        double gems;
    };
    // Outside a risk round the record's own count is used. The risk rows fit 12 gems times the
    // countdown's share, rounded up: 100 of 100 gives 12, and 10 of 100 gives 1.2 and so 2. A base
    // of 0 has to give 0 instead of a division by zero.
    for (const auto& c : {Case{nullptr, 0}, Case{{{"collectedItems", 7}}, 7},
                          Case{{{"roundType", "risk"}, {"countdown", 100}, {"countdownBase", 100}}, 12},
                          Case{{{"roundType", "risk"}, {"countdown", 10}, {"countdownBase", 100}}, 2},
                          Case{{{"roundType", "risk"}, {"countdown", 0}, {"countdownBase", 100}}, 0},
                          Case{{{"roundType", "risk"}, {"countdown", 10}, {"countdownBase", 0}}, 0}}) {
        SCOPED_TRACE(c.record.dump());
        riskyBarManager->updateData(c.record);
        EXPECT_EQ(riskyBarManager->getCollectedItems(), c.gems);
    }
    // The strip is still listening after the rows above, and both numbers are replaced together,
    // so the earlier total of 1500 is gone.
    riskyBarManager->updateData({{"collectedItems", 4}, {"totalCollectableItems", 10}});
    EXPECT_EQ(text(teaser->amountLabel()), "4 / 10");

    frame->destroy();
    // The tag is "mainbarspinf" followed by the slug, here "risky"; the spin goal strip follows
    // the same pattern with "mainbarspinfspins".
    EXPECT_FALSE(riskyBarManager->hasUpdateListener("mainbarspinfrisky"));
}

// A strip let go without its destroy still listens; the manager's next
// update finds it gone and drops the listener.
TEST_F(MainBarMembersTest, AStripLetGoWithoutItsDestroyStopsListeningAtTheNextUpdate) {
    using channelrace::slot::MainBarTeaserSlotRace;
    linkSlotRaceManager();
    registerCompetitionTeasers(*teaserClasses);
    auto* race = channelrace::slot::linkedSlotRace();
    ASSERT_TRUE(beat({{"risky", "risky-bar"}, {"race", "slot-race"}}, {{"riskyBar", {{"collectedItems", 3}}}}));
    // Created directly from their slugs, without a frame, so that no carousel holds or destroys
    // them. The resets below then really let the strips go.
    auto risky = MainBarTeaserRiskyBar::create("risky");
    auto slot = MainBarTeaserSlotRace::create("race");
    advance(200);
    // The tag is copied while the strip lives, since it is needed again after the strip is gone.
    const std::string riskyTag = "mainbarspinfrisky", slotTag = slot->listenerTag();
    // Without this precondition the checks at the end would also pass for strips that had not
    // listened in the first place.
    ASSERT_TRUE(riskyBarManager->hasUpdateListener(riskyTag));
    ASSERT_TRUE(race->hasUpdateListener(slotTag));
    risky.reset();
    slot.reset();
    // Letting go removes nothing by itself. Each manager has to send one notice, during which it
    // finds the strip gone and drops the listener.
    riskyBarManager->updateProgress({{"totalCollectableItems", 10}});
    slotRaceManager->setFlags(2, json::array());
    EXPECT_FALSE(riskyBarManager->hasUpdateListener(riskyTag));
    EXPECT_FALSE(race->hasUpdateListener(slotTag));
    slotRaceManager->link(nullptr);
}

TEST_F(MainBarMembersTest, SpinPointsTickAndStopWithTheirCountdown) {
    // The server time is in seconds and a countdown is an absolute end: now + 100 runs out within
    // this test, and now - 1 is over before the strip is built.
    const auto now = dataManager->getServerTime();
    ASSERT_TRUE(beat({{"points", "spinpoints"}, {"points-rr", "spinpoints-rapidrounds"}, {"over", "spinpoints-rapidrounds"}},
                     {{"spinpoints", 1200}},
                     {{"points-rr", {{"countdown", now + 100}}}, {"over", {{"countdown", now - 1}}}}));
    auto points = built<MainBarTeaserSpinpoints>(0), timed = built<MainBarTeaserSpinpoints>(1),
         over = built<MainBarTeaserSpinpoints>(2);
    ASSERT_TRUE(points && timed && over);
    const std::string shown1200 = kit::Utils::formatNumber(1200), shown1500 = kit::Utils::formatNumber(1500);
    EXPECT_EQ(text(points->amountLabel()), shown1200);
    EXPECT_FALSE(points->timeLabel());
    EXPECT_EQ(text(timed->amountLabel()), shown1200);
    // The expected text is worked out from the current server time, because built() has already
    // moved the clock by 200 ms and a second may have passed.
    EXPECT_EQ(text(timed->timeLabel()), mainBarCountdownText(now + 100 - dataManager->getServerTime()));
    EXPECT_EQ(text(over->amountLabel()), "") << "run out before the build";
    EXPECT_EQ(text(over->timeLabel()), "-");

    // No change event is sent here. The new points show up once a second has passed on the clock.
    dataManager->setSpinPoints(1500);
    advance(1000);
    EXPECT_EQ(text(points->amountLabel()), shown1500);
    EXPECT_EQ(text(timed->amountLabel()), shown1500);
    // With the second above, 101 s have gone by since the build, which is past the countdown's
    // 100. From here on the timed strip must ignore new points.
    advance(100000);
    EXPECT_EQ(text(timed->timeLabel()), "-");
    dataManager->setSpinPoints(2000);
    advance(1000);
    EXPECT_EQ(text(points->amountLabel()), kit::Utils::formatNumber(2000));
    EXPECT_EQ(text(timed->amountLabel()), shown1500) << "kept once the time has run out";
    EXPECT_EQ(text(over->amountLabel()), "");
}

TEST_F(MainBarMembersTest, TheScrapbookShowsTheFieldsPartsThenItsTicketOnce) {
    // Hidden parts are taken off the count and shown behind it: 7 parts with 2 hidden read "5/10
    // (+2)". Zero hidden parts add no suffix, and a boolean count is read as 0.
    for (const auto& [field, shown] : std::vector<std::pair<json, std::string>>{
             {{{"parts", 7}}, "7/10"}, {{{"parts", 7}, {"parts_hidden", 2}}, "5/10 (+2)"},
             {{{"parts", 7}, {"parts_hidden", 0}}, "7/10"}, {{{"parts", true}}, "0/10"}}) {
        EXPECT_EQ(MainBarTeaserScrapImpl2::partsText(field, 10), shown) << field.dump();
    }

    // In this data status 1 is active and 3 is finished. Stage 1 runs, group 1 is done and group 2
    // is the current field with 7 of the stage's 10 parts. The stage's lot "gold" is also the key
    // of its ticket number.
    json collection = {{"config", {{"stages", {{"1", {{"lot", "gold"}, {"partsGroup", 10}}}}}}},
                       {"stages", {{"1", {{"configId", 1}, {"status", 1}}}}},
                       {"groups", {{"1", {{"configId", 1}, {"status", 3}, {"parts", 10}}},
                                   {"2", {{"configId", 2}, {"status", 1}, {"parts", 7}}}}},
                       {"lotNumbers", {{"gold", 4711}}}};
    ASSERT_TRUE(loadScrapbook(collection));
    ASSERT_TRUE(beat({{"album", "scrapbook-impl-2"}}, json::object(), {{"album", {{"teaser", {{"logo", false}}}}}}));
    auto teaser = built<MainBarTeaserScrapImpl2>();
    ASSERT_TRUE(teaser);
    EXPECT_TRUE(fetchedFresh("events/album/mainbar/logo.png")) << "always a logo, never the stored copy";
    EXPECT_TRUE(fetchedFresh("events/album/mainbar/btn_info.png"));
    EXPECT_EQ(text(teaser->partLabel()), "7/10");
    EXPECT_EQ(teaser->currentFieldId(), 2);
    advance(200);
    // The picture's number is the field's configId. The request count of 1 is checked again later,
    // to show that reloads of the same field do not fetch it again.
    EXPECT_EQ(requestsOf("events/album/mainbar/symbol_2.png"), 1u);
    ASSERT_TRUE(teaser->symbol() && teaser->symbol()->isLoaded());

    collection["groups"]["2"]["parts_hidden"] = 2;
    ASSERT_TRUE(loadScrapbook(collection));
    EXPECT_EQ(text(teaser->partLabel()), "5/10 (+2)");
    collection["groups"]["2"]["status"] = 3;
    collection["groups"]["3"] = {{"configId", 3}, {"status", 1}, {"parts", 1}};
    // Field 2 is finished and field 3 active, so text, field and symbol have to move on together:
    // "1/10" and symbol_3.png.
    ASSERT_TRUE(loadScrapbook(collection));
    EXPECT_EQ(text(teaser->partLabel()), "1/10");
    advance(200);
    EXPECT_EQ(requestsOf("events/album/mainbar/symbol_2.png"), 1u);
    EXPECT_EQ(requestsOf("events/album/mainbar/symbol_3.png"), 1u);

    // Finished: no stage active any more.
    collection["stages"]["1"]["status"] = 3;
    ASSERT_TRUE(loadScrapbook(collection));
    auto ticket = teaser->ticket();
    ASSERT_TRUE(ticket);
    EXPECT_FALSE(teaser->partLabel());
    EXPECT_FALSE(teaser->symbol());
    // Parts and a fresh collection arriving after the end must neither bring back the label nor
    // build a second ticket; comparing the pointers proves that it is the same object.
    scrapbookEventManager->updateParts({{"activeGroup", 3}});
    ASSERT_TRUE(loadScrapbook(collection));
    EXPECT_EQ(teaser->ticket(), ticket) << "shown once";
    EXPECT_EQ(ticket->parent(), teaser->content().get());

    frame->destroy();
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener("scrapbook-sbtopbaralbum"));
}

TEST_F(MainBarMembersTest, TheWorldCupStripCountsTicketsInPlaceOfTheLogoAndKeepsCountingParts) {
    // There are no lot numbers yet, so the ticket counter is built but hidden. Field 2 has 5 parts
    // with 2 hidden, which reads "3/10 (+2)".
    json collection = {{"config", {{"stages", {{"1", {{"lot", "gold"}, {"partsGroup", 10}}}}}}},
                       {"stages", {{"1", {{"configId", 1}, {"status", 1}}}}},
                       {"groups", {{"1", {{"configId", 1}, {"status", 3}, {"parts", 10}}},
                                   {"2", {{"configId", 2}, {"status", 1}, {"parts", 5}, {"parts_hidden", 2}}}}}};
    ASSERT_TRUE(loadScrapbook(collection));
    ASSERT_TRUE(beat({{"cup", "wm2018"}}));
    auto teaser = built<MainBarTeaserWm2018>();
    ASSERT_TRUE(teaser);
    EXPECT_TRUE(fetchedFresh("events/cup/mainbar/logo.png"));
    EXPECT_TRUE(fetchedFresh("events/cup/mainbar/btn_info.png"));
    EXPECT_EQ(requestsOf("events/cup/mainbar/ico_tickets.png"), 1u);
    EXPECT_EQ(text(teaser->partLabel()), "3/10 (+2)");
    ASSERT_TRUE(teaser->tickets());
    EXPECT_FALSE(teaser->tickets()->isVisible()) << "no tickets held";

    // One number in each of three lots makes three tickets. The counter shows how many there are,
    // so the values 11, 12 and 13 do not matter.
    collection["lotNumbers"] = {{"gold", 11}, {"silver", 12}, {"bronze", 13}};
    collection["groups"]["2"]["status"] = 3;
    collection["groups"]["3"] = {{"configId", 3}, {"status", 1}, {"parts", true}};
    ASSERT_TRUE(loadScrapbook(collection));
    ASSERT_EQ(scrapbookEventManager->getAllTicketAmount(), 3u);
    EXPECT_TRUE(teaser->tickets()->isVisible());
    EXPECT_EQ(text(teaser->ticketCount()), "x3");
    EXPECT_EQ(text(teaser->partLabel()), "0/10") << "parts still counted; a boolean count reads as none";
    EXPECT_EQ(teaser->currentFieldId(), 3);
    advance(200);
    EXPECT_EQ(requestsOf("events/cup/mainbar/symbol_3.png"), 1u);

    // A long parts text grows right, away from the symbol.
    collection["groups"]["3"] = {{"configId", 3}, {"status", 1}, {"parts", 8}, {"parts_hidden", 2}};
    ASSERT_TRUE(loadScrapbook(collection));
    ASSERT_EQ(text(teaser->partLabel()), "6/10 (+2)");
    ASSERT_TRUE(teaser->symbol() && teaser->symbol()->isLoaded());
    const auto label = teaser->partLabel()->group()->contentBounds();
    const auto symbol = teaser->symbol()->getDisplayGroup()->contentBounds();
    // The label may touch the symbol but not overlap it. The width check after it keeps an empty
    // label from passing.
    EXPECT_GE(label.xMin, symbol.xMax);
    EXPECT_GT(label.width(), 0);

    frame->destroy();
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener("scrapbook-sbtopbarcup"));
}

TEST_F(MainBarMembersTest, TheBuddyStripWaitsForAnUpdateThenFollowsLifeChipsAndMood) {
    auto state = [](double percent, const char* status, double chips) {
        ziveridManager->onProgress({{"percent", percent}, {"status", status}, {"chips", chips}, {"updated", 1}});
    };
    state(60, "RUNNING", 10);  // data before the strip: not drawn
    // The record's theme replaces the slug in the picture paths: they are under events/cup, not
    // events/buddy.
    ASSERT_TRUE(beat({{"buddy", "wm2018-ziverid"}}, json::object(), {{"buddy", {{"teaser", {{"theme", "cup"}}}}}}));
    auto teaser = built<MainBarTeaserWmZiverid>();
    ASSERT_TRUE(teaser);
    EXPECT_TRUE(fetchedFresh("events/cup/mainbar/btn_info.png"));
    EXPECT_EQ(requestsOf("events/cup/mainbar/logo.png"), 0u) << "the strip has no logo";
    EXPECT_EQ(requestsOf("events/cup/mainbar/bar.png"), 1u);
    EXPECT_TRUE(teaser->waiting());
    // Half a bar while waiting, although 60 percent was reported earlier. This shows that the data
    // from before the strip was not drawn.
    EXPECT_DOUBLE_EQ(teaser->barShare(), 0.5);
    EXPECT_FALSE(teaser->shownMood());

    state(60, "RUNNING", 1200);
    EXPECT_FALSE(teaser->waiting());
    EXPECT_DOUBLE_EQ(teaser->barShare(), 0.6);
    EXPECT_EQ(text(teaser->chipsLabel()), kit::Utils::formatNumber(1200));
    EXPECT_EQ(teaser->shownMood(), 3);
    advance(200);
    EXPECT_EQ(requestsOf("events/cup/mainbar/sprites/stage3.png"), 1u);
    const auto picture = teaser->moodPicture();

    state(55, "RUNNING", 900);  // the same mood: bar and chips only
    EXPECT_DOUBLE_EQ(teaser->barShare(), 0.55);
    // 55 percent falls in the same mood as 60, so the very same picture object has to stay; a new
    // one would mean a needless rebuild.
    EXPECT_EQ(teaser->moodPicture(), picture);
    state(100, "RUNNING", 0);
    EXPECT_DOUBLE_EQ(teaser->barShare(), 1);
    // The status outranks the percentage: at 80 percent the mood is still 0 once the status is
    // "DEAD".
    state(80, "DEAD", 0);
    EXPECT_EQ(teaser->shownMood(), 0);
    EXPECT_EQ(text(teaser->moodLabel()), kit::Utils::toUpper(kit::S_("wm2018_sb.moodtext0"))) << "in capitals";

    frame->destroy();
    frame.reset();
    state(10, "RUNNING", 0);  // the listener of a destroyed strip goes at its next call
    EXPECT_FALSE(ziveridManager->hasUpdateListener(MainBarTeaserWmZiverid::kListenerTag));
}

TEST_F(MainBarMembersTest, TheCollectBarWaitsForItsProgressThenFillsFromTheLeft) {
    ASSERT_TRUE(beat({{"collect", "generic-collect"}}));
    auto teaser = built<MainBarTeaserWinAndGain>();
    ASSERT_TRUE(teaser);
    EXPECT_EQ(requestsOf("events/collect/mainbar/bg.png"), 0u) << "nothing asked for without a progress";
    // A missing progress is reported in the same way as a failed picture. Coming into view later
    // therefore starts the load again, as it does after a real failure.
    EXPECT_TRUE(teaser->remoteImageLoadFailed());
    EXPECT_FALSE(teaser->fill());

    // The slugs are the same as before, so the carousel keeps this strip instead of building a new
    // one, and `teaser` stays valid.
    ASSERT_TRUE(beat({{"collect", "generic-collect"}}, {{"winAndGain", {{"progress", 50}}}}));
    teaser->inView(true);
    advance(200);
    EXPECT_EQ(requestsOf("events/collect/mainbar/logo.png"), 0u);
    EXPECT_TRUE(fetchedFresh("events/collect/mainbar/bar_fill.png"));
    ASSERT_TRUE(teaser->fill());
    EXPECT_FALSE(teaser->amountLabel());
    advance(600);
    // Window and fill move by the same distance in opposite directions, so their offsets cancel
    // out. At 50 percent half the width is hidden: a fill 80 wide would sit at 40 in a window at
    // -40. At 100 both return to 0.
    const double w = teaser->fill()->width();
    EXPECT_EQ(teaser->fill()->x(), w / 2);
    EXPECT_EQ(teaser->window()->x(), -w / 2);

    winAndGainManager->onSockUpdate({{"progress", 100}});
    advance(600);
    EXPECT_EQ(teaser->fill()->x(), 0);
    EXPECT_EQ(teaser->window()->x(), 0);

    frame->destroy();
    EXPECT_FALSE(winAndGainManager->hasUpdateListener("mainbarcollect"));
}

// A frame always destroys its strips; a strip let go without that leaves
// its owner's listeners at the owner's next change instead of redrawing.
TEST_F(MainBarMembersTest, AStripLetGoWithoutDestroyStopsListeningAtItsOwnersNextChange) {
    json collection = {{"config", {{"stages", {{"1", {{"lot", "gold"}, {"partsGroup", 10}}}}}}},
                       {"stages", {{"1", {{"configId", 1}, {"status", 1}}}}},
                       {"groups", {{"2", {{"configId", 2}, {"status", 1}, {"parts", 7}}}}}};
    ASSERT_TRUE(loadScrapbook(collection));
    ASSERT_TRUE(beat({{"spins", "10spin"}, {"collect", "generic-collect"}, {"album", "scrapbook-impl-2"}},
                     {{"eventSpins", 3}, {"maxEventSpins", 10}, {"winAndGain", {{"progress", 50}}}}));
    struct Case {
        std::string slug, folder, tag;
        std::function<bool(const std::string&)> listening;
        // The type returns void because the scrapbook row uses ASSERT_TRUE inside its lambda,
        // which needs a plain return. A failure there leaves the lambda only, not the test.
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"spins", "10spin", "mainbarspinfspins",
         [](const std::string& tag) { return connectionManager->hasUpdateListener(tag); },
         [] { connectionManager->_dispatchChangeEvent(); }},
        {"collect", "generic-collect", "mainbarcollect",
         [](const std::string& tag) { return winAndGainManager->hasUpdateListener(tag); },
         [] { winAndGainManager->onSockUpdate({{"progress", 60}}); }},
        {"album", "scrapbook-impl-2", "scrapbook-sbtopbaralbum",
         [](const std::string& tag) { return scrapbookEventManager->hasUpdateListener(tag); },
         [this, &collection] { ASSERT_TRUE(loadScrapbook(collection)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Made through the class registry from a bare record, so `strip` is the test's one
        // reference and the reset below lets it go without destroy().
        auto strip = teaserClasses->make({{"slug", c.slug}, {"source", c.folder}}, TeaserKind::MainBar);
        ASSERT_TRUE(strip);
        advance(200);
        ASSERT_TRUE(c.listening(c.tag)) << "built and listening";
        strip.reset();
        c.change();
        EXPECT_FALSE(c.listening(c.tag));
    }
}
