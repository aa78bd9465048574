// The first generation's shop pages in the hub, on the virtual clock
// against the test server: the joker exchange and booster, the Plus offer
// with a scripted store, the donation slider and the thanks.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storemanager/PurchaseTypes.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/overlay/ClassicOverlayEdition.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/donation/ClassicDonation.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/plus-feature/ClassicPlusFeature.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/dbc/ClassicTest.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using dbc::Operation;

// The server state the tests here start from, with `stars` as the balance. Two exchange offers
// cost 5 jokers for 1 and 6 jokers for 30, so both the singular and the plural text occur. The
// booster costs 5 jokers for 2 hours. The donation total of 812.4 has a fraction on purpose: the
// thanks page has to turn it into a whole number. Changing a number here shifts expectations in
// several tests below.
json classicState(double stars) {
    json state = smallState("", stars);
    state.erase("subTheme");
    state["plus"] = {{"price", "499"}, {"slug", "dbc-plus-halloween19"}, {"bought", false}};
    state["jokerExchange"] = json::array({{{"amount", 1}, {"jokers", 5}}, {{"amount", 30}, {"jokers", 6}}});
    state["boosters"] = json::array({{{"jokers", 5}, {"hours", 2}}});
    state["donations"] = {{"amount", 812.4}, {"progress", 0.5}};
    return state;
}

// Runs a classic calendar with one overlay at a time. SetUp registers the modules before the
// calendar starts, `open` replaces the current overlay with a fresh one on the wanted page, and
// `page<T>()` fetches that page for checking. Balances and prices come from the installed state,
// jokers from the user data.
class ClassicPagesTest : public ClassicServiceTest {
protected:
    void SetUp() override {
        ClassicServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        dbc::registerClassic();
        // Plain doors: the pages are what is tested.
        dbc::calendarModules().add<dbc::modules::DoorsMake>(
            dbc::classicEdition().theme.requirePath, dbc::CalendarOverlay::kDoorsModule,
            [](std::weak_ptr<dbc::CalendarHost>) {
                dbc::DoorsPage page;
                // A blank group and callbacks that do nothing: a test that falls back to the doors
                // gets a page without real door content.
                page.view = engine::Group::create();
                page.activate = [] {};
                page.deactivate = [](bool) {};
                page.destroy = [] {};
                return page;
            });
        // Stands in for the bail-out, so a test can recognise it by its name in uiManager without
        // building the real one.
        addPlainOverlay(dbc::JokerToElixirOverlay::kBailout);
        start("halloween19", classicState(57));
        // The base for time left: a booster ending at 1125 has 125 seconds to go.
        dataManager->setServerTime(1000);
    }
    void TearDown() override {
        // Still empty if a test failed before its first `open`. The overlay goes first, while the
        // calendar it was built on is still there.
        if (overlay) overlay->destroy();
        ClassicServiceTest::TearDown();
    }
    void start(const char* theme, const json& state) {
        // A fatal assertion leaves just the function it stands in. The wrapper makes `start`
        // return as well, so the next line does not touch a calendar that failed to start.
        ASSERT_NO_FATAL_FAILURE(startClassic(theme, state));
        calendar->setFirstStart("calendar", true);
    }
    // Hands the state straight to the running calendar, without a request. `answer` wraps it as a
    // server reply, from which the calendar's part is taken out again.
    void install(const json& state) { calendar->setData(answer(state)["daily-bonus-calendar"]); }
    void open(const std::string& option, json params = json::object()) {
        // Destroys the previous page's overlay before the pointer is replaced, so a test may call
        // this repeatedly in a loop.
        if (overlay) overlay->destroy();
        overlay = std::make_shared<dbc::CalendarOverlay>(dbc::classicOverlayEdition());
        overlay->init(json{{"initalMenu", option}, {"initalMenuParams", std::move(params)}});
    }
    template <class Page>
    std::shared_ptr<Page> page() const {
        // Null both when the doors are showing and when another kind of page is open, so asserting
        // the result checks that the right page came up.
        return std::dynamic_pointer_cast<Page>(overlay->subView());
    }
    std::string loca(const std::string& key, const kit::TextParams& params = {}) const {
        return calendar->getLocaText(key, params);
    }
    static void tap(const std::shared_ptr<engine::DisplayObject>& object) {
        // Ends this helper on a null object instead of crashing. The calling test carries on after
        // the failure.
        ASSERT_TRUE(object);
        object->deliverTap(engine::TapEvent{});
    }
    std::size_t requestsOf(Operation operation) const { return server().requests(dbc::pathOf(operation)).size(); }
    void jokers(int count) { dataManager->setUser({{"jackpotJoker", count}}); }

