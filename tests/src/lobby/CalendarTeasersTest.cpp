// The calendar's games-list and lobby teasers, made by their source folders:
// the new-door picture with its retries and the raffle teasers' draw date.
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/dbcManager.h"
#include "src/manager/eventManager.h"
#include "engine/display/Stage.h"
#include "src/view/events-v2/components/ImageTeaser.h"
#include "src/view/events-v2/components/LobbyTeaserComponentClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/CalendarTeasers.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace {

// The path that newDoor()'s record leads to: the theme "dbc-spring-" plus the slug
// "calendar-newdoor", and "_en" because the record is multilanguage. The test with the failing
// picture ties its 404 rule to this string, so a change to teaserRecord's theme prefix must be
// made here too, or the rule no longer matches the request.
constexpr const char* kNewDoorPicture = "/app_production/events/dbc-spring-calendar-newdoor/lobbyteaser_en.png";

// A calendar that notes the screens asked for and names a fixed next draw.
class FixedCalendar : public DbcGeneration {
public:
    // Static, because the manager builds the calendar through a factory and the tests hold no
    // instance to ask. The values outlive a test for the same reason, so SetUp clears both.
    static inline std::vector<std::string> opened;
    static inline std::optional<std::int64_t> drawStart;
    void init(const json&) override {}
    void reset() override {}
    bool isActive() const override { return true; }
    void updateData(const json&) override {}
    void updateBroadcast(const json&) override {}
    json getEventConfig() override { return nullptr; }
    void showOverlay(const std::string& menu, const json&) override { opened.push_back(menu); }
    void showSeparateOverlay(const std::string&, const json&) override {}
    // An empty value stands for a calendar without a coming draw; the raffle teaser then draws no
    // date.
    std::optional<std::int64_t> nextDrawStart() const override { return drawStart; }
    std::string todayTitle() const override { return "Door 6"; }
};

// Builds a teaser's record from its slug: "raffle" gives the theme "dbc-spring-raffle". The source
// picks the teaser class, while the theme names the folder the pictures come from.
json teaserRecord(const std::string& slug, const std::string& source, json extra = json::object()) {
    json record = {{"slug", slug}, {"source", source}, {"theme", "dbc-spring-" + slug},
                   {"multilanguage", true}, {"action", "opendbcevent"}, {"param", "calendar"}};
    // Keys in extra replace the defaults above, so a test can point a record at another theme or
    // turn multilanguage off without spelling out the rest.
    record.update(extra);
    return record;
}

class CalendarTeasersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Without this the class table has no makers for the calendar's sources, and make() would
        // hand back null for them.
        registerCalendarTeasers(*teaserClasses);
        FixedCalendar::opened.clear();
        FixedCalendar::drawStart.reset();
        // The calendar must be registered before it is selected. From then on the teasers' taps,
        // draw dates and door titles come from FixedCalendar.
        dbcManager->registerGeneration("fixed", [] { return std::make_unique<FixedCalendar>(); });
        dbcManager->select("fixed");
    }
    // The entry as the calendar lists it: a games-list or a lobby teaser.
    static void list(const char* kind, const json& record) {
        eventManager->refreshFromServer(
            json::array({{{"slug", "_dbc-entry"}, {"mobileTeasers", {{kind, record}}}}}));
    }
    // Null both when no teaser was made and when it is not an ImageTeaser, so callers check the
    // result before they use it.
    static std::shared_ptr<ImageTeaser> make(const json& record, TeaserKind kind) {
        return std::dynamic_pointer_cast<ImageTeaser>(teaserClasses->make(record, kind));
    }
    // The served teaser pictures are all alike; one stands in for others.
    static void serve(const std::string& folder, std::initializer_list<const char*> names) {
        std::ifstream in(ContentServer::contentDir() / "app_production/events/dbc-spring-raffle/lobbyteaser_en.png",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Copies the same bytes under each name, so a test can tell which files were asked for but
        // not which picture was drawn. The names carry their locale suffix themselves, as in
        // "lobbyteaser_en.png".
        for (const char* name : names) ContentServer::write("app_production/events/" + folder + "/" + name, bytes.str());
    }
    // Lists the record before making the teaser, so that the teaser finds its entry in the event
    // list. Each call makes a separate teaser, which lets a test hold two for the same picture.
    static std::shared_ptr<ImageTeaser> newDoor() {
        const json record = teaserRecord("calendar-newdoor", "daily-bonus-calendar-spring20.newdoor",
                                         {{"countdown", true}});
        list("gamelistteaser", record);
        return make(record, TeaserKind::GameList);
    }
};

}  // namespace

