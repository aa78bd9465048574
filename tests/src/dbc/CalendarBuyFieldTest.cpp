// Buying a door and presenting gifts on the virtual clock against the test
// server: the buy stage's rules, ticket doors, refusals, repeated taps, a
// logout mid-purchase, the reward pictures and wobble, the star bursts, the
// gift sequence and which rewards close the whole calendar.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/CornerOffsets.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/collectGift/CollectGiftOverlay.h"
#include "tests/src/dbc/CalendarTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using Stage = dbc::BuyFieldOverlay::Stage;

// A host that records what its sub-view asks and, like the calendar
// overlay, ends the sub-view it shows when another is asked for.
struct SpyHost : dbc::CalendarHost {
    // Handed to the view through tweenGroup(), so the view's timers run in a group that lives as
    // long as this host.
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    // Requests in the order they came, as option and parameters. The parameters tell a plain
    // return from a finished purchase.
    std::vector<std::pair<std::string, json>> calls;
    int closes = 0;
    // The view asks for another overlay from inside its own tap handling, so the ended view is
    // kept in retired; otherwise the host could free it while its code still runs.
    std::shared_ptr<dbc::CalendarSubView> shown, retired;
    std::optional<double> menuEdge;  // none: the host has no menu
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    // Without an edge the base class answers, so the tests with no menu see the default a host
    // gives.
    double menuRight() const override { return menuEdge.value_or(dbc::CalendarHost::menuRight()); }
    void showOverlay(const std::string& option, const json& params) override {
        // Recorded before the view is ended, so the request is in the list whatever destroy()
        // does.
        calls.emplace_back(option, params);
        end();
    }
    void closeOverlay() override {
        ++closes;
        end();
    }
    // The pointer is moved out before destroy(), so a second request made during the teardown
    // finds nothing shown and returns.
    void end() {
        if (!shown) return;
        retired = std::move(shown);
        retired->destroy();
    }
};

// A door record that is active by default, costs 20 stars and is not bought; most tests reckon
// with that price.
json doorOf(int day, json reward, double prize = 20, bool bought = false) {
    return {{"day", day}, {"prize", prize}, {"active", true}, {"bought", bought}, {"reward", std::move(reward)}};
}

const json kChips = {{"type", "chips"}, {"amount", 5000}};
const json kTicket = {{"type", "Raffle"}, {"amount", 1}};

// Delivers the tap straight to the button's view, so no screen position has to be worked out.
void tap(const std::shared_ptr<dbc::CalendarButton>& button) { button->view()->deliverTap(engine::TapEvent{}); }

class CalendarBuyFieldTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        // The calendar overlay finds its sub-views by option name among these modules, so they
        // must be registered before a test asks for "buyfield" or "collectgift".
        dbc::registerSpring20Modules();
        dbc::registerCalendarOverlay(uiManager->overlays());
        calendar->setFirstStart("calendar", false);
        // The automatic start is turned on here because the tests check when it pauses and
        // resumes; a pause left by another test would spoil that.
        inventoryManager->resumeAutoStart();
        // Real pictures for the rewards that wobble: only pictures take corner offsets.
        const auto res = dataDir() / "resources";
        const auto folder = res / "assets/res/dbcspring/calendar/buy_layer";
        std::filesystem::create_directories(folder);
        auto png = engine::encodePng(*engine::Picture::create(80, 80));
        ASSERT_TRUE(png);
        // Names left out of this list have no file, so their rewards show no real picture and
        // can't prove a wobble.
        for (const char* name : {"reward_chips", "reward_personaljackpotbooster2", "reward_dbcmysterybox",
                                 "reward_loyaltypoints", "reward_matchthree", "reward_joker"}) {
            std::ofstream(folder / (std::string(name) + ".png"), std::ios::binary) << *png;
        }
        engine::files().setResourceDir(res);
    }
    void TearDown() override {
        // Some tests have already destroyed this view, so destroy() has to bear a second call.
        if (spyView) spyView->destroy();
        // The screen is cleared while the managers of the base fixture are still up; the base
        // TearDown comes last.
        if (uiManager->getCurrentOverlay()) uiManager->hideOverlay();
        inventoryManager->resumeAutoStart();
        CalendarTest::TearDown();
    }
    // Today is door 2; door 1 is bought.
    static json stateWith(const json& today, double stars, json extra = json::object()) {
        json state = smallState("spring", stars);
        state["calendar"]["rewards"] = json::array({doorOf(1, kChips, 20, true), today});
        // A shallow merge again: a key in extra, such as "plus", replaces the whole value of that
        // name.
        state.update(extra);
        return state;
    }
    void install(const json& state) {
        // A refused operation re-syncs: the same state comes back.
        server().setReply(kInit, answer(state));
        // The calendar and the scripted userInit reply hold the same state, so a re-sync during a
        // test doesn't change the doors under it.
        calendar->setData(answer(state)["daily-bonus-calendar"]);
    }
    // The door record as the door view hands it to the host.
    json recordOf(int day) const {
        const auto* f = calendar->getFieldByDay(day);
        // For a day without a door the record holds the day alone.
        if (!f) return json{{"day", day}};
        return {{"day", f->day},           {"state", f->state},   {"prize", f->prize},
                {"reward", *f->reward},    {"title", f->title},   {"hasTicketInside", f->hasTicketInside}};
    }
    // Builds the view on the spy host and registers it twice: as the view the host will end, and
    // for TearDown. Only the newest view is remembered, so a test that makes several must end each
    // one first.
    std::shared_ptr<dbc::BuyFieldOverlay> buyView(int day = 2) {
        auto view = std::dynamic_pointer_cast<dbc::BuyFieldOverlay>(dbc::makeBuyFieldOverlay(spy, recordOf(day)));
        spy->shown = view;
        spyView = view;
        return view;
    }
    // The calendar overlay as the app opens it; only the screen manager holds it.
    dbc::CalendarOverlay* openCalendar() {
        uiManager->showOverlay(kOverlay, json{{"initalMenu", "calendar"}});
        // The returned pointer doesn't own the overlay and is dead once the screen manager hides
        // it. It is null if another kind of overlay is current.
        return dynamic_cast<dbc::CalendarOverlay*>(uiManager->getCurrentOverlay().get());
    }
    // The count runs over the whole test, so callers compare it with a value taken just before the
    // action.
    long heartbeats() const { return std::count(events.begin(), events.end(), "heartbeat"); }
    // Runs the virtual clock until the reward stage or for at most 8000 ms, because the server's
    // answer and the door's opening come in between. The result is false on a time-out.
    bool reachesReward(const dbc::BuyFieldOverlay& view) {
        return engine::runtime().runUntil([&] { return view.stage() == Stage::Reward; }, 8000);
    }

    std::shared_ptr<SpyHost> spy = std::make_shared<SpyHost>();
    std::shared_ptr<dbc::CalendarSubView> spyView;
};

TEST_F(CalendarBuyFieldTest, TheBalanceAgainstTheCostDecidesBetweenBuyingAndTheNotEnoughLayer) {
    struct Row {
        double stars;
        bool buys;
        bool leavesByClose;
    };
    // The price is 20: 19 stars are too few, exactly 20 are enough, and 25 buys as well. The last
    // row also leaves by the corner instead of Collect.
    for (const auto& row : {Row{19, false, false}, Row{20, true, false}, Row{25, true, true}}) {
        SCOPED_TRACE(row.stars);
        install(stateWith(doorOf(2, kChips), row.stars));
        // The reply carries the door as bought and the balance after paying, 25 - 20 = 5 in the
        // last row. With 19 stars it is scripted but not fetched.
        server().setReply(kOpen, answer(stateWith(doorOf(2, kChips, 20, true), row.stars - 20)));
        spy->calls.clear();
        spy->closes = 0;
        // The request log is not cleared between rows, so the old size is also the index of this
        // row's request.
        const auto before = server().requests(kOpen).size();
        auto view = buyView();
        ASSERT_TRUE(view->yesButton());
        tap(view->yesButton());
        if (!row.buys) {
            ASSERT_TRUE(view->layer());
            EXPECT_NE(view->layer()->titleText()->text().find("not_enough_stars_title"), std::string::npos);
            EXPECT_TRUE(view->layer()->darkener());
            // The shortage is found before anything is paused or sent, so there is nothing to
            // resume afterwards.
            EXPECT_TRUE(inventoryManager->isAutoStartOn());
            tap(view->layer()->confirmButton());
            EXPECT_EQ(spy->closes, 1) << "understood leaves the doors showing";
            // Gives a wrongly sent request time to show up before the count is compared.
            engine::runtime().advance(100);
            EXPECT_EQ(server().requests(kOpen).size(), before) << "nothing is sent";
            continue;
        }
        EXPECT_FALSE(inventoryManager->isAutoStartOn()) << "paused while the door opens";
        ASSERT_TRUE(reachesReward(*view));
        EXPECT_EQ(server().requests(kOpen).size(), before + 1);
        EXPECT_EQ(bodyOf(kOpen, before)["day"], 2);
        EXPECT_EQ(view->rewardRecord()["value"], 5000);
        EXPECT_FALSE(view->reward().wobbles) << "chips stand still";
        EXPECT_TRUE(view->yesButton()->touch()->isBlocked());
        // The door is already paid for at this point; the two exits differ only in what the host
        // is told. The corner passes the door alone, Collect adds "purchased".
        if (row.leavesByClose) {
            view->closeButton()->deliverTap(engine::TapEvent{});
            ASSERT_EQ(spy->calls.size(), 1u);
            EXPECT_EQ(spy->calls[0].second, (json{{"fieldId", 2}})) << "the corner only goes back";
            EXPECT_TRUE(inventoryManager->isAutoStartOn()) << "resumed as the view ends";
            continue;
        }
        tap(view->collectButton());
        EXPECT_TRUE(inventoryManager->isAutoStartOn());
        ASSERT_EQ(spy->calls.size(), 1u);
        EXPECT_EQ(spy->calls[0].first, "calendar");
        EXPECT_EQ(spy->calls[0].second, (json{{"fieldId", 2}, {"purchased", true}}));
    }
}