    std::shared_ptr<dbc::CalendarOverlay> overlay;
};

// --- Jokers and the booster -------------------------------------------------------------

TEST_F(ClassicPagesTest, TheExchangeWearsTheGenerationsWindowAndClosesFromItsCorner) {
    open("jokertoelixir", {{"day", 1}});
    auto joker = page<dbc::JokerToElixirOverlay>();
    ASSERT_TRUE(joker);
    ASSERT_TRUE(joker->title());
    EXPECT_EQ(joker->title()->text(), loca("j2e_title"));
    EXPECT_EQ(joker->title()->field()->style().fontSize, 17);
    EXPECT_EQ(joker->booster().label->field()->style().fontSize, 19);
    EXPECT_EQ(joker->booster().description->text(), loca("j2booster_desc_plural", {{"amount", "2"}}));
    // The amount received picks the text: 1 takes the singular key, 30 the plural one.
    EXPECT_EQ(joker->package(1).description->text(), loca("j2e_desc_single", {{"amount", "1"}}));
    EXPECT_EQ(joker->package(2).description->text(), loca("j2e_desc_plural", {{"amount", "30"}}));
    EXPECT_EQ(joker->package(2).description->field()->style().wrapWidth, 130) << "the descriptions wrap at 130";
    // The state has two exchange offers, so the third slot shows the price 99 instead of one from
    // the server.
    EXPECT_EQ(joker->package(3).label->text(), loca("j2e_purchase_btn_text", {{"joker", "99"}})) << "no third package";
    EXPECT_FALSE(joker->closeButton()) << "no corner button of the screen";
    tap(joker->view()->findByName("dbc.joker.close"));
    EXPECT_FALSE(overlay->subView());
}

TEST_F(ClassicPagesTest, ARunningBoosterReadsItsTimeSmallAndTakesNoTap) {
    // Ten jokers cover the price of 5, so a tap without effect cannot be put down to a lack of
    // jokers.
    jokers(10);
    inventoryManager->refreshInventoryData(
        {{"active", {{"dbc-booster", {{"category", "daily-bonus-calendar-booster"}, {"end", "1125"}}}}}});
    open("jokertoelixir", {{"day", 1}});
    auto joker = page<dbc::JokerToElixirOverlay>();
    ASSERT_TRUE(joker && joker->booster().view);
    // 1125 - 1000 = 125 seconds, which is 2 minutes and 5 seconds. The seconds are padded to two
    // digits, the minutes are not.
    EXPECT_EQ(joker->booster().label->text(), loca("booster_time", {{"minutes", 2}, {"seconds", "05"}}));
    EXPECT_EQ(joker->booster().label->field()->style().fontSize, 10);
    tap(joker->booster().button);
    EXPECT_EQ(requestsOf(Operation::BuyBooster), 0u);
    // No bail-out either: a running booster ignores the tap before the joker count matters.
    EXPECT_FALSE(uiManager->getCurrentOverlayName());
}

