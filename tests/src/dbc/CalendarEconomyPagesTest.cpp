// The calendar's shop pages through the calendar overlay on the virtual
// clock: the Plus offer with a scripted store, the joker exchange and
// booster against the test server, the donation slider and its answers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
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
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/donation/DonationOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/plus/PlusFeatureOverlay.h"
#include "tests/src/dbc/CalendarPagesTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using dbc::Operation;

// --- Plus ----------------------------------------------------------------------------

TEST_F(CalendarPagesTest, ThePlusTallyCountsExactKinds) {
    // One row per case: the Plus rewards to put behind doors, and the four display texts expected
    // for them. Only the texts of PlusFigures are compared here, so the rows leave its has-flags
    // at their defaults.
    struct Row {
        const char* name;
        std::vector<json> rewards;
        dbc::PlusFigures figures;
    };
    // The expected texts pin how rewards are matched. Type names are case-sensitive, so "Raffle"
    // adds nothing while "raffle" gives x1, and its amount of 4 is ignored because doors are
    // counted, not tickets. A mystery box counts only with subType 3, as a number or as the text
    // "3", which makes x2 out of the four boxes. An unknown type or an empty reward adds nothing,
    // so six rewards give x4 boosters.
    const std::vector<Row> rows = {
        {"ChipsAndTwoJokers",
         {{{"type", "chips"}, {"amount", 5000}}, {{"type", "jackpotjoker"}}, {{"type", "jackpotjoker"}}},
         {kit::Utils::formatNumber2(5000), "x0", "x0", "x2"}},
        {"ChipsBelowNothing", {{{"type", "chips"}, {"amount", -500}}}, {"0", "x0", "x0", "x0"}},
        {"OnlyExactRaffle", {{{"type", "Raffle"}}, {{"type", "raffle"}, {"amount", 4}}}, {"0", "x0", "x1", "x0"}},
        {"MysteryBoxesBySubType",
         {{{"type", "dbcmysterybox"}, {"subType", 3}},
          {{"type", "dbcmysterybox"}, {"subType", "3"}},
          {{"type", "dbcmysterybox"}, {"subType", 2}},
          {{"type", "DBCMysteryBox"}, {"subType", 3}}},
         {"0", "x2", "x0", "x0"}},
        {"EveryBoosterKind",
         {{{"type", "xpbooster"}}, {{"type", "personaljackpotbooster"}}, {{"type", "matchthree"}},
          {{"type", "paymentbonus50"}}, {{"type", "somethingelse"}}, json::object()},
         {"0", "x0", "x0", "x4"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<dbc::FieldConfig> fields;
        int day = 1;
        // Each reward gets a door of its own, numbered from 1, so a figure such as x2 stands for
        // two separate doors.
        for (const auto& reward : row.rewards) fields.push_back(dbc::FieldConfig::from(plusDoor(day++, reward)));
        fields.push_back(dbc::FieldConfig::from(door(day, true, false)));  // no Plus reward: not counted
        // The tally and the formatting are checked together: plusRewardTally() adds up over the
        // doors and plusFigures() turns the sums into the texts a page shows. Negative chips come
        // out as "0" rather than "-500".
        const auto figures = dbc::plusFigures(dbc::plusRewardTally(fields));
        EXPECT_EQ(figures.chips, row.figures.chips);
        EXPECT_EQ(figures.mysteryBoxes, row.figures.mysteryBoxes);
        EXPECT_EQ(figures.raffleTickets, row.figures.raffleTickets);
        EXPECT_EQ(figures.boosters, row.figures.boosters);
    }
}

TEST_F(CalendarPagesTest, APlusFigureKnowsWhetherADoorHoldsItAndAnEmptyCookieBoxIsLeftOut) {
    // The four flags are separate from the texts: a figure reading "0" or "x0" is still a text,
    // and only the flag says whether a door contributes to it.
    struct FigureRow {
        const char* name;
        std::vector<json> rewards;
        bool chips, boxes, tickets, boosters;
    };
    // The second row has doors with boxes, but one lacks a subType and the other has 1, so no box
    // is counted and the flag stays false. The chips row shows that a reward of -500 does not
    // count as holding chips either.
    const std::vector<FigureRow> figureRows = {
        {"Nothing", {}, false, false, false, false},
        {"BoxesOfOtherSubTypes", {{{"type", "dbcmysterybox"}}, {{"type", "dbcmysterybox"}, {"subType", 1}}},
         false, false, false, false},
        {"ChipsBelowNothing", {{{"type", "chips"}, {"amount", -500}}}, false, false, false, false},
        {"OneOfEach",
         {{{"type", "chips"}, {"amount", 10}}, {{"type", "dbcmysterybox"}, {"subType", 3}}, {{"type", "raffle"}},
          {{"type", "xpbooster"}}},
         true, true, true, true},
    };
    for (const auto& row : figureRows) {
        SCOPED_TRACE(row.name);
        std::vector<dbc::FieldConfig> fields;
        int day = 1;
        for (const auto& reward : row.rewards) fields.push_back(dbc::FieldConfig::from(plusDoor(day++, reward)));
        const auto figures = dbc::plusFigures(dbc::plusRewardTally(fields));
        EXPECT_EQ(figures.hasChips, row.chips);
        EXPECT_EQ(figures.hasMysteryBoxes, row.boxes);
        EXPECT_EQ(figures.hasRaffleTickets, row.tickets);
        EXPECT_EQ(figures.hasBoosters, row.boosters);
    }
    // A setting as the server might send it, and the number of cookies the text should name;
    // nullopt means that no text is made at all.
    struct CookieRow {
        json setting;
        std::optional<int> cookies;
    };
    // Null, zero, negative, huge and non-numeric settings give no text. A numeric text is read, so
    // "12" names 12 cookies, and a fraction is cut rather than rounded, so 7.9 names 7.
    const std::vector<CookieRow> cookieRows = {
        {json(), std::nullopt},   {0, std::nullopt},  {-5, std::nullopt}, {1e300, std::nullopt},
        {"none", std::nullopt},   {10, 10},           {"12", 12},         {7.9, 7},
    };
    for (const auto& row : cookieRows) {
        SCOPED_TRACE(row.setting.dump());
        const auto text = dbc::plusCookieText(row.setting);
        // Presence is asserted first because the comparison below dereferences both optionals; a
        // row with nullopt on both sides is finished here.
        ASSERT_EQ(text.has_value(), row.cookies.has_value());
        if (text) {
            EXPECT_EQ(*text, loca("plus_cookiebox_desc", {{"amount", *row.cookies}}));
        }
    }
}

// Puts a Plus offer into the calendar state and replaces the store with callbacks that the test
// holds back. A test therefore decides when a product load or a purchase is answered, and can look
// at the page in between.
class PlusPageTest : public CalendarPagesTest {
protected:
    // The base set-up has to run first, since the state is installed into what it creates. The
    // three doors give the figures the tests expect: 5000 chips and two jokers, which show as
    // boosters "x2".
    void SetUp() override {
        CalendarPagesTest::SetUp();
        state = smallState();
        state["plus"] = {{"price", "499"}, {"slug", "dbc-plus"}, {"bought", false}};
        state["calendar"]["rewards"] = json::array({plusDoor(1, {{"type", "chips"}, {"amount", 5000}}),
                                                    plusDoor(2, {{"type", "jackpotjoker"}}),
                                                    plusDoor(3, {{"type", "jackpotjoker"}})});
        install(state);
        // Until a load has been answered with a price the store reports "0.00 €", which the page
        // must treat as no price. The price drawn on the button is this store text, not the "499"
        // from the state.
        storeLinks->productPrice = [this](const std::string&) { return loaded ? std::string("4,99 €") : "0.00 €"; };
        // The load is only counted and its continuation parked; nothing proceeds until
        // answerLoad() runs it. A second load before that would replace the parked one.
        storeLinks->loadProductsThen = [this](const std::vector<std::string>&, std::function<void()> then) {
            ++loads;
            pendingLoad = std::move(then);
        };
        // Leaving the purchase unanswered keeps the store flow open, which is what lets a test tap
        // a second time while the first purchase is still running.
        storeLinks->purchaseOwnLayer = [this](const std::string&, const std::string&, PurchaseCallback done) {
            ++purchases;
            pendingPurchase = std::move(done);
        };
    }
    // Sets the price state before running the continuation, because the page asks for the price
    // from within it. The callback is moved out and the member emptied first, so a load started by
    // the callback itself stays parked for the next call. The ASSERT leaves only this helper, not
    // the test that called it.
    void answerLoad(bool withPrice) {
        loaded = withPrice;
        ASSERT_TRUE(pendingLoad);
        auto then = std::move(pendingLoad);
        pendingLoad = {};
        then();
    }
    // Kept as a member so that a test can change one field and install the whole state again.
    json state;
    bool loaded = false;
    int loads = 0, purchases = 0;
    std::function<void()> pendingLoad;
    PurchaseCallback pendingPurchase;
};

// For an owner there is nothing to sell, so the page must neither ask the store nor draw a price
// button. The figures still come from the doors, the same way as on the offer page.
TEST_F(PlusPageTest, AnOwnerSeesTheInformationPageWithoutAStoreLoad) {
    state["plus"]["bought"] = true;
    install(state);
    open("buyplusfeature");
    auto plus = page<dbc::PlusFeatureOverlay>();
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->headline()->text(), loca("plus_headline_purchased"));
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(plus->priceButton());
    EXPECT_EQ(plus->figures().chips, kit::Utils::formatNumber2(5000));
    EXPECT_EQ(plus->figures().boosters, "x2");
    EXPECT_FALSE(plus->cookieText()) << "no setting: no box reading \"0 more cookies\"";
    EXPECT_TRUE(plus->view()->findByName("chips") && plus->view()->findByName("boosters"));
    // No door holds a box or a ticket: their pictures still carry a figure.
    EXPECT_TRUE(plus->view()->findByName("mysteryBoxes") && plus->view()->findByName("raffleTickets"));
    EXPECT_EQ(plus->figures().mysteryBoxes, "x0");
    EXPECT_EQ(plus->figures().raffleTickets, "x0");
    EXPECT_EQ(plus->view()->x(), 0) << "full screen";
    // The close button comes after 500 ms and leads to the doors.
    ASSERT_TRUE(plus->closeButton());
    EXPECT_FALSE(plus->closeButton()->isVisible());
    engine::runtime().advance(500);
    EXPECT_TRUE(plus->closeButton()->isVisible());
    tap(plus->closeButton());
    EXPECT_FALSE(overlay->subView());
    EXPECT_EQ(overlay->doorsMode(), dbc::DoorsMode::Active);
}

// Both cases run in one fixture, the one with a price first. In the second pass the store
// therefore still has its price when the page opens, and the button must stay away all the same
// until that page's own load is answered, this time without a price.
TEST_F(PlusPageTest, APriceDrawsTheButtonAndNoPriceDrawsNone) {
    for (const bool withPrice : {true, false}) {
        SCOPED_TRACE(withPrice);
        open("buyplusfeature");
        auto plus = page<dbc::PlusFeatureOverlay>();
        ASSERT_TRUE(plus);
        EXPECT_EQ(plus->headline()->text(), loca("plus_headline_ask"));
        EXPECT_FALSE(plus->priceButton()) << "not before the store answers";
        answerLoad(withPrice);
        EXPECT_EQ(static_cast<bool>(plus->priceButton()), withPrice);
        if (withPrice) {
            EXPECT_EQ(plus->priceLabel()->text(), "4,99 €");
            auto area = plus->priceButton()->findByName("dbc.plus.price");
            ASSERT_TRUE(area);
            // The tap area has a fixed size, whatever the length of the price text.
            EXPECT_DOUBLE_EQ(area->width(), 130);
            EXPECT_DOUBLE_EQ(area->height(), 70);
        }
    }
}

TEST_F(PlusPageTest, APriceArrivingAfterTheCloseDrawsNothing) {
    open("buyplusfeature");
    // This shared pointer keeps the page object alive after the overlay has dropped it, so it can
    // still be examined once the late answer has come.
    auto plus = page<dbc::PlusFeatureOverlay>();
    ASSERT_TRUE(plus);
    overlay->showOverlay("calendar", json::object());
    // The answer does bring a price, so the button can be absent only because the page was closed
    // before.
    answerLoad(true);
    EXPECT_FALSE(plus->priceButton());
}

// Follows a purchase from the tap through the store's answer and a new userInit to a freshly built
// page. A cancelled purchase takes the same path as a booked one; only the fetched state decides
// which page appears.
TEST_F(PlusPageTest, APurchaseRebuildsThePageFromTheFetchedStateAndTwoTapsBuyOnce) {
    struct Row {
        const char* name;
        // No value means the purchase was booked; kPurchaseNotBooked stands for a cancelled one.
        std::optional<int> storeAnswer;
        bool owned;
    };
    for (const auto& row : {Row{"Booked", std::nullopt, true}, Row{"Cancelled", kPurchaseNotBooked, false}}) {
        SCOPED_TRACE(row.name);
        purchases = 0;
        state["plus"]["bought"] = false;
        install(state);
        open("buyplusfeature");
        answerLoad(true);
        auto plus = page<dbc::PlusFeatureOverlay>();
        ASSERT_TRUE(plus && plus->priceButton());
        auto area = plus->priceButton()->findByName("dbc.plus.price");
        tap(area);
        // The first purchase is still parked in pendingPurchase at this point, so the second tap
        // meets a running store flow and must not start another.
        tap(area);
        EXPECT_EQ(purchases, 1) << "one store flow at a time";
        json after = state;
        after["plus"]["bought"] = row.owned;
        // The reply has to be in place before the purchase is answered, since that answer triggers
        // the fetch. The request count is taken for the same reason just before it.
        server().setReply(kInit, answer(after));
        const auto inits = initRequests();
        ASSERT_TRUE(pendingPurchase);
        pendingPurchase(row.storeAnswer);
        // The rebuild shows as a different page object. Holding the old one in plus also
        // guarantees that the new page cannot get the same address and be mistaken for it.
        ASSERT_TRUE(engine::runtime().runUntil([&] { return page<dbc::PlusFeatureOverlay>() != plus; }, 8000));
        EXPECT_EQ(initRequests(), inits + 1);
        auto rebuilt = page<dbc::PlusFeatureOverlay>();
        ASSERT_TRUE(rebuilt);
        EXPECT_EQ(rebuilt->headline()->text(), loca(row.owned ? "plus_headline_purchased" : "plus_headline_ask"));
        // A rebuilt offer page starts a product load of its own and has no button until that is
        // answered. An owner's page starts none, so calling answerLoad() there would fail on its
        // assertion.
        if (!row.owned) answerLoad(true);
        EXPECT_EQ(static_cast<bool>(rebuilt->priceButton()), !row.owned);
    }
}

// --- Jokers and the booster -------------------------------------------------------------

class JokerPageTest : public CalendarPagesTest {
protected:
    // Offers two packages for a page with three rows, so the third shows what a row without an
    // offer looks like. The server time of 1000 is the base for the booster's remaining time in
    // the countdown test.
    void SetUp() override {
        CalendarPagesTest::SetUp();
        state = smallState();
        state["jokerExchange"] = json::array({{{"amount", 1}, {"jokers", 2}}, {{"amount", 30}, {"jokers", 5}}});
        state["boosters"] = json::array({{{"jokers", 4}, {"hours", 1}}});
        install(state);
        dataManager->setServerTime(1000);
    }
    // Sets the jokers the user owns. It can be called while the page is open, because the page
    // compares the count with the price at the tap.
    void jokers(int count) { dataManager->setUser({{"jackpotJoker", count}}); }
    std::shared_ptr<dbc::JokerToElixirOverlay> openPage() {
        open("jokertoelixir", {{"day", 1}});
        return page<dbc::JokerToElixirOverlay>();
    }
    json state;
};

TEST_F(JokerPageTest, RowsShowTheirPackagesAMissingOneOffers99For99) {
    auto joker = openPage();
    ASSERT_TRUE(joker);
    // An amount of exactly 1 takes the singular text and 30 the plural one; the booster's hours
    // below follow the same rule with 1 and 24.
    EXPECT_EQ(joker->package(1).description->text(), loca("j2e_desc_single", {{"amount", "1"}}));
    EXPECT_EQ(joker->package(2).description->text(), loca("j2e_desc_plural", {{"amount", "30"}}));
    EXPECT_EQ(joker->package(2).amount->text(), loca("j2e_multiplier", {{"amount", "30"}}));
    EXPECT_EQ(joker->package(3).label->text(), loca("j2e_purchase_btn_text", {{"joker", "99"}}));
    EXPECT_EQ(joker->package(3).description->text(), loca("j2e_desc_plural", {{"amount", "99"}}));
    ASSERT_TRUE(joker->booster().view);
    EXPECT_EQ(joker->booster().description->text(), loca("j2booster_desc_singular", {{"amount", "1"}}));
    EXPECT_EQ(joker->booster().label->text(), loca("j2e_purchase_btn_text", {{"joker", "4"}}));

    state["boosters"] = json::array({{{"jokers", 4}, {"hours", 24}}});
    install(state);
    // Each change of the state needs the page opened again, as the rows are read from the page
    // built for that state.
    joker = openPage();
    EXPECT_EQ(joker->booster().description->text(), loca("j2booster_desc_plural", {{"amount", "24"}}));
    // The positions are measured on the page with a booster before the offer is erased, so the
    // layout without one is checked relative to them and not against fixed coordinates.
    const double boosterY = joker->booster().view->y(), firstWithBooster = joker->package(1).view->y();
    const double step = joker->package(2).view->y() - firstWithBooster;
    state.erase("boosters");
    install(state);
    joker = openPage();
    EXPECT_FALSE(joker->booster().view) << "no offer, no row";
    // The packages move up into the booster's room, a little past its middle.
    EXPECT_NEAR(joker->package(1).view->y(), boosterY + 0.3 * step, 1e-9);
    // The rows move as a block: the distance between two packages is the same with and without the
    // booster row.
    EXPECT_DOUBLE_EQ(joker->package(2).view->y() - joker->package(1).view->y(), step);
}

TEST_F(JokerPageTest, EnoughJokersExchangeOnceOneFewerOpensTheBailOut) {
    server().setReply(dbc::pathOf(Operation::ExchangeJokers), answer(state));
    // One joker short of the second package's price of 5, so the tap must end in the bail-out
    // overlay without a request.
    jokers(4);
    auto joker = openPage();
    tap(joker->package(2).button);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(dbc::JokerToElixirOverlay::kBailout));
    EXPECT_EQ(requestsOf(Operation::ExchangeJokers), 0u);
    uiManager->hideOverlay();

    // The page is still the one opened with 4 jokers, so the exchange succeeds only if the tap
    // reads the current count.
    jokers(5);
    tap(joker->package(2).button);
    tap(joker->package(2).button);
    ASSERT_TRUE(waitForRequests(dbc::pathOf(Operation::ExchangeJokers), 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !overlay->subView(); }, 8000)) << "a success closes";
    EXPECT_EQ(requestsOf(Operation::ExchangeJokers), 1u) << "the second tap waited for the answer";
    // The request carries the price in jokers, 5, and not the 30 elixirs they buy.
    EXPECT_EQ(bodyOf(dbc::pathOf(Operation::ExchangeJokers))["jokerAmount"], 5);
}

