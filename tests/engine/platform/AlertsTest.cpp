/*
 * Checks how alerts are shown, answered, cancelled and remembered, with answers coming from a
 * scripted queue, a configured headless default or a direct call. Each listener writes one line
 * into the fixture's list, so the tests compare complete answer sequences. Answers that were
 * prepared in advance are delivered as the runtime steps or advances, while a direct answer takes
 * effect at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/KeptRecords.h"
#include "engine/core/Runtime.h"
#include "engine/platform/alerts/Alerts.h"
#include "tests/engine/platform/TraceCapture.h"
#include "tests/support/AppTest.h"

using namespace engine::platform;
using engine::runtime;

namespace {

class AlertsTest : public AppTest {
protected:
    std::vector<std::string> answers;
    // Lines read name:action:index. Button indices count from 1, so "a:clicked:2" is the second
    // button of alert a, and a cancelled alert reports index 0.
    AlertListener record(const std::string& name) {
        return [this, name](const AlertEvent& e) { answers.push_back(name + ":" + e.action + ":" + std::to_string(e.index)); };
    }
};

TEST_F(AlertsTest, ScriptedResponderAnswersInOrderAndRecordsEveryAlert) {
    auto responder = ScriptedAlerts::install();
    // The queue is used up in the order alerts are shown: the first gets button 2 after a second,
    // the second stays open and the third gets button 1 without delay. That is why c answers
    // before a.
    responder->answerNext(2, Timing::after(1000));
    responder->leaveNextOpen();
    responder->answerNext(1);

    alerts().show("Error!", "Page not found", {"OK", "Retry"}, record("a"));
    engine::Handle b = alerts().show("connection.service_not_available", "connection.check_connection",
                                     {"connection.bt_try_again"}, record("b"));
    alerts().show("Third", "", {"OK"}, record("c"));
    runtime().stepFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"c:clicked:1"}));
    runtime().advance(1000);
    EXPECT_EQ(answers, (std::vector<std::string>{"c:clicked:1", "a:clicked:2"}));
    // A full minute passes to show that the second alert really waits and has no hidden timeout.
    runtime().advance(60000);
    ASSERT_EQ(alerts().openAlerts().size(), 1u);
    EXPECT_EQ(alerts().openAlerts()[0].title, "connection.service_not_available");

    // The one left open is answered by hand, once.
    EXPECT_TRUE(alerts().answer(b, 1));
    EXPECT_FALSE(alerts().answer(b, 1));
    EXPECT_EQ(answers.back(), "b:clicked:1");

    ASSERT_EQ(alerts().shown().size(), 3u);
    EXPECT_EQ(alerts().shown()[0].buttons, (std::vector<std::string>{"OK", "Retry"}));
    // The record keeps the pressed index, so 2 stands for "Retry".
    EXPECT_EQ(alerts().shown()[0].answer, 2);
    EXPECT_FALSE(alerts().shown()[0].open);
}

TEST_F(AlertsTest, HeadlessLeavesAlertsOpenUnlessAnAnswerIsConfigured) {
    TraceCapture trace;
    alerts().show("Error!", "x", {"OK"}, record("open"));
    runtime().advance(10000);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(alerts().openAlerts().size(), 1u);

    // An index beyond the buttons presses the last one.
    alerts().setHeadlessAnswer(3);
    alerts().show("Rate us", "", {"Later", "Rate"}, record("rate"));
    runtime().stepFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"rate:clicked:2"}));

    std::string text = trace.all();
    EXPECT_NE(text.find(R"("buttons":["Later","Rate"])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("answer":2)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("button":"Rate")"), std::string::npos) << text;
}

// A long run keeps only the newest answered alerts; one still open stays
// answerable however many came after it.
TEST_F(AlertsTest, TheRecordOfShownAlertsStaysBoundedAndKeepsTheOpenOnes) {
    // Shown before a headless answer is set, which is what keeps it open through the 200 alerts
    // that follow.
    engine::Handle first = alerts().show("first", "", {"OK"}, record("first"));
    alerts().setHeadlessAnswer(1);
    for (int i = 0; i < 200; ++i) {
        // An empty listener is allowed: the alert is answered and recorded all the same.
        alerts().show("alert " + std::to_string(i), "", {"OK"}, {});
        runtime().stepFrame();
    }
    // The extra one is room for the open alert, which is kept in addition to the newest answered
    // ones.
    EXPECT_LE(alerts().shown().size(), engine::kKeptRecords + 1);
    EXPECT_EQ(alerts().shown().back().title, "alert 199");
    ASSERT_EQ(alerts().openAlerts().size(), 1u);
    EXPECT_TRUE(alerts().answer(first, 1));
    EXPECT_EQ(answers, (std::vector<std::string>{"first:clicked:1"}));
}

TEST_F(AlertsTest, CancelledAlertTellsItsListenerAndTakesNoLaterAnswer) {
    auto responder = ScriptedAlerts::install();
    // The answer is due at 500 ms, after the cancel. Advancing to 1000 ms passes that moment and
    // proves the pending answer was dropped.
    responder->answerNext(1, Timing::after(500));
    engine::Handle a = alerts().show("T", "M", {"OK"}, record("a"));
    EXPECT_TRUE(alerts().cancel(a));
    runtime().advance(1000);
    EXPECT_EQ(answers, (std::vector<std::string>{"a:cancelled:0"}));
}

TEST_F(AlertsTest, ListenerMayShowTheNextAlert) {
    auto responder = ScriptedAlerts::install();
    responder->answerNext(1);
    responder->answerNext(1);
    alerts().show("first", "", {"OK"}, [this](const AlertEvent&) {
        answers.push_back("first");
        // Showing an alert from inside a listener must not disturb the delivery in progress. The
        // new alert takes the second queued answer, and two frames are stepped to leave time for
        // both.
        alerts().show("second", "", {"OK"}, [this](const AlertEvent&) { answers.push_back("second"); });
    });
    runtime().stepFrame();
    runtime().stepFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
