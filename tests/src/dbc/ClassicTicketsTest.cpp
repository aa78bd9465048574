// Buying a raffle ticket in the first generation's three themes against the
// test server on the virtual clock.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "app_config.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "src/manager/soundManager.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/rafflelist/RaffleListClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/video/VideoStreamOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/video/components/ActiveDrawnTicketClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/NewRaffleTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/FinalRaffleNumberClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/SelectNumberClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/TutorialLayerClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/video/components/NumberBallClass.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/dbc/ClassicTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// SetUp makes this the server time, and the broadcasts are dated by offsets from it. "tomorrow"
// and "free" have a prestart 1000 ahead, while "live" is past its prestart by 100 and 100 short of
// its start.
constexpr std::int64_t kTicketsNow = 500000;

// Records what a page asks of its host and carries none of it out. A test can therefore read the
// route a page chose, with its parameters, from `shown` and `closed`, while the page itself stays
// open until the test destroys it.
struct TicketsHost : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    std::vector<std::pair<std::string, json>> shown;
    std::string menu;
    int closed = 0;
    // An empty `menu` falls back to the base class's answer, which stands for a host without a
    // menu of its own.
    std::string menuOption() const override { return menu.empty() ? dbc::CalendarHost::menuOption() : menu; }
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string& option, const json& params) override { shown.emplace_back(option, params); }
    void closeOverlay() override { ++closed; }
};

// A calendar with `stars` as the balance and two broadcasts still ahead. raffleConfig names a
// prize of 10 for "tomorrow" and has no entry for "free", so the two cover a ticket with a price
// and one without.
json state(double stars) {
    return {{"calendar", {{"currentDay", 2}, {"rewards", json::array({door(1, true, true)})}}},
            {"collectables", {{"amount", stars}}},
            {"broadcasts", json::array({{{"slug", "tomorrow"}, {"prestart", kTicketsNow + 1000}, {"start", kTicketsNow + 2000},
                                         {"end", kTicketsNow + 5000}},
                                        {{"slug", "free"}, {"prestart", kTicketsNow + 1000}, {"start", kTicketsNow + 2000},
                                         {"end", kTicketsNow + 6000}}})},
            {"raffleConfig", {{"tomorrow", {{"prize", 10}}}}}};
}

// An https address. The stream test expects the same address over plain http to load nothing.
constexpr const char* kLink = "https://127.0.0.1/dbc/live.html";
// Holds small and capital letters, digits, an underscore and a hyphen, so a check of the id has to
// let all of these through.
constexpr const char* kVideoId = "aB3_x-9Zq";

// A ticket of the broadcast "live". `matches` is stored as given and not worked out from `config`,
// so the caller has to keep the two in step.
json ticketWith(const char* status, const json& config, const json& matches) {
    return {{"status", status}, {"config", config}, {"broadcast", "live"}, {"matches", matches}};
}

// A running draw with three numbers out and three tickets of 2, 0 and 3 matches.
json liveState(const json& drawn, const json& link = kLink, const std::string& video = kVideoId) {
    // The live broadcast is appended after the two from state(). Here the drawn numbers sit under
    // "output", while a later push through updateBroadcast carries "drawn" at its top level.
    json s = state(20);
    s["broadcasts"].push_back({{"slug", "live"}, {"prestart", kTicketsNow - 100}, {"start", kTicketsNow + 100},
                               {"end", kTicketsNow + 5000}, {"output", {{"drawn", drawn}}}, {"stream_url", link},
                               {"youtube", video}, {"showVideo", true}});
    // The tickets stand in the order 2, 0, 3 matches, so a page that lists them unsorted is
    // noticed. Their matches are fixed and do not follow `drawn`.
    s["raffles"] = json::array({ticketWith("active", {17, 30, 1, 2, 3, 4}, {17, 30}),
                                ticketWith("WON", {1, 2, 4, 6, 8, 10}, json::array()),
                                ticketWith("active", {17, 30, 41, 1, 2, 3}, {17, 30, 41})});
    return s;
}