TEST_F(CalendarBuyFieldTest, ATicketDoorBooksOnlyOnCollectAndTheCloseButtonBooksNothing) {
    install(stateWith(doorOf(2, kTicket), 50));
    server().setReply(kBook, answer(stateWith(doorOf(2, kTicket, 20, true), 30)));
    auto leaving = buyView();
    tap(leaving->yesButton());
    // Checked without running the clock: a ticket door needs no server answer to show its reward,
    // as nothing is booked yet.
    ASSERT_EQ(leaving->stage(), Stage::Reward) << "the ticket shows at once";
    // The shown record is the door's reward plus a value taken from its amount, here 1.
    EXPECT_EQ(leaving->rewardRecord(), (json{{"type", "Raffle"}, {"amount", 1}, {"value", 1}}));
    leaving->closeButton()->deliverTap(engine::TapEvent{});
    ASSERT_EQ(spy->calls.size(), 1u);
    EXPECT_EQ(spy->calls[0].second, (json{{"fieldId", 2}}));

    spy->calls.clear();
    // The first view was ended by the spy when it asked to go back, so the door is opened again
    // from the start.
    auto view = buyView();
    tap(view->yesButton());
    // Time for a request to go out, so the two zero counts mean that neither opening nor booking
    // was sent on Yes.
    engine::runtime().advance(200);
    EXPECT_EQ(server().requests(kOpen).size(), 0u);
    EXPECT_EQ(server().requests(kBook).size(), 0u);
    tap(view->collectButton());
    view->reward().view->deliverTap(engine::TapEvent{});  // the picture, while the booking runs
    ASSERT_TRUE(waitForRequests(kBook, 1));
    // Leaving waits for the booking's answer: the host is asked to go on only when the server has
    // accepted.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !spy->calls.empty(); }, 8000));
    EXPECT_EQ(server().requests(kBook).size(), 1u) << "a second tap books nothing more";
    const auto sent = bodyOf(kBook);
    EXPECT_EQ(sent["source"], "calendar");
    EXPECT_EQ(sent["day"], 2);
    EXPECT_EQ(sent["fromPlusReward"], false);
    EXPECT_EQ(sent["broadcast"], "");
    EXPECT_EQ(spy->calls[0].second, (json{{"fieldId", 2}, {"purchased", true}}));
}

TEST_F(CalendarBuyFieldTest, ARefusedBookingKeepsCollectAndShowsTheServersMessage) {
    install(stateWith(doorOf(2, kTicket), 50));
    // One refusal with a message and one without, which must not bring up an empty layer.
    for (const std::string message : {"Sold out", ""}) {
        SCOPED_TRACE(message);
        server().setReply(kBook, answer(json::object(), false, message));
        const auto before = server().requests(kBook).size();
        auto view = buyView();
        tap(view->yesButton());
        tap(view->collectButton());
        // A request reaches the server before its answer reaches the view, so the test waits for
        // both: first the request, then the end of the busy state.
        ASSERT_TRUE(waitForRequests(kBook, before + 1));
        ASSERT_TRUE(engine::runtime().runUntil([&] { return !view->busy(); }, 8000));
        EXPECT_EQ(view->stage(), Stage::Reward);
        EXPECT_TRUE(spy->calls.empty());
        if (message.empty()) {
            EXPECT_FALSE(view->layer()) << "nothing to say";
        } else {
            ASSERT_TRUE(view->layer());
            EXPECT_EQ(view->layer()->text()->text(), message);
            // The message is closed first so that the next tap meets the Collect button with no
            // layer in front.
            tap(view->layer()->confirmButton());
        }
        tap(view->collectButton());
        EXPECT_TRUE(waitForRequests(kBook, before + 2)) << "Collect is armed again";
        // The second refusal has to arrive within this row, or it would fall into the next one.
        ASSERT_TRUE(engine::runtime().runUntil([&] { return !view->busy(); }, 8000));
        // A refused view doesn't ask the host to go on, so nobody else ends it here.
        view->destroy();
    }
}