TEST_F(JokerPageTest, ARefusedExchangeKeepsThePageWithTheMessage) {
    server().setReply(dbc::pathOf(Operation::ExchangeJokers), answer(state, false, "not now"));
    // More than enough for the first package's price of 2, so the refusal can come only from the
    // server and not from the bail-out check.
    jokers(10);
    auto joker = openPage();
    tap(joker->package(1).button);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return joker->refusal() != nullptr; }, 8000));
    EXPECT_EQ(overlay->subView(), joker);
    EXPECT_EQ(joker->refusal()->text()->text(), "not now");
    EXPECT_FALSE(joker->busy()) << "the page takes taps again";
}

TEST_F(JokerPageTest, AnActiveBoosterCountsDownEverySecondAndTakesNoTap) {
    // With no jokers at all, a tap on a booster that is for sale would open the bail-out. That no
    // overlay appears later shows that the active booster ignores the tap.
    jokers(0);
    // The end is given as text in server seconds. At server time 1000 it leaves 8627 - 1000 = 7627
    // seconds, which is 127 minutes and 7 seconds.
    inventoryManager->refreshInventoryData(
        {{"active", {{"dbc-booster", {{"category", "daily-bonus-calendar-booster"}, {"end", "8627"}}}}}});
    auto joker = openPage();
    ASSERT_TRUE(joker->booster().view);
    EXPECT_EQ(joker->booster().label->text(), loca("booster_time", {{"minutes", 127}, {"seconds", "07"}}));
    const double activeIconX = joker->booster().icon->x();
    // While the booster runs its icon stands 12 to the left of the package icons; after the end it
    // lines up with them again.
    EXPECT_DOUBLE_EQ(activeIconX, joker->package(1).icon->x() - 12);
    engine::runtime().advance(1000);  // the server clock follows
    EXPECT_EQ(joker->booster().label->text(), loca("booster_time", {{"minutes", 127}, {"seconds", "06"}}));
    tap(joker->booster().button);
    EXPECT_FALSE(uiManager->getCurrentOverlayName()) << "no bail-out while active";
    EXPECT_EQ(requestsOf(Operation::BuyBooster), 0u);

    // Once it ran out the price comes back on the next tick and a tap buys
    // with the server's joker amount of 1.
    jokers(4);
    // The clock goes past the end at 8627 and the inventory entry is removed as well. The open row
    // changes only with its next one-second tick, hence the advance before the label is read.
    dataManager->setServerTime(9000);
    inventoryManager->refreshInventoryData({{"active", json::object()}});
    engine::runtime().advance(1000);
    EXPECT_EQ(joker->booster().label->text(), loca("j2e_purchase_btn_text", {{"joker", "4"}}));
    EXPECT_DOUBLE_EQ(joker->booster().icon->x(), joker->package(1).icon->x());
    server().setReply(dbc::pathOf(Operation::BuyBooster), answer(state));
    tap(joker->booster().button);
    ASSERT_TRUE(waitForRequests(dbc::pathOf(Operation::BuyBooster), 1));
    EXPECT_EQ(bodyOf(dbc::pathOf(Operation::BuyBooster))["jokerAmount"], 1);
}