TEST_F(ClassicPagesTest, FewerJokersThanThePriceOpenTheBailOutEnoughExchangeARefusalStays) {
    // One short of the first package's price of 5.
    jokers(4);
    open("jokertoelixir", {{"day", 1}});
    auto joker = page<dbc::JokerToElixirOverlay>();
    ASSERT_TRUE(joker);
    tap(joker->package(1).button);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(dbc::JokerToElixirOverlay::kBailout));
    EXPECT_EQ(requestsOf(Operation::ExchangeJokers), 0u);
    uiManager->hideOverlay();

    // Exactly the price, which has to be enough.
    jokers(5);
    server().setReply(dbc::pathOf(Operation::ExchangeJokers), answer(classicState(57), false, "not now"));
    tap(joker->package(1).button);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return joker->refusal() != nullptr; }, 8000));
    EXPECT_EQ(overlay->subView(), joker) << "a refusal keeps the page";
    EXPECT_EQ(joker->refusal()->text()->text(), "not now");

    server().setReply(dbc::pathOf(Operation::ExchangeJokers), answer(classicState(57)));
    tap(joker->package(1).button);
    // The refused request counts too, so this waits for the second one, whose body has index 1.
    // `jokerAmount` is the 5 jokers paid, not the 1 received.
    ASSERT_TRUE(waitForRequests(dbc::pathOf(Operation::ExchangeJokers), 2));
    EXPECT_EQ(bodyOf(dbc::pathOf(Operation::ExchangeJokers), 1)["jokerAmount"], 5);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !overlay->subView(); }, 8000)) << "a success closes";
}

// --- Plus --------------------------------------------------------------------------------

class ClassicPlusTest : public ClassicPagesTest {
protected:
    void SetUp() override {
        ClassicPagesTest::SetUp();
        // "0.00 €" is what the page gets for a product the store does not know; the Unknown row
        // below expects no price button for it.
        storeLinks->productPrice = [this](const std::string&) { return known ? std::string("4,99 €") : "0.00 €"; };
        storeLinks->loadProductsThen = [this](const std::vector<std::string>&, std::function<void()> then) {
            pendingLoad = std::move(then);
        };
        storeLinks->purchaseOwnLayer = [this](const std::string&, const std::string&, PurchaseCallback done) {
            ++purchases;
            pendingPurchase = std::move(done);
        };
    }
    void answerLoad(bool knowsProduct) {
        // Set before the callback runs, because the page asks for the price in response to it.
        known = knowsProduct;
        ASSERT_TRUE(pendingLoad);
        // Taken out and cleared before the call, so a load started from within the callback is
        // kept and not wiped afterwards.
        auto then = std::move(pendingLoad);
        pendingLoad = {};
        then();
    }
    std::shared_ptr<dbc::ClassicPlusFeature> openPlus() {
        open("buyplusfeature");
        return page<dbc::ClassicPlusFeature>();
    }
    bool known = false;
    // Store flows started, not purchases completed.
    int purchases = 0;
    std::function<void()> pendingLoad;
    PurchaseCallback pendingPurchase;
};

TEST_F(ClassicPlusTest, ThePriceAndTheBuyAreaFollowWhatTheStoreKnows) {
    struct Row {
        const char* name;
        std::optional<bool> storeAnswers;  // nothing: the web shop, which never answers
        bool price, buyArea;
    };
    for (const auto& row : {Row{"Known", true, true, true}, Row{"Unknown", false, false, true},
                            Row{"WebShop", std::nullopt, false, false}}) {
        SCOPED_TRACE(row.name);
        auto plus = openPlus();
        ASSERT_TRUE(plus);
        EXPECT_FALSE(plus->buyArea()) << "not before the store answers";
        // Tests whether there is an answer, not what it says: the Unknown row holds false and
        // still gets its callback, while WebShop gets none.
        if (row.storeAnswers) answerLoad(*row.storeAnswers);
        // Drops the load WebShop left open, so that it cannot reach the next page.
        pendingLoad = {};
        EXPECT_EQ(static_cast<bool>(plus->priceButton()), row.price);
        EXPECT_EQ(static_cast<bool>(plus->buyArea()), row.buyArea);
        if (row.price) { EXPECT_EQ(plus->priceLabel()->text(), "4,99 €"); }
        if (row.buyArea) {
            auto area = plus->buyArea()->findByName("dbc.plus.price");
            ASSERT_TRUE(area);
            EXPECT_DOUBLE_EQ(area->width(), 130);
            EXPECT_DOUBLE_EQ(area->height(), 70);
        }
    }
    // A price arriving after the page closed draws nothing.
    auto plus = openPlus();
    // Leaves the page while its load is still open. The local pointer keeps the page object alive
    // for the check after the late answer.
    overlay->showOverlay("calendar", json::object());
    answerLoad(true);
    EXPECT_FALSE(plus->buyArea());
}