TEST_F(CalendarBuyFieldTest, TwoQuickTapsOnYesSendOneRequestAndARefusalKeepsTheBuyStage) {
    install(stateWith(doorOf(2, kChips), 50));
    server().setReply(kOpen, answer(json::object(), false, "no"));
    auto* overlay = openCalendar();
    ASSERT_TRUE(overlay);
    overlay->showOverlay("buyfield", recordOf(2));
    auto view = std::dynamic_pointer_cast<dbc::BuyFieldOverlay>(overlay->subView());
    ASSERT_TRUE(view) << "the host finds the view under its option's module";
    // Counted after the calendar is open, so its own start-up requests are not mistaken for the
    // re-sync.
    const auto inits = server().requests(kInit).size();
    tap(view->yesButton());
    // The second tap falls in the busy time of the first and must be dropped; a second request
    // could pay twice.
    tap(view->yesButton());
    ASSERT_TRUE(waitForRequests(kOpen, 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !view->busy(); }, 8000));
    // Leaves room for a late second request before the count is checked.
    engine::runtime().advance(100);
    EXPECT_EQ(server().requests(kOpen).size(), 1u);
    EXPECT_EQ(view->stage(), Stage::Buy);
    ASSERT_TRUE(view->layer()) << "the refusal's message";
    EXPECT_EQ(view->layer()->text()->text(), "no");
    EXPECT_TRUE(waitForRequests(kInit, inits + 1)) << "the refusal re-syncs the calendar once";
    // The pause belongs to the view and not to the request: the refusal is over, yet the automatic
    // start stays off until the view ends.
    EXPECT_FALSE(inventoryManager->isAutoStartOn()) << "paused until the view goes";
    tap(view->layer()->confirmButton());
    tap(view->yesButton());
    EXPECT_TRUE(waitForRequests(kOpen, 2)) << "another try";
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !view->busy(); }, 8000));
    // Asking for another option makes the real host end the buy view, and that is what resumes the
    // automatic start.
    overlay->showOverlay("calendar", json::object());
    EXPECT_TRUE(inventoryManager->isAutoStartOn()) << "resumed when the host ends the view";
}

TEST_F(CalendarBuyFieldTest, NoAndTheCloseButtonWaitForThePurchasesAnswer) {
    install(stateWith(doorOf(2, kChips), 50));
    const json bought = answer(stateWith(doorOf(2, kChips, 20, true), 30));
    // The 300 ms delay keeps the purchase open while both buttons are tapped.
    server().setReply(kOpen, delayed(bought, 300));
    auto view = buyView();
    tap(view->yesButton());
    ASSERT_TRUE(view->busy());
    tap(view->noButton());
    view->closeButton()->deliverTap(engine::TapEvent{});
    // Leaving here would hide the reward of a door the server may already have charged for.
    EXPECT_TRUE(spy->calls.empty()) << "the page stays while the door is being bought";
    EXPECT_TRUE(reachesReward(*view)) << "the bought door is shown";
}

// The back key while the door is being bought leaves the calendar open: the
// bought door, or the server's refusal, is shown; then the key closes again.
TEST_F(CalendarBuyFieldTest, TheBackKeyWaitsForThePurchasesAnswer) {
    const struct {
        const char* name;
        bool bought;
    } cases[] = {{"bought", true}, {"refused", false}};
    // Both answers must free the back key again, so a purchase that succeeds and one that is
    // refused run the same steps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        install(stateWith(doorOf(2, kChips), 50));
        const json reply = c.bought ? answer(stateWith(doorOf(2, kChips, 20, true), 30))
                                    : answer(json::object(), false, "no");
        server().setReply(kOpen, delayed(reply, 300));
        auto* overlay = openCalendar();
        ASSERT_TRUE(overlay);
        overlay->showOverlay("buyfield", recordOf(2));
        auto view = std::dynamic_pointer_cast<dbc::BuyFieldOverlay>(overlay->subView());
        ASSERT_TRUE(view);
        tap(view->yesButton());
        ASSERT_TRUE(view->busy());
        // The overlay reports the busy state of its sub-view, so a key press on the whole screen
        // can respect a purchase it doesn't know itself.
        EXPECT_TRUE(overlay->isBusy());
        uiManager->onDevicePressBackButton();
        EXPECT_EQ(uiManager->getCurrentOverlay().get(), overlay) << "the calendar stays while the door is bought";
        ASSERT_TRUE(engine::runtime().runUntil([&] { return !view->busy(); }, 8000));
        if (c.bought) {
            EXPECT_TRUE(reachesReward(*view)) << "the bought door is shown";
        } else {
            ASSERT_TRUE(view->layer()) << "the refusal's message";
            EXPECT_EQ(view->layer()->text()->text(), "no");
        }
        // The same key press as before, now with no request open.
        uiManager->onDevicePressBackButton();
        // Closing takes some time on the virtual clock, so the overlay is waited for, not checked
        // at once.
        EXPECT_TRUE(engine::runtime().runUntil([] { return !uiManager->getCurrentOverlay(); }, 3000))
            << "with the answer shown the key closes";
        // Lets whatever the closing still has running finish before the next case opens a
        // calendar.
        engine::runtime().advance(1000);
    }
}

