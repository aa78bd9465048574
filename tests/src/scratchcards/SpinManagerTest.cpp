// The spin-count bonus values and what the top bar's fill bar is given.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/spinManager.h"
#include "tests/support/AppTest.h"

using nlohmann::json;

namespace {

// A bar that notes what it is given.
class NotingBar : public SpinFillBar {
public:
    void init(double timeLeft) override { log.push_back("init " + std::to_string(static_cast<int>(timeLeft))); }
    void updateFillbar(double amount, std::optional<double> timeLeft, double max) override {
        // The casts to int cut off fractions and "nil" stands for a missing time, so each call
        // becomes one plain string and the tests can compare the order and arguments of calls in a
        // single vector.
        log.push_back("fill " + std::to_string(static_cast<int>(amount)) + " " +
                      (timeLeft ? std::to_string(static_cast<int>(*timeLeft)) : "nil") + " " +
                      std::to_string(static_cast<int>(max)));
    }
    void destroy() override { log.emplace_back("destroy"); }
    std::vector<std::string> log;
};

using SpinManagerTest = AppTest;

TEST_F(SpinManagerTest, TheBarDrawsTheStoredValuesOnTheServerClock) {
    spinManager->setSpin1500AmountIfEmpty(400);
    spinManager->setSpin1500TimeLeft(3600);
    spinManager->setMaxSpinAmount(1500);
    auto bar = std::make_shared<NotingBar>();
    spinManager->setSpins1500Group(bar);
    EXPECT_TRUE(bar->log.empty()) << "stored values draw nothing";
    // The runtime clock counts milliseconds while the time left is in seconds: 3600 s stored minus
    // 100 s gone gives the "init 3500" below.
    engine::runtime().advance(100 * 1000);
    spinManager->updateWithOldValues();
    EXPECT_EQ(bar->log, (std::vector<std::string>{"init 3500", "fill 400 nil 1500"}));

    // Before a "spin-reached" never the time; afterwards only above 10 s.
    spinManager->setTimeUpdateNeeded();
    // Three ways the time can come: 11 is passed on, 10 sits on the limit and gives nil, and null
    // gives nil as well. The amount may also be a numeric string, as "502" shows. No second "init"
    // appears because this bar has already had one.
    spinManager->updateSpins1500(11, 500, 1500);
    spinManager->updateSpins1500(10, 501, 1500);
    spinManager->updateSpins1500(nullptr, "502", 1500);
    EXPECT_EQ(bar->log, (std::vector<std::string>{"init 3500", "fill 400 nil 1500", "fill 500 11 1500",
                                                  "fill 501 nil 1500", "fill 502 nil 1500"}));

    // An end time in the past counts as 0.
    spinManager->updateSpins1500(5, 503, 1500);
    // With 5 s stored and 60 s gone, the end lies 55 s back; the stored amount 503 is still drawn.
    engine::runtime().advance(60 * 1000);
    spinManager->updateWithOldValues();
    EXPECT_EQ(bar->log.back(), "fill 503 nil 1500");
}

TEST_F(SpinManagerTest, AResetBarIsDroppedAndTheNextGetsInitAgain) {
    spinManager->reset();  // none registered: nothing
    spinManager->updateSpins1500(60, 3, 10);  // no bar: only stored
    EXPECT_EQ(spinManager->amount(), 3);
    auto first = std::make_shared<NotingBar>();
    spinManager->setSpins1500Group(first);
    // The 60 s reach init but not the fill, since setTimeUpdateNeeded() is not called in this
    // test.
    spinManager->updateSpins1500(60, 4, 10);
    spinManager->reset();
    EXPECT_EQ(first->log, (std::vector<std::string>{"init 60", "fill 4 nil 10", "destroy"}));
    auto second = std::make_shared<NotingBar>();
    spinManager->setSpins1500Group(second);
    spinManager->updateSpins1500(30, 5, 10);
    EXPECT_EQ(second->log, (std::vector<std::string>{"init 30", "fill 5 nil 10"}));
}

}  // namespace
