// The calendar overlay on the virtual clock: the option table, the first
// start, the info button, the buttons coming back, sound and closing, with
// stand-in doors and sub-views registered under the modules' names.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/soundManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "engine/input/TouchEvent.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TimeKit.h"
#include "engine/display/Image.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/info/InfoPages.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using dbc::DoorsMode;

struct DoorsLog {
    std::vector<std::string> calls;
};

// A sub-view that remembers the module it stands for and its parameters.
class StandInView : public dbc::CalendarSubView {
public:
    // The last parameter has the same name as the member: inside the initializer the argument is
    // the parameter, outside it is the field that is filled.
    StandInView(std::weak_ptr<dbc::CalendarHost> main, const json& params, std::string module)
        : CalendarSubView(std::move(main), params), module(std::move(module)) {}
    // Adds no motion of its own, so a test can read the view's x right after opening, without
    // advancing the clock.
    void tweenIn() override {}
    std::string module;
};

// Every test runs against the real overlay, menu and calendar data; just the doors page and the
// sub-views are replaced, through the module registry. A test that needs the overlay calls open()
// itself, because SetUp prepares data and modules but creates no overlay.
class CalendarOverlayTest : public CalendarTest {
protected:
    // The base SetUp has to run first, because the code below already uses the calendar it
    // provides. The recorder, the sound files, the calendar data and the registry entries must all
    // be in place before a test calls open().
    void SetUp() override {
        CalendarTest::SetUp();
        recorder = &engine::useAudioRecorder();
        const auto res = dataDir() / "resources";
        // The same eight sounds go into the shared folder and into the theme's own folder, so a
        // lookup in either finds a file. Each file holds just its own name as text, since the
        // tests read what was played from the recorder and never listen to the content.
        for (const std::string& folder :
             std::vector<std::string>{"dbcspring/sounds", "dbc" + dbc::spring20Theme().slug + "/sounds"}) {
            std::filesystem::create_directories(res / "assets/res" / folder);
            for (const char* name : {"xmas_intro01", "xmas_loop", "main_music", "xmas_ding01", "xmas_ding02",
                                     "xmas_ding03", "xmas_ding04", "attention_bling"}) {
                std::ofstream(res / "assets/res" / folder / (std::string(name) + ".mp3")) << name;
            }
        }
        engine::files().setResourceDir(res);
        json state = smallState("spring");
        calendar->setData(answer(state)["daily-bonus-calendar"]);
        auto& registry = dbc::calendarModules();
        const std::string path = dbc::spring20Theme().requirePath;
        auto log = doors;
        // The factory and the page callbacks capture the log by value, as a shared pointer, so the
        // log lives as long as any of them does. Deactivating logs "dimmed" or "inactive"
        // depending on the flag, which keeps the two closed states apart in the list.
        registry.add<dbc::modules::DoorsMake>(path, dbc::CalendarOverlay::kDoorsModule,
                                              [log](std::weak_ptr<dbc::CalendarHost>) {
                                                  dbc::DoorsPage page;
                                                  page.view = kit::_newGrp();
                                                  page.activate = [log] { log->calls.push_back("active"); };
                                                  page.deactivate = [log](bool dim) {
                                                      log->calls.push_back(dim ? "dimmed" : "inactive");
                                                  };
                                                  page.destroy = [log] { log->calls.push_back("destroy"); };
                                                  return page;
                                              });
        // Options without a module have no sub-view to register and are skipped. For the others
        // the factory keeps its own copy of the module name, because it is called long after the
        // loop variable is gone; that copy lets a test tell which option's view was built.
        for (const auto& option : dbc::spring20OverlayEdition().options) {
            if (option.module.empty()) continue;
            registry.add<dbc::modules::SubViewMake>(
                path, option.module, [module = option.module](std::weak_ptr<dbc::CalendarHost> main, const json& p) {
                    return dbc::CalendarSubView::make<StandInView>(std::move(main), p, module);
                });
        }
        // With the first start still pending, opening "calendar" would show the info page instead
        // of the doors. The first start test undoes this line by clearing the stored value.
        calendar->setFirstStart("calendar", false);
    }
    // Destroys an overlay that a test left open while the calendar and the managers of the base
    // fixture still exist. It may already have been destroyed by the test, which is allowed
    // because a second destroy does nothing.
    void TearDown() override {
        if (overlay) overlay->destroy();
        engine::useAudioRecorder();
        CalendarTest::TearDown();
    }
    // Replaces the pointer without destroying an overlay that is already open, so a test that
    // opens twice has to call destroy() in between. init runs after make_shared, so the overlay is
    // already owned by a shared pointer when it starts building its parts.
    void open(const std::string& option, json params = json::object()) {
        overlay = std::make_shared<dbc::CalendarOverlay>();
        overlay->init(json{{"initalMenu", option}, {"initalMenuParams", std::move(params)}});
    }
    // Counts by substring, each match adding 1. "xmas_ding" therefore covers all four ding files,
    // and "xmas_" covers the intro, the loop and the dings together.
    int playsOf(const std::string& part) const {
        int count = 0;
        for (const auto& play : recorder->plays()) count += play.name.find(part) != std::string::npos;
        return count;
    }
    const StandInView* view() const { return dynamic_cast<const StandInView*>(overlay->subView().get()); }
    // An overlay without a menu gives an empty string, which matches none of the expected menu
    // names.
    std::string selected() const { return overlay->menu() ? overlay->menu()->getOption() : ""; }