// A door bought with stars and answered by a gateway time-out may be bought:
// it is not posted again, the page says the outcome is not known yet and the
// calendar reloads its doors.
TEST_F(CalendarBuyFieldTest, ADoorAnsweredByAGatewayTimeOutIsSentOnceAndTheDoorsReload) {
    install(stateWith(doorOf(2, kChips), 50));
    // The gateway's 504 with no body says nothing about whether the server opened the door.
    server().setReply(kOpen, {{"@replies", json::array({{{"http", 504}, {"empty", true}}})}});
    auto view = buyView();
    const auto inits = server().requests(kInit).size();
    tap(view->yesButton());
    ASSERT_TRUE(waitForRequests(kOpen, 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !view->busy(); }, 8000));
    EXPECT_TRUE(waitForRequests(kInit, inits + 1)) << "the doors come again as the server holds them";
    // Long enough for an automatic retry to appear; the count must still be 1, since a repeat
    // could charge the stars again.
    engine::runtime().advance(3000);
    EXPECT_EQ(server().requests(kOpen).size(), 1u);
    EXPECT_EQ(view->stage(), Stage::Buy);
    ASSERT_TRUE(view->layer());
    EXPECT_EQ(view->layer()->text()->text(), "|connection.outcome_unknown|");
}

TEST_F(CalendarBuyFieldTest, ALogoutWhileThePurchaseRunsEndsTheViewAndResumesTheAutomaticStart) {
    install(stateWith(doorOf(2, kChips), 50));
    const json bought = answer(stateWith(doorOf(2, kChips, 20, true), 30));
    server().setReply(kOpen, {{"@replies", json::array({{{"body", bought}, {"delayMs", 300}}})}});
    auto* overlay = openCalendar();
    ASSERT_TRUE(overlay);
    overlay->showOverlay("buyfield", recordOf(2));
    // A weak pointer, so the test itself doesn't keep the view alive past the logout.
    std::weak_ptr<dbc::CalendarSubView> weak = overlay->subView();
    tap(std::static_pointer_cast<dbc::BuyFieldOverlay>(weak.lock())->yesButton());
    // The logout must come after the request has left, or no late answer would be on its way.
    ASSERT_TRUE(waitForRequests(kOpen, 1));
    loginSession->end("logout");
    uiManager->hideOverlay();  // the logout's screen reset
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
    // The answer still arrives after the screen is gone; the lines below check that it has no
    // effect.
    ASSERT_TRUE(waitForAnswersOf(kOpen, 1));
    engine::runtime().advance(100);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    // The view may be freed by now, which is fine too. If something still holds it, it must not
    // have moved on to the reward.
    if (auto view = std::static_pointer_cast<dbc::BuyFieldOverlay>(weak.lock())) {
        EXPECT_EQ(view->stage(), Stage::Buy) << "the late answer opens nothing";
    }
}

TEST_F(CalendarBuyFieldTest, AMatchThreeRewardClosesTheWholeCalendarWithOneHeartbeat) {
    const json game = {{"type", "MatchThree"}, {"amount", 1}};
    install(stateWith(doorOf(2, kChips), 50));
    // The door is installed with chips and the reply turns it into a MatchThree reward, so the
    // shown reward must come from the server's answer and not from the old record.
    server().setReply(kOpen, answer(stateWith(doorOf(2, game, 20, true), 30)));
    auto* overlay = openCalendar();
    ASSERT_TRUE(overlay);
    overlay->showOverlay("buyfield", recordOf(2));
    auto view = std::dynamic_pointer_cast<dbc::BuyFieldOverlay>(overlay->subView());
    tap(view->yesButton());
    ASSERT_TRUE(reachesReward(*view));
    EXPECT_TRUE(view->reward().wobbles);
    const auto before = heartbeats();
    tap(view->collectButton());
    // Checked without advancing the clock: for this reward Collect closes the calendar itself
    // instead of going back to the doors.
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    EXPECT_EQ(heartbeats(), before + 1);
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
}

