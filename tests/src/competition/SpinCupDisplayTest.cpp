// The spin cup's display against the test server on the virtual clock: the
// views by signal, the countdown clock, the trophy line, sliding in and out,
// and what destroy leaves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/connectionManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/SpinCupView.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ShopButtonClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/WaitingViews.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/event-display.h"
#include "src/view/events-v2/spincup/spinCupRounds.h"
#include "src/view/premiumshop/manager.h"
#include "tests/src/competition/CompetitionFrames.h"
#include "tests/src/competition/SpinCupTest.h"
#include "utils/kit/NumberKit.h"

namespace cf = competitionframes;

namespace {

// Status numbers handed to cf::status. In these tests kUnknown gives the PrepareQueue view and
// kMatching the Queued view.
constexpr int kUnknown = 0, kMatching = 1;

// Adds two lookups to the shared fixture. Both go through the panel's current sub view on every
// call, so their result changes as soon as a signal swaps the view.
class SpinCupDisplayTest : public SpinCupTest {
protected:
    // Needs the ReadyStart view on show, because the cast matches no other view. Tests assert the
    // slug before the first call.
    kit::TextObject& clock() const {
        auto* view = dynamic_cast<ReadyStartView*>(panel().subView());
        EXPECT_TRUE(view);
        return *view->clock();
    }
    // Null while the current view carries no trophy line, as in PrepareQueue. Each view has its
    // own line, so fetch it again after a view change.
    SpinCupShopButton* trophyLine() const { return panel().subView()->shopButton(); }
};

TEST_F(SpinCupDisplayTest, TheWaitingViewsFollowTheStatusAndTheCountdownTicksOnServerTime) {
    start();
    EXPECT_EQ(slug(), "PrepareQueue");
    EXPECT_FALSE(trophyLine()) << "no trophy line while waiting to qualify";
    auto* first = panel().subView();
    send(cf::status(kUnknown));
    // Compares addresses: a repeated status that rebuilt the view would give another object even
    // though the slug stayed the same.
    EXPECT_EQ(panel().subView(), first) << "the view shown is not made again";
    send(cf::status(kMatching));
    EXPECT_EQ(slug(), "Queued");
    EXPECT_EQ(panel().subView()->view()->name(), "spincup.view.Queued") << "a scripted run finds the view by slug";
    EXPECT_TRUE(trophyLine());

    send(cf::game(nowMs() + 5000, 1, {}));
    ASSERT_EQ(slug(), "ReadyStart");
    // The first text is taken before the clock advances, so five ticks give six entries and the
    // view must show 00:05 from the moment it is made.
    std::vector<std::string> clocks{clock().text()};
    for (int i = 0; i < 5; ++i) {
        advance(ReadyStartView::kTickMs);
        clocks.push_back(clock().text());
    }
    EXPECT_EQ(clocks, (std::vector<std::string>{"00:05", "00:04", "00:03", "00:02", "00:01", "00:00"}));

    // A second countdown keeps the first end; a status of qualifying goes back.
    send(cf::game(nowMs() + 9000, 1, {}));
    // Had the new end been taken, nine seconds ahead, the text would have jumped to 00:09.
    EXPECT_EQ(clock().text(), "00:00");
    send(cf::status(kUnknown));
    EXPECT_EQ(slug(), "PrepareQueue");
}

TEST_F(SpinCupDisplayTest, TheTrophyLineCountsTheWalletOnEveryChangeUntilItGoes) {
    start();
    send(cf::status(kMatching));
    ASSERT_TRUE(trophyLine());
    EXPECT_EQ(trophyLine()->amount()->text(), "-") << "the wallet is not known yet";

    // The wallet is set before the change event goes out, so the line finds the new amount when it
    // is told of the change.
    premiumShopManager->setWallet(1200);
    connectionManager->_dispatchChangeEvent();
    // The amount is counted up over kCountMs. The extra 100 ms carries the clock past the end of
    // the count, so the final text is compared and not one on the way.
    advance(SpinCupShopButton::kCountMs + 100);
    EXPECT_EQ(trophyLine()->amount()->text(), kit::Utils::formatNumber(1200));

    // The countdown's line replaces it and shows the wallet at once.
    send(cf::game(nowMs() + 5000, 1, {}));
    ASSERT_EQ(slug(), "ReadyStart");
    // Held from here on so that the text can still be read after the display is destroyed.
    auto amount = trophyLine()->amount();
    advance(SpinCupShopButton::kCountMs + 100);
    EXPECT_EQ(amount->text(), kit::Utils::formatNumber(1200));
    premiumShopManager->setWallet(3450);
    connectionManager->_dispatchChangeEvent();
    advance(SpinCupShopButton::kCountMs + 100);
    EXPECT_EQ(amount->text(), kit::Utils::formatNumber(3450));

    // Only the difference is checked, so the test does not depend on how often the shop was shown
    // before.
    const int shows = premiumShopManager->shows;
    trophyLine()->shopButton()->deliverTap({});
    EXPECT_EQ(premiumShopManager->shows, shows + 1);

    made->destroy();
    // 99 differs from the 3450 on show, so an observer left behind would change the text.
    premiumShopManager->setWallet(99);
    connectionManager->_dispatchChangeEvent();
    advance(SpinCupShopButton::kCountMs + 100);
    EXPECT_EQ(amount->text(), kit::Utils::formatNumber(3450)) << "a destroyed line hears no change";
}

TEST_F(SpinCupDisplayTest, DestroyRemovesEveryObserverQuitsTheSocketAndStopsTheViewTimers) {
    start();
    auto& s = *Rivozadiravi2;
    const auto& e = s.EventType;
    // The events the display itself observes. Each has two observers while the display lives and
    // one after destroy, so exactly one per event belongs to the display.
    const std::vector<int> handled = {e.USER_ADDED,     e.GAME_UPDATE,   e.STATUS_QUALIFYING,    e.STATUS_MATCHING,
                                      e.STATUS_RUNNING, e.GAME_FINISHED, e.GAME_START_COUNTDOWN, e.GAME_RESET};
    for (int id : handled) EXPECT_EQ(s.events().countObservers(id), 2u) << s.events().eventKindName(id);
    // The display adds no observer for these, so the count stays at the one that is there without
    // it.
    for (int id : {e.STATUS_PAID, e.STATUS_PENDING, e.TEAM_ADDED, e.USER_UPDATE}) {
        EXPECT_EQ(s.events().countObservers(id), 1u) << s.events().eventKindName(id);
    }
    EXPECT_TRUE(s.hasSocket());
    send(cf::game(nowMs() + 5000, 1, {}));
    ASSERT_EQ(slug(), "ReadyStart");
    // Taken before destroy, so the view can still be asked afterwards whether it was removed.
    auto view = display().getView();
    made->destroy();
    for (int id : handled) EXPECT_EQ(s.events().countObservers(id), 1u) << s.events().eventKindName(id);
    EXPECT_FALSE(s.hasSocket());
    EXPECT_TRUE(view->isRemoved());
    s.forceUnknownState();  // reaches no handler of the display
    // Three of the countdown's five seconds pass, so a view timer that outlived destroy would
    // still have ticks to run here.
    advance(3000);
}

TEST_F(SpinCupDisplayTest, SlidingInParksNothingOutsideTheSlotAndTheCloseButtonMinimises) {
    start();
    auto& d = display();
    EXPECT_DOUBLE_EQ(d.background()->x(), -56);
    // At rest before sliding in, the close button sits kCloseParkedBy to the right of its final
    // place.
    EXPECT_DOUBLE_EQ(d.closeButton()->x(), d.closeRestX() + SpinCupEventDisplay::kCloseParkedBy);
    d.inView(true);
    // Long enough for the slide to finish. The exact comparisons below hold only once the tweens
    // have reached their end values.
    advance(900);
    EXPECT_DOUBLE_EQ(d.closeButton()->x(), d.closeRestX());
    EXPECT_DOUBLE_EQ(d.closeButton()->alpha(), 1);
    EXPECT_DOUBLE_EQ(d.shadow()->alpha(), 0) << "outside the slot scene the shadow stays hidden";
    d.inView(false);
    advance(600);
    EXPECT_DOUBLE_EQ(d.closeButton()->x(), d.closeRestX() + SpinCupEventDisplay::kCloseParkedBy);
    EXPECT_DOUBLE_EQ(d.background()->alpha(), 0);
    // Sliding out takes the background further left than its starting x of -56, so only the
    // direction is checked.
    EXPECT_LT(d.background()->x(), -56);
    // The tap is delivered straight to the button, so it counts even though the button is parked
    // again.
    d.closeButton()->deliverTap({});
    EXPECT_EQ(closes, 1);
}

TEST_F(SpinCupDisplayTest, TheSpinCupManagerKeepsTheLatestEventForgetsItAtLogoutAndOpensTheTrophyShop) {
    SpinCupRounds rounds;
    const nlohmann::json second = {{"slug", "spin-cup-2"}, {"outputData", {{"manager", "spincup"}}}};
    rounds.init({{"slug", "spin-cup"}});
    rounds.init(second);
    // A string is not an object, so init ignores it and the second event stays; the first was
    // already replaced by the second.
    rounds.init("not a record");
    EXPECT_EQ(rounds.event(), second);
    rounds.stopRound();
    EXPECT_TRUE(rounds.event().is_null());

    // Linked, the calls the event list makes reach it.
    linkSpinCupManager();
    ASSERT_TRUE(spinCupManager->isLinked());
    spinCupManager->init(second);
    spinCupManager->openShop();
    spinCupManager->stopRound();
    EXPECT_EQ(premiumShopManager->shows, 1);
    // One entry each for init, openShop and stopRound. The single show above comes from openShop.
    EXPECT_EQ(spinCupManager->calls.size(), 3u);
}

}  // namespace