TEST(BoosterTime, MinutesAndTwoDigitSeconds) {
    // 127 * 60 = 7620 leaves 7 seconds, padded to "07". The minutes are not split into hours, so
    // they can exceed 59.
    EXPECT_EQ(dbc::boosterTimeParts(7627), (std::pair<long long, std::string>{127, "07"}));
    EXPECT_EQ(dbc::boosterTimeParts(59), (std::pair<long long, std::string>{0, "59"}));
    // A booster that has already run out reads as zero left, never as negative time.
    EXPECT_EQ(dbc::boosterTimeParts(-3), (std::pair<long long, std::string>{0, "00"}));
}

// --- Donation ---------------------------------------------------------------------------

TEST(DonationSlider, StartAmountDragsAndEnds) {
    // The track is centred on 0, so with this width the knob moves between -150 and 150.
    constexpr double W = 300;
    struct Row {
        double balance;
        double start, startX;
        bool draggable;
        double atLeft, atRight;
    };
    // With 50 stars the start is 5, a tenth, and the knob stands a tenth along: -150 + 0.1 * 300 =
    // -120. With 4 stars it starts at 1, a quarter along: -150 + 75 = -75. A large balance starts
    // at 100 and ends at 999. With 0 or 1 star there is nothing to choose, so both ends give the
    // same amount.
    const Row rows[] = {
        {0, 0, -W / 2, false, 0, 0},     {1, 1, W / 2, false, 1, 1},     {4, 1, -75, true, 1, 4},
        {5000, 100, -120, true, 1, 999}, {50, 5, -120, true, 1, 50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.balance);
        const dbc::DonationSlider slider(row.balance, W);
        EXPECT_EQ(slider.start, row.start);
        EXPECT_EQ(slider.startX, row.startX);
        EXPECT_EQ(slider.draggable, row.draggable);
        // Both positions lie 150 beyond the ends of the track, so this also covers a drag that
        // leaves it.
        EXPECT_EQ(slider.amountAt(-W), row.atLeft) << "held at the left end";
        EXPECT_EQ(slider.amountAt(W), row.atRight) << "held at the right end";
    }
}