TEST_F(ClassicPlusTest, AfterTheStoreTheDoorsComeBackFromTheFetchedStateAFailureStays) {
    struct Row {
        const char* name;
        // Nothing means the purchase was booked; a value is the reason it was not.
        std::optional<int> storeAnswer;
        bool owned;
    };
    for (const auto& row : {Row{"Booked", std::nullopt, true}, Row{"Cancelled", kPurchaseNotBooked, false}}) {
        SCOPED_TRACE(row.name);
        // Back to a calendar without Plus, since the Booked round ends with it owned.
        install(classicState(57));
        auto plus = openPlus();
        answerLoad(true);
        auto area = plus->buyArea()->findByName("dbc.plus.price");
        // The first flow is still open, as its callback is held back, so the second tap must not
        // start another.
        tap(area);
        tap(area);
        EXPECT_EQ(purchases, 1) << "one store flow at a time";
        json after = classicState(57);
        after["plus"]["bought"] = row.owned;
        // Has to be in place before the store callback, which sets off the fetch.
        server().setReply(kInit, answer(after));
        const auto inits = answersOf(kInit);
        ASSERT_TRUE(pendingPurchase);
        pendingPurchase(row.storeAnswer);
        ASSERT_TRUE(engine::runtime().runUntil([&] { return !overlay->subView(); }, 8000)) << "the doors";
        EXPECT_EQ(answersOf(kInit), inits + 1) << "after the state was fetched";
        // Ownership follows the fetched state, which the server reply decides here.
        EXPECT_EQ(calendar->hasPlus(), row.owned);
        // The count is compared with 1 in the next round again.
        purchases = 0;
    }
    // A store that fails without a cancel never calls back: the page stays.
    auto plus = openPlus();
    answerLoad(true);
    tap(plus->buyArea()->findByName("dbc.plus.price"));
    engine::runtime().advance(5000);
    EXPECT_EQ(overlay->subView(), plus);
}

// --- Donation ----------------------------------------------------------------------------

TEST(ClassicDonationSlider, StartsAtATenthCentredWhenEmptyAndEndsAtTheCap) {
    constexpr double W = 300;
    struct Row {
        double balance;
        double cap, start, startX;
        double atLeft, atRight;
    };
    const Row rows[] = {
        {57, 57, 6, -118, 1, 57},
        {4, 4, 1, -75, 1, 4},
        {2500, 999, 100, -120, 1, 999},
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.balance);
        const dbc::DonationSlider slider(row.balance, W, true);
        EXPECT_EQ(slider.cap, row.cap);
        EXPECT_EQ(slider.start, row.start);
        EXPECT_EQ(slider.startX, row.startX);
        EXPECT_TRUE(slider.draggable);
        // The track runs from -150 to 150, so -W and W lie well outside it and the amount has to
        // be clamped: to 1 on the left, or 0 without stars, and to the cap on the right.
        EXPECT_EQ(slider.amountAt(-W), row.atLeft);
        EXPECT_EQ(slider.amountAt(W), row.atRight);
    }
}

TEST_F(ClassicPagesTest, DonatingLeadsToTheThanksARefusalExplainsOnTheGenericLayer) {
    start("xmas18", classicState(57));
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        server().setReply(dbc::pathOf(Operation::Donate), answer(classicState(50), accepted));
        // Requests add up over both rounds, so this count is also the index of the next request's
        // body.
        const auto before = requestsOf(Operation::Donate);
        open("donation");
        auto donation = page<dbc::ClassicDonation>();
        ASSERT_TRUE(donation);
        // A tenth of 57, rounded up. The second round expects 6 again although the refused answer
        // carried 50 stars, which would give 5: a refusal leaves the balance alone.
        EXPECT_EQ(donation->bubble()->text(), "6");
        tap(donation->donateButton()->view());
        tap(donation->donateButton()->view());
        ASSERT_TRUE(waitForRequests(dbc::pathOf(Operation::Donate), before + 1));
        EXPECT_EQ(bodyOf(dbc::pathOf(Operation::Donate), before)["amount"], 6);
        if (!accepted) {
            ASSERT_TRUE(engine::runtime().runUntil([&] { return donation->notEnough() != nullptr; }, 8000));
            EXPECT_EQ(donation->notEnough()->titleText()->text(), kit::Utils::toUpper(loca("not_enought_stars")));
            tap(donation->notEnough()->confirmButton()->view());
            EXPECT_EQ(overlay->subView(), donation) << "only the layer closes";
            continue;
        }
        ASSERT_TRUE(engine::runtime().runUntil([&] { return page<dbc::ClassicThankYou>() != nullptr; }, 8000));
        // Checked once the answer has been handled, when a second request would have shown up.
        EXPECT_EQ(requestsOf(Operation::Donate), before + 1) << "the second tap waited";
    }
}

