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
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "src/manager/soundManager.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/NewRaffleTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/FinalRaffleNumberClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/SelectNumberClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/TutorialLayerClass.h"
#include "tests/src/dbc/CalendarTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;

constexpr std::int64_t kNow = 500000;
constexpr const char* kBook = "daily-bonus-calendar/bookNewRaffle";

struct Host : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    std::vector<std::pair<std::string, json>> shown;
    std::string menu;
    int closed = 0;
    std::string menuOption() const override { return menu; }
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string& option, const json& params) override { shown.emplace_back(option, params); }
    void closeOverlay() override { ++closed; }
};

json state(double stars) {
    return {{"calendar", {{"currentDay", 2}, {"rewards", json::array({door(1, true, true)})}}},
            {"collectables", {{"amount", stars}}},
            {"broadcasts", json::array({{{"slug", "tomorrow"}, {"prestart", kNow + 1000}, {"start", kNow + 2000},
                                         {"end", kNow + 5000}},
                                        {{"slug", "free"}, {"prestart", kNow + 1000}, {"start", kNow + 2000},
                                         {"end", kNow + 6000}}})},
            {"raffleConfig", {{"tomorrow", {{"prize", 10}}}}}};
}

class ClassicTicketsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        recorder = &engine::useAudioRecorder();
        // The sounds the pages play, in each theme's folder.
        const auto res = dataDir() / "resources";
        for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
            const auto folder = res / "assets/res" / (std::string("dbc") + theme) / "sounds";
            std::filesystem::create_directories(folder);
            for (const char* name : {"announcement", "jingle_zum_start_der_karte", "multi_bling", "attention_bling",
                                     "clear_bling", "mark", "mark1", "mark2", "mark3"}) {
                std::ofstream(folder / (std::string(name) + ".mp3")) << name;
            }
        }
        engine::files().setResourceDir(res);
        soundManager->stopAll();
        dbc::registerClassic();
        dataManager->setServerTime(kNow);
    }
    void TearDown() override {
        if (view) view->destroy();
        view.reset();
        engine::useAudioRecorder();
        ServiceTest::TearDown();
    }
    void start(const char* theme, double stars) {
        server().setReply(kInit, answer(state(stars)));
        calendar = dynamic_cast<dbc::ClassicManager*>(dbcManager->select(dbc::kClassicKey));
        ASSERT_TRUE(calendar);
        calendar->reset();
        const auto before = answersOf(kInit);
        calendar->init({{"manager", "dbc"}, {"theme", theme}});
        ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
    }
    std::shared_ptr<dbc::BuyTicketOverlay> buy(const std::string& slug = "tomorrow") {
        if (view) view->destroy();
        const auto make = dbc::calendarModules().find<dbc::modules::SubViewMake>(
            "overlays.raffle.theme.buyticket.BuyTicketOverlayClass");
        EXPECT_TRUE(make);
        view = make(host, {{"broadcast", slug}});
        return std::dynamic_pointer_cast<dbc::BuyTicketOverlay>(view);
    }
    std::shared_ptr<dbc::classic::NewRaffleSheetOverlay> sheet(const json& params) {
        if (view) view->destroy();
        const auto make = dbc::calendarModules().find<dbc::modules::SubViewMake>(
            "overlays.raffle.theme.xmas18.newticket.NewRaffleTicketOverlayClass");
        EXPECT_TRUE(make);
        view = make(host, params);
        return std::dynamic_pointer_cast<dbc::classic::NewRaffleSheetOverlay>(view);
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
    bool played(const std::string& name) const {
        for (const auto& play : recorder->plays()) {
            if (play.name.find("/sounds/" + name + ".") != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<engine::platform::FakeNativePlugin> plugin;
    engine::AudioRecorder* recorder = nullptr;
    dbc::ClassicManager* calendar = nullptr;
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::shared_ptr<dbc::CalendarSubView> view;
};

TEST_F(ClassicTicketsTest, APriceEqualToTheBalanceIsNotEnoughInEachThemesWords) {
    struct Case {
        const char* theme;
        std::string title;
    };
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
        for (auto& ch : title) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(title.find(c.title), std::string::npos) << title;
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
        server().setReply(kBook, answer(state(1)));
        const auto before = server().requests(kBook).size();
        auto page = buy();
        page->yesButton()->view()->deliverTap(engine::TapEvent{});
        if (std::string(theme) == "xmas18") {
            EXPECT_TRUE(played("multi_bling"));
            ASSERT_EQ(host->shown.size(), 1u);
            EXPECT_EQ(host->shown[0], (std::pair<std::string, json>{"newrafflesheet", {{"broadcast", "tomorrow"}}}));
            engine::runtime().advance(500);
            EXPECT_EQ(server().requests(kBook).size(), before) << "the sheet books";
            continue;
        }
        EXPECT_TRUE(page->booking());
        page->yesButton()->view()->deliverTap(engine::TapEvent{});
        ASSERT_TRUE(waitForAnswersOf(kBook, before + 1));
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
    dataManager->setLocalConfigValue("xmas18_first_start_newticket", true);
    auto page = sheet({{"broadcast", "tomorrow"}});
    ASSERT_TRUE(page);
    for (const int nr : {7, 3, 49, 12, 1, 30}) tap(*page, nr);
    EXPECT_EQ(balls(*page), (std::vector<int>{1, 3, 7, 12, 30, 49}));
    EXPECT_TRUE(page->confirmEnabled());
    tap(*page, 20);
    EXPECT_FALSE(page->field(20).marked()) << "a seventh is refused";
    EXPECT_EQ(page->selection().size(), 6u);
    EXPECT_TRUE(page->field(30).marked());
    EXPECT_FALSE(page->field(30).stroke(2)->isVisible());
    engine::runtime().advance(100);
    EXPECT_TRUE(page->field(30).stroke(2)->isVisible()) << "the second stroke 100 ms later";
    tap(*page, 49);
    EXPECT_EQ(balls(*page), (std::vector<int>{1, 3, 7, 12, 30}));
    EXPECT_FALSE(page->ball(5).view()->isVisible());
    EXPECT_FALSE(page->confirmEnabled());
    // The random button replaces the whole choice.
    page->randomNumbers();
    const auto drawn = page->selection();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(balls(*page), drawn);
    int marked = 0;
    for (int nr = 1; nr <= 49; ++nr) marked += page->field(nr).marked();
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
    for (const auto& c : std::vector<Case>{{{{"broadcast", "tomorrow"}}, "raffle", "broadcast", -1, "raffle"},
                                           {{{"fieldId", 3}}, "calendar", "calendar", 3, ""}}) {
        SCOPED_TRACE(c.params.dump());
        host->menu = c.menu;
        host->shown.clear();
        host->closed = 0;
        server().setReply(kBook, answer(state(10)));
        const auto before = server().requests(kBook).size();
        auto page = sheet(c.params);
        for (const int nr : {5, 4, 3, 2, 1, 6}) tap(*page, nr);
        page->confirmButton()->view()->deliverTap(engine::TapEvent{});
        page->confirmButton()->view()->deliverTap(engine::TapEvent{});
        ASSERT_TRUE(waitForAnswersOf(kBook, before + 1));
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
    page->finished();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return page->layer() != nullptr; }, 5000));
    EXPECT_EQ(page->selection(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(played("attention_bling"));
    // Close routes.
    for (const auto& [params, option, back] : std::vector<std::tuple<json, std::string, json>>{
             {{{"fieldId", 4}}, "calendar", {{"scrollToDay", 4}}},
             {{{"broadcast", "tomorrow"}}, "raffle", {{"broadcast", "tomorrow"}}},
             {{{"gift", true}}, "calendar", {{"scrollToDay", 32}}}}) {
        host->shown.clear();
        sheet(params)->onClose();
        ASSERT_EQ(host->shown.size(), 1u) << params.dump();
        EXPECT_EQ(host->shown[0], (std::pair<std::string, json>{option, back}));
    }
}

TEST_F(ClassicTicketsTest, TheTutorialOpensByItselfOncePerDevice) {
    start("xmas18", 20);
    dataManager->setLocalConfigValue("xmas18_first_start_newticket", json());
    auto page = sheet({{"broadcast", "tomorrow"}});
    ASSERT_TRUE(page->tutorial());
    EXPECT_EQ(dataManager->getLocalConfigValue("xmas18_first_start_newticket"), json(true)) << "stored at once";
    EXPECT_FALSE(page->infoButton()->isVisible());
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

}  // namespace
