/*
 * Drives the transaction history, as a bare component and as an overlay, against canned replies of
 * the test server. A reply set on the server travels through realVuzidiManager, which announces it
 * with the ON_TRANS_DATA signal; the component listens for that signal and redraws its list, whose
 * rows the tests read back as texts. The order matters: set the reply, trigger the load, wait for
 * the signal, then look at the rows. Tests end by closing the history, and several check that its
 * listener goes with it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/uiManager.h"
#include "src/view/transaction-history/components/headerPanel.h"
#include "src/view/transaction-history/components/headerPanelButton.h"
#include "src/view/transaction-history/components/transferList.h"
#include "src/view/transaction-history/transHistoryComponentView.h"
#include "src/view/transaction-history/transHistoryView.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace {

class TransHistoryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setDefaultBundleId("net.blumvale.vuzidi");
        dataManager->setSession({{"id", "sess-1"}});
        // Both services answer with an empty list unless a test says otherwise, so a test sets
        // only the reply it is about.
        server().setReply("real-money/getWithdraws", {{"status", 200}, {"transactions", json::array()}});
        server().setReply("real-money/getDeposits", {{"status", 200}, {"transactions", json::array()}});
    }
    // Builds one transaction as the server sends it. A null status or timestamp leaves the key out
    // altogether, while a null id or amount is sent as null, so row(1, 10, nullptr, 5) yields only
    // id, amount and timestamp.
    static json row(json id, json timestamp, json status = "finished", json amount = 5) {
        json out = {{"id", std::move(id)}, {"amount", std::move(amount)}};
        if (!status.is_null()) out["status"] = std::move(status);
        if (!timestamp.is_null()) out["timestamp"] = std::move(timestamp);
        return out;
    }
    // Opens a history and waits for its first list.
    std::shared_ptr<transHistoryComponentView::Component> open(json withdraws) {
        // The reply has to be in place before init(), because the history asks for its withdrawals
        // without a further call from the test. The wait is checked with EXPECT, since a fatal
        // ASSERT cannot be used in a function that returns a value.
        server().setReply("real-money/getWithdraws", {{"status", 200}, {"transactions", std::move(withdraws)}});
        auto history = transHistoryComponentView::Component::init();
        engine::stage().topLayer()->insert(history->getView());
        EXPECT_TRUE(waitForList());
        return history;
    }
    // Waits for the next transaction-data signal.
    static bool waitForList() {
        // Only signals sent after this point count, so call it straight after the step that starts
        // a load. The listener writes to a local variable by reference and therefore has to be
        // removed before the function returns, also when the wait has timed out.
        bool arrived = false;
        realVuzidiManager->addSignalListener("test", [&arrived](const std::string& signal, const json&) {
            if (signal == RealVuzidiManager::SIGNALS.ON_TRANS_DATA) arrived = true;
        });
        const bool ok = runUntil([&arrived] { return arrived; });
        realVuzidiManager->removeSignalListener("test");
        return ok;
    }
    // A row's texts, each once (the shadow copy repeats the text).
    static std::vector<std::string> rowTexts(const std::shared_ptr<engine::Group>& row) {
        // Only neighbouring repeats are dropped, which keeps the column order: 0 date, 1 id, 2
        // status, 3 amount. Two adjacent columns with the same text would merge and shift the
        // later indexes, so choose test data whose neighbouring columns differ.
        std::vector<std::string> out;
        for (const auto& text : texts(row)) {
            if (out.empty() || out.back() != text) out.push_back(text);
        }
        return out;
    }
    static std::vector<std::string> column(const transferList::List& list, std::size_t index) {
        std::vector<std::string> out;
        // at() throws when a row has fewer texts than expected, which fails the test instead of
        // reading past the end.
        for (const auto& item : list.shownRows()) out.push_back(rowTexts(item->getView()).at(index));
        return out;
    }
};

TEST_F(TransHistoryTest, RowsStandNewestFirstWithTheirTextsAsSentAndNumbersAsMoney) {
    auto history = open(json::array({row(1, 300, "pending", "12,50 €"), row(2, 100, "error", 7),
                                     row(3, 200, "refunded", 9.9), row(4, nullptr, "finished", 49)}));
    const auto& list = *history->list();
    ASSERT_EQ(list.shownRows().size(), 4u);
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{"1", "3", "2", "4"})) << "no time stamp counts as 0";
    EXPECT_EQ(column(list, 0).front(), kit::Utils::timeToDateReadable(300).readable);
    // Follows the sorted order 1, 3, 2, 4. A status without a text of its own, here "refunded",
    // shows its translation key.
    EXPECT_EQ(column(list, 2), (std::vector<std::string>{"Pending", "transaction_history.state_refunded", "Failed",
                                                         "Completed"}));
    EXPECT_EQ(column(list, 3), (std::vector<std::string>{"12,50 €", "9.90 €", "7.00 €", "49.00 €"}))
        << "a text as sent, a number as money";
    // Rows start at 20 and stand 25 apart, so the third is at 20 + 50 = 70. The scroll height adds
    // 20 below the last row's position: 20 + 75 + 20 = 115 for four rows.
    EXPECT_DOUBLE_EQ(list.shownRows()[2]->getView()->y(), 20 + 25 * 2);
    EXPECT_DOUBLE_EQ(list.scroll()->scrollHeight(), 20 + 25 * 3 + 20);
    history->destroy();
    EXPECT_FALSE(realVuzidiManager->hasSignalListener(transHistoryComponentView::Component::kListener));
    history->destroy();  // a second time does nothing
}

// A long date and a short one read at the same size, the widest still ending
// before the id column starts.
TEST_F(TransHistoryTest, TheDatesOfAListShareOneSize) {
    auto history = open(json::array({row(1, 1798761600000.0), row(2, 1798675200000.0), row(3, 1790812800000.0)}));
    const auto& list = *history->list();
    ASSERT_EQ(list.shownRows().size(), 3u);
    std::vector<double> heights;
    for (const auto& item : list.shownRows()) {
        const auto& parts = item->getView()->children();
        ASSERT_GE(parts.size(), 2u);
        const auto date = parts.front()->contentBounds();
        heights.push_back(date.height());
        // Finds the id cell by its one-character text, which works because the ids are 1 to 3 and
        // a date is longer. Keep the ids to one digit here.
        const auto id = std::find_if(parts.begin(), parts.end(), [](const auto& part) {
            const auto shown = texts(part);
            return !shown.empty() && shown.front().size() == 1;
        });
        ASSERT_NE(id, parts.end());
        EXPECT_LT(date.xMax, (*id)->contentBounds().xMin) << "the date ends before the id column";
    }
    // Guards the premise of the test: if the first two dates had the same length, equal heights
    // would prove nothing about a shared size.
    EXPECT_NE(column(list, 0)[0].size(), column(list, 0)[1].size()) << "dates of different lengths";
    for (double h : heights) EXPECT_NEAR(h, heights.front(), 0.5);
    history->destroy();
}

// Ids and amounts that no screen shows leave their column empty: a number in
// exponent form as text or beyond any wallet, a minus, a run of digits.
TEST_F(TransHistoryTest, AnIdOrAmountNoPlayerShouldSeeLeavesItsColumnEmpty) {
    // Each pair is an id and an amount, both unfit to show, and text and number forms are mixed
    // because they are handled differently: a text would otherwise appear as sent, a number as
    // money.
    const std::vector<std::pair<json, json>> bad = {
        {"1e+300", 1e300}, {"5e9", "5e9"}, {std::string(80, '6'), -1}, {1e300, "9.007199254740992e+15"},
        {4.5, -1e300}, {nullptr, "NaN"}};
    json rows = json::array();
    for (std::size_t i = 0; i < bad.size(); ++i) rows.push_back(row(bad[i].first, static_cast<int>(600 - i), "finished", bad[i].second));
    auto history = open(rows);
    const auto& list = *history->list();
    ASSERT_EQ(list.shownRows().size(), bad.size());
    // The columns must still exist as empty texts. The status between them keeps the empty id and
    // the empty amount from merging in rowTexts, so the amount stays at index 3.
    const std::vector<std::string> empty(bad.size(), "");
    EXPECT_EQ(column(list, 1), empty);
    EXPECT_EQ(column(list, 3), empty);
    history->destroy();
}

// A long history makes only the rows around the view, whichever part of it
// the player has scrolled to, and each row still stands at its own place.
TEST_F(TransHistoryTest, ALongHistoryMakesOnlyTheRowsAroundTheView) {
    constexpr int kRows = 5000;
    json rows = json::array();
    // Timestamps fall from 5000 to 1 while ids rise from 0, so after sorting newest first the row
    // at index i has id i. The checks on the last row rely on that.
    for (int i = 0; i < kRows; ++i) rows.push_back(row(i, kRows - i));
    auto history = open(rows);
    const auto& list = *history->list();
    const auto made = [&list] { return list.shownRows().size(); };
    ASSERT_GT(made(), 0u);
    // The bound allows kRowsAround spare rows on either side and 40 for the view itself, far below
    // the 5000 in the list. The scroll height must nevertheless count them all: 20 + 25 * 4999 +
    // 20 = 125015.
    EXPECT_LT(made(), 2 * transferList::List::kRowsAround + 40);
    EXPECT_EQ(list.firstItem(), 0u);
    EXPECT_DOUBLE_EQ(list.scroll()->scrollHeight(), 20 + 25.0 * (kRows - 1) + 20);

    // The position is negative when scrolled down: the view's height minus the content's height
    // brings the end of the list to the bottom of the view. The runtime is then advanced before
    // the rows are read.
    list.scroll()->scrollToPosition({.y = list.scroll()->height() - list.scroll()->scrollHeight(), .timeMs = 0});
    engine::runtime().advance(20);
    ASSERT_GT(made(), 0u);
    EXPECT_LT(made(), 2 * transferList::List::kRowsAround + 40);
    // The made rows are one unbroken run beginning at firstItem(), so start plus count equals 5000
    // exactly when the run reaches the end.
    EXPECT_EQ(list.firstItem() + made(), static_cast<std::size_t>(kRows)) << "the last row is made";
    EXPECT_EQ(rowTexts(list.shownRows().back()->getView()).at(1), std::to_string(kRows - 1));
    EXPECT_DOUBLE_EQ(list.shownRows().back()->getView()->y(), 20 + 25.0 * (kRows - 1));
    history->destroy();
}

TEST_F(TransHistoryTest, ARowWithoutAStatusLeavesItsStatusColumnEmpty) {
    auto history = open(json::array({row(1, 10, nullptr, 5)}));
    ASSERT_EQ(history->list()->shownRows().size(), 1u);
    const auto shown = rowTexts(history->list()->shownRows()[0]->getView());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "5.00 €"), 1) << "the amount";
    for (const auto& text : shown) {
        // A missing status must not be looked up as a translation, which would leave a raw key
        // such as the one "refunded" shows.
        EXPECT_EQ(text.find("transaction_history."), std::string::npos) << text;
    }
    history->destroy();
}

TEST_F(TransHistoryTest, AListArrivingAfterTheHistoryClosedDrawsNothing) {
    auto history = open(json::array({row(1, 10)}));
    // The 300 ms delay keeps the answer under way while the history closes. Waiting for the server
    // to have received the request first makes sure that destroy() falls between request and
    // answer.
    server().setReply("real-money/getDeposits",
                      {{"@replies", {{{"delayMs", 300}, {"body", {{"status", 200}, {"transactions", json::array({row(9, 5)})}}}}}}});
    tap("transhistory.tab.deposits");
    ASSERT_TRUE(runUntil([] { return server().requests("/real-money/getDeposits").size() == 1; }));
    history->destroy();
    // The test's own listener proves that the late answer was announced; without this wait the
    // empty list would show nothing about it. The shared pointer keeps the component readable
    // after destroy().
    ASSERT_TRUE(waitForList());
    EXPECT_TRUE(history->list()->shownRows().empty()) << "the closed history drew no rows";
    EXPECT_FALSE(realVuzidiManager->hasSignalListener(transHistoryComponentView::Component::kListener));
}

TEST_F(TransHistoryTest, AnEmptyListShowsTheLegendOnly) {
    auto history = open(json::array());
    EXPECT_TRUE(history->list()->shownRows().empty());
    EXPECT_TRUE(shows(history->list()->getView(), "Amount"));
    history->destroy();
}

TEST_F(TransHistoryTest, TabsLoadTheirListAndEverySignalRedrawsTheActiveTab) {
    auto history = open(json::array({row(1, 10), row(2, 20), row(3, 30)}));
    ASSERT_EQ(history->list()->shownRows().size(), 3u);
    server().setReply("real-money/getDeposits", {{"status", 200}, {"transactions", json::array({row(9, 5)})}});

    tap("transhistory.tab.withdraw");  // the active tab again: cleared and loaded anew
    EXPECT_TRUE(history->list()->shownRows().empty());
    ASSERT_TRUE(waitForList());
    EXPECT_EQ(history->list()->shownRows().size(), 3u);

    // A deposits answer while withdrawals show redraws the withdrawals.
    bool loaded = false;
    // Loads deposits directly, without touching the tabs. Drawing whatever arrived would show the
    // single deposit, so three rows mean that the active tab decided.
    realVuzidiManager->callTransActionDepositHistory([&loaded](const json&) { loaded = true; });
    ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    EXPECT_EQ(history->list()->shownRows().size(), 3u);
    EXPECT_EQ(history->tabs()->getCurrentState(), "withdraw");

    tap("transhistory.tab.deposits");
    EXPECT_TRUE(history->tabs()->tab(1)->getActive());
    EXPECT_FALSE(history->tabs()->tab(0)->getActive());
    ASSERT_TRUE(waitForList());
    ASSERT_EQ(history->list()->shownRows().size(), 1u);
    // Id 9 occurs only in the deposits reply, so the row cannot be left over from the withdrawals.
    EXPECT_EQ(rowTexts(history->list()->shownRows()[0]->getView()).at(1), "9");
    history->destroy();
}

TEST_F(TransHistoryTest, AFailedLoadLeavesTheListEmpty) {
    auto history = open(json::array({row(1, 10)}));
    ASSERT_EQ(history->list()->shownRows().size(), 1u);
    server().setReply("real-money/getWithdraws", {{"status", 500}});
    bool answered = false;
    // The callback tells when the failure has been answered. The tap empties the list, so the
    // check afterwards is that the failed reply does not bring the earlier row back.
    realVuzidiManager->callTransActionWithdrawsHistory([&answered](const json&) { answered = true; });
    tap("transhistory.tab.withdraw");
    ASSERT_TRUE(runUntil([&answered] { return answered; }));
    EXPECT_TRUE(history->list()->shownRows().empty());
    history->destroy();
}

TEST_F(TransHistoryTest, TheOverlayShowsTheWithdrawalsAndDropsItsListenerOnClose) {
    // The overlay is registered before showTransactions(), and the reply is set before it too,
    // because opening the overlay starts the load.
    registerTransHistoryView(uiManager->overlays());
    server().setReply("real-money/getWithdraws", {{"status", 200}, {"transactions", json::array({row(5, 1)})}});
    realVuzidiManager->showTransactions();
    // The cast gives null when no overlay has that name or it is of another type, and the next
    // check then stops the test before it is used.
    auto overlay = std::dynamic_pointer_cast<TransHistoryView>(uiManager->overlays().get(TransHistoryView::kName));
    ASSERT_TRUE(overlay && overlay->historyViewComp());
    ASSERT_TRUE(waitForList());
    ASSERT_EQ(overlay->historyViewComp()->list()->shownRows().size(), 1u);
    EXPECT_TRUE(screenshot("transaction-history"));
    uiManager->hideOverlay();
    EXPECT_FALSE(realVuzidiManager->hasSignalListener(transHistoryComponentView::Component::kListener));
}

}  // namespace
