// The tombola's my-tickets screen on the virtual clock: its five screens,
// the paged ticket list and the winner's contact form with the claim
// against the test server.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/native/TextInput.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/shop-tombola/components/claimForm.h"
#include "src/view/events-v2/shop-tombola/components/ticketList.h"
#include "src/view/events-v2/shop-tombola/myTicketsOverlay.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/view/ui/effects/fireWorkEffect.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/ShownText.h"
#include "utils/kit/NativeField.h"

using nlohmann::json;
using shoptombola::ClaimForm;
using shoptombola::TicketList;
using Screen = ShopTombolaMyTicketsOverlay;

namespace {

// Both the scripted replies and the lookup of sent bodies use this name, so a test always reads
// back the same request it has answered.
constexpr const char* kClaim = "briefcase/claimPrize";

// Lots are numbered from t1, so tickets(3) holds t1, t2 and t3. A count of 0 gives an empty array
// and not null, because the array is made before the loop.
json tickets(int count) {
    json lots = json::array();
    for (int i = 1; i <= count; ++i) lots.push_back({{"lot", "t" + std::to_string(i)}, {"created", 1}});
    return lots;
}

// SetUp puts the event, the player's id, the asset pack and the overlay's registration in place.
// Each test then feeds the tombola through open() or openWinner() and moves time on with
// advance(). Nothing here waits in real time, so the checks can sit a few milliseconds either side
// of a step.
class ShopTombolaMyTicketsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        eventManager->refreshFromServer(
            json::array({{{"slug", "tombola"}, {"event_type", "BRIEFCASE"}, {"outputData", {{"assetTheme", "20000"}}}}}));
        // The id is stored as text. The cases below give the winner's id once as the number 42 and
        // once as the text "42", and both must be recognised as this player.
        dataManager->setUserField("userId", "42");
        // A failed install ends SetUp here, and gtest then skips the test body.
        ASSERT_TRUE(installPacks({"shoptombola20000"}));
        registerShopTombolaMyTicketsOverlay(uiManager->overlays());
    }
    // The data goes in before the overlay is shown, because the screen reads its state while it is
    // built. The result is null when the overlay did not open or another type is current, so
    // callers assert on it first.
    std::shared_ptr<Screen> open(const json& data) {
        shopTombolaManager->applyUserInit(data);
        shopTombolaManager->initConfig();
        if (uiManager->showOverlay(ShopTombolaManager::kMyTicketsOverlay) != OverlayResult::Opened) return nullptr;
        return std::dynamic_pointer_cast<Screen>(uiManager->getCurrentOverlay());
    }
    std::shared_ptr<Screen> openWinner(bool claimed = false) {
        return open({{"lots", tickets(3)}, {"winner", {{"userId", 42}, {"lot", "t2"}, {"claimed", claimed}}}});
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Text goes in through the platform's input, as a player's typing would, and not by setting
    // the widget's text.
    static void type(const std::shared_ptr<kit::NativeField>& field, const std::string& text) {
        engine::platform::typeInto(field->field(), text);
    }
};

TEST_F(ShopTombolaMyTicketsTest, TheStateIsTakenFromTheDataAtBuild) {
    struct Case {
        const char* name;
        json data;
        const char* left;
        const char* right;
        bool list, shop;
    } cases[] = {
        {"no tickets", {{"lots", json::array()}}, Screen::COLLECT_AND_WIN, Screen::NO_TICKETS, false, true},
        {"tickets", {{"lots", tickets(3)}}, Screen::COLLECT_AND_WIN, Screen::HAS_TICKETS, true, true},
        {"another won", {{"lots", tickets(3)}, {"winner", {{"userId", 7}}}}, Screen::IS_LOOSER, Screen::IS_LOOSER,
         true, false},
        {"this player won", {{"lots", tickets(3)}, {"winner", {{"userId", 42}}}}, Screen::IS_WINNER, Screen::IS_WINNER,
         false, false},
        {"claimed", {{"lots", tickets(3)}, {"winner", {{"userId", "42"}, {"claimed", true}}}}, Screen::IS_WINNER,
         Screen::IS_WINNER, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(c.data);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->leftState(), c.left);
        EXPECT_EQ(screen->rightState(), c.right);
        EXPECT_EQ(screen->ticketList() != nullptr, c.list);
        EXPECT_EQ(find(screen->view(), Screen::kShopName) != nullptr, c.shop);
        // Wrapping one side in std::string compares the characters; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(find(screen->view(), Screen::kInfoName) != nullptr, std::string(c.left) != Screen::IS_WINNER);
        // New tickets while open change nothing here.
        shopTombolaManager->updateLots(tickets(30));
        // The no-tickets case tells most: 30 lots arrive, yet the right side stays at NO_TICKETS
        // while this screen is open.
        EXPECT_EQ(screen->rightState(), c.right);
        uiManager->hideOverlay();
        advance(100);
    }
}