class ClassicTicketsTest : public ClassicServiceTest {
protected:
    // Unlike the themes fixture this starts no calendar, since the tests choose the theme and the
    // balance themselves. The sound files and the server time have to be in place before that
    // start.
    void SetUp() override {
        ClassicServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        recorder = &engine::useAudioRecorder();
        // The sounds the pages play, in each theme's folder.
        const auto res = dataDir() / "resources";
        for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
            const auto folder = res / "assets/res" / (std::string("dbc") + theme) / "sounds";
            std::filesystem::create_directories(folder);
            for (const char* name : {"announcement", "jingle_zum_start_der_karte", "multi_bling", "attention_bling",
                                     "clear_bling", "mark", "mark1", "mark2", "mark3", "main_music"}) {
                // The file holds just its own name and no audio. The stream is a temporary that
                // closes at the end of the statement, so the file is complete before anything
                // reads it.
                std::ofstream(folder / (std::string(name) + ".mp3")) << name;
            }
        }
        engine::files().setResourceDir(res);
        soundManager->stopAll();
        dbc::registerClassic();
        dataManager->setServerTime(kTicketsNow);
    }
    // Some tests close their page with view->destroy() and leave `view` set, so destroy runs on it
    // a second time here and has to bear that.
    void TearDown() override {
        if (view) view->destroy();
        view.reset();
        engine::useAudioRecorder();
        ClassicServiceTest::TearDown();
    }
    // A whole number such as 20 ends up here and not in the json overload, because a standard
    // conversion to double is preferred to json's converting constructor.
    void start(const char* theme, double stars) { start(theme, state(stars)); }
    void start(const char* theme, const json& data) { startClassic(theme, data); }
    // Opens the buy page through the module registry, as the other two helpers do for theirs. The
    // page before it is destroyed first, so one page at a time is open. The result shares its
    // object with `view` and is null if the maker built another type.
    std::shared_ptr<dbc::BuyTicketOverlay> buy(const std::string& slug = "tomorrow") {
        if (view) view->destroy();
        const auto make = dbc::calendarModules().find<dbc::modules::SubViewMake>(
            "overlays.raffle.theme.buyticket.BuyTicketOverlayClass");
        EXPECT_TRUE(make);
        view = make(host, {{"broadcast", slug}});
        return std::dynamic_pointer_cast<dbc::BuyTicketOverlay>(view);
    }
    // Takes the whole parameters and not just a slug, because the sheet books and closes
    // differently for a broadcast, a calendar day and a gift.
    std::shared_ptr<dbc::classic::NewRaffleSheetOverlay> sheet(const json& params) {
        if (view) view->destroy();
        const auto make = dbc::calendarModules().find<dbc::modules::SubViewMake>(
            "overlays.raffle.theme.xmas18.newticket.NewRaffleTicketOverlayClass");
        EXPECT_TRUE(make);
        view = make(host, params);
        return std::dynamic_pointer_cast<dbc::classic::NewRaffleSheetOverlay>(view);
    }
    std::shared_ptr<dbc::classic::VideoStreamOverlay> live(const std::string& slug = "live") {
        if (view) view->destroy();
        const auto make =
            dbc::calendarModules().find<dbc::modules::SubViewMake>("overlays.raffle.theme.video.VideoStreamOverlayClass");
        EXPECT_TRUE(make);
        view = make(host, {{"broadcast", slug}});
        return std::dynamic_pointer_cast<dbc::classic::VideoStreamOverlay>(view);
    }
    // Keeps one entry per ball, with nullopt for a ball without a number, so a gap in the row
    // stays visible. balls() below leaves empty balls out.
    static std::vector<std::optional<int>> numbers(const dbc::classic::VideoStreamOverlay& page) {
        std::vector<std::optional<int>> shown;
        for (const auto& ball : page.balls()) shown.push_back(ball->number());
        return shown;
    }
    static void tap(dbc::classic::NewRaffleSheetOverlay& page, int nr) {
        page.field(nr).view()->deliverTap(engine::TapEvent{});
    }
    static std::vector<int> balls(const dbc::classic::NewRaffleSheetOverlay& page) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < 6; ++i) {
            if (page.ball(i).number()) shown.push_back(*page.ball(i).number());
        }
        return shown;
    }
    // Looks for the name between "/sounds/" and the dot, so it fits any theme's folder and "mark"
    // is not found in "mark1.mp3". It searches all plays since the records were last cleared, not
    // just the latest.
    bool played(const std::string& name) const {
        for (const auto& play : recorder->plays()) {
            if (play.name.find("/sounds/" + name + ".") != std::string::npos) return true;
        }
        return false;
    }

    // Not owned here; SetUp fetches it anew for each test.
    engine::AudioRecorder* recorder = nullptr;
    std::shared_ptr<TicketsHost> host = std::make_shared<TicketsHost>();
    // The page that is open now. The helpers destroy it before they open the next, and TearDown
    // destroys the last.
    std::shared_ptr<dbc::CalendarSubView> view;
};

