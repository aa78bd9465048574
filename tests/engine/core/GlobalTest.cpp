/*
 * Checks that a global object is built on first access, destroyed by an app reset and built anew
 * on the next access. A second manager arms a timer in its destructor, which the reset must clear
 * too.
 */
#include <gtest/gtest.h>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "tests/support/AppTest.h"

namespace {

int gConstructed = 0;
int gDestroyed = 0;

struct CounterManager {
    CounterManager() { ++gConstructed; }
    ~CounterManager() { ++gDestroyed; }
    int value = 0;
};

engine::Global<CounterManager> counterManager;

struct WiringManager {
    // A destructor that arms a timer must not leave it to the next test.
    ~WiringManager() {
        engine::runtime().performWithDelay(10, [](const engine::TimerEvent&) {});
    }
};

engine::Global<WiringManager> wiringManager;

class GlobalTest : public AppTest {};

TEST_F(GlobalTest, CreatedOnFirstUseAndFreshAfterReset) {
    // Plain globals that an app reset leaves alone, so the test zeroes them itself.
    gConstructed = gDestroyed = 0;
    EXPECT_FALSE(counterManager.exists());
    counterManager->value = 42;
    EXPECT_EQ(gConstructed, 1);
    EXPECT_EQ(counterManager->value, 42);
    engine::resetApp();
    EXPECT_EQ(gDestroyed, 1);
    EXPECT_FALSE(counterManager.exists());
    EXPECT_EQ(counterManager->value, 0);
}

TEST_F(GlobalTest, ResetClearsWhatDestructorsArmed) {
    // Creates the instance; without one, no destructor would run and no timer be armed.
    wiringManager.get();
    engine::resetApp();
    EXPECT_EQ(engine::runtime().timerCount(), 0u);
}

}  // namespace