TEST_F(ShopTombolaMyTicketsTest, TheListGrowsAPageAtATimeAtTheEndOfItsScroll) {
    struct Case {
        int tickets;
        // A short list is padded to 8 slots and a page adds at most 21. With 50 tickets the counts
        // run 21, 42, 50, and a further limit leaves 50.
        std::vector<int> slots;  // after the first page and after each limit reached
    } cases[] = {{0, {8}}, {3, {8, 8}}, {21, {21, 21}}, {22, {21, 22, 22}}, {50, {21, 42, 50, 50}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tickets);
        // Another player's win makes the screen build its list even with 0 tickets; without a
        // winner that case would show NO_TICKETS and have no list.
        auto screen = open({{"lots", tickets(c.tickets)}, {"winner", {{"userId", 7}}}});
        ASSERT_TRUE(screen && screen->ticketList());
        auto& list = *screen->ticketList();
        EXPECT_EQ(list.slots(), c.slots[0]);
        list.limitReached(false);
        EXPECT_EQ(list.slots(), c.slots[0]) << "moving down adds nothing";
        for (std::size_t i = 1; i < c.slots.size(); ++i) {
            list.limitReached(true);
            EXPECT_EQ(list.slots(), c.slots[i]);
            EXPECT_EQ(list.listNumber(), c.slots[i]);
        }
        uiManager->hideOverlay();
        advance(100);
    }
    // Seven lots still fill 8 slots. A page starting at slot 22 ends at 22 + 20 = 42 when there
    // are enough lots.
    EXPECT_EQ(TicketList::pageEnd(1, 7), 8);
    EXPECT_EQ(TicketList::pageEnd(22, 50), 42);
}

// Thousands of tickets laid out page by page make only the slots near the
// frame; the last page's last ticket is made once scrolled to.
TEST_F(ShopTombolaMyTicketsTest, ALongTicketListMakesOnlyTheSlotsNearTheFrame) {
    // At 21 a page, 142 full pages reach 2982 and one more reaches 3000, so the loop below calls
    // limitReached 142 times after the first page.
    constexpr int kTickets = 3000;
    auto screen = open({{"lots", tickets(kTickets)}, {"winner", {{"userId", 7}}}});
    ASSERT_TRUE(screen && screen->ticketList());
    auto& list = *screen->ticketList();
    while (list.listNumber() < kTickets) list.limitReached(true);
    // This is a reference, so it shows the slots made and dropped by the later scroll. It has one
    // entry for each ticket, null where no slot is made.
    const auto& made = list.madeSlots();
    ASSERT_EQ(made.size(), static_cast<std::size_t>(kTickets));
    const auto count = [&made] { return std::count_if(made.begin(), made.end(), [](const auto& s) { return s != nullptr; }); };
    ASSERT_TRUE(made.front());
    EXPECT_LT(count(), 80);
    auto view = list.scrollView();
    // The target is negative when the content is taller than the frame: a frame of 500 with
    // content of 9500 gives -9000, which brings the content's bottom edge to the frame's.
    view->scrollToPosition({.y = view->height() - view->scrollHeight(), .timeMs = 0});
    advance(20);
    ASSERT_TRUE(made.back()) << "the last ticket is made";
    // Slots left far behind are released again, so the number alive stays bounded after the scroll
    // too.
    EXPECT_FALSE(made.front());
    EXPECT_LT(count(), 80);
    // The last index is 2999 and the one compared is 2996, three slots earlier.
    EXPECT_GT(made.back()->y(), made[kTickets - 4]->y()) << "below the row before";
    uiManager->hideOverlay();
    advance(100);
}

TEST_F(ShopTombolaMyTicketsTest, TheWinnerWhoClosesWithinFiveSecondsGetsNoFormAndSendsNothing) {
    auto screen = openWinner();
    ASSERT_TRUE(screen);
    advance(Screen::kWinnerTicketMs - 100);
    EXPECT_FALSE(screen->form());
    uiManager->hideOverlay();
    // Ten more seconds would let any timer left over from the closed screen fire. The shared
    // pointer keeps the screen alive, so its form can still be asked for.
    advance(10000);
    EXPECT_FALSE(screen->form());
    EXPECT_TRUE(bodies(kClaim).empty());
    EXPECT_TRUE(engine::platform::textInput().fields().empty());
}

