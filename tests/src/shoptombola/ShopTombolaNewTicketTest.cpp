// The new-ticket announcement on the virtual clock with the seeded random
// source: the stack of at most five tickets, its throws and the queue.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/CornerOffsets.h"
#include "engine/display/Group.h"
#include "engine/render/Snapshot.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/shop-tombola/newTicketOverlay.h"
#include "src/view/events-v2/shop-tombola/registerShopTombolaScreens.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "tests/src/shell/ShellTest.h"

using nlohmann::json;
using Stack = ShopTombolaNewTicketOverlay;

namespace {

json ticketLots(int count) {
    json lots = json::array();
    for (int i = 1; i <= count; ++i) lots.push_back({{"lot", "t" + std::to_string(i)}, {"created", 1}});
    return lots;
}

// Another screen that holds the screen while a push comes.
class PlainOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        present();
    }
};

// Tests reach the stack in two ways. open() hands lots straight to the overlay as parameters,
// which suits checks of timing and counts. updateLots() goes through the tombola, which shows or
// queues the overlay itself.
class ShopTombolaNewTicketTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Seeding comes before an overlay is built, so its random draws repeat from run to run.
        engine::runtime().random().seed(7);
        eventManager->refreshFromServer(
            json::array({{{"slug", "tombola"}, {"event_type", "BRIEFCASE"}, {"outputData", {{"assetTheme", "20000"}}}}}));
        // The tombola starts with no lots, so the lots a test later passes to updateLots() are all
        // new.
        shopTombolaManager->applyUserInit({{"lots", json::array()}});
        shopTombolaManager->initConfig();
        ASSERT_TRUE(installPacks({"shoptombola20000", "shoptombola10000"}));
        registerShopTombolaScreens(uiManager->overlays());
    }
    std::shared_ptr<Stack> open(int count) {
        if (uiManager->showOverlay(ShopTombolaManager::kNewTicketOverlay, ticketLots(count)) != OverlayResult::Opened)
            return nullptr;
        return std::dynamic_pointer_cast<Stack>(uiManager->getCurrentOverlay());
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Steps the clock, noting the most pictures alive at once.
    static int runFor(const Stack& stack, std::int64_t ms) {
        int most = 0;
        // Sampling every 50 ms catches the peak during the run; one long advance would show only
        // the final count. A time that is not a multiple of 50 is rounded up to the next step.
        for (std::int64_t t = 0; t < ms; t += 50) {
            advance(50);
            most = std::max(most, stack.shownTickets());
        }
        return most;
    }
};

TEST_F(ShopTombolaNewTicketTest, OneTicketEntersTurnsAndStays) {
    auto stack = open(1);
    ASSERT_TRUE(stack);
    EXPECT_TRUE(shows(stack->view(), kit::S_("shoptombola.got_ticket")));
    EXPECT_EQ(stack->getMaxDrawTickets(), 1);
    EXPECT_EQ(stack->getTicketAmount(), 0) << "taken off the list";
    const auto& ticket = stack->ticketGroup()->children().front();
    advance(149);
    EXPECT_DOUBLE_EQ(ticket->xScale(), 0.01) << "not before its appearance";
    // Together with the 149 ms already run this makes 1620 ms: 1000, then 600, and 20 to spare.
    advance(1000 - 149 + 600 + 20);
    EXPECT_NEAR(ticket->xScale(), 1, 1e-6) << "turned to full size";
    // The long wait shows that a lone ticket is not thrown, as there is none to follow it.
    advance(20000);
    EXPECT_EQ(stack->shownTickets(), 1);
    EXPECT_NEAR(ticket->xScale(), 1, 1e-6);
}

TEST_F(ShopTombolaNewTicketTest, FiveAreMadeAtOnceAndFourThrown) {
    auto stack = open(5);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->shownTickets(), 5);
    // The first throw starts at 1450 ms and lasts kThrowMs. This check falls 20 ms before its end
    // and the next one 40 ms after it.
    advance(1450 + Stack::kThrowMs - 20);
    EXPECT_EQ(stack->shownTickets(), 5);
    advance(60);
    EXPECT_EQ(stack->shownTickets(), 4) << "the first thrown from 1450 ms";
    // 5800 is four times 1450. The clock now stands 40 ms past 5800 + kThrowMs, when four tickets
    // are gone and one is left.
    advance(5800 - 1450);
    EXPECT_EQ(stack->shownTickets(), 1);
    // With t5 taken first, t1 is the last one made and so the one that stays.
    EXPECT_TRUE(shows(stack->view(), "T1")) << "records come from the end of the list";
}

