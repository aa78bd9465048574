// The scratch-card overlay on the virtual clock against the test server:
// scratching, the decoy pair, the reveal and win timelines, show-all, the
// paytable, the counter over several cards, the collect and its failures,
// the back key, and the wallet lent to the overlay.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/magicCardManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/view/magiccards/CoinStack.h"
#include "src/view/magiccards/field.h"
#include "src/view/magiccards/overlay.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Has no leading slash, as setReply and waitForAnswersOf take it; the request log goes by path, so
// requests and waitForRequests get a "/" put in front.
constexpr const char* kActivate = "inventory/activate";

// Index 3 wins, which is symbol 4 on the card, worth 40 * 2 = 80. The win counter shows the bonus
// chips instead, 4321.
json cardRecord() {
    return {{"item", "scratch-card"}, {"status", 1}, {"items", {10, 20, 30, 40, 50, 60, 70}}, {"multiplier", 2},
            {"winItem", 3}, {"bonusChips", 4321}};
}

// The top bar as far as the overlay borrows its wallet.
class LendingBar : public TopBarLink {
public:
    bool isInited() const override { return true; }
    void show() override {}
    void hide(bool) override {}
    void showWaitState(bool) override {}
    void reset() override {}
    void bigChipRain(const json&, std::function<void()>) override {}
    // Gives out the same group at each call and notes how it was asked for, so a test can tell a
    // loan with chip rain from one without.
    std::shared_ptr<engine::Group> lendWallet(bool chipRain) override {
        rain = chipRain;
        ++lent;
        return wallet;
    }
    void resetWalletComponentDisplay() override { ++returned; }
    // Created together with the fixture, thus before SetUp has run.
    std::shared_ptr<engine::Group> wallet = kit::_newGrp();
    int lent = 0, returned = 0;
    bool rain = false;
};

class MagicCardsOverlayTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        registerMagicCardsOverlay(uiManager->overlays());
        // A plain pointer to a member of the fixture: it must not outlive the test, so TearDown
        // sets it back to null.
        barLinks->mainBar = &bar;
        // The layout of a card depends on the random generator. The decoy test needs a card with a
        // pair of a losing symbol, so another seed, or further random draws before the card is
        // laid out, can break it.
        engine::runtime().random().seed(3);
    }
    void TearDown() override {
        // Goes first, while the bar is still linked, because an overlay closed with the wallet on
        // loan gives it back to the bar. It also runs after tests that have closed the overlay
        // themselves.
        uiManager->hideOverlay();
        barLinks->mainBar = nullptr;
        ServiceTest::TearDown();
    }
    // An available count of 0 leaves the key out, so hold(0, false) means two empty tables. With
    // `active` set, opening the overlay needs no request and so no prepared reply.
    static void hold(int available, bool active) {
        inventoryManager->pauseAutoStart();
        json activeTable = json::object();
        if (active) activeTable["scratch-card"] = cardRecord();
        json availableTable = json::object();
        if (available > 0) availableTable["scratch-card"] = available;
        inventoryManager->refreshInventoryData({{"available", availableTable}, {"active", activeTable}});
    }
    // The server's answer to a use: the inventory it leaves.
    static json useReply(int available, bool active, int status = 1) {
        json activeTable = json::object();
        if (active) activeTable["scratch-card"] = cardRecord();
        json item = cardRecord();
        item["status"] = status;
        return {{"status", 200},
                {"inventory", {{"available", {{"scratch-card", available}}}, {"active", activeTable}}},
                {"item", item}};
    }
    static void answerUse(int available, bool active) { server().setReply(kActivate, useReply(available, active)); }
    // The one held card shown all, its collect tapped and answered by
    // `answer`; run to the collect call.
    std::shared_ptr<MagicCardsOverlay> collectTheOnlyCard(const json& answer) {
        hold(0, true);
        auto o = open();
        if (!o) return nullptr;
        engine::input::tap(*o->showAllControl());
        toCollect();
        server().setReply(kActivate, answer);
        if (!o->collectControl() || !engine::input::tap(*o->collectControl())) return nullptr;
        engine::runtime().advance(800);
        return o;
    }
    // Null when nothing is open and also when the current overlay is of another type.
    static std::shared_ptr<MagicCardsOverlay> overlay() {
        return std::dynamic_pointer_cast<MagicCardsOverlay>(uiManager->getCurrentOverlay());
    }
    // Opened with one active card, flown in.
    std::shared_ptr<MagicCardsOverlay> open() {
        uiManager->showOverlay(MagicCardsOverlay::kName);
        engine::runtime().advance(1700);
        return overlay();
    }
    // A finger moving over the first n flakes of the field.
    static void scratch(ScratchField& field, int n) {
        // Removed flakes leave an empty slot, so `n` counts from the first one still there, and a
        // second call goes on where the first stopped. The list is copied beforehand because each
        // touch changes the field, and the shared pointers keep the flakes alive meanwhile.
        std::vector<std::shared_ptr<engine::DisplayObject>> flakes;
        for (const auto& f : field.flakes()) {
            if (f) flakes.push_back(f);
        }
        for (int i = 0; i < n && i < static_cast<int>(flakes.size()); ++i) {
            const auto& flake = *flakes[static_cast<std::size_t>(i)];
            // The finger goes where the flake shows: the cover clips the
            // outer column's flakes at its edge.
            const auto box = flake.contentBounds(), cover = flake.parent()->contentBounds();
            // Takes the middle of the flake, pulled to at least 1 inside the cover. With a cover
            // from 0 to 100 and a flake from 90 to 120, the middle 105 becomes 99, a point where
            // the finger still meets the flake.
            const double x = std::clamp((box.xMin + box.xMax) / 2, cover.xMin + 1, cover.xMax - 1);
            const double y = std::clamp((box.yMin + box.yMax) / 2, cover.yMin + 1, cover.yMax - 1);
            engine::input::touchAt(x, y, engine::TouchPhase::Moved);
        }
    }
    // Returns indexes from 0, which fit both the card's fields and the overlay's fields(); symbols
    // themselves count from 1.
    static std::vector<int> positionsOf(const MagicCardsOverlay& o, int symbol) {
        std::vector<int> out;
        const auto& fields = o.currentCard()->fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i] == symbol) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    // Up to the collect control: card out at 1400 + 1000 ms, collect at 5500.
    static void toCollect() { engine::runtime().advance(1400 + 1100 + 5600); }

    LendingBar bar;
};