TEST_F(CalendarTeasersTest, AFailingNewDoorPictureIsRetriedEveryTwoSecondsTenTimesThenAtTheNextView) {
    // The rule has to stand before the teaser is made, since making it already starts the first
    // load.
    server().setContentRule(kNewDoorPicture, {{"http", 404}});
    auto teaser = newDoor();
    ASSERT_TRUE(teaser);
    ASSERT_TRUE(runUntil([&] { return teaser->failures() == 1; }));
    // Stops one millisecond short of the retry, so the load count must still be the first load
    // alone.
    engine::runtime().advance(ImageTeaser::kRetryMs - 1);
    EXPECT_EQ(teaser->loads(), 1);
    // Runs two rounds past the last retry. With ten retries the loads number 2 to 13, but the
    // expected failures stop at 11: the first load and its ten retries.
    for (int load = 2; load <= ImageTeaser::kMaxRetries + 3; ++load) {
        engine::runtime().advance(ImageTeaser::kRetryMs);
        engine::runtime().stepFrame();
        const int expected = std::min(load, ImageTeaser::kMaxRetries + 1);
        // In the last two rounds the count is already reached and this returns at once, so it
        // cannot notice a load too many. The check of loads() after the loop does that.
        ASSERT_TRUE(runUntil([&] { return teaser->failures() == expected; })) << load;
    }
    EXPECT_EQ(teaser->loads(), ImageTeaser::kMaxRetries + 1);
    // Coming into view starts one more load at once, without any step of the clock, even though
    // the timed retries are used up.
    teaser->inView(true);
    EXPECT_EQ(teaser->loads(), ImageTeaser::kMaxRetries + 2);
    // The calendar's countdown flag draws nothing on this teaser.
    EXPECT_EQ(teaser->imageTeaserCountdownText(), "");
}

TEST_F(CalendarTeasersTest, ANewDoorTapWhileLoadingOpensTheCalendarAndADestroyedOneIgnoresItsPicture) {
    auto teaser = newDoor();
    ASSERT_TRUE(teaser);
    // The tap below proves something only while the picture is still on its way, so this is
    // checked first.
    ASSERT_FALSE(teaser->pictureLoaded());
    ASSERT_TRUE(teaser->view()->deliverTap({}));
    EXPECT_EQ(FixedCalendar::opened, std::vector<std::string>{"calendar"});

    // The second teaser is destroyed with its load still open; the late answer must not touch it.
    auto doomed = newDoor();
    doomed->destroy();
    // Waits on the surviving teaser, because the destroyed one should never report a picture and
    // so gives nothing to wait for.
    ASSERT_TRUE(runUntil([&] { return teaser->pictureLoaded(); }));
    EXPECT_FALSE(doomed->pictureLoaded());
    doomed->onTouch();
    doomed->inView(true);
    // The one load is the one started when the teaser was made; coming into view after destroy
    // adds none. The single screen noted is likewise from the first teaser's tap.
    EXPECT_EQ(doomed->loads(), 1);
    EXPECT_EQ(FixedCalendar::opened.size(), 1u);
}

TEST_F(CalendarTeasersTest, ANewDoorTeaserKeepsItsLastRecordWhenTheListDropsIt) {
    auto teaser = newDoor();
    // An empty list takes the entry away. The view that follows gives the teaser an occasion to
    // look its record up again, and it must fall back on the one it had.
    eventManager->refreshFromServer(json::array());
    teaser->inView(true);
    ASSERT_TRUE(teaser->getConfig());
    EXPECT_EQ(teaser->getConfig()->value("slug", ""), "calendar-newdoor");
}

