// The calendar's card beside the slot on the virtual clock: its pictures
// from a fake file cache, the booster countdown, the currency and cookie
// texts following the calendar's data, and the pages its controls open.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/GameViewTeaserClass.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/remote/FakePictures.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
using Card = dbc::GameViewTeaserCalendar;

namespace {

using namespace dbctest;

// The spring calendar with its page openings recorded instead of run.
struct RecordingCalendar : dbc::Spring20Manager {
    // Points into the fixture and is not owned here. While it is null, a page opening is dropped
    // without a record.
    std::vector<std::pair<std::string, json>>* openings = nullptr;
    void showOverlay(const std::string& option, const json& params) override {
        if (openings) openings->emplace_back(option, params);
    }
};

constexpr const char* kRecordingKey = "dbccardtest";
// The server time is pinned to this value so that booster ends and factory starts can be computed
// from a known now.
constexpr std::int64_t kCardNow = 1'000'000;

class CalendarCardTest : public CalendarTest {
protected:
    // The order matters: the generation is registered before select asks for its key, and the
    // server time is set before install, which counts the factory's start back from it.
    void SetUp() override {
        CalendarTest::SetUp();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        dbcManager->registerGeneration(kRecordingKey, [this] {
            auto made = std::make_unique<RecordingCalendar>();
            made->openings = &openings;
            return made;
        });
        // The cast yields null when select returns nothing or an object of another type, and the
        // assertion then ends the setup.
        calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(kRecordingKey));
        ASSERT_TRUE(calendar);
        dataManager->setServerTime(kCardNow);
        install(12, 10, 10);
    }
    void TearDown() override {
        // A test may have reset the card already, hence the check. The card is destroyed before
        // the base class takes its part of the setup down.
        if (card) card->destroy();
        CalendarTest::TearDown();
    }
    // A state with `stars` and a factory that has made `made` cookies into
    // a storage of `capacity`.
    void install(double stars, int made, int capacity) {
        json state = smallState("spring", stars);
        // At 0.01 cookies a second one cookie takes 100 seconds, so the collection start lies made
        // * 100 seconds back. With made = 3 it lies 300 seconds before now and the factory holds 3
        // cookies.
        state["secondary"] = {{"amountPerHour", 36},
                              {"amountPerSecond", 0.01},
                              {"collectionBaseAt", static_cast<double>(dataManager->getServerTime()) - made * 100},
                              {"slots", {{"count", capacity}}}};
        calendar->setData(answer(state)["daily-bonus-calendar"]);
    }
    // The end is an absolute server time, so the countdown runs from the moment of this call and
    // not from the moment the card is shown.
    static void booster(std::int64_t secondsLeft) {
        inventoryManager->refreshInventoryData(
            {{"active",
              {{"dbc-booster", {{"category", "daily-bonus-calendar-booster"},
                                {"end", dataManager->getServerTime() + secondsLeft}}}}}});
    }
    // Pictures answer after 100 ms.
    void showCard(const std::string& slug = "dbc-spring20") {
        card = std::make_shared<Card>(slug, nullptr, Card::Look{});
        engine::stage().root()->insert(card->view());
        card->view()->setPosition(300, 300);
        card->inView(true);
        // 500 ms leaves room for the pictures' 100 ms answer. The icons are read only after that,
        // since a card without pictures has no plain icon.
        engine::runtime().advance(500);
        // A failed ASSERT in this helper leaves the helper only. The calling test would go on with
        // a card that has no icons.
        ASSERT_TRUE(card->plainIcon());
    }
    bool heartbeatWith(const json& events) {
        reply("heartbeat", {{"status", 200}, {"events", events}});
        connectionManager->resumeHeartbeat();
        // The count is taken before the heartbeat is sent, so an earlier answer cannot be mistaken
        // for this one.
        const auto before = answers();
        // The flag is shared with the callback, so a callback that arrives after the waiting has
        // given up still writes to live memory.
        auto answered = std::make_shared<bool>(false);
        connectionManager->makeHeartbeat([answered](std::optional<int>, const json&) { *answered = true; });
        return waitForAnswers(before + 1) && pumpIoUntil([answered] { return *answered; });
    }
    std::vector<std::string> requested() const {
        std::vector<std::string> urls;
        for (const auto& r : pictures.requests) urls.push_back(r.url);
        return urls;
    }

    // Declared before the card because members are destroyed in reverse order, so the fake
    // outlives the fixture's hold on the card.
    FakePictures pictures;
    std::shared_ptr<Card> card;
    std::vector<std::pair<std::string, json>> openings;
};

}  // namespace