    // Not owned here: it points at the recorder that useAudioRecorder() returned in SetUp.
    engine::AudioRecorder* recorder = nullptr;
    std::shared_ptr<DoorsLog> doors = std::make_shared<DoorsLog>();
    std::shared_ptr<dbc::CalendarOverlay> overlay;
};

TEST_F(CalendarOverlayTest, EachOptionSetsMenuDoorsPanelsButtonsShiftAndDing) {
    // The expected state right after opening an option. walletsShown stands for both wallets,
    // while the factory panel has its own column because "cookiefactory" shows the wallets without
    // it. full means the sub-view starts at x 0 instead of 40, and ding means exactly one ding is
    // played.
    struct Row {
        std::string option, menu;
        DoorsMode doors;
        bool walletsShown, factoryShown, buttons, full, ding;
    };
    const auto A = DoorsMode::Active, I = DoorsMode::Inactive, D = DoorsMode::Dimmed;
    const std::vector<Row> rows = {
        {"calendar", "calendar", A, true, true, true, false, true},
        {"cookiefactory", "cookiefactory", I, true, false, true, false, true},
        {"raffle", "raffle", I, false, false, true, false, true},
        {"buyraffleticket", "raffle", D, true, true, false, false, false},
        {"prizes", "prizes", I, false, false, false, false, true},
        {"helpcalendar", "calendar", D, false, false, false, true, true},
        {"helpraffle", "raffle", D, false, false, false, true, false},
        {"helpcookiefactory", "cookiefactory", D, false, false, false, true, false},
        {"help", "calendar", I, false, false, false, false, false},
        {"buyfield", "calendar", D, false, false, false, false, false},
        {"collectgift", "calendar", D, true, true, false, false, false},
        {"donation", "calendar", D, false, false, false, false, false},
        {"donationthankyou", "calendar", D, false, false, false, false, false},
        {"lockedfield", "calendar", D, false, false, false, false, false},
        {"jokertoelixir", "calendar", D, false, false, false, false, false},
        {"incompletegiftfield", "calendar", D, true, true, false, false, false},
        {"collectedfield", "calendar", D, false, false, false, false, false},
        {"buyplusfeature", "calendar", D, false, false, false, true, false},
        {"videostream", "raffle", I, false, false, false, false, false},
        {"liveraffle", "raffle", I, false, false, false, false, false},
    };
    // An option added to the edition fails here until it gets a row. The check compares counts
    // only, so it does not notice a row that is listed twice in place of another.
    EXPECT_EQ(rows.size(), dbc::spring20OverlayEdition().options.size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        // Plays from the previous row would otherwise be added to this row's ding count.
        recorder->clearRecords();
        open(row.option);
        // The menu entry need not carry the option's name: "buyraffleticket" and "videostream"
        // both leave "raffle" selected, and the door hints leave "calendar" selected.
        EXPECT_EQ(selected(), row.menu);
        EXPECT_EQ(overlay->doorsMode(), row.doors);
        EXPECT_EQ(overlay->cookieWalletView()->isVisible(), row.walletsShown);
        EXPECT_EQ(overlay->starWalletView()->isVisible(), row.walletsShown);
        EXPECT_EQ(overlay->factoryView()->isVisible(), row.factoryShown);
        EXPECT_EQ(overlay->buttonsShown(), row.buttons);
        EXPECT_EQ(overlay->closeButton()->isVisible(), row.buttons);
        // Any of the ding files satisfies this, so the test does not depend on which one is
        // picked. Rows without a ding demand zero plays.
        EXPECT_EQ(playsOf("xmas_ding"), row.ding ? 1 : 0);
        // Over dimmed doors the menu and the panels are shaded with them.
        for (const auto& standing : {overlay->menu()->view(), overlay->starWalletView(), overlay->factoryView()}) {
            // The tint must be there for dimmed doors and absent for active and inactive ones, so
            // "raffle" (inactive) expects none and "buyraffleticket" (dimmed) expects one on all
            // three parts.
            EXPECT_EQ(engine::tint(*standing).has_value(), row.doors == D);
        }
        if (row.option == "calendar") {
            // The doors themselves are the content of this option, so no sub-view may lie over
            // them.
            EXPECT_FALSE(overlay->subView());
        } else {
            ASSERT_TRUE(view());
            EXPECT_EQ(view()->view()->x(), row.full ? 0 : 40);
        }
        // open() passed empty parameters, so the broadcast id the view received must have been
        // filled in on the way to it.
        if (row.option == "liveraffle") { EXPECT_EQ(view()->params().value("broadcast", ""), "b1"); }
        if (row.option == "cookiefactory") {
            EXPECT_LT(overlay->cookieWalletView()->y(), 0) << "wallets on top";
        }
        // Needed before the next turn of the loop, since open() would drop the old overlay without
        // closing it.
        overlay->destroy();
        overlay.reset();
    }
}