TEST_F(CalendarTeasersTest, TheRaffleTeasersDrawTheNextDrawsDateOnceThePictureArrived) {
    struct Case {
        const char* listKind;
        TeaserKind kind;
        std::optional<std::int64_t> start;
        double y;
    };
    // Server time counts in seconds, so 86400 is one day ahead.
    const std::int64_t tomorrow = dataManager->getServerTime() + 86400;
    const std::vector<Case> cases = {
        {"lobbyteaser", TeaserKind::Lobby, tomorrow, CalendarRaffleTeaser::kLobbyDateY},
        {"gamelistteaser", TeaserKind::GameList, tomorrow, CalendarRaffleTeaser::kGameListDateY},
        {"lobbyteaser", TeaserKind::Lobby, std::nullopt, CalendarRaffleTeaser::kLobbyDateY},
    };
    // The served pictures are translated; this record asks for none.
    std::ifstream in(ContentServer::contentDir() / "app_production/events/dbc-spring-raffle/lobbyteaser_en.png",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // With multilanguage off the teaser asks for "lobbyteaser.png" without "_en", so the picture
    // has to be there under that name before the first teaser is made.
    ContentServer::write("app_production/events/dbc-spring-raffle/lobbyteaser.png", bytes.str());
    for (const auto& c : cases) {
        // Set before the teaser is made, because the teaser reads the draw a single time. The
        // third case leaves it empty and expects an empty text.
        FixedCalendar::drawStart = c.start;
        const json record = teaserRecord("raffle", "daily-bonus-calendar-spring20.raffle",
                                         {{"param", "raffle"}, {"multilanguage", false}});
        list(c.listKind, record);
        auto teaser = std::dynamic_pointer_cast<CalendarRaffleTeaser>(make(record, c.kind));
        ASSERT_TRUE(teaser);
        ASSERT_TRUE(runUntil([&] { return teaser->pictureLoaded(); }));
        EXPECT_EQ(teaser->raffleDateText(), c.start ? kit::Utils::timeToDateReadable(*c.start).readable : "");
        // Read once: a later draw does not change what is drawn.
        FixedCalendar::drawStart = tomorrow + 86400;
        teaser->inView(true);
        EXPECT_EQ(teaser->raffleDateText(), c.start ? kit::Utils::timeToDateReadable(*c.start).readable : "");
        EXPECT_EQ(ImageTeaser::backgroundPath(*teaser->getConfig(), false), "events/dbc-spring-raffle/lobbyteaser.png");

        // After destroy neither a tap nor a view may have an effect: the load count stays at 1,
        // and no screen is noted, which the check after the loop covers for all three cases.
        teaser->destroy();
        teaser->onTouch();
        teaser->inView(true);
        EXPECT_EQ(teaser->loads(), 1);
    }
    EXPECT_TRUE(FixedCalendar::opened.empty());
}

// In the lobby's carousel the page dots lie over the foot of the teaser: the
// draw's date stands inside the picture, clear above the dots' plate.
TEST_F(CalendarTeasersTest, TheLobbyRaffleDateStandsClearAboveTheCarouselsPageDots) {
    constexpr double kClearance = 8;
    FixedCalendar::drawStart = dataManager->getServerTime() + 86400;
    serve("dbc-spring-raffle", {"lobbyteaser.png"});
    auto frame = LobbyFrame::create();
    frame->content()->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    engine::stage().sceneLayer()->insert(frame->content());
    // The frame is already on the stage when the list arrives; its teasers are built from the
    // list, not handed in by the test.
    list("lobbyteaser", teaserRecord("raffle", "daily-bonus-calendar-spring20.raffle",
                                     {{"param", "raffle"}, {"multilanguage", false}}));
    ASSERT_EQ(frame->teasers().size(), 1u);
    auto teaser = std::dynamic_pointer_cast<CalendarRaffleTeaser>(frame->teasers()[0]);
    ASSERT_TRUE(teaser);
    ASSERT_TRUE(runUntil([&] { return teaser->pictureLoaded(); }));
    const auto drawn = teaser->view()->findByName("calendarteaser.date");
    ASSERT_TRUE(drawn);
    const auto date = drawn->contentBounds();
    const auto plate = frame->dotsPlate()->contentBounds();
    // Y grows downwards, so the date's yMax is its foot and the plate's yMin its upper edge. With
    // the plate's edge at 100 the date may reach down to 92.
    EXPECT_LE(date.yMax + kClearance, plate.yMin);
    EXPECT_LE(date.width(), CalendarRaffleTeaser::kDateMaxWidth + 2);
    // Compares the middle of the drawn bounds, not the text's own position, so the check holds
    // whatever the text is anchored by.
    EXPECT_NEAR((date.xMin + date.xMax) / 2, frame->content()->x(), 1);
    frame->destroy();
}

TEST_F(CalendarTeasersTest, TheFirstGenerationDoorTeasersDrawTheirThemesExtras) {
    const auto now = dataManager->getServerTime();
    // The theme here replaces the one made from the slug, so the three teasers share one folder of
    // pictures. The eventSlug ties them to the event whose end the countdown runs to.
    const json extra = {{"theme", "dbc-spring-calendar-newdoor"}, {"countdown", true},
                        {"eventSlug", "_dbc-calendar-normal"}};
    const auto listed = [&](const json& record) {
        // The five seconds over two days are slack: after the one-second step below, 2 days and 4
        // seconds remain and the text still reads "2d". With exactly two days it would already
        // have dropped to one.
        eventManager->refreshFromServer(json::array({{{"slug", "_dbc-calendar-normal"}, {"end", now + 2 * 86400 + 5},
                                                      {"mobileTeasers", {{"gamelistteaser", record}}}}}));
        auto teaser = make(record, TeaserKind::GameList);
        // An EXPECT, because gtest's ASSERT cannot be used in a function that returns a value. The
        // teaser is tested first so that a null one is not followed, and the callers stop on null
        // themselves.
        EXPECT_TRUE(teaser && runUntil([&] { return teaser->pictureLoaded(); }));
        return teaser;
    };

    const json halloween = teaserRecord("h-door", "daily-bonus-calendar-halloween19.newdoor", extra);
    auto teaser = listed(halloween);
    ASSERT_TRUE(teaser);
    engine::runtime().advance(1000);
    EXPECT_NE(teaser->imageTeaserCountdownText().find("2d\u00A0"), std::string::npos) << teaser->imageTeaserCountdownText();
    EXPECT_TRUE(teaser->stripShown());
    // Once the event is gone there is no end to count to; the next one-second tick must empty the
    // text and hide the strip beneath it.
    eventManager->refreshFromServer(json::array());
    engine::runtime().advance(1000);
    EXPECT_EQ(teaser->imageTeaserCountdownText(), "") << "the event left the list";
    EXPECT_FALSE(teaser->stripShown());
    teaser->destroy();

    auto summer = std::dynamic_pointer_cast<CalendarDoorTitleTeaser>(
        listed(teaserRecord("s-door", "daily-bonus-calendar-summer19.newdoor", extra)));
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->doorTitleText(), "Door 6");
    summer->destroy();

    auto winter = std::dynamic_pointer_cast<CalendarDateTeaser>(
        listed(teaserRecord("x-door", "daily-bonus-calendar-xmas18.newdoor", extra)));
    ASSERT_TRUE(winter);
    const auto today = kit::Utils::timeToDateReadable(dataManager->getServerTime());
    EXPECT_EQ(winter->dateDayText(), today.day + ".");
    EXPECT_EQ(winter->monthText(), today.month);
    // The record still carries the countdown flag; this teaser class leaves it undrawn.
    EXPECT_EQ(winter->imageTeaserCountdownText(), "") << "no countdown on the calendar sheet";
    winter->destroy();
}