TEST_F(CalendarBuyFieldTest, TheDoorSceneTakesItsSkeletonByTheDay) {
    // The number in the file name is (day + 1) % 3: day 2 gives 0, day 3 gives 1.
    for (const auto& [day, file] : std::vector<std::pair<int, std::string>>{
             {0, "day1.json"}, {1, "day2.json"}, {2, "day0.json"}, {3, "day1.json"}}) {
        SCOPED_TRACE(day);
        auto view = dbc::makeBuyFieldOverlay(spy, json{{"day", day}, {"prize", 5}});
        EXPECT_EQ(std::static_pointer_cast<dbc::BuyFieldOverlay>(view)->skeletonFile(), file);
        // This view wasn't made through buyView(), so TearDown doesn't know it and the test ends
        // it itself.
        view->destroy();
    }
}

TEST_F(CalendarBuyFieldTest, PicturesFollowTheTableAndOnlyNamedPicturesOtherThanChipsWobble) {
    json today = doorOf(2, kChips);
    today["plusReward"] = {{"active", true}, {"bought", false}, {"reward", {{"type", "DBCMysteryBox"}}}};
    install(stateWith(today, 50));
    struct Row {
        json reward;
        std::string picture;  // the path's end; empty: the placeholder
        bool wobbles;
    };
    // The type is written in lower case in the picture's name. The booster adds its subtype, 2,
    // while the mystery box ignores its 3. A type outside the table gives an empty path and the
    // placeholder, so its text doesn't become part of a file name.
    const std::vector<Row> rows = {
        {{{"type", "PersonalJackpotBooster"}, {"subType", 2}}, "calendar/buy_layer/reward_personaljackpotbooster2", true},
        {{{"type", "DBCMysteryBox"}, {"subType", 3}}, "calendar/buy_layer/reward_dbcmysterybox", true},
        {{{"type", "chips"}, {"amount", 10}}, "calendar/buy_layer/reward_chips", false},
        {{{"type", "../../secret"}}, "", false},
        {{{"type", "LoyaltyPoints"}, {"amount", 3}}, "calendar/buy_layer/reward_loyaltypoints", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reward.dump());
        auto view = buyView();
        // Shows the reward directly, without a purchase, so each row tests only the pictures.
        view->showRewardUI(row.reward);
        const auto& path = view->reward().picturePath;
        // Drops the path's first folder before comparing. A path with no slash would stay whole,
        // because npos + 1 wraps to 0.
        EXPECT_EQ(path.empty() ? "" : path.substr(path.find('/') + 1), row.picture);
        EXPECT_EQ(view->reward().wobbles, row.wobbles);
        engine::runtime().advance(500);
        // The wobble moves the picture's corners, so after 500 ms their offsets are non-zero
        // exactly for the rows that wobble.
        EXPECT_EQ(!engine::cornerOffsets(*view->reward().picture).isZero(), row.wobbles);
        const auto& plus = view->plusBox();
        ASSERT_TRUE(plus.view);
        EXPECT_EQ(plus.picturePath.substr(plus.picturePath.find('/') + 1), "mistery_box1");
        // The door has a Plus reward but the player has no Plus: the box shows dimmed under a
        // lock, with the ribbon as an invitation and no checkmark.
        EXPECT_TRUE(plus.lock) << "without Plus";
        EXPECT_DOUBLE_EQ(plus.picture->alpha(), 0.8);
        EXPECT_TRUE(plus.ribbon);
        EXPECT_FALSE(plus.checkmark);
        // Two factors multiplied, giving a scale of 0.42.
        EXPECT_DOUBLE_EQ(plus.picture->xScale(), 1.4 * 0.3);
        view->destroy();
    }
    today["plusReward"]["bought"] = true;
    // Now the reward is bought and Plus is owned, so the checkmark takes the lock's place.
    install(stateWith(today, 50, {{"plus", {{"bought", true}}}}));
    auto view = buyView();
    view->showRewardUI(kChips);
    EXPECT_TRUE(view->plusBox().checkmark);
    EXPECT_FALSE(view->plusBox().lock);
    tap(view->plusBox().getButton);
    ASSERT_EQ(spy->calls.size(), 1u);
    EXPECT_EQ(spy->calls[0].first, "buyplusfeature");
}