TEST_F(CalendarCardTest, TheBoosterShowsItsCountdownUntilItEndsAndThenThePlainIcon) {
    booster(3);
    showCard();
    EXPECT_EQ(card->boosterIcon()->alpha(), 1);
    EXPECT_EQ(card->plainIcon()->alpha(), 0);
    EXPECT_EQ(card->arrows()->alpha(), 1);
    // showCard has already run 500 ms of the three seconds, and the text still reads as a full 3.
    EXPECT_EQ(card->cardCountdownText(), kit::Utils::timeToClock(3, true));

    // Together with showCard's 500 ms this makes 5.5 seconds, well past the 3 second end plus one
    // second for the card to notice.
    engine::runtime().advance(5000);
    EXPECT_EQ(card->plainIcon()->alpha(), 1) << "within a second of the end";
    EXPECT_EQ(card->boosterIcon()->alpha(), 0);
    EXPECT_EQ(card->arrows()->alpha(), 0);
    const int flashes = card->arrowFlashes();
    engine::runtime().advance(10000);
    EXPECT_EQ(card->arrowFlashes(), flashes) << "hidden arrows stop flashing";

    // The same card has to pick up a booster that starts after the last one ended. Its flash count
    // is cumulative, so the final check compares with the earlier total.
    booster(60);
    engine::runtime().advance(1000);
    EXPECT_EQ(card->boosterIcon()->alpha(), 1);
    engine::runtime().advance(5000);
    EXPECT_GT(card->arrowFlashes(), flashes);
}

TEST_F(CalendarCardTest, TheTextsFollowTheCalendarDataNotTheClock) {
    showCard();
    EXPECT_EQ(card->cardCountText(), "12");
    EXPECT_EQ(card->cardCookieText(), "10/10") << "the amount is capped at the capacity";
    EXPECT_EQ(card->plainIcon()->alpha(), 1);

    install(12, 3, 10);
    EXPECT_EQ(card->cardCountText(), "12");
    EXPECT_EQ(card->cardCookieText(), "3/10");
    EXPECT_EQ(card->iconFlashes(), 0) << "an unchanged count does not flash";

    // 500 seconds at 0.01 a second would add 5 cookies, so a text that followed the clock would
    // read 8/10 here.
    engine::runtime().advance(500'000);
    EXPECT_EQ(card->cardCookieText(), "3/10") << "the factory's production waits for the next data";

    // The count goes from 12 to 15, which is the one change that flashes the icon. The capacity in
    // the text follows the new data too.
    install(15, 1, 8);
    EXPECT_EQ(card->cardCountText(), "15");
    EXPECT_EQ(card->cardCookieText(), "1/8");
    EXPECT_EQ(card->iconFlashes(), 1);

    card->destroy();
    EXPECT_FALSE(calendar->hasDataUpdateListener(Card::kListenerTag));
    // The fixture still holds the object after destroy, so its texts can be read. A listener left
    // behind would turn the 15 into 20.
    install(20, 2, 8);
    EXPECT_EQ(card->cardCountText(), "15") << "a destroyed card hears nothing";
    // The pointer is emptied so that TearDown does not destroy the card a second time.
    card.reset();
}

TEST_F(CalendarCardTest, EachControlOpensItsPage) {
    showCard();
    struct Row {
        std::shared_ptr<engine::Group> control;
        const char* option;
        json params;
    };
    for (const auto& row : {Row{card->helpButton(), "helpcalendar", json::object()},
                            Row{card->logo(), "calendar", json::object()},
                            Row{card->currencyButton(), "jokertoelixir", {{"day", 1}}},
                            Row{card->cookieButton(), "cookiefactory", json::object()},
                            Row{card->calendarButton(), "calendar", json::object()}}) {
        SCOPED_TRACE(row.option);
        // Emptied for each row, so the size check counts the openings of this one tap.
        openings.clear();
        engine::input::tap(*row.control);
        engine::runtime().advance(100);
        ASSERT_EQ(openings.size(), 1u);
        EXPECT_EQ(openings[0].first, row.option);
        EXPECT_EQ(openings[0].second, row.params);
    }
}

TEST_F(CalendarCardTest, TheRecordsThemeNamesTheFolderAndAnUnsafeOneLoadsNothing) {
    ASSERT_TRUE(heartbeatWith(json::array(
        {{{"slug", "ev-a"}, {"order", 2},
          {"mobileTeasers", {{"gameviewteaser", {{"slug", "dbc-a"}, {"source", Card::kSource}, {"theme", "dbc-easter"}}}}}},
         {{"slug", "ev-b"}, {"order", 1},
          {"mobileTeasers",
           {{"gameviewteaser", {{"slug", "dbc-b"}, {"source", Card::kSource}, {"theme", "../secret"}}}}}}})));
    // The card finds its record by the teaser's slug, dbc-a, and not by the event's slug, ev-a.
    showCard("dbc-a");
    const auto urls = requested();
    // The minimum keeps the loop below from passing on an empty list.
    ASSERT_GE(urls.size(), 12u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    for (const auto& url : urls) EXPECT_EQ(url.rfind("events/dbc-easter/ingame/", 0), 0u) << url;
    card->destroy();

    pictures.requests.clear();
    // Built by hand because showCard insists on a plain icon. The theme ../secret would lead out
    // of the events folder, so this card must request no picture and stays without icons.
    card = std::make_shared<Card>("dbc-b", nullptr, Card::Look{});
    card->inView(true);
    engine::runtime().advance(500);
    EXPECT_TRUE(pictures.requests.empty());
    EXPECT_FALSE(card->plainIcon());
}

TEST_F(CalendarCardTest, TheCalendarSourceMakesTheCard) {
    TeaserClassRegistry teasers;
    dbc::registerCalendarTeasers(teasers);
    EXPECT_TRUE(teasers.classes().contains({Card::kSource, TeaserKind::GameView}));
}
