/*
 * Checks how particleManager turns particle updates on and off for the views that register by
 * name. The first registrant starts a frame listener, later ones share it, and when the last one
 * leaves, the updates stop and the particles and emitters are cleared. The fixture puts a recorder
 * around the real package update, so a test can read the milliseconds passed to each call or make
 * a chosen call fail. A failing or throwing update ends the run for every registrant at once, and
 * a new registration is needed to start again.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/particleManager.h"
#include "tests/support/AppTest.h"

using engine::particles::ParticleKind;

namespace {

class ParticleManagerTest : public AppTest {
protected:
    std::vector<double> steps;  // every update the driver ran, in ms
    // Compared with the zero-based index of the call, so -1 never matches and every update goes
    // through.
    int failAtCall = -1;        // the update with this index fails

    void SetUp() override {
        AppTest::SetUp();
        // The real update, recorded; failing on request.
        particleManager->setPackageUpdate([this](double ms) {
            // Recorded before the failure check, so a failing call is in the list too and
            // steps.size() - 1 is the index of the current call.
            steps.push_back(ms);
            if (static_cast<int>(steps.size()) - 1 == failAtCall) return false;
            return engine::particles::particleSystem().update(ms);
        });
    }

    // An emitter in the scene that streams long-lived particles once started.
    static void startStream(const std::string& name) {
        auto& ps = particleManager->getParticleClass();
        ParticleKind k;
        k.name = name + "-dust";
        k.image = "levelup/chainparticle";
        k.width = k.height = 19;
        // The huge lifetime and the switched-off screen check keep particles from vanishing by
        // themselves, so a count of 0 later on means that they were cleared.
        k.lifetimeMs = 1e9;
        k.removeOffScreen = false;
        ps.defineKind(k);
        ps.createEmitter(engine::stage().sceneLayer().get(), {.name = name});
        // A failing ASSERT in here leaves this helper and marks the test as failed, but the
        // calling test carries on.
        ASSERT_TRUE(ps.attach(name, k.name, 40, 0));
        ASSERT_TRUE(ps.start(name));
    }

    static std::size_t particles() { return engine::particles::particleSystem().particleCount(); }
    // Searches the whole trail, since a failure may be followed by further breadcrumbs from the
    // stop.
    static bool crumb(const std::string& text) {
        const auto& b = apteligentManager->breadcrumbs;
        return std::find(b.begin(), b.end(), text) != b.end();
    }
};

TEST_F(ParticleManagerTest, EachNameCountsOnceAndUnknownNamesChangeNothing) {
    particleManager->registerParticleUpdate("freeSpins");
    particleManager->registerParticleUpdate("freeSpins");
    particleManager->registerParticleUpdate("");
    EXPECT_EQ(particleManager->registrants(), std::vector<std::string>{"freeSpins"});

    particleManager->unRegisterParticleUpdate("levelupLayer");
    particleManager->unRegisterParticleUpdate("");
    EXPECT_TRUE(particleManager->isRunning());

    // A single leave is enough although the name registered twice: names form a set, not a count
    // per name.
    particleManager->unRegisterParticleUpdate("freeSpins");
    EXPECT_FALSE(particleManager->isRunning());
    EXPECT_TRUE(particleManager->registrants().empty());
}

TEST_F(ParticleManagerTest, UpdatesRunFromTheFirstRegistrantUntilTheLastLeavesWhichClearsTheEffects) {
    startStream("jackpot");
    particleManager->registerParticleUpdate("freeSpins");
    particleManager->registerParticleUpdate("jackpotLayer");
    EXPECT_EQ(apteligentManager->breadcrumbs.back(), "particleUpdateRun START COMPLETE");
    engine::runtime().advance(500);
    EXPECT_GT(particles(), 0u);

    particleManager->unRegisterParticleUpdate("freeSpins");
    auto before = steps.size();
    // jackpotLayer is still registered, so the updates must go on after freeSpins has left.
    engine::runtime().advance(100);
    EXPECT_GT(steps.size(), before);

    particleManager->unRegisterParticleUpdate("jackpotLayer");
    EXPECT_FALSE(particleManager->isRunning());
    EXPECT_EQ(particles(), 0u);
    // The emitters go as well as their particles, so a later start shows no effect until a view
    // sets one up again.
    EXPECT_TRUE(particleManager->getParticleClass().emitters().empty());
    EXPECT_EQ(apteligentManager->breadcrumbs.back(), "particleUpdateRun STOP COMPLETE");

    // The stop's own settling update, then no frame listener any more.
    before = steps.size();
    engine::runtime().advance(1000);
    EXPECT_EQ(steps.size(), before);
}

TEST_F(ParticleManagerTest, TheFirstFrameAfterAStartPassesNoTimeThenEachFrameItsOwn) {
    engine::runtime().advance(250);  // the start falls between frames
    particleManager->registerParticleUpdate("levelupLayer");
    engine::runtime().stepFrame();
    engine::runtime().stepFrame();
    engine::runtime().stepFrame();
    // One update from the registration itself and one for each of the three frames.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0], 0);  // the start's own update
    // The first frame has no earlier frame to measure from, so it passes 0 rather than the time
    // since some older moment.
    EXPECT_EQ(steps[1], 0);
    // At 60 frames a second a step is 16.666 or 16.667 ms after rounding to microseconds; both lie
    // within 0.001 of 1000 / 60.
    EXPECT_NEAR(steps[2], 1000.0 / 60, 1e-3);  // frames fall on whole microseconds
    EXPECT_NEAR(steps[3], 1000.0 / 60, 1e-3);

    // A start after a stop counts from zero again.
    particleManager->unRegisterAllParticleUpdates();
    // A pause of a second without updates. If the frame time from before the stop were kept, the
    // first step after the restart would be about 1000 ms and the particles would jump.
    engine::runtime().advance(1000);
    steps.clear();
    particleManager->registerParticleUpdate("levelupLayer");
    engine::runtime().stepFrame();
    engine::runtime().stepFrame();
    // Comparing the last entry with itself pins the length to three and the first two steps to 0;
    // the value of the last one is checked next.
    EXPECT_EQ(steps, (std::vector<double>{0, 0, steps.back()}));
    EXPECT_NEAR(steps.back(), 1000.0 / 60, 1e-3);
}

TEST_F(ParticleManagerTest, AFailingUpdateDropsEveryRegistrantAndClearsUntilAViewRegistersAgain) {
    startStream("win");
    failAtCall = 4;  // the start's update, then three good frames
    particleManager->registerParticleUpdate("winLayerEaster");
    particleManager->registerParticleUpdate("roadToVegasLayer");
    engine::runtime().advance(1000);

    EXPECT_TRUE(crumb("Particles.Update FAILED"));
    EXPECT_FALSE(particleManager->isRunning());
    EXPECT_TRUE(particleManager->registrants().empty());
    EXPECT_EQ(particles(), 0u);
    auto stopped = steps.size();
    // The failure must also take the frame listener away: one still attached would add entries to
    // steps here.
    engine::runtime().advance(1000);
    EXPECT_EQ(steps.size(), stopped);

    failAtCall = -1;
    // The failure cleared the effects, so the stream is built anew before the view registers.
    startStream("win");
    particleManager->registerParticleUpdate("winLayerEaster");
    engine::runtime().advance(500);
    EXPECT_TRUE(particleManager->isRunning());
    EXPECT_GT(particles(), 0u);
}

TEST_F(ParticleManagerTest, AnUpdateThatThrowsCountsAsAFailure) {
    particleManager->registerParticleUpdate("unlockBreakLock");
    // Set after the registration, so the start's own update succeeds and the throw happens inside
    // a frame. It must not escape from stepFrame, or the test would end there.
    particleManager->setPackageUpdate([](double) -> bool { throw std::runtime_error("bad emitter"); });
    engine::runtime().stepFrame();
    EXPECT_FALSE(particleManager->isRunning());
    EXPECT_TRUE(crumb("Particles.Update FAILED"));
}

}  // namespace
