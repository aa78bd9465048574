/*
 * Follows an error from where it is raised to the line that is logged. Tables and plain calls
 * check how a location is parsed from message and trace and how the report text is built. The
 * fixture then captures error-level log lines while timers throw or errors are reported directly,
 * and checks that the app keeps running, that the registration site serves as the trace, and that
 * the location appears when the detail flag is on.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/init/systemEventHandler/errorHandler.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "tests/support/AppTest.h"

namespace {

// The name becomes part of the gtest case name, so it has to be unique and free of spaces and
// punctuation.
struct LocationCase {
    const char* name;
    const char* message;
    const char* trace;
    ErrorLocation expected;
};

class ErrorLocationTable : public ::testing::TestWithParam<LocationCase> {};

TEST_P(ErrorLocationTable, PathAndLineFromTheMessageElseTheTrace) {
    const auto& c = GetParam();
    EXPECT_EQ(parseErrorLocation(c.message, c.trace), c.expected);
}

// The last three path segments are kept, so "a/b/c/d:12:" loses "a" and missing leading ones read
// "unknown". A "?" path takes its names from the trace but keeps the message's line, 33 and not
// 120. The line is text, not a checked number: "vector::_M_range_check:" puts "_M_range_check"
// there.
INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorLocationTable,
    ::testing::Values(
        LocationCase{"FourSegments", "a/b/c/d:12: attempt to index a nil value", "", {"b", "c", "d", "12"}},
        LocationCase{"OneSegment", "main.lua:7: boom", "", {"unknown", "unknown", "main.lua", "7"}},
        LocationCase{"TwoSegmentsNoLine", "src/overlay", "", {"unknown", "src", "overlay", "0"}},
        LocationCase{"QuestionMarkPathUsesTheTrace", "?:33: bad argument",
                     "stack traceback:\\n\\t[C]: in function 'error'\\n\\t?: in function 'onTap'\\n\\t?: in function "
                     "<?:120>",
                     {"onTap", "error", "[C]", "33"}},
        LocationCase{"NothingAtAll", "", "", {"unknown", "unknown", "unknown", "0"}},
        LocationCase{"CxxTimerSite", "vector::_M_range_check: __n (which is 4) >= this->size() (which is 2)",
                     "timer", {"unknown", "unknown", "vector", "_M_range_check"}},
        LocationCase{"TraceOnly", "", "stack traceback: in function 'update' : in function 'frame'",
                     {"unknown", "frame", "infunctionupdate", "0"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ErrorReport, ListsEachFieldPresentInOrder) {
    engine::ErrorEvent event;
    event.name = "runtime";
    event.errorMessage = "a:1: x";
    event.stackTrace = "timer";
    EXPECT_EQ(errorReportText(event),
              "FUNCTION: main.unhandledErrorListener \nERROR-NAME:runtime\nERROR-MESSAGE:a:1: x\nERROR-STACKTRACE:timer\n");
    // Empty fields are left out along with their labels, so an empty event leaves just the
    // heading.
    EXPECT_EQ(errorReportText(engine::ErrorEvent{"", "", ""}), "FUNCTION: main.unhandledErrorListener \n");
}

class ErrorHandlerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed. It is installed ahead of the handler's init, so errors logged from
        // there on are collected too.
        previous_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
        errorHandler->init();
    }
    void TearDown() override {
        engine::log::setSink(std::move(previous_));
        AppTest::TearDown();
    }
    std::vector<std::string> errors;

private:
    engine::log::Sink previous_;
};

TEST_F(ErrorHandlerTest, AThrowingCallbackIsLoggedWithoutLocationAndTheAppGoesOn) {
    // The expected trace holds the line on which the timer is registered, so this statement must
    // stay directly above the registration; a line put between them breaks the comparison.
    const int line = __LINE__ + 1;
    engine::runtime().performWithDelay(10, [](const engine::TimerEvent&) { throw std::runtime_error("a/b/c/d:12: x"); });
    bool later = false;
    engine::runtime().performWithDelay(20, [&later](const engine::TimerEvent&) { later = true; });
    engine::runtime().advance(30);
    EXPECT_TRUE(later);
    EXPECT_EQ(errorHandler->handled, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].find("FUNCTION: main.unhandledErrorListener"), 0u);
    // The exception's text is the message, the timer's registration site the trace.
    EXPECT_NE(errors[0].find("ERROR-MESSAGE:a/b/c/d:12: x\n"), std::string::npos);
    EXPECT_NE(errors[0].find(fmt::format("ERROR-STACKTRACE:timer registered at tests/src/appstart/ErrorHandlerTest.cpp:{}\n",
                                         line)),
              std::string::npos)
        << errors[0];
    // The message would parse to this location, but the detail flag is off, so it must not be in
    // the log.
    EXPECT_EQ(errors[0].find("(b:c in d:12)"), std::string::npos);
}

TEST_F(ErrorHandlerTest, ATimerOfTheTweenManagerNamesItsCaller) {
    // Must also stay directly above its timer call. The expected site is this test, not the tween
    // manager's own source, so the manager has to pass its caller's location on.
    const int line = __LINE__ + 1;
    TWEEN->timer(5, [] { throw std::runtime_error("boom"); });
    engine::runtime().advance(10);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(fmt::format("timer registered at tests/src/appstart/ErrorHandlerTest.cpp:{}\n", line)),
              std::string::npos)
        << errors[0];
}

TEST_F(ErrorHandlerTest, DetailFlagAddsTheLocation) {
    dataManager->setConfig({{"config", {{"featureEnabled", {{ErrorHandler::kDetailFlag, true}}}}}});
    engine::runtime().reportError({"unhandledError", "a/b/c/d:12: x", ""});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("(b:c in d:12)"), std::string::npos);
    errors.clear();
    engine::runtime().reportError({"", "", ""});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("(unknown:unknown in unknown:0)"), std::string::npos);
}

}  // namespace