TEST_F(MagicCardsOverlayTest, FifteenFlakesOpenAFieldAndATapRemovesNone) {
    hold(0, true);
    auto o = open();
    ASSERT_TRUE(o);
    auto& field = *o->fields()[0];
    // Of 28 flakes, 14 removed still leave the field covered and the 15th opens it; count() is the
    // number removed so far.
    ASSERT_EQ(field.maxCount(), 28);
    engine::input::tap(*field.flakes()[0]);
    EXPECT_EQ(field.count(), 0) << "a tap without moving removes nothing";
    scratch(field, 14);
    EXPECT_EQ(field.count(), 14);
    EXPECT_TRUE(field.isCovered());
    scratch(field, 1);
    EXPECT_FALSE(field.isCovered());
    // Opening is also noted on the card itself, under the same index as the field.
    EXPECT_TRUE(o->currentCard()->revealed[0]);
}

TEST_F(MagicCardsOverlayTest, ADecoyPairGlowsAndTheThirdWinnerRevealsTheCard) {
    hold(0, true);
    auto o = open();
    ASSERT_TRUE(o);
    const auto& card = *o->currentCard();
    EXPECT_EQ(card.winItem, 4);
    // Values are stored by symbol minus one, so symbol 4 is found at index 3: 40 * 2 = 80.
    EXPECT_EQ(card.items[3], 80);
    // Symbols start at 1, so 0 can mean that no pair was found. With several pairs the highest
    // symbol is taken.
    int decoy = 0;
    for (int s = 1; s <= 7; ++s) {
        if (s != card.winItem && positionsOf(*o, s).size() == 2) decoy = s;
    }
    ASSERT_NE(decoy, 0) << "the seeded card holds a decoy pair";
    {
        const auto pair = positionsOf(*o, decoy);
        // Fifteen is the number that opens a field, so both fields of the pair are now open. Their
        // numbers show and they glow, yet no reveal starts, since that takes the third winner.
        scratch(*o->fields()[static_cast<std::size_t>(pair[0])], 15);
        scratch(*o->fields()[static_cast<std::size_t>(pair[1])], 15);
        for (int p : pair) {
            EXPECT_TRUE(o->fields()[static_cast<std::size_t>(p)]->isGlowing());
            EXPECT_TRUE(o->fields()[static_cast<std::size_t>(p)]->numbersShown());
        }
        EXPECT_FALSE(o->isRevealing());
    }
    const auto winners = positionsOf(*o, card.winItem);
    ASSERT_EQ(winners.size(), 3u);
    for (int p : winners) scratch(*o->fields()[static_cast<std::size_t>(p)], 15);
    ASSERT_TRUE(o->isRevealing());
    EXPECT_FALSE(o->showAllControl()->isVisible());
    EXPECT_FALSE(o->closeControl()->isVisible());
    auto& rt = engine::runtime();
    // Counts afresh at each call. Two decoys and three winners are open by now, so four of the
    // nine fields are still covered until the reveal uncovers them.
    auto covered = [&] {
        return std::count_if(o->fields().begin(), o->fields().end(), [](const auto& f) { return f->isCovered(); });
    };
    EXPECT_GT(covered(), 0);
    // Stops 1 ms short of the 400, and the next step ends 1 ms after it, which pins the moment
    // down from both sides.
    rt.advance(399);
    EXPECT_GT(covered(), 0);
    rt.advance(2);
    EXPECT_EQ(covered(), 0) << "covers go 400 ms later";
    rt.advance(700);
    EXPECT_TRUE(o->fields()[static_cast<std::size_t>(winners[0])]->scratchFieldHighlighted());
    EXPECT_FALSE(o->winGroup());
    // The clock stood at 1101 ms, so this ends at 2451, just past the 2400 at which the card is
    // out and the win takes its place.
    rt.advance(300 + 1050);
    EXPECT_TRUE(o->winGroup()) << "the card left at 1400 ms and the win follows";
    EXPECT_FALSE(o->card());
    EXPECT_EQ(o->winsShown(), 1);
}