TEST_F(CalendarTeasersTest, TheXmas18RaffleTeaserDrawsItsPenAndThreeCrossesAnewEveryFiveSeconds) {
    // The pen and the strokes are served without a locale, beside the picture.
    serve("dbc-xmas18-raffle", {"lobbyteaser_en.png", "pen.png", "stroke_1.png", "stroke_2.png"});
    const json record = teaserRecord("raffle", "daily-bonus-calendar-xmas18.raffle", {{"theme", "dbc-xmas18-raffle"}});
    list("gamelistteaser", record);
    auto teaser = std::dynamic_pointer_cast<CalendarCrossingRaffleTeaser>(make(record, TeaserKind::GameList));
    ASSERT_TRUE(teaser);
    // The first pass begins as the pen appears, and this returns without moving on further, so the
    // times below are counted from here.
    ASSERT_TRUE(runUntil([&] { return teaser->pen() != nullptr; }));
    EXPECT_EQ(teaser->pen()->parent(), teaser->content().get());

    struct Step {
        std::int64_t advanceMs;
        std::size_t crosses;
        std::size_t strokesOfLast;
    };
    // The pass starts with the pen: a cross at once, its second stroke 100 ms
    // later, the next crosses at 300 and 600 ms.
    const Step steps[] = {{0, 1, 1}, {100, 1, 2}, {200, 2, 1}, {100, 2, 2}, {200, 3, 1}, {100, 3, 2}};
    const struct {
        double x, y;
    } places[] = {{-29, -10}, {-8, 1}, {25, -10}};
    for (const auto& step : steps) {
        engine::runtime().advance(step.advanceMs);
        ASSERT_EQ(teaser->crosses().size(), step.crosses) << step.advanceMs;
        const auto& last = teaser->crosses().back();
        EXPECT_EQ(last->numChildren(), step.strokesOfLast);
        EXPECT_DOUBLE_EQ(last->x(), places[step.crosses - 1].x);
        EXPECT_DOUBLE_EQ(last->y(), places[step.crosses - 1].y);
    }
    // Held over the change of pass, so that the old cross can be told from the new one and be seen
    // to have left its parent.
    const auto first = teaser->crosses().front();
    // The steps above used up 700 ms, so this lands on the start of the second pass; 600 ms later
    // the third cross is there, as in the first pass.
    engine::runtime().advance(CalendarCrossingRaffleTeaser::kPassMs - 700);  // 5000 ms after the first pass
    ASSERT_EQ(teaser->crosses().size(), 1u) << "the next pass clears the crosses before drawing";
    EXPECT_NE(teaser->crosses().front(), first);
    EXPECT_FALSE(first->parent());
    engine::runtime().advance(600);
    EXPECT_EQ(teaser->crosses().size(), 3u);

    teaser->destroy();
    engine::runtime().advance(CalendarCrossingRaffleTeaser::kPassMs * 2);
    EXPECT_TRUE(teaser->crosses().empty()) << "no pass after destroy";
}