TEST_F(ClassicTicketsTest, APriceEqualToTheBalanceIsNotEnoughInEachThemesWords) {
    struct Case {
        const char* theme;
        std::string title;
    };
    // The price is 10 and so is the balance. The balance must exceed the price, so this is the
    // highest one still refused; the next test books with 11.
    for (const auto& c : std::vector<Case>{{"halloween19", "not_enought_stars_raffle"},
                                           {"summer19", "not_enought_stars"},
                                           {"xmas18", "not_enought_stars"}}) {
        SCOPED_TRACE(c.theme);
        start(c.theme, 10);
        const auto before = server().requests(kBook).size();
        auto page = buy();
        ASSERT_TRUE(page);
        page->yesButton()->view()->deliverTap(engine::TapEvent{});
        ASSERT_TRUE(page->layer());
        std::string title = page->layer()->titleText()->text();
        // Lowered first, so the search does not depend on how the page capitalises its title.
        for (auto& ch : title) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(title.find(c.title), std::string::npos) << title;
        // Gives a delayed request time to show up before the requests are counted.
        engine::runtime().advance(500);
        EXPECT_EQ(server().requests(kBook).size(), before) << "nothing is sent";
        EXPECT_TRUE(host->shown.empty());
    }
}

TEST_F(ClassicTicketsTest, EnoughStarsBookInHalloweenAndSummerAndOpenTheSheetInXmas) {
    for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
        SCOPED_TRACE(theme);
        start(theme, 11);
        host->shown.clear();
        // The balance after the purchase: 11 - 10 = 1.
        server().setReply(kBook, answer(state(1)));
        const auto before = server().requests(kBook).size();
        auto page = buy();
        page->yesButton()->view()->deliverTap(engine::TapEvent{});
        if (std::string(theme) == "xmas18") {
            EXPECT_TRUE(played("multi_bling"));
            ASSERT_EQ(host->shown.size(), 1u);
            // In xmas18 yes only leads on to the number sheet. The broadcast has to be handed over
            // with it, since the sheet does the booking.
            EXPECT_EQ(host->shown[0], (std::pair<std::string, json>{"newrafflesheet", {{"broadcast", "tomorrow"}}}));
            engine::runtime().advance(500);
            EXPECT_EQ(server().requests(kBook).size(), before) << "the sheet books";
            continue;
        }
        EXPECT_TRUE(page->booking());
        // Tapped while the first booking is still under way; the request count below shows that
        // this tap is dropped.
        page->yesButton()->view()->deliverTap(engine::TapEvent{});
        // `before` counts requests, but each earlier one has been answered by now, so it serves as
        // the number of answers too.
        ASSERT_TRUE(waitForAnswersOf(kBook, before + 1));
        // The answer alone does not open the raffle page at once, so the clock runs until the host
        // is asked for it, for 5000 ms at most.
        ASSERT_TRUE(engine::runtime().runUntil([&] { return !host->shown.empty(); }, 5000));
        EXPECT_EQ(server().requests(kBook).size(), before + 1) << "a second tap sends nothing";
        const auto sent = json::parse(server().requests(kBook).back().body);
        EXPECT_EQ(sent["source"], "broadcast");
        EXPECT_EQ(sent["broadcast"], "tomorrow");
        EXPECT_EQ(host->shown[0], (std::pair<std::string, json>{"raffle", {{"broadcast", "tomorrow"}}}));
        EXPECT_TRUE(played("jingle_zum_start_der_karte"));
    }
    // A broadcast without a price costs nothing: any balance books.
    start("summer19", 1);
    const auto before = server().requests(kBook).size();
    buy("free")->yesButton()->view()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(waitForAnswersOf(kBook, before + 1));
}