TEST_F(ShopTombolaNewTicketTest, TwelveNeverShowMoreThanFiveAndOnlyTheLastStays) {
    auto stack = open(12);
    ASSERT_TRUE(stack);
    EXPECT_TRUE(shows(stack->view(), kit::S_("shoptombola.collected_amount", {{"amount", 12}})));
    // Equality proves both sides: the stack reaches the limit and does not pass it.
    EXPECT_EQ(runFor(*stack, 60000), Stack::kMaxShown);
    // This number counts tickets made so far, not those on screen, so it reaches 12 while one
    // remains.
    EXPECT_EQ(stack->ticketNr(), 12);
    EXPECT_EQ(stack->shownTickets(), 1);
    EXPECT_TRUE(shows(stack->ticketGroup(), "T1"));
}

TEST_F(ShopTombolaNewTicketTest, ClosingDuringTheStackStopsItAndTheTombolaHoldsEveryTicket) {
    // No overlay is opened by hand here; the update alone must bring up the announcement within
    // 100 ms.
    shopTombolaManager->updateLots(ticketLots(12));
    advance(100);
    auto stack = std::dynamic_pointer_cast<Stack>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(stack);
    advance(3000);
    // The count is taken in mid-run, before the close, so a later step would make it differ.
    const int made = stack->ticketNr();
    tap(Stack::kCloseName);
    advance(60000);
    EXPECT_EQ(stack->ticketNr(), made) << "no step of the stack runs later";
    // The lots belong to the tombola, so cutting the animation short loses none of them.
    EXPECT_EQ(shopTombolaManager->getLotAmount(), 12);
}

TEST_F(ShopTombolaNewTicketTest, APushOverAnotherScreenWaitsInTheQueue) {
    uiManager->overlays().add("test.plain", [] { return std::make_shared<PlainOverlay>(); });
    ASSERT_EQ(uiManager->showOverlay("test.plain"), OverlayResult::Opened);
    shopTombolaManager->updateLots(ticketLots(2));
    advance(100);
    // While the plain overlay is up, the announcement is the single entry in the queue.
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{ShopTombolaManager::kNewTicketOverlay});
    uiManager->hideOverlay();
    // The queued overlay does not have to appear at once after the close; the test allows it 3100
    // ms.
    advance(3100);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(ShopTombolaManager::kNewTicketOverlay));
}

TEST_F(ShopTombolaNewTicketTest, TheDormantOverlayClosesWithoutLotsAndShowsTheirCountWithThem) {
    const char* path = "src.view.events-v2.shop-tombola.newLotsOverlay";
    // The count is taken before opening, so the check below measures only what this overlay adds.
    const auto snapshots = engine::Snapshot::all().size();
    ASSERT_EQ(uiManager->showOverlay(path, json{{"lots", ticketLots(4)}}), OverlayResult::Opened);
    auto lots = std::dynamic_pointer_cast<BaseOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(lots);
    EXPECT_TRUE(shows(lots->view(), kit::S_("shoptombola.collected_amount", {{"amount", 4}})));
    // The big ticket is one snapshot whose corners bend back and forth.
    ASSERT_EQ(engine::Snapshot::all().size(), snapshots + 1);
    const auto* ticket = engine::Snapshot::all().back();
    advance(400);
    // The offsets are copied, so they can be compared with those read from the same snapshot 1200
    // ms later.
    const auto bent = engine::cornerOffsets(*ticket);
    EXPECT_FALSE(bent.isZero());
    advance(1200);
    EXPECT_NE(engine::cornerOffsets(*ticket), bent);
    EXPECT_TRUE(screenshot("shoptombola-newlots"));
    for (const auto& line : logLines) EXPECT_EQ(line.find("content fault"), std::string::npos) << line;
    uiManager->hideOverlay();
    advance(100);
    // Without lots the overlay still reports Opened, then takes itself down, so the check for its
    // absence comes 100 ms later.
    ASSERT_EQ(uiManager->showOverlay(path, json::object()), OverlayResult::Opened);
    advance(100);
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(path));
}

TEST_F(ShopTombolaNewTicketTest, APictureMidStack) {
    auto stack = open(3);
    // At 2000 ms the clock is past 1450 ms, where the five-ticket test has its first throw.
    advance(2000);
    EXPECT_TRUE(screenshot("shoptombola-newtickets"));
    for (const auto& line : logLines) EXPECT_EQ(line.find("content fault: picture"), std::string::npos) << line;
}

}  // namespace