TEST_F(CalendarTeasersTest, TheXmas18RaffleTeaserBuildsAnewAtTheNextViewWhenItsPenFails) {
    // A folder of its own, so that the pen.png written for the test above cannot be found here.
    serve("dbc-xmas18-raffle-nopen", {"lobbyteaser_en.png", "stroke_1.png", "stroke_2.png"});
    const json record =
        teaserRecord("raffle", "daily-bonus-calendar-xmas18.raffle", {{"theme", "dbc-xmas18-raffle-nopen"}});
    list("gamelistteaser", record);
    auto teaser = make(record, TeaserKind::GameList);
    ASSERT_TRUE(teaser);
    // The picture itself is served; the missing pen alone makes the whole load count as failed,
    // and no cross is drawn.
    ASSERT_TRUE(runUntil([&] { return teaser->remoteImageLoadFailed(); }));
    auto crossing = std::dynamic_pointer_cast<CalendarCrossingRaffleTeaser>(teaser);
    EXPECT_FALSE(crossing->pen());
    EXPECT_TRUE(crossing->crosses().empty());
    serve("dbc-xmas18-raffle-nopen", {"pen.png"});
    // The view starts the load over, now with the pen in place. Its first cross comes together
    // with the pen, so one is there as soon as the wait ends.
    teaser->inView(true);
    EXPECT_EQ(teaser->loads(), 2);
    ASSERT_TRUE(runUntil([&] { return crossing->pen() != nullptr; }));
    EXPECT_EQ(crossing->crosses().size(), 1u);
}