TEST_F(CalendarBuyFieldTest, ThePlusBoxStaysOnThePopupAndChipAmountsShowGroupedDigits) {
    json today = doorOf(2, kChips);
    today["plusReward"] = {{"active", true}, {"bought", false}, {"reward", {{"type", "chips"}, {"amount", 2500}}}};
    install(stateWith(today, 50));
    // The popup and the ribbon at the sizes the calendar's artwork draws them.
    const auto folder = dataDir() / "resources/assets/res/dbcspring";
    // The layout is measured from the pictures' real sizes, so both files must exist before the
    // view is built.
    for (const auto& [name, w, h] : {std::tuple{"popup/bg_big", 860, 580}, {"calendar/buy_layer/plus_ribbon", 320, 80}}) {
        const auto file = folder / (std::string(name) + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << *engine::encodePng(*engine::Picture::create(w, h));
    }
    auto view = buyView();
    view->showRewardUI({{"type", "chips"}, {"amount", 50000}});
    // The bounds are read only after the reward stage has had time to slide into place.
    engine::runtime().advance(1000);
    EXPECT_EQ(view->reward().subtitle, kit::Utils::formatNumber(50000));
    // Without this check the one above would also pass if formatNumber returned plain digits.
    EXPECT_NE(view->reward().subtitle, "50000");
    const auto popup = view->background()->contentBounds();
    // Guards the comparisons below, which would mean little against an empty popup.
    ASSERT_GT(popup.width(), 0);
    const auto& plus = view->plusBox();
    const std::vector<std::shared_ptr<engine::DisplayObject>> parts = {plus.ribbon, plus.getButton->view()};
    for (const auto& part : parts) {
        const auto box = part->contentBounds();
        EXPECT_GE(box.xMin, popup.xMin);
        EXPECT_LE(box.xMax, popup.xMax);
    }
    // Compares the right edge of Collect with the left edge of the Plus button, so the two can't
    // overlap.
    EXPECT_LT(view->collectButton()->view()->contentBounds().xMax, plus.getButton->view()->contentBounds().xMin)
        << "the reward and the Plus box stand side by side";
}

TEST_F(CalendarBuyFieldTest, StarBurstsFlyAfterTheRewardAndEndWithTheView) {
    install(stateWith(doorOf(2, kTicket), 50));
    auto view = buyView();
    tap(view->yesButton());
    ASSERT_EQ(view->stage(), Stage::Reward);
    EXPECT_EQ(view->stars(), 0u) << "none in the first 100 ms";
    // Still inside the first 100 ms; the next step takes the clock to 680 ms, when 60 stars are
    // out.
    engine::runtime().advance(80);
    EXPECT_EQ(view->stars(), 0u);
    engine::runtime().advance(600);
    EXPECT_EQ(view->stars(), 60u);
    EXPECT_GT(view->starTimers(), 0u);
    EXPECT_DOUBLE_EQ(view->view()->x(), -55) << "slid aside for the Plus box";
    // The view ends while bursts are still due. Stars, their timers and the tween group's timers
    // must all go with it, or a late burst would run on an ended view.
    view->destroy();
    EXPECT_EQ(view->stars(), 0u);
    EXPECT_EQ(view->starTimers(), 0u);
    EXPECT_EQ(view->tweenGroup()->timerCount(), 0u);
}

TEST_F(CalendarBuyFieldTest, TheRewardStageSlidesLeftOnlyAsFarAsTheSideMenuAllows) {
    // The popup needs a picture of real size, as the slide is limited by where its left edge ends
    // up.
    const auto file = dataDir() / "resources/assets/res/dbcspring/popup/bg_big.png";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << *engine::encodePng(*engine::Picture::create(860, 580));
    // The menu's right edge, and whether the stage reaches the full slide.
    const struct {
        std::optional<double> menuEdge;
        bool fullSlide;
    } cases[] = {{std::nullopt, true}, {-600.0, true}, {-230.0, false}, {-150.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuEdge ? std::to_string(*c.menuEdge) : "no menu");
        install(stateWith(doorOf(2, kTicket), 50));
        spy->menuEdge = c.menuEdge;
        auto content = kit::_newGrp();
        auto view = buyView();
        // The view is put in a parent and shifted before the reward stage opens, as that stage
        // works out its slide from where the popup then stands.
        content->insert(view->view());
        view->shiftRight(40);
        tap(view->yesButton());
        ASSERT_EQ(view->stage(), Stage::Reward);
        engine::runtime().advance(1000);
        if (c.fullSlide) {
            // The full slide ends at -55 even after shiftRight(40), the same place as in the test
            // without a shift.
            EXPECT_DOUBLE_EQ(view->view()->x(), -55);
        } else {
            EXPECT_GT(view->view()->x(), -55);
            // The edge is read only here, and both cases that come this way have one.
            EXPECT_GE(view->background()->contentBounds().xMin, *c.menuEdge) << "the popup stays off the menu";
        }
        view->destroy();
        // TearDown then has no view of an earlier case left to end.
        spyView.reset();
    }
}

// --- Collect gift ---------------------------------------------------------------

TEST_F(CalendarBuyFieldTest, GiftsFollowEachOther2500msApartAndCollectComesWithTheLast) {
    const json rewards = json::array({kChips, {{"type", "Joker"}, {"amount", 2}}, {{"type", "LoyaltyPoints"}, {"amount", 9}}});
    auto view = std::static_pointer_cast<dbc::CompleteGiftFieldOverlay>(
        dbc::makeCollectGiftOverlay(spy, json{{"rewards", rewards}}));
    spyView = view;
    struct Step {
        std::int64_t atMs;
        std::size_t shown;
        bool collect;
    };
    std::int64_t now = 0;
    // The gifts are due at 0, 2500 and 5000 ms, and each change is checked 100 ms before and
    // after. The last step, at 9000 ms, shows that nothing follows the third gift.
    for (const auto& step : {Step{0, 1, false}, Step{2400, 1, false}, Step{2600, 2, false}, Step{4900, 2, false},
                             Step{5100, 3, true}, Step{9000, 3, true}}) {
        SCOPED_TRACE(step.atMs);
        // The clock moves by differences: from 2400 to 2600 it advances 200 ms.
        engine::runtime().advance(step.atMs - now);
        now = step.atMs;
        EXPECT_EQ(view->shownCount(), step.shown);
        EXPECT_EQ(static_cast<bool>(view->collectButton()), step.collect);
    }
    // The current gift is the last one shown, and it stays when the sequence is over.
    EXPECT_TRUE(view->current().wobbles) << "loyalty points wobble";

    // With no gifts there is nothing to wait for, so Collect must be there at once; otherwise the
    // view could not be left by it.
    auto empty = std::static_pointer_cast<dbc::CompleteGiftFieldOverlay>(
        dbc::makeCollectGiftOverlay(spy, json{{"rewards", json::array()}}));
    EXPECT_EQ(empty->shownCount(), 0u);
    EXPECT_TRUE(empty->collectButton()) << "only the heading and Collect";
    empty->destroy();
}

TEST_F(CalendarBuyFieldTest, CollectClosesAtOnceAndOnlyExactGameTypesCloseTheCalendar) {
    install(stateWith(doorOf(2, kChips), 50));
    struct Row {
        std::string type;
        bool refused;
        bool closesCalendar;
    };
    // The type is compared with its exact spelling, so "matchthree" leaves the calendar open. For
    // a game type the server's refusal makes no difference: the calendar closes either way.
    for (const auto& row : {Row{"matchthree", false, false}, Row{"MatchThree", false, true},
                            Row{"MatchThree", true, true}, Row{"TreasureCards", false, true},
                            Row{"chips", true, false}}) {
        SCOPED_TRACE(row.type + (row.refused ? " refused" : ""));
        server().setReply(kGift, row.refused ? answer(json::object(), false, "no") : answer(stateWith(doorOf(2, kChips), 50)));
        auto* overlay = openCalendar();
        ASSERT_TRUE(overlay);
        // Chips come first and the tested type second, so one game reward in a mixed list is
        // enough to close the calendar.
        overlay->showOverlay("collectgift", {{"rewards", json::array({kChips, {{"type", row.type}, {"amount", 1}}})}});
        // The second gift appears at 2500 ms and brings Collect with it.
        engine::runtime().advance(2600);
        auto view = std::dynamic_pointer_cast<dbc::CompleteGiftFieldOverlay>(overlay->subView());
        ASSERT_TRUE(view && view->collectButton());
        const auto before = server().requests(kGift).size();
        const auto beats = heartbeats();
        tap(view->collectButton());
        // Gives up the test's own hold on the view, which the tap has already ended.
        view.reset();
        // Looked at before the server has answered: the gift view doesn't wait for the reply.
        EXPECT_FALSE(overlay->subView()) << "closed at once";
        ASSERT_TRUE(waitForAnswersOf(kGift, before + 1));
        // Closing the whole calendar may follow the answer, so the clock runs on a little before
        // it is checked.
        engine::runtime().advance(50);
        EXPECT_EQ(server().requests(kGift).size(), before + 1);
        EXPECT_EQ(!uiManager->getCurrentOverlay(), row.closesCalendar);
        EXPECT_EQ(heartbeats(), beats + (row.closesCalendar ? 1 : 0));
        if (uiManager->getCurrentOverlay()) {
            EXPECT_FALSE(dynamic_cast<dbc::CalendarOverlay*>(uiManager->getCurrentOverlay().get())->subView())
                << "a refusal shows nothing";
            // Rows that keep the calendar open hide it here, so that the next row starts with a
            // new one.
            uiManager->hideOverlay();
        }
    }
}

}  // namespace