TEST_F(ClassicTicketsTest, TheSheetTakesSixNumbersAscendingAndNoSeventh) {
    start("xmas18", 20);
    // Marks the tutorial as seen, so it does not open over the sheet.
    dataManager->setLocalConfigValue("xmas18_first_start_newticket", true);
    auto page = sheet({{"broadcast", "tomorrow"}});
    ASSERT_TRUE(page);
    // Tapped out of order on purpose: the balls must show the numbers ascending, whatever the
    // order of the taps.
    for (const int nr : {7, 3, 49, 12, 1, 30}) tap(*page, nr);
    EXPECT_EQ(balls(*page), (std::vector<int>{1, 3, 7, 12, 30, 49}));
    EXPECT_TRUE(page->confirmEnabled());
    tap(*page, 20);
    EXPECT_FALSE(page->field(20).numberMarked()) << "a seventh is refused";
    EXPECT_EQ(page->selection().size(), 6u);
    EXPECT_TRUE(page->field(30).numberMarked());
    // The clock has not moved since the taps, so the second stroke of the mark is still hidden.
    EXPECT_FALSE(page->field(30).stroke(2)->isVisible());
    engine::runtime().advance(100);
    EXPECT_TRUE(page->field(30).stroke(2)->isVisible()) << "the second stroke 100 ms later";
    // Tapping a marked number takes it back. 49 was the highest and sat on the last ball, so ball
    // 5 is hidden, and with five numbers left the sheet cannot be confirmed.
    tap(*page, 49);
    EXPECT_EQ(balls(*page), (std::vector<int>{1, 3, 7, 12, 30}));
    EXPECT_FALSE(page->ball(5).view()->isVisible());
    EXPECT_FALSE(page->confirmEnabled());
    // The random button replaces the whole choice.
    page->randomNumbers();
    const auto drawn = page->selection();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(balls(*page), drawn);
    // Counts the marks over the whole sheet. A mark left over from 1, 3, 7, 12 or 30 that was not
    // drawn again would push the count above six.
    int marked = 0;
    for (int nr = 1; nr <= 49; ++nr) marked += page->field(nr).numberMarked();
    EXPECT_EQ(marked, 6);
    EXPECT_TRUE(page->confirmEnabled());
}