TEST_F(CalendarPagesTest, DonatingShowsTheThanksOrTheNotEnoughLayer) {
    struct Row {
        const char* name;
        double stars;
        bool accepted;
        // The amount the request has to carry. For the second row it is 0: the page still sends
        // the donation and leaves the refusal to the server.
        double sent;
    };
    for (const auto& row : {Row{"Accepted", 50, true, 5}, Row{"NothingToGive", 0, false, 0}}) {
        SCOPED_TRACE(row.name);
        install(smallState("spring", row.stars));
        server().setReply(dbc::pathOf(Operation::Donate), answer(smallState(), row.accepted));
        // Both rows share one server, so requests are counted from here, and this number is also
        // the index of this row's first request.
        const auto before = requestsOf(Operation::Donate);
        open("donation");
        auto donation = page<dbc::DonationOverlay>();
        ASSERT_TRUE(donation);
        EXPECT_EQ(donation->bubble()->text(), row.stars > 0 ? "5" : "0");
        EXPECT_EQ(donation->knob()->x(), donation->slider().startX);
        donation->dragTo(10000);
        // Dragged far right the amount is the whole balance of 50, which is below the cap of 999.
        // Without stars it stays 0.
        EXPECT_EQ(donation->amount(), row.stars > 1 ? row.stars : row.sent) << "dragging only with more than one";
        // Brings the amount back to the start value, so that the request is expected to carry 5
        // and not the 50 just dragged to.
        donation->dragTo(donation->slider().startX);
        ASSERT_TRUE(donation->donateButton());
        tap(donation->donateButton()->view());
        tap(donation->donateButton()->view());
        ASSERT_TRUE(waitForRequests(dbc::pathOf(Operation::Donate), before + 1));
        EXPECT_EQ(bodyOf(dbc::pathOf(Operation::Donate), before)["amount"], row.sent);
        if (row.accepted) {
            ASSERT_TRUE(engine::runtime().runUntil(
                [&] { return page<dbc::ThankYouDonationOverlay>() != nullptr; }, 8000));
            auto thanks = page<dbc::ThankYouDonationOverlay>();
            // The stars donated travel to the thanks page in its parameters; the sum of money in
            // the text below is a different figure and does not come from these 5 stars.
            EXPECT_EQ(thanks->params()["amount"], row.sent);
            EXPECT_EQ(thanks->description()->text(),
                      loca("donation_thx_desc2", {{"casino", dataManager->getRealAppName()}, {"amount", "10.000 €"}}));
            EXPECT_FALSE(thanks->closeButton()) << "the confirm button is the only way back";
            tap(thanks->confirmButton()->view());
            EXPECT_FALSE(overlay->subView());
        } else {
            ASSERT_TRUE(engine::runtime().runUntil([&] { return donation->notEnough() != nullptr; }, 8000));
            EXPECT_EQ(overlay->subView(), donation) << "the page stays";
            EXPECT_EQ(donation->notEnough()->titleText()->text(), kit::Utils::toUpper(loca("not_enough_stars")))
                << "the plain info layer writes its title in capitals";
            EXPECT_TRUE(donation->notEnough()->darkener());
        }
        EXPECT_EQ(requestsOf(Operation::Donate), before + 1) << "the second tap waited";
    }
}