TEST_F(CalendarOverlayTest, TheFirstCalendarShowsTheInfoPageOnceOverDimmedDoors) {
    // SetUp switched the first start off; storing null brings it back, and the assertion below
    // confirms that before anything is opened.
    dataManager->setLocalConfigValue("xmas19_first_start_calendar", nullptr);
    ASSERT_TRUE(calendar->isFirstStart("calendar"));
    open("calendar");
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->module, "overlays.calendar.theme.CalendarInfoOverlayClass");
    EXPECT_EQ(view()->view()->x(), 0);
    EXPECT_EQ(overlay->doorsMode(), DoorsMode::Dimmed);
    EXPECT_FALSE(overlay->panelsShown());
    EXPECT_FALSE(overlay->buttonsShown());
    // Showing the page uses up the first start, so the same option opened again on the same
    // overlay leads to the doors.
    EXPECT_FALSE(calendar->isFirstStart("calendar"));
    overlay->showOverlay("calendar", json::object());
    EXPECT_FALSE(overlay->subView()) << "later showings go straight to the doors";
    EXPECT_EQ(overlay->doorsMode(), DoorsMode::Active);
}

TEST_F(CalendarOverlayTest, TheInfoButtonFollowsTheMenu) {
    open("calendar");
    // All steps run on one overlay, so from the second turn on each option is opened while the
    // help page of the one before is still showing. A help target left over from the earlier
    // option would be caught. "prizes" and "help" have no page of their own and lead to the
    // calendar's.
    for (const auto& [option, help] :
         std::vector<std::pair<std::string, std::string>>{{"cookiefactory", "CookieInfoOverlayClass"},
                                                          {"raffle", "RaffleInfoOverlayClass"},
                                                          {"prizes", "CalendarInfoOverlayClass"},
                                                          {"help", "CalendarInfoOverlayClass"},
                                                          {"calendar", "CalendarInfoOverlayClass"}}) {
        SCOPED_TRACE(option);
        overlay->showOverlay(option, json::object());
        overlay->showHelp();
        ASSERT_TRUE(view());
        // Compares by substring because the registered module name carries a path in front of the
        // class name.
        EXPECT_NE(view()->module.find(help), std::string::npos) << view()->module;
    }
}

TEST_F(CalendarOverlayTest, ButtonsComeBackAfterAHidingSubViewButNotOnASwitchToAnother) {
    open("prizes");
    ASSERT_FALSE(overlay->buttonsShown());
    overlay->showOverlay("buyfield", json::object());
    // 300 ms is longer than the buttons take to return after a close, so a return timer wrongly
    // started by the switch would have fired by now.
    engine::runtime().advance(300);
    EXPECT_FALSE(overlay->buttonsShown()) << "kept hidden on a switch to another hiding view";
    overlay->closeOverlay();
    // The two steps enclose the delay: still hidden 150 ms after closing, shown at 250 ms. A
    // changed delay has to stay between these values or the steps must move with it.
    engine::runtime().advance(150);
    EXPECT_FALSE(overlay->buttonsShown());
    engine::runtime().advance(100);
    EXPECT_TRUE(overlay->buttonsShown());
    EXPECT_TRUE(overlay->infoButton()->isVisible());
    EXPECT_EQ(selected(), "calendar");
    EXPECT_EQ(overlay->doorsMode(), DoorsMode::Active);
    EXPECT_FALSE(engine::tint(*overlay->menu()->view())) << "the menu is bright again over the doors";
}