TEST_F(ClassicTicketsTest, TheSheetBooksForItsOpenerAndGoesBackThere) {
    start("xmas18", 20);
    dataManager->setLocalConfigValue("xmas18_first_start_newticket", true);
    struct Case {
        json params;
        std::string menu, source;
        std::int64_t day;
        std::string back;
    };
    // Each case gives the parameters, the host's menu, the source and day expected in the request,
    // and the page to return to. A broadcast is booked with day -1, a calendar door with its own
    // fieldId as the day. An empty `back` means that the overlay closes.
    for (const auto& c : std::vector<Case>{{{{"broadcast", "tomorrow"}}, "raffle", "broadcast", -1, "raffle"},
                                           {{{"fieldId", 3}}, "calendar", "calendar", 3, ""},
                                           // A host without a menu: nothing to go back to but the doors.
                                           {{{"broadcast", "tomorrow"}}, "", "broadcast", -1, ""}}) {
        SCOPED_TRACE(c.params.dump());
        host->menu = c.menu;
        host->shown.clear();
        host->closed = 0;
        server().setReply(kBook, answer(state(10)));
        const auto before = server().requests(kBook).size();
        auto page = sheet(c.params);
        for (const int nr : {5, 4, 3, 2, 1, 6}) tap(*page, nr);
        // Two taps with no time between them: the first starts the booking and the second must not
        // send another.
        page->confirmButton()->view()->deliverTap(engine::TapEvent{});
        page->confirmButton()->view()->deliverTap(engine::TapEvent{});
        ASSERT_TRUE(waitForAnswersOf(kBook, before + 1));
        // Waits for either way out, so a wrong route is caught by the checks below and not by a
        // timeout.
        ASSERT_TRUE(engine::runtime().runUntil([&] { return !host->shown.empty() || host->closed > 0; }, 5000));
        ASSERT_EQ(server().requests(kBook).size(), before + 1) << "one request for two taps";
        const auto sent = json::parse(server().requests(kBook).back().body);
        EXPECT_EQ(sent["source"], c.source);
        EXPECT_EQ(sent["day"], c.day);
        EXPECT_EQ(sent["numbers"].size(), 6u);
        if (c.back.empty()) {
            EXPECT_EQ(host->closed, 1) << "closes back to the calendar";
        } else {
            EXPECT_EQ(host->shown.back(), (std::pair<std::string, json>{"raffle", {{"broadcast", "tomorrow"}}}));
        }
    }
    // A refusal with a message keeps the six.
    server().setReply(kBook, answer(json::object(), false, "sold out"));
    auto page = sheet({{"broadcast", "tomorrow"}});
    for (const int nr : {5, 4, 3, 2, 1, 6}) tap(*page, nr);
    // Books directly, without the confirm button. The server now refuses with a message, so the
    // page stays open with its layer and the same six numbers, ready for another try.
    page->finished();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return page->layer() != nullptr; }, 5000));
    EXPECT_EQ(page->selection(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(played("attention_bling"));
    // Close routes.
    for (const auto& [params, option, back] : std::vector<std::tuple<json, std::string, json>>{
             {{{"fieldId", 4}}, "calendar", {{"scrollToDay", 4}}},
             {{{"broadcast", "tomorrow"}}, "raffle", {{"broadcast", "tomorrow"}}},
             {{{"gift", true}}, "calendar", {{"scrollToDay", 32}}}}) {
        // Cleared before the sheet opens, so the single entry expected below has to come from
        // onClose. The host's menu is the same in all three rounds, so the route follows from the
        // parameters.
        host->shown.clear();
        sheet(params)->onClose();
        ASSERT_EQ(host->shown.size(), 1u) << params.dump();
        EXPECT_EQ(host->shown[0], (std::pair<std::string, json>{option, back}));
    }
}

TEST_F(ClassicTicketsTest, TheTutorialOpensByItselfOncePerDevice) {
    start("xmas18", 20);
    // A null value stands for a device on which the sheet has not been opened yet.
    dataManager->setLocalConfigValue("xmas18_first_start_newticket", json());
    auto page = sheet({{"broadcast", "tomorrow"}});
    ASSERT_TRUE(page->tutorial());
    EXPECT_EQ(dataManager->getLocalConfigValue("xmas18_first_start_newticket"), json(true)) << "stored at once";
    EXPECT_FALSE(page->infoButton()->isVisible());
    // Closing the tutorial brings the info button back at once. When the sheet opens without a
    // tutorial, the button appears half a second later, between 499 and 501 ms.
    page->tutorial()->button()->view()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(page->infoButton()->isVisible());
    page = sheet({{"broadcast", "tomorrow"}});
    EXPECT_FALSE(page->tutorial());
    engine::runtime().advance(499);
    EXPECT_FALSE(page->infoButton()->isVisible());
    engine::runtime().advance(2);
    EXPECT_TRUE(page->infoButton()->isVisible());
    page->infoButton()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(page->tutorial()) << "the info button reopens it";
}

TEST_F(ClassicTicketsTest, ABuyRefusalWithAMessageKeepsThePageAndGivesYesBack) {
    start("halloween19", 11);
    host->shown.clear();
    server().setReply(kBook, answer(json::object(), false, "sold out"));
    auto page = buy();
    page->yesButton()->view()->deliverTap(engine::TapEvent{});
    // The refusal is shown in the page's own layer, so the layer is what marks the answer as
    // handled.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return page->layer() != nullptr; }, 5000));
    EXPECT_TRUE(host->shown.empty()) << "the page stays";
    EXPECT_TRUE(played("announcement"));
    EXPECT_FALSE(page->booking()) << "yes takes a tap again";

    // An answer that comes after the page closed changes nothing.
    server().setReply(kBook, answer(state(1)));
    // The refused booking has already been answered once, so the wait below is for one answer more
    // than that.
    const auto before = answersOf(kBook);
    page = buy();
    page->yesButton()->view()->deliverTap(engine::TapEvent{});
    // Both `page` and `view` still hold the page after this, so the late answer meets a living
    // object. It has to be ignored because the page is closed, not because it is gone.
    view->destroy();
    ASSERT_TRUE(waitForAnswersOf(kBook, before + 1));
    engine::runtime().advance(500);
    EXPECT_TRUE(host->shown.empty());
    EXPECT_FALSE(played("jingle_zum_start_der_karte"));
}

using NumberList = std::vector<std::optional<int>>;

TEST_F(ClassicTicketsTest, TheLiveDrawDropsOnlyTheNewBallAHundredMillisecondsPerPlaceLater) {
    start("xmas18", liveState({17, 30, 41}));
    auto page = live();
    ASSERT_TRUE(page);
    // The balls drop 100 ms apart by place: places 0, 1 and 2 at 0, 100 and 200 ms, so all three
    // are down by 250 ms.
    engine::runtime().advance(250);
    EXPECT_EQ(numbers(*page), (NumberList{17, 30, 41, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_FALSE(played("multi_bling")) << "the opening drops silently";

    const auto firstRow = page->listed().front();
    // The push repeats the three known numbers and adds 5. Its ball is at place 3 and so falls
    // after 3 * 100 = 300 ms: not there at 299 ms, there at 301 ms.
    calendar->updateBroadcast({{"slug", "live"}, {"drawn", {17, 30, 41, 5}}});
    engine::runtime().advance(299);
    EXPECT_FALSE(page->balls()[3]->number());
    EXPECT_FALSE(played("multi_bling"));
    engine::runtime().advance(2);
    EXPECT_EQ(page->balls()[3]->number(), 5);
    EXPECT_TRUE(played("multi_bling"));
    EXPECT_NE(page->listed().front(), firstRow) << "the list is rebuilt";

    // The same drawing again moves no ball and sounds nothing, yet rebuilds the list.
    recorder->clearRecords();
    const auto secondRow = page->listed().front();
    calendar->updateBroadcast({{"slug", "live"}, {"drawn", {17, 30, 41, 5}}});
    // Long enough for any of the six places, the last of which would drop at 500 ms.
    engine::runtime().advance(600);
    EXPECT_FALSE(played("multi_bling"));
    EXPECT_EQ(numbers(*page), (NumberList{17, 30, 41, 5, std::nullopt, std::nullopt}));
    EXPECT_NE(page->listed().front(), secondRow);

    // An entry that is no number of 1 to 49 hides its ball at once.
    calendar->updateBroadcast({{"slug", "live"}, {"drawn", {17, 30, 41, 50}}});
    // Checked without moving the clock: hiding a ball does not wait for its place's turn as
    // dropping one does.
    EXPECT_FALSE(page->balls()[3]->number());
    EXPECT_FALSE(page->balls()[3]->view()->isVisible());

    // Closed: a push runs no refresh, and the theme's music comes back.
    recorder->clearRecords();
    view->destroy();
    EXPECT_TRUE(played("main_music"));
    // Would bring back the hidden fourth ball and add a fifth if the closed page still listened.
    // `page` keeps the object alive so that its balls can be read.
    calendar->updateBroadcast({{"slug", "live"}, {"drawn", {17, 30, 41, 5, 9}}});
    engine::runtime().advance(600);
    EXPECT_FALSE(page->balls()[3]->number());
    EXPECT_FALSE(page->balls()[4]->number());
}

TEST_F(ClassicTicketsTest, LiveTicketsAreListedMostMatchesFirstInEachThemesRows) {
    struct Case {
        const char* theme;
        bool wonDecided;
    };
    // The won ticket gets a row of its own kind in halloween19 and summer19. In xmas18 it is still
    // listed, but not among the decided rows.
    for (const auto& c : std::vector<Case>{{"halloween19", true}, {"summer19", true}, {"xmas18", false}}) {
        SCOPED_TRACE(c.theme);
        start(c.theme, liveState({17, 30, 41}));
        auto page = live();
        ASSERT_EQ(page->tickets().size(), 3u);
        std::vector<std::size_t> counts;
        for (const auto& t : page->tickets()) counts.push_back(t.winNumberCount);
        // The order of liveState, 2, 0 and 3 matches, turned into 3, 2, 0. The won ticket has no
        // matches and so comes last in spite of its status.
        EXPECT_EQ(counts, (std::vector<std::size_t>{3, 2, 0}));
        EXPECT_EQ(page->tickets()[2].ticket.status, "WON");
        EXPECT_EQ(page->listed().size(), 3u + dbc::classic::VideoStreamOverlay::kEmptySlots);
        EXPECT_EQ(page->decidedRows().size(), c.wonDecided ? 1u : 0u) << "a won ticket's row";
        // Shrunk rows are stacked by their shown height, a gap apart.
        const auto& rows = page->listed();
        // Compares the bounds as shown, after scaling. The comparison is strict, so rows that
        // merely touch fail as well.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_LT(rows[i - 1]->contentBounds().yMax, rows[i]->contentBounds().yMin) << "row " << i;
        }
    }
    // xmas18 marks every number, summer19 the whole ticket.
    const auto& xmas = *live()->activeRows()[0];
    // The loop ended with xmas18, so this page has that theme. Its first row is the ticket 17, 30,
    // 41, 1, 2, 3, of which the first three match: three checks, then three crosses.
    EXPECT_EQ(xmas.pictures(),
              (std::vector<std::string>{"lottery_main/ico_check", "lottery_main/ico_check", "lottery_main/ico_check",
                                        "lottery_main/ico_x", "lottery_main/ico_x", "lottery_main/ico_x"}));
    json summer = liveState({1, 2});
    // One match out of five is enough to mark the first ticket as a win, with a single check. The
    // {} of the second ticket makes a null json and not an empty array, which has to count as no
    // match.
    summer["raffles"] = json::array({ticketWith("active", {1, 5, 5, 5, 5}, {1}), ticketWith("active", {7, 7, 7, 7, 7}, {})});
    start("summer19", summer);
    auto page = live();
    ASSERT_EQ(page->activeRows().size(), 2u);
    EXPECT_EQ(page->activeRows()[0]->background(), "lottery_video_raffle/ticket_active_small_win");
    EXPECT_EQ(page->activeRows()[0]->pictures(), (std::vector<std::string>{"lottery_main/ico_check"}));
    EXPECT_EQ(page->activeRows()[1]->background(), "lottery_video_raffle/ticket_active_small");
    EXPECT_EQ(page->activeRows()[1]->pictures(), (std::vector<std::string>{"lottery_main/ico_x"}));
    // halloween19 writes the drawn entries digit by digit onto its symbol boards.
    start("halloween19", liveState(json::array({"31"})));
    page = live();
    // The first entry grows from "31" to "3140" and a second one is added. Board 0 then fills
    // places 1 to 4, board 1 has just place 1, and board 2 stays blank.
    calendar->updateBroadcast({{"slug", "live"}, {"drawn", {"3140", "5"}}});
    engine::runtime().advance(600);
    ASSERT_EQ(page->symbolBoards().size(), 5u);
    const auto shows = [&](std::size_t board, std::size_t place) {
        // Places count from 1 while boards count from 0. A place with no symbol object and one
        // whose symbol is blank both count as showing nothing.
        const auto* symbol = page->symbolBoards()[board]->symbol(place);
        return symbol && symbol->symbol() != nullptr;
    };
    for (std::size_t place = 1; place <= 4; ++place) EXPECT_TRUE(shows(0, place)) << place;
    EXPECT_TRUE(shows(1, 1));
    EXPECT_FALSE(shows(1, 2));
    EXPECT_FALSE(shows(2, 1));
}

TEST_F(ClassicTicketsTest, TheStreamLoadsHalfASecondLaterOnlyFromAnAllowedAddress) {
    // What summer19 and xmas18 load: the configured player's address, the video id and fixed
    // options. halloween19 ignores the id and loads the broadcast's stream_url.
    const std::string embed = appConfig->videoEmbedUrl + kVideoId +
                              "?autoplay=1&version=3&html5=1&playsinline=1&modestbranding=1&controls=0";
    struct Case {
        const char* theme;
        json link;
        std::string video, url;
    };
    // The first three cases load, the other four must not: plain http, no link at all, an id with
    // path and query characters, and an id of just three letters.
    for (const auto& c : std::vector<Case>{{"halloween19", kLink, kVideoId, kLink},
                                           {"summer19", kLink, kVideoId, embed},
                                           {"xmas18", kLink, kVideoId, embed},
                                           {"halloween19", "http://127.0.0.1/dbc/live.html", kVideoId, ""},
                                           {"halloween19", nullptr, kVideoId, ""},
                                           {"xmas18", kLink, "../x?a=1", ""},
                                           {"summer19", kLink, "abc", ""}}) {
        SCOPED_TRACE(std::string(c.theme) + " " + c.link.dump() + " " + c.video);
        start(c.theme, liveState(json::array(), c.link, c.video));
        auto page = live();
        engine::runtime().advance(499);
        EXPECT_FALSE(page->frame()->webView()) << "none before half a second";
        engine::runtime().advance(2);
        auto web = page->frame()->webView();
        ASSERT_TRUE(web);
        EXPECT_EQ(web->url(), c.url);
        // A refused address still gets a web view, but that view has an empty url and has loaded
        // nothing.
        EXPECT_EQ(web->pageLoads(), c.url.empty() ? 0u : 1u);
        EXPECT_TRUE(web->jsCalls().empty());
    }
    // Without an embed player set there is no stream.
    const std::string base = appConfig->videoEmbedUrl;
    appConfig->videoEmbedUrl.clear();
    start("xmas18", liveState(json::array()));
    auto page = live();
    engine::runtime().advance(501);
    EXPECT_TRUE(page->frame()->webView()->url().empty());
    // appConfig is shared, so the address is put back for whatever runs next. `base` is a copy, so
    // clearing the setting left it intact.
    appConfig->videoEmbedUrl = base;
}

TEST_F(ClassicTicketsTest, FullScreenCarriesTheDrawnValuesAndCloseGoesBackWithoutHandingOver) {
    start("summer19", liveState(json::array({"12"})));
    auto page = live();
    // The hub stands the page beside its menu, 30 right of the screen's centre.
    auto hub = kit::_newGrp();
    hub->setPosition(layoutManager->getCenterX() + 30, layoutManager->getCenterY());
    hub->insert(page->view());
    // Remembered so that the values can be shown to return to this very parent after full screen.
    const auto box = page->displays()->parent();
    page->frame()->toggleFullScreen();
    EXPECT_FALSE(page->frame()->fullScreen()) << "nothing before the web view";
    engine::runtime().advance(501);
    auto web = page->frame()->webView();
    ASSERT_TRUE(web);
    EXPECT_DOUBLE_EQ(web->width(), dbc::classic::VideoStreamOverlay::kVideoWidth);
    EXPECT_DOUBLE_EQ(web->height(), dbc::classic::VideoStreamOverlay::kVideoHeight);
    // The same web view is enlarged and not replaced, so `web` stays valid through full screen and
    // back.
    page->frame()->boxButton()->deliverTap(engine::TapEvent{});
    ASSERT_TRUE(page->frame()->fullScreen());
    EXPECT_TRUE(page->frame()->layer()->isVisible());
    EXPECT_DOUBLE_EQ(web->width(), kit::_screenWidth() - 80);
    EXPECT_DOUBLE_EQ(web->height(), kit::_screenHeight() - 60);
    // x is the left edge, so half the width leads to the middle. The page stands 30 right of the
    // screen's centre and the video 28 left of the page's, so it ends up at centre + 2. Placed by
    // the screen instead, it would be at centre - 28.
    EXPECT_DOUBLE_EQ(web->x() + web->width() / 2, layoutManager->getCenterX() + 30 - 28) << "by the page's centre";
    EXPECT_DOUBLE_EQ(web->y() + web->height() / 2, layoutManager->getCenterY() - 20);
    EXPECT_EQ(page->displays()->parent(), page->frame()->layer().get()) << "the values stay visible";
    page->frame()->layerButton()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(page->frame()->fullScreen());
    EXPECT_DOUBLE_EQ(web->width(), dbc::classic::VideoStreamOverlay::kVideoWidth);
    // The values were moved into the full screen layer and must come back, or they would vanish
    // together with it.
    EXPECT_EQ(page->displays()->parent(), box);

    host->shown.clear();
    page->closeButton()->deliverTap(engine::TapEvent{});
    ASSERT_EQ(host->shown.size(), 1u);
    // Closing asks the host for the raffle page of the same broadcast, with skipAutoVideoStart set
    // so that the parameters tell it apart from an ordinary opening.
    EXPECT_EQ(host->shown[0], (std::pair<std::string, json>{"raffle", {{"broadcast", "live"},
                                                                        {"skipAutoVideoStart", true}}}));
    // The close button only reports to the host, so the page is destroyed here. Its web view has
    // to be removed with it, although `web` still holds on to it.
    view->destroy();
    EXPECT_TRUE(web->isRemoved());
}

}  // namespace
