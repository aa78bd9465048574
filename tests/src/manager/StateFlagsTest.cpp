/*
 * Checks the flags that stateChangeManager keeps for a day and the groups that splitTestManager
 * answers for. A flag set with setState is stored and told to its listener, while callState tells
 * the listener and leaves the table alone. The tests compare both sides: what the listener heard,
 * and what stored() reads back from dataManager. Restarts are played by moving the device clock
 * and running init again, where the table's "__date" decides whether the flags live on.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "src/manager/dataManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/stateChangeManager.h"
#include "tests/src/manager/StateTest.h"

using nlohmann::json;

namespace {

class StateFlagsTest : public StateTest {
protected:
    static constexpr std::int64_t kDay = 86400;
    static json stored() { return dataManager->loadTable(StateChangeManager::kTable); }
    // The app starts again at this device time.
    static void restartAt(std::int64_t epochSeconds) {
        // The clock moves first, so that init already runs on the new day.
        engine::runtime().setDeviceTime(epochSeconds);
        stateChangeManager->init();
    }
};

TEST_F(StateFlagsTest, AListenerHearsTheStateAtOnceAndOnEverySet) {
    std::vector<json> heard;
    stateChangeManager->addListener("challenge-hint", [&heard](const json& s) { heard.push_back(s); });
    stateChangeManager->setState("challenge-hint", true);
    stateChangeManager->setState("challenge-hint", true);
    // The leading false comes from adding the listener, before anything was set. The second true
    // shows that setting an unchanged value is announced as well.
    EXPECT_EQ(heard, (std::vector<json>{false, true, true}));

    // A second listener under the same name takes the place of the first. Adding it brings the
    // list from three entries to four, and after the removal by name the last setState adds none.
    stateChangeManager->addListener("challenge-hint", [&heard](const json& s) { heard.push_back(json{{"new", s}}); });
    EXPECT_EQ(heard.back(), json({{"new", true}}));
    stateChangeManager->removeListener("challenge-hint");
    stateChangeManager->setState("challenge-hint", false);
    EXPECT_EQ(heard.size(), 4u);
}

// A view's handle removes its own listener only; a listener whose owner is
// gone (a view, the login session) hears nothing more.
TEST_F(StateFlagsTest, AHandleRemovesOnlyItsOwnListenerAndAGoneOwnerHearsNothing) {
    std::vector<std::string> heard;
    auto first = stateChangeManager->addListener("challenge-hint", [&heard](const json&) { heard.push_back("first"); });
    stateChangeManager->addListener("challenge-hint", [&heard](const json&) { heard.push_back("second"); });
    stateChangeManager->removeListener(first);  // replaced already: the second stays
    stateChangeManager->callState("challenge-hint", true);
    // One "first" and one "second" come from the two registrations, the last "second" from
    // callState. Had the outdated handle removed the current listener, that last entry would be
    // missing.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));

    auto owner = std::make_shared<int>(0);
    // The fourth entry is the call made on adding. Once the owner is reset, neither callState nor
    // setState adds a fifth, so the manager does not keep the owner alive.
    stateChangeManager->addListener("challenge-hint", [&heard](const json&) { heard.push_back("owned"); }, owner);
    owner.reset();
    stateChangeManager->callState("challenge-hint", true);
    stateChangeManager->setState("challenge-hint", false);
    EXPECT_EQ(heard.back(), "owned");
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(StateFlagsTest, ParamsStayUnlessNewOnesComeOrTheyAreCleared) {
    stateChangeManager->setState("achievements-unclaimed", true, json{{"count", 3}});
    // Turning the flag off without naming params leaves the count of 3 in place; it takes
    // ParamsRule::Clear to empty them. Cleared params are stored as an empty object, and an
    // unknown name also gives an empty object rather than null.
    stateChangeManager->setState("achievements-unclaimed", false);
    EXPECT_EQ(stateChangeManager->getStateParams("achievements-unclaimed"), json({{"count", 3}}));
    stateChangeManager->setState("achievements-unclaimed", false, StateChangeManager::ParamsRule::Clear);
    EXPECT_EQ(stateChangeManager->getStateParams("achievements-unclaimed"), json::object());
    EXPECT_EQ(stored()["achievements-unclaimed"], json({{"state", false}, {"params", json::object()}}));
    EXPECT_EQ(stateChangeManager->getStateParams("nothing"), json::object());
}

TEST_F(StateFlagsTest, AnAnnouncementReachesTheListenerButIsNotStored) {
    json heard;
    stateChangeManager->addListener("shopbonus-changed", [&heard](const json& s) { heard = s; });
    // The copy of the whole table catches a changed entry under any name, not just the announced
    // one.
    json before = stored();
    stateChangeManager->callState("shopbonus-changed", true);
    EXPECT_EQ(heard, true);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(stateChangeManager->getState("shopbonus-changed"), false);
}

TEST_F(StateFlagsTest, FlagsLastTheDayAndAreGoneOnTheNextStart) {
    restartAt(kDeviceTime);
    stateChangeManager->setState("new-challenge-compilation", true, json{{"compilationId", 17}});
    EXPECT_EQ(stored()["__date"], engine::formatTime("%Y-%m-%d", kDeviceTime));

    // In UTC, kDeviceTime lies 80000 seconds into its day. Adding 3600 gives 83600, still below
    // 86400; a step of 6400 or more would cross midnight.
    restartAt(kDeviceTime + 3600);  // the same day
    EXPECT_EQ(stateChangeManager->getState("new-challenge-compilation"), true);

    restartAt(kDeviceTime + kDay);
    EXPECT_EQ(stateChangeManager->getState("new-challenge-compilation"), false);
    // The new day's start rewrites the table down to its date, so the old flag is removed from
    // storage and not merely hidden.
    EXPECT_EQ(stored(), json({{"__date", engine::formatTime("%Y-%m-%d", kDeviceTime + kDay)}}));
}

TEST_F(StateFlagsTest, TheSameDayOfAnotherYearAndOldDayNumbersCountAsAnotherDay) {
    restartAt(kDeviceTime);
    stateChangeManager->setState("challenge-hint", true);
    // In UTC both dates are day 318 of their year, since the second year is a leap year. A date
    // kept as "%j" would match here; the full date does not.
    restartAt(kDeviceTime + 365 * kDay);  // same day of the year, one year on
    EXPECT_EQ(stateChangeManager->getState("challenge-hint"), false);

    // This table carries a bare day number such as "318" as its date. That never equals a full
    // date, so the flag is dropped even though the day is the same.
    ASSERT_TRUE(dataManager->storeTable(
        StateChangeManager::kTable,
        json{{"__date", engine::formatTime("%j", kDeviceTime)}, {"challenge-hint", {{"state", true}}}}));
    restartAt(kDeviceTime);
    EXPECT_EQ(stateChangeManager->getState("challenge-hint"), false);
}

TEST_F(StateFlagsTest, ABrokenStoredTableIsReplacedWithALogLine) {
    ASSERT_TRUE(dataManager->storeTable(StateChangeManager::kTable, json::array({1})));
    restartAt(kDeviceTime);
    EXPECT_TRUE(logged("not a table"));
    // Today's date lets this table through the day check, so the broken entry itself is reached. A
    // text in place of an entry reads as false, and the next setState replaces it.
    ASSERT_TRUE(dataManager->storeTable(StateChangeManager::kTable,
                                        json{{"__date", engine::formatTime("%Y-%m-%d", kDeviceTime)},
                                             {"challenge-hint", "yes"}}));
    restartAt(kDeviceTime);
    EXPECT_EQ(stateChangeManager->getState("challenge-hint"), false);
    stateChangeManager->setState("challenge-hint", true);
    EXPECT_EQ(stateChangeManager->getState("challenge-hint"), true);
}

TEST_F(StateFlagsTest, SplitTestsAnswerOnlyTheExactGroup) {
    EXPECT_FALSE(splitTestManager->isInTestGroup("mobile-tutorial", "disabled"));
    EXPECT_FALSE(splitTestManager->isTestActive("mobile-tutorial"));
    // The name "bad" has a number for its group, so getTest gives nothing for it. Being in
    // "enabled" does not count as being in "disabled".
    splitTestManager->setTests(json{{"mobile-tutorial", "enabled"}, {"native-offers", "disabled"}, {"bad", 3}});
    EXPECT_FALSE(splitTestManager->isInTestGroup("mobile-tutorial", "disabled"));
    EXPECT_TRUE(splitTestManager->isTestActive("mobile-tutorial"));
    EXPECT_TRUE(splitTestManager->isInTestGroup("native-offers", "disabled"));
    EXPECT_EQ(splitTestManager->getTest("mobile-tutorial"), std::optional<std::string>("enabled"));
    EXPECT_FALSE(splitTestManager->getTest("bad"));

    splitTestManager->setTests(json{{"tutorial-localpush", "hide-push"}});
    EXPECT_FALSE(splitTestManager->isTestActive("native-offers"));
    splitTestManager->setTests("garbage");
    EXPECT_FALSE(splitTestManager->isTestActive("tutorial-localpush"));
    EXPECT_TRUE(logged("not a table"));
}

}  // namespace