TEST_F(CalendarOverlayTest, UnknownOptionsAndMissingViewsShowTheDoors) {
    open("nosuchoption");
    EXPECT_FALSE(overlay->subView());
    // An unknown name takes effect at once: panels and buttons are there without advancing the
    // clock.
    EXPECT_TRUE(overlay->panelsShown());
    EXPECT_TRUE(overlay->buttonsShown());
    EXPECT_EQ(overlay->doorsMode(), DoorsMode::Active);
    overlay->destroy();
    // The new data has an empty broadcast list, which leaves "liveraffle" with nothing to show
    // even though its view is registered. The first overlay is destroyed beforehand because open()
    // below only replaces the pointer.
    calendar->setData(answer(json{{"calendar", smallState()["calendar"]}, {"broadcasts", json::array()},
                                  {"subTheme", "spring"}})["daily-bonus-calendar"]);
    open("liveraffle");
    EXPECT_FALSE(overlay->subView()) << "no broadcast is known";
    // Here the buttons return with the usual delay, so the clock has to pass it before the check.
    engine::runtime().advance(250);
    EXPECT_TRUE(overlay->buttonsShown()) << "the calendar can be closed";
    EXPECT_EQ(overlay->doorsMode(), DoorsMode::Active);
}

TEST_F(CalendarOverlayTest, ClosingLiftsTheBlockSendsOneHeartbeatAndStopsTheSounds) {
    open("raffle");
    // Checked before the line below, because reading with [] would itself create a missing entry.
    EXPECT_EQ(offerManager->hardBlocks.count(dbc::CalendarOverlay::kOfferBlock), 1u);
    EXPECT_EQ(offerManager->hardBlocks[dbc::CalendarOverlay::kOfferBlock], 80000);
    // Long enough for the intro to end and the loop to begin. The check that the loop has stopped
    // after closing would mean nothing if it had never started.
    engine::runtime().advance(1500);
    EXPECT_EQ(playsOf("xmas_loop"), 1) << "the loop follows the intro";
    // Earlier steps may already have sent heartbeats, so the test compares with this count instead
    // of a fixed number.
    const auto before = std::count(events.begin(), events.end(), "heartbeat");
    overlay->destroy();
    EXPECT_EQ(std::count(events.begin(), events.end(), "heartbeat"), before + 1);
    EXPECT_EQ(offerManager->hardBlocks.count(dbc::CalendarOverlay::kOfferBlock), 0u);
    EXPECT_FALSE(soundManager->isSoundPlaying("dbcspring/sounds/xmas_loop"));
    EXPECT_NE(std::find(doors->calls.begin(), doors->calls.end(), "destroy"), doors->calls.end());
    overlay->destroy();
    EXPECT_EQ(std::count(events.begin(), events.end(), "heartbeat"), before + 1) << "a second destroy does nothing";
    overlay.reset();
}

TEST_F(CalendarOverlayTest, AMutedCalendarPlaysNothingAndTheButtonTogglesIt) {
    // Has to come before open(), so that the overlay starts out muted. The permission is stored
    // under the event name "spring", and the button changes that same setting.
    soundManager->setSoundAllowedForEvent("spring", false);
    recorder->clearRecords();
    open("calendar");
    // In an audible calendar the loop is running by this time, so zero plays here rules out a
    // delayed start as well as the intro.
    engine::runtime().advance(1500);
    EXPECT_FALSE(overlay->soundOn());
    EXPECT_EQ(playsOf("xmas_"), 0);
    overlay->toggleSound();
    EXPECT_TRUE(overlay->soundOn());
    EXPECT_TRUE(soundManager->isSoundAllowedForEvent("spring"));
    // No time has passed since the toggle, so the loop starts directly. It is also the latest
    // play, which is why the two checks below can read it with back().
    ASSERT_EQ(playsOf("xmas_loop"), 1);
    EXPECT_EQ(recorder->plays().back().channel, 10);
    EXPECT_EQ(recorder->plays().back().loops, -1);
    overlay->toggleSound();
    EXPECT_FALSE(soundManager->isSoundAllowedForEvent("spring"));
    EXPECT_FALSE(soundManager->isSoundPlaying("dbcspring/sounds/xmas_loop"));
}