TEST_F(MagicCardsOverlayTest, ShowAllPaytableAndTheWinCounter) {
    hold(0, true);
    auto o = open();
    ASSERT_TRUE(o);
    auto& rt = engine::runtime();
    // The paytable turns the card and back; a tap while edge-on does nothing.
    ASSERT_TRUE(o->paytableControl());
    ASSERT_TRUE(engine::input::tap(*o->paytableControl()));
    rt.advance(100);
    // The tap does reach the control, which is why it returns true; it is the turn under way that
    // makes it count for nothing.
    ASSERT_TRUE(engine::input::tap(*o->paytableControl()));  // edge-on
    rt.advance(250);
    ASSERT_TRUE(o->cardBack());
    EXPECT_TRUE(o->cardBack()->isVisible());
    // The turn has to be over before the next tap is taken, so the clock is first brought to 450
    // ms.
    rt.advance(100);  // 450 ms after the first
    ASSERT_TRUE(engine::input::tap(*o->paytableControl()));
    rt.advance(450);
    EXPECT_FALSE(o->cardBack());

    ASSERT_TRUE(engine::input::tap(*o->showAllControl()));
    EXPECT_FALSE(o->showAllControl()->isVisible());
    for (const auto& field : o->fields()) {
        EXPECT_FALSE(field->isCovered());
        EXPECT_TRUE(field->isGlowing());
    }
    // The control can still be hit here, so the missing card back shows that the tap was ignored
    // and not that it went astray.
    ASSERT_TRUE(engine::input::tap(*o->paytableControl()));
    EXPECT_FALSE(o->cardBack()) << "no paytable once the reveal began";
    toCollect();
    ASSERT_TRUE(o->winCounter());
    // What is counted up to is the record's bonus chips, not the 80 of the winning symbol.
    EXPECT_EQ(o->winCounter()->text(), kit::Utils::formatNumber(4321));
    ASSERT_TRUE(o->collectControl());
    EXPECT_EQ(o->mainStacks().size(), 15u);
    EXPECT_EQ(o->winsShown(), 1);
}

TEST_F(MagicCardsOverlayTest, TheWinsCollectControlStandsOnTheScreenBelowTheCounter) {
    hold(0, true);
    auto o = open();
    ASSERT_TRUE(o);
    ASSERT_TRUE(engine::input::tap(*o->showAllControl()));
    toCollect();
    // Measured earlier, the control would still be growing and its bounds would be too small for
    // the checks below.
    engine::runtime().advance(600);  // the control has popped to full size
    ASSERT_TRUE(o->collectControl() && o->winCounter());
    const auto control = o->collectControl()->contentBounds();
    const auto counter = o->winCounter()->field()->contentBounds();
    // y grows downwards, so yMax is a bottom edge. The next check allows the two to overlap by
    // half a unit.
    EXPECT_LE(control.yMax, kit::_screenHeight()) << "the control's bottom on the screen";
    EXPECT_GE(control.yMin, counter.yMax - 0.5) << "the counter's digits stay clear of the control";
    // Passes if the control itself is hidden, has no parent or sits in a hidden parent; the parent
    // is tested for null before it is used.
    EXPECT_FALSE(o->paytableControl()->isVisible() && o->paytableControl()->parent() &&
                 o->paytableControl()->parent()->isVisible())
        << "slid out of sight, the paytable control is hidden";
}

