/*
 * Drives the particle system in fixed 16 ms frames and checks what its emitters leave behind: how
 * many particles, where they are, and when emitters and their display objects go away. The tests
 * follow one order: define a kind, create a named emitter under a group, attach an emission by
 * name, start it, then update. The fixture supplies that group and a kind whose particles
 * practically never expire, so a test changes just the properties it is about. Since emitters are
 * looked up by name, tests that inspect one after its removal keep the shared pointer from
 * createEmitter.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/AppTest.h"

using namespace engine;
using namespace engine::particles;

namespace {

class ParticlesTest : public AppTest {
protected:
    // Bound while the fixture is constructed, so before SetUp has run.
    ParticleSystem& ps = particleSystem();
    std::shared_ptr<Group> layer;

    void SetUp() override {
        AppTest::SetUp();
        layer = Group::create(stage().sceneLayer().get());
    }

    // With a lifetime of 1e9 ms and off-screen removal turned off, particles are not lost by age
    // or position, so a particle count equals the number emitted unless a test sets its own
    // limits.
    static ParticleKind still(std::string name) {
        ParticleKind k;
        k.name = std::move(name);
        k.image = "levelup/chainparticle";
        k.width = 19;
        k.height = 19;
        k.lifetimeMs = 1e9;
        k.removeOffScreen = false;
        return k;
    }

    // Updates in display frames of 16 ms.
    void run(double ms) {
        // Time moves in whole frames, so a span that is no multiple of 16 is rounded up: run(500)
        // makes 32 updates, which is 512 ms.
        for (double t = 0; t < ms; t += 16) ps.update(16);
    }
};

TEST_F(ParticlesTest, BurstWaitsForItsDelayAndDeletesItselfWhenItsParticlesAreGone) {
    ParticleKind k = still("unlock2slug");
    k.shape = EmissionShape::Disc;
    k.emissionRadius = 20;
    k.speed = 150;
    k.directionVariation = 360;
    k.lifetimeMs = 1000;
    k.tint = Color{1, 0.5, 0, 1};
    ps.defineKind(k);
    auto e = ps.createEmitter(layer.get(), {.name = "sparkle-unlockslug", .x = 200, .y = 150, .autoDelete = true});
    ASSERT_TRUE(ps.attachBurst("sparkle-unlockslug", "unlock2slug", 6, 300, 1000));
    ASSERT_TRUE(ps.start("sparkle-unlockslug"));

    // 18 frames end at exactly 288 ms, just short of the 300 ms delay. The two frames after that
    // reach 320 ms and let the burst out.
    run(288);
    EXPECT_EQ(ps.particleCount(), 0u);
    run(32);
    ASSERT_EQ(e->particles().size(), 6u);
    for (const auto& p : e->particles()) {
        EXPECT_EQ(p.kind->image, "levelup/chainparticle");
        EXPECT_EQ(p.kind->tint, (Color{1, 0.5, 0, 1}));
        // The bound is the disc radius plus 50 ms of flight at 150 units per second, 27.5 in all.
        // At 320 ms the sparks are far younger than that, so the margin absorbs frame rounding.
        EXPECT_LT(std::hypot(p.x - 200, p.y - 150), 20 + 150 * 0.05);
    }

    // The emission window closes at 1000 ms: the name is free, the sparks fly on.
    run(704);
    EXPECT_EQ(ps.emitter("sparkle-unlockslug"), nullptr);
    EXPECT_TRUE(e->isRetired());
    EXPECT_EQ(e->particles().size(), 6u);
    EXPECT_EQ(layer->numChildren(), 1u);

    run(320);  // past 300 + 1000 ms
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_TRUE(e->isRemoved());
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_TRUE(ps.emitters().empty());
}

// One row of the table: expected is rate per second times duration in seconds, and the delay
// shifts the window without changing the count.
struct RateCase {
    double rate, durationMs, delayMs;
    std::size_t expected;
};

class EmissionRateTest : public ParticlesTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(EmissionRateTest, RateOverDurationGivesTheCount) {
    const auto& c = GetParam();
    ps.defineKind(still("dust"));
    ps.createEmitter(layer.get(), {.name = "E"});
    ASSERT_TRUE(ps.attach("E", "dust", c.rate, c.durationMs, c.delayMs));
    ps.start("E");
    // For the 200 ms case this runs 12 frames, 192 ms, and must see nothing. The cases without a
    // delay have no waiting time to check.
    if (c.delayMs > 16) {
        run(c.delayMs - 16);
        EXPECT_EQ(ps.particleCount(), 0u);
    }
    // Runs the whole delay and duration again plus 500 ms, so the window has surely closed. A
    // wrong count then means wrong emission, not a run that was too short.
    run(c.delayMs + c.durationMs + 500);
    EXPECT_EQ(ps.particleCount(), c.expected);
    EXPECT_FALSE(ps.emitter("E")->isRunning());
}

// Worked out: 400 × 0.07 = 28, 15 × 2 = 30, 40 × 0.5 = 20 and 10 × 5 = 50. The first window lasts
// under five frames, so several particles must come out per update.
INSTANTIATE_TEST_SUITE_P(Rates, EmissionRateTest,
                         ::testing::Values(RateCase{400, 70, 0, 28}, RateCase{15, 2000, 0, 30},
                                           RateCase{40, 500, 200, 20}, RateCase{10, 5000, 0, 50}));

TEST_F(ParticlesTest, BounceAreaKeepsParticlesBetweenTopAndBottomAndDropsThemAtTheSides) {
    ParticleKind fall = still("coin");
    fall.weight = 1;
    fall.area = BounceArea{{0, 0, 300, 100}, 0.5};
    ps.defineKind(fall);
    // Copied from the coin so that both share the same area. Without weight it flies level, and
    // from x 150 at 400 units per second it passes 300 after about 375 ms, well within the 960 ms
    // loop.
    ParticleKind side = fall;
    side.name = "sideways";
    side.weight = 0;
    side.speed = 400;
    side.direction = 90;
    ps.defineKind(side);
    auto e = ps.createEmitter(layer.get(), {.name = "E1", .x = 150, .y = 50});
    ps.attachBurst("E1", "coin", 1, 0, 0);
    ps.attachBurst("E1", "sideways", 1, 0, 0);
    ps.start("E1");
    ps.update(16);
    ASSERT_EQ(e->particles().size(), 2u);

    double lowest = 0;
    bool bounced = false;
    double speedBefore = 0;
    for (int i = 0; i < 60; ++i) {
        ps.update(16);
        for (const auto& p : e->particles()) {
            if (p.kind->name != "coin") continue;
            lowest = std::max(lowest, p.y);
            if (!bounced && p.vy < 0) {
                bounced = true;
                // The 0.5 in the area is the share of speed kept on a bounce. The tolerance of a
                // tenth allows for what gravity adds or takes within the bouncing frame.
                EXPECT_NEAR(-p.vy, 0.5 * speedBefore, 0.1 * speedBefore);
            }
            // Stored after the bounce check and just while falling, so at the bounce it still
            // holds the speed of an earlier falling frame.
            if (p.vy > 0) speedBefore = p.vy;
        }
    }
    EXPECT_TRUE(bounced);
    EXPECT_LE(lowest, 100);
    ASSERT_EQ(e->particles().size(), 1u);  // the sideways one left past x 300
    EXPECT_EQ(e->particles()[0].kind->name, "coin");
}

TEST_F(ParticlesTest, EmitterOfTheSameNameIsStoppedAndDeletedFirst) {
    ps.defineKind(still("Shells"));
    // This pointer outlives the replacement, which is what lets the test look at the old emitter
    // after its name has passed to the second.
    auto first = ps.createEmitter(layer.get(), {.name = "E1", .scale = 0.3});
    ps.attach("E1", "Shells", 15, 2000);
    ps.start("E1");
    run(500);
    ASSERT_GT(first->particles().size(), 0u);

    auto second = ps.createEmitter(layer.get(), {.name = "E1"});
    EXPECT_TRUE(first->isRemoved());
    EXPECT_TRUE(first->particles().empty());
    EXPECT_EQ(ps.emitter("E1"), second);
    EXPECT_EQ(ps.particleCount(), 0u);
    ASSERT_EQ(layer->numChildren(), 1u);
    EXPECT_EQ(layer->child(0), second);
    // The new emitter starts empty: attachments belong to the emitter, not to the name.
    EXPECT_TRUE(second->emissions().empty());
}

TEST_F(ParticlesTest, EmitterMovedBeforeStartEmitsAtItsNewPlaceAndScale) {
    ps.defineKind(still("Shells"));
    auto e = ps.createEmitter(layer.get(), {.name = "E1", .scale = 0.3});
    ps.attachBurst("E1", "Shells", 3, 0, 100);
    e->setX(120);
    ps.start("E1");
    ps.update(16);
    ASSERT_EQ(e->particles().size(), 3u);
    for (const auto& p : e->particles()) {
        EXPECT_DOUBLE_EQ(p.x, 120);
        // The emitter's scale reaches the particle size: 19 × 0.3 = 5.7.
        EXPECT_DOUBLE_EQ(p.drawnWidth(), 19 * 0.3);
    }
    // Once out, particles stay where they are when the emitter moves on.
    e->setX(300);
    ps.update(16);
    EXPECT_DOUBLE_EQ(e->particles()[0].x, 120);
}

TEST_F(ParticlesTest, RemovingTheCallersGroupDeletesItsEmitters) {
    ps.defineKind(still("dust"));
    ps.createEmitter(layer.get(), {.name = "E"});
    ps.attach("E", "dust", 40, 0);
    ps.start("E");
    run(200);
    // The group is removed directly, without telling the particle system. The lookup must already
    // fail before the next update, and that update must cope with the group being gone.
    layer->removeSelf();
    EXPECT_EQ(ps.emitter("E"), nullptr);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_TRUE(ps.update(16));
}

}  // namespace