TEST_F(CalendarOverlayTest, ALockedDoorTellsWhetherItsDayHasPassedOrWhenItOpens) {
    open("calendar");
    const auto now = dataManager->getServerTime();
    // Door 2 is today's.
    struct Row {
        int day;
        std::string text, date;
    };
    // Expected dates are counted from today's door 2. Door 5 opens 5 - 2 = 3 days later, so its
    // date is now + 3 * 86400 = now + 259200 seconds. Door 1 is already past and shows no date,
    // and door 2 itself gets the waiting text with today's date.
    for (const auto& row : {Row{1, "previous_open", ""},
                            Row{2, "this_door_closed_wait", kit::Utils::timeToDateReadable(now).readable},
                            Row{5, "this_door_closed_wait", kit::Utils::timeToDateReadable(now + 3 * 86400).readable}}) {
        SCOPED_TRACE(row.day);
        auto hint = std::dynamic_pointer_cast<dbc::FieldHint>(dbc::makeLockedFieldHint(overlay, json{{"day", row.day}}));
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->texts().title, "door_closed");
        EXPECT_EQ(hint->texts().text, row.text);
        EXPECT_EQ(hint->texts().date, row.date);
        EXPECT_TRUE(hint->texts().picture);
        hint->destroy();
    }
}

TEST_F(CalendarOverlayTest, ATapOnAHintClosesItAndSilencesTheMusic) {
    open("collectedfield");
    engine::runtime().advance(1500);
    ASSERT_TRUE(soundManager->isSoundPlaying("dbcspring/sounds/xmas_loop"));
    auto hint = std::dynamic_pointer_cast<dbc::FieldHint>(dbc::makeCollectedFieldHint(overlay, json::object()));
    ASSERT_TRUE(hint && hint->layer());
    EXPECT_EQ(hint->texts().text, "already_opend_door");
    EXPECT_EQ(playsOf("attention_bling"), 1);
    EXPECT_FALSE(hint->layer()->darkener()) << "the host darkens the doors";
    hint->view()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(soundManager->isSoundPlaying("dbcspring/sounds/xmas_loop"));
    EXPECT_FALSE(overlay->subView()) << "the host closed the open sub-view";
    EXPECT_EQ(overlay->doorsMode(), DoorsMode::Active);
    // The host closed its own sub-view, not this one, so the test has to destroy the hint itself.
    hint->destroy();
}

TEST_F(CalendarOverlayTest, InfoPagesOpenOnTheirMembersPageWithArrowsDotsAndBadge) {
    open("calendar");
    auto cookie = std::dynamic_pointer_cast<dbc::InfoPages>(dbc::makeCookieInfo(overlay, json::object()));
    ASSERT_TRUE(cookie);
    // The start page depends on the page set that was made: 3 for the cookie info, 2 for the
    // raffle and 1 for the calendar. The arrows follow from it: the last page has no right arrow,
    // and the middle one has both.
    EXPECT_EQ(cookie->page(), 3);
    EXPECT_TRUE(cookie->pagePart("badge"));
    EXPECT_TRUE(cookie->pagePart("arrowLeft"));
    EXPECT_LT(cookie->pagePart("arrowLeft")->xScale(), 0) << "mirrored";
    EXPECT_FALSE(cookie->pagePart("arrowRight"));
    // Only the current page has its top dot, so page 3 has "dotTop3" and lacks "dotTop1".
    EXPECT_TRUE(cookie->pagePart("dotTop3"));
    EXPECT_FALSE(cookie->pagePart("dotTop1"));
    EXPECT_DOUBLE_EQ(cookie->pagePart("dot2")->x() - cookie->pagePart("dot1")->x(), 18);
    auto panel12 = std::dynamic_pointer_cast<engine::Group>(cookie->pagePart("panel12"));
    ASSERT_TRUE(panel12);
    // The icon must be the second child of the panel. The position counts, because children are
    // looked up by index here.
    EXPECT_EQ(panel12->children().at(1)->name(), "icon");
    EXPECT_GE(cookie->darkener()->width(), kit::_screenWidth() + 200);
    cookie->destroy();

    auto raffle = std::dynamic_pointer_cast<dbc::InfoPages>(dbc::makeRaffleInfo(overlay, json::object()));
    EXPECT_EQ(raffle->page(), 2);
    EXPECT_TRUE(raffle->pagePart("arrowLeft"));
    EXPECT_TRUE(raffle->pagePart("arrowRight"));
    EXPECT_FALSE(raffle->pagePart("badge"));
    raffle->destroy();

    auto info = std::dynamic_pointer_cast<dbc::InfoPages>(dbc::makeCalendarInfo(overlay, json::object()));
    EXPECT_EQ(info->page(), 1);
    auto panel4 = std::dynamic_pointer_cast<engine::Group>(info->pagePart("panel4"));
    ASSERT_TRUE(panel4);
    EXPECT_EQ(panel4->children().at(1)->name(), "icon");
    info->destroy();
}