TEST_F(MagicCardsOverlayTest, ThreeCardsCountDownAndOneTapCollectsOnce) {
    hold(3, false);
    // Has to be set before the overlay opens, because opening it with no active card sends the
    // activation.
    answerUse(2, true);
    auto& rt = engine::runtime();
    uiManager->showOverlay(MagicCardsOverlay::kName);
    ASSERT_TRUE(engine::runtime().runUntil([] { return overlay() && overlay()->currentCard(); }, 10000));
    rt.advance(1700);
    auto o = overlay();
    ASSERT_TRUE(o && o->currentCard());
    // Two still available and one in play make 3.
    EXPECT_EQ(o->cardCounter()->text(), "3");

    // Collect: one tap sends one request; the wallet is lent and given back.
    engine::input::tap(*o->showAllControl());
    toCollect();
    answerUse(2, false);
    // The activation went to the same endpoint, so only the difference from this reading tells how
    // many collects were sent.
    const auto before = server().requests("/" + std::string(kActivate)).size();
    ASSERT_TRUE(engine::input::tap(*o->collectControl()));
    // Reaches the control as well but must not send a second request. The number is checked only
    // once the wallet is on loan, when the answer is in and a second request would have shown.
    ASSERT_TRUE(engine::input::tap(*o->collectControl()));
    rt.advance(800);
    ASSERT_TRUE(waitForRequests("/" + std::string(kActivate), before + 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return o->isWalletLent(); }, 10000));
    EXPECT_EQ(server().requests("/" + std::string(kActivate)).size(), before + 1);
    EXPECT_TRUE(bar.rain);
    // Prepares the activation of the next card. It has to come after the collect was answered, or
    // the collect would get this reply, and before the overlay draws again.
    answerUse(1, true);
    rt.advance(1400);
    EXPECT_TRUE(o->isWalletLent());
    rt.advance(100);
    EXPECT_FALSE(o->isWalletLent());
    EXPECT_EQ(bar.returned, 1);
    // Both are needed: currentCard() is the data and card() the picture, which is gone while a win
    // is shown.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return o->currentCard() && o->card(); }, 10000));
    rt.advance(1700);
    // One available and one in play, after the reply above.
    EXPECT_EQ(o->cardCounter()->text(), "2");
}

TEST_F(MagicCardsOverlayTest, TheLastCardClosesTheOverlay1600MsAfterItsCollect) {
    auto o = collectTheOnlyCard(useReply(0, false));
    ASSERT_TRUE(o);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return o->isWalletLent(); }, 10000));
    // The times count from the moment the wallet is lent: it goes back at 1500 ms and the overlay
    // closes at 1600, so 1590 falls between the two.
    engine::runtime().advance(1590);
    EXPECT_EQ(uiManager->getCurrentOverlay(), o);
    EXPECT_FALSE(o->isWalletLent()) << "back in the top bar at 1500 ms";
    engine::runtime().advance(20);
    // Asks the manager, because `o` keeps the overlay object alive after it has closed.
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(MagicCardsOverlayTest, ARefusedCollectGivesTheCloseControlBack) {
    auto o = collectTheOnlyCard(json{{"@replies", {{{"http", 500}}}}});
    ASSERT_TRUE(o);
    // The reveal hid this control, so its return marks that the refusal has arrived and been dealt
    // with.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return o->closeControl()->isVisible(); }, 10000));
    EXPECT_FALSE(o->isWalletLent());
    EXPECT_TRUE(inventoryManager->hasActiveItem("scratch-card")) << "the card stays to be played again";
    EXPECT_EQ(uiManager->getCurrentOverlay(), o);
}

TEST_F(MagicCardsOverlayTest, TheBackKeyDuringTheWalletFlightGivesItBack) {
    auto o = collectTheOnlyCard(useReply(0, false));
    ASSERT_TRUE(o);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return o->isWalletLent(); }, 10000));
    // Pressed before the 1500 ms are over, so closing has to return the wallet itself, and exactly
    // once.
    EXPECT_TRUE(uiManager->onDevicePressBackButton());
    EXPECT_EQ(bar.returned, 1);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(MagicCardsOverlayTest, AFailedActivationLeavesTheDarkenerAndTheCloseControl) {
    hold(1, false);
    server().setReply(kActivate, json{{"@replies", {{{"http", 500}}}}});
    uiManager->showOverlay(MagicCardsOverlay::kName);
    auto o = overlay();
    ASSERT_TRUE(o);
    // Hidden at first, so that a card on its way cannot be closed by mistake; without a card it
    // appears after 1000 ms.
    EXPECT_FALSE(o->closeControl()->isVisible());
    ASSERT_TRUE(waitForRequests("/" + std::string(kActivate), 1));
    engine::runtime().advance(1001);
    EXPECT_TRUE(o->closeControl()->isVisible()) << "from 1000 ms on";
    EXPECT_FALSE(o->card());
    // The activation spends the card: its close holds until the refusal is in.
    ASSERT_TRUE(waitForAnswersOf(kActivate, 1));
    ASSERT_TRUE(engine::input::tap(*o->closeControl()));
    EXPECT_FALSE(uiManager->getCurrentOverlay());

    // No card at all: closed at once.
    hold(0, false);
    uiManager->showOverlay(MagicCardsOverlay::kName);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

}  // namespace