TEST_F(ClassicPagesTest, WithoutStarsTheKnobStaysInTheMiddleAndTheButtonWaits) {
    start("xmas18", classicState(0));
    open("donation");
    auto donation = page<dbc::ClassicDonation>();
    ASSERT_TRUE(donation);
    EXPECT_EQ(donation->knob()->x(), 0);
    EXPECT_EQ(donation->bubble()->text(), "0");
    // Far beyond the end of the track, yet there is nothing to give.
    donation->dragTo(1000);
    EXPECT_EQ(donation->amount(), 0);
    EXPECT_TRUE(donation->donateButton()->touch()->isBlocked());
    // Called directly, past the blocked button: the method itself has to hold back as well.
    donation->donate();
    // Gives a request time to go out; without it a count of 0 would prove little.
    engine::runtime().advance(500);
    EXPECT_EQ(requestsOf(Operation::Donate), 0u);
}

TEST_F(ClassicPagesTest, TheThanksCountsTheMoneyRaisedAndFillsTheBarToItsProgress) {
    start("xmas18", classicState(57));
    open("donationthankyou");
    auto thanks = page<dbc::ClassicThankYou>();
    ASSERT_TRUE(thanks);
    EXPECT_EQ(thanks->total()->text(), dbc::ClassicThankYou::totalText(0));
    EXPECT_EQ(thanks->fill()->x(), -thanks->barWidth()) << "empty at first";
    // A little past the end of the animation, so the final values are read and not a step on the
    // way.
    engine::runtime().advance(dbc::ClassicThankYou::kFillMs + 100);
    // 812.4 is rounded up; rounding to the nearest would show 812.
    EXPECT_EQ(thanks->total()->text(), "813 €");
    // The fill slides in from the left: -barWidth is empty and 0 would be full, so a progress of
    // 0.5 stops halfway.
    EXPECT_DOUBLE_EQ(thanks->fill()->x(), -thanks->barWidth() / 2) << "half the bar";
    tap(thanks->closeButton()->view());
    EXPECT_FALSE(overlay->subView());
}

// --- Door hints in every theme -----------------------------------------------------------

TEST_F(ClassicPagesTest, EveryThemeTellsAMissedDoorFromAWaitingOne) {
    // Pins the zone, so that local dates do not depend on the machine.
    engine::setTimeZone("Europe/Berlin");
    for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
        start(theme, classicState(57));
        // Exactly the moment of day 2, the edge between the two hints: door 1 is missed, while
        // door 2 itself still counts as waiting, like door 5. It is read after `start`, from the
        // theme's own calendar.
        dataManager->setServerTime(calendar->getCalendarDay(2).moment);
        struct Row {
            std::int64_t day;
            std::string text;
        };
        for (const auto& row : {Row{1, "previous_open"}, Row{2, "this_door_closed_wait"}, Row{5, "this_door_closed_wait"}}) {
            SCOPED_TRACE(std::string(theme) + " " + std::to_string(row.day));
            open("calendar");
            overlay->showOverlay("lockedfield", {{"day", row.day}});
            // A plain pointer is enough, as the overlay holds the page while it is shown.
            const auto* hint = dynamic_cast<const dbc::FieldHint*>(overlay->subView().get());
            ASSERT_TRUE(hint);
            // `texts()` holds keys, not translated text, so these comparisons do without `loca`.
            EXPECT_EQ(hint->texts().title, "door_closed");
            EXPECT_EQ(hint->texts().text, row.text);
            EXPECT_EQ(hint->texts().date.empty(), row.text == "previous_open") << "a waiting door names its date";
            EXPECT_TRUE(hint->layer());
        }
    }
}

}  // namespace