TEST_F(CalendarOverlayTest, ASwipeOfTenPointsTurnsOnePageOnceTheAreaIsThere) {
    open("calendar");
    auto pages = std::dynamic_pointer_cast<dbc::InfoPages>(dbc::makeCalendarInfo(overlay, json::object()));
    // A positive d moves the finger left and a negative one right: d = 10 ends at x 90 from a
    // start at 100, d = -10 ends at 110. The result is false when the page has no swipe area yet,
    // so callers can tell a missing area from a swipe without effect.
    auto swipe = [&](double d) {
        auto area = pages->pagePart("swipe");
        if (!area) return false;
        area->deliverTouch(engine::TouchEvent{.phase = engine::TouchPhase::Moved, .x = 100 - d, .xStart = 100});
        return true;
    };
    EXPECT_FALSE(pages->pagePart("swipe")) << "no area before 500 ms";
    engine::runtime().advance(500);
    ASSERT_TRUE(swipe(-10));
    EXPECT_EQ(pages->page(), 1) << "nothing before the first page";
    // 9 points stay below the threshold and leave the page alone; 10 are enough to turn it.
    ASSERT_TRUE(swipe(9));
    EXPECT_EQ(pages->page(), 1);
    ASSERT_TRUE(swipe(10));
    EXPECT_EQ(pages->page(), 2);
    EXPECT_FALSE(swipe(10)) << "the new page takes swipes only 500 ms later";
    engine::runtime().advance(300);
    // Page 2 has been showing for 300 ms when page 3 replaces it. After 300 ms more, 600 ms have
    // passed since page 2 appeared but only 300 since page 3 did, so an area at that point could
    // only come from the old timer. The next 200 ms complete the 500.
    pages->showPage(3);
    engine::runtime().advance(300);
    EXPECT_FALSE(pages->pagePart("swipe")) << "the timer of the page before was replaced";
    engine::runtime().advance(200);
    ASSERT_TRUE(swipe(10));
    EXPECT_EQ(pages->page(), 3) << "nothing after the last page";
    // Works without another wait: the swipe past the last page turned nothing, so the area was not
    // taken away.
    ASSERT_TRUE(swipe(-10));
    EXPECT_EQ(pages->page(), 2);
    pages->destroy();
}

TEST_F(CalendarOverlayTest, OnlyTheCalendarInfoKeepsTheMusicWhenClosed) {
    // The three factories share one signature, so a pointer type taken from the first fits them
    // all.
    for (const auto& [make, keeps] :
         std::vector<std::pair<decltype(&dbc::makeCalendarInfo), bool>>{{&dbc::makeCalendarInfo, true},
                                                                     {&dbc::makeRaffleInfo, false},
                                                                     {&dbc::makeCookieInfo, false}}) {
        SCOPED_TRACE(keeps);
        open("calendar");
        // The loop must be running before the page closes, otherwise the two cases that expect
        // silence would pass without testing anything.
        engine::runtime().advance(1500);
        ASSERT_TRUE(soundManager->isSoundPlaying("dbcspring/sounds/xmas_loop"));
        auto pages = make(overlay, json::object());
        ASSERT_TRUE(pages->closeButton());
        pages->closeButton()->deliverTap(engine::TapEvent{});
        EXPECT_EQ(soundManager->isSoundPlaying("dbcspring/sounds/xmas_loop"), keeps);
        // The pages go before the overlay, which is their host.
        pages->destroy();
        overlay->destroy();
        overlay.reset();
    }
}

}  // namespace