TEST_F(ShopTombolaMyTicketsTest, TheFormComesAfterTheTicketAndEachAnchorFocusesItsField) {
    auto screen = openWinner();
    ASSERT_TRUE(screen);
    // The form is due at the sum of both times, so the checks fall 50 ms before it and 50 ms after
    // it.
    advance(Screen::kWinnerTicketMs + Screen::kShrinkMs - 50);
    EXPECT_FALSE(screen->form());
    advance(100);
    ASSERT_TRUE(screen->form());
    auto& form = *screen->form();
    EXPECT_EQ(form.emailField()->text(), "") << "a quick-play player has no address of his own";
    tap(ClaimForm::kEmailName);
    EXPECT_EQ(engine::platform::textInput().focused(), form.emailField()->field());
    tap(ClaimForm::kPhoneName);
    EXPECT_EQ(engine::platform::textInput().focused(), form.phoneField()->field());
    // A claimed winner has no form at all.
    uiManager->hideOverlay();
    advance(100);
    auto claimed = openWinner(true);
    // The fireworks run from 2000 ms, 6000 ms long for a claimed prize.
    advance(1990);
    EXPECT_FALSE(claimed->fireWork());
    advance(20);
    ASSERT_TRUE(claimed->fireWork());
    // The clock stands at 2010 ms after the claimed screen opened. This step takes it to 7970,
    // just before the end at 8000, and the next to 8010. The effect's pointer stays set after
    // that, so its end is read from isDestroyed().
    advance(6000 - 40);
    EXPECT_FALSE(claimed->fireWork()->isDestroyed());
    advance(40);
    EXPECT_TRUE(claimed->fireWork()->isDestroyed());
    advance(10000);
    EXPECT_FALSE(claimed->form());
    EXPECT_TRUE(shows(claimed->view(), kit::S_("shoptombola.input_thx") + " " + kit::S_("shoptombola.input_send")));
}

TEST_F(ShopTombolaMyTicketsTest, TheClaimSendsTheTypedTextsAndWaitsForTheServer) {
    auto screen = openWinner();
    advance(Screen::kWinnerTicketMs + Screen::kShrinkMs + 100);
    ASSERT_TRUE(screen && screen->form());
    auto& form = *screen->form();
    // Both empty: nothing is sent.
    tap(ClaimForm::kCollectName);
    // Half a second gives a wrongly sent request time to show up in the bodies.
    advance(500);
    EXPECT_EQ(form.state(), ClaimForm::State::Open);
    EXPECT_TRUE(bodies(kClaim).empty());

    // A refused claim opens the form again with the texts and a message.
    server().setReply(kClaim, {{"@replies", json::array({{{"http", 500}}})}});
    // A single space is enough to count as filled in, and it is sent and kept untrimmed.
    type(form.emailField(), " ");
    type(form.phoneField(), "0123");
    tap(ClaimForm::kCollectName);
    EXPECT_EQ(form.state(), ClaimForm::State::Sending);
    tap(ClaimForm::kCollectName);  // inert while the claim is on its way
    ASSERT_TRUE(runUntil([&] { return form.state() == ClaimForm::State::Open; }));
    // Two taps were made but one body was recorded, which proves the second tap was ignored.
    ASSERT_EQ(bodies(kClaim).size(), 1u);
    EXPECT_EQ(bodies(kClaim)[0].value("email", ""), " ");
    EXPECT_EQ(bodies(kClaim)[0].value("phone", ""), "0123");
    EXPECT_EQ(form.emailField()->text(), " ");
    EXPECT_EQ(shownText(form.view(), "shoptombola.claim.info"), kit::S_("shoptombola.input_error"));
    EXPECT_FALSE(shopTombolaManager->isPrizeBooked());

    server().setReply(kClaim, {{"status", 200}});
    // Nothing is typed again: the refused claim kept both texts, so this tap sends them a second
    // time. The prize counts as booked only after this reply.
    tap(ClaimForm::kCollectName);
    ASSERT_TRUE(runUntil([&] { return form.state() == ClaimForm::State::Sent; }));
    EXPECT_EQ(shownText(form.view(), "shoptombola.claim.info"), kit::S_("shoptombola.input_thx") + " " + kit::S_("shoptombola.input_send"));
    EXPECT_TRUE(shopTombolaManager->isPrizeBooked());
    EXPECT_EQ(bodies(kClaim).size(), 2u);
    EXPECT_TRUE(screenshot("shoptombola-mytickets-sent"));
    // The typed phone number must not appear in a log line, neither from the refused claim nor
    // from the accepted one.
    for (const auto& line : logLines) EXPECT_EQ(line.find("0123"), std::string::npos) << line;
}

TEST_F(ShopTombolaMyTicketsTest, APictureOfTheTicketList) {
    auto screen = open({{"lots", tickets(12)}});
    ASSERT_TRUE(screen);
    advance(3000);
    // The lot is named t12 in the data but is shown in capitals. Twelve tickets fit in the first
    // page, so no scrolling is needed.
    EXPECT_TRUE(shows(screen->view(), "T12"));
    EXPECT_TRUE(screenshot("shoptombola-mytickets-list"));
    for (const auto& line : logLines) EXPECT_EQ(line.find("content fault: picture"), std::string::npos) << line;
}

}  // namespace
