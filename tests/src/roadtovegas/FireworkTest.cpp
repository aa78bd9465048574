/*
 * Steps the runtime clock through delayed firework bursts and counts sparks in the particle
 * system, to check when and where a burst starts and that it disappears. A burst is found again
 * through its emitter name, built from colour, point and delay. TearDown unloads the bursts first,
 * then drops the particle updates, and lets the base fixture finish last.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/particleManager.h"
#include "src/view/scrapbook/effects/firework.h"
#include "tests/support/AppTest.h"

namespace {

// The four values are a burst's identity as well as its settings: df6c1f at 210, 200 after 1800 ms
// is named starDustdf6c1f2102001800.
struct Burst {
    std::string colour;
    double x, y;
    std::int64_t delayMs;
};

// The celebration the first-generation challenge starts: six colours,
// points and delays from 1800 to 3700 ms.
const std::vector<Burst> kSix = {{"df6c1f", 210, 200, 1800}, {"e51c23", 340, 180, 2100}, {"ffeb3b", 270, 220, 2500},
                                 {"259b24", 380, 240, 2900}, {"03a9f4", 240, 160, 3300}, {"9c27b0", 310, 210, 3700}};

class FireworkTest : public AppTest {
protected:
    std::shared_ptr<engine::Group> scene;
    void SetUp() override {
        AppTest::SetUp();
        scene = engine::Group::create(engine::stage().sceneLayer().get());
        particleManager->registerParticleUpdate("fireworkTest");
    }
    void TearDown() override {
        fireworkEffects->unloadAll();
        particleManager->unRegisterAllParticleUpdates();
        AppTest::TearDown();
    }
    static engine::particles::ParticleSystem& system() { return particleManager->getParticleClass(); }
    // Gives 0 both for an emitter that does not exist and for one that has no sparks yet.
    static std::size_t sparksOf(const Burst& b) {
        auto emitter = system().emitter(FireworkEffects::emitterName(b.colour, b.x, b.y, b.delayMs));
        return emitter ? emitter->particles().size() : 0;
    }
    // Steps the clock in frames up to `ms` from now.
    static void run(std::int64_t ms) {
        // Whole frames of 20 ms, so other values are rounded up: run(50) advances 60 ms. Zero or
        // less does nothing.
        for (std::int64_t t = 0; t < ms; t += 20) engine::runtime().advance(20);
    }
};

TEST_F(FireworkTest, SixBurstsStartAtTheirOwnMomentAndPoint) {
    for (const auto& b : kSix) fireworkEffects->create(*scene, b.x, b.y, b.delayMs, b.colour);
    ASSERT_EQ(fireworkEffects->started().size(), 6u);
    EXPECT_EQ(fireworkEffects->started().front(), "starDustdf6c1f2102001800");
    std::int64_t now = 0;
    for (const auto& b : kSix) {
        // now is the time already played. The first burst is checked at 1780 ms and again at 1880;
        // the second then needs 2100 - 20 - 1880 = 200 ms to reach 2080.
        run(b.delayMs - 20 - now);
        now = b.delayMs - 20;
        EXPECT_EQ(sparksOf(b), 0u) << b.colour << " is still waiting";
        run(100);
        now += 100;
        const std::size_t sparks = sparksOf(b);
        EXPECT_GE(sparks, 20u) << b.colour;
        EXPECT_LE(sparks, 32u) << b.colour;
        auto emitter = system().emitter(FireworkEffects::emitterName(b.colour, b.x, b.y, b.delayMs));
        // The spark count above has already failed for a missing emitter; skipping avoids using a
        // null pointer.
        if (!emitter) continue;
        EXPECT_EQ(emitter->parent()->x(), b.x);
        EXPECT_EQ(emitter->parent()->y(), b.y);
        ASSERT_TRUE(emitter->emissions().front().kind->tint.has_value());
    }
    run(4000);
    EXPECT_EQ(system().particleCount(), 0u) << "every spark shrank away";
}

TEST_F(FireworkTest, UnloadingBeforeTheDelaysLeavesNoSparkEver) {
    for (const auto& b : kSix) fireworkEffects->create(*scene, b.x, b.y, b.delayMs, b.colour);
    run(1000);
    fireworkEffects->unloadAll();
    EXPECT_TRUE(fireworkEffects->started().empty());
    // 250 frames of 20 ms play from 1000 to 6000 ms, well past the longest delay of 3700.
    for (int i = 0; i < 250; ++i) {
        engine::runtime().advance(20);
        ASSERT_EQ(system().particleCount(), 0u) << "at " << 1000 + i * 20 << " ms";
    }
    fireworkEffects->unloadAll();  // an empty list again: nothing happens
    EXPECT_TRUE(system().emitters().empty());
}

TEST_F(FireworkTest, TheSameFourInputsShareOneBurstTimedFromTheLastCall) {
    const Burst b = kSix.front();
    fireworkEffects->create(*scene, b.x, b.y, b.delayMs, b.colour);
    run(1000);
    fireworkEffects->create(*scene, b.x, b.y, b.delayMs, b.colour);
    EXPECT_EQ(fireworkEffects->started().size(), 2u) << "its name stands twice";
    EXPECT_EQ(system().emitters().size(), 1u);
    // 1760 ms after the second call and 2760 after the first, whose own 1800 ms would be over by
    // now.
    run(b.delayMs - 40);
    EXPECT_EQ(sparksOf(b), 0u) << "the second call started the wait over";
    // Reaches 1880 ms after the second call, 80 ms into the burst.
    run(120);
    EXPECT_GT(sparksOf(b), 0u);
    EXPECT_LE(sparksOf(b), 32u) << "one burst, not two";
}

}  // namespace