TEST_F(CalendarPagesTest, TheKnobFollowsADragAcrossTheTrack) {
    install(smallState("spring", 5000));
    open("donation");
    auto donation = page<dbc::DonationOverlay>();
    ASSERT_TRUE(donation);
    EXPECT_EQ(donation->bubble()->text(), "100");
    auto area = donation->track()->findByName("dragArea");
    ASSERT_TRUE(area);
    // Clamping a position far beyond the track returns its right end, which is half the width from
    // the centre.
    const double w = 2 * donation->slider().clamp(1e9);  // the track's width
    // A width of 0 would put both ends on the same spot and make the position checks below
    // meaningless.
    ASSERT_GT(w, 0);
    // Touch events carry content coordinates, so the position on the track is converted first.
    // That keeps the test independent of where the track is placed on the page.
    auto touchAt = [&](double localX, engine::TouchPhase phase) {
        const auto point = donation->track()->localToContent({localX, 0});
        area->deliverTouch(engine::TouchEvent{.phase = phase, .x = point.x, .y = point.y});
    };
    // The first touch alone already moves the knob, without a drag. It lies half a track beyond
    // the left end, so the knob must stop at the end.
    touchAt(-w, engine::TouchPhase::Began);
    EXPECT_EQ(donation->knob()->x(), -w / 2);
    EXPECT_EQ(donation->bubble()->text(), "1") << "the left end gives 1, never 0";
    touchAt(w, engine::TouchPhase::Moved);
    EXPECT_EQ(donation->knob()->x(), w / 2);
    EXPECT_EQ(donation->bubble()->text(), "999");
}

}  // namespace
