// The status-up overlay: its plate by rank, the icons coming in on their
// delays, OK silencing the icon sounds still to come, Info leaving for the
// overview, and the heartbeat 200 ms after the opening within the login.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/statusIcon.h"
#include "src/view/loyalty/statusUpOverlay.h"
#include "tests/src/loyalty/LoyaltyScreensTest.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class LoyaltyStatusUpTest : public LoyaltyScreensTest {
protected:
    // The base setup comes first, since the recorder and the resource folder are then set on top
    // of it. The sound files hold just their own name as text, because the tests look only at
    // which files were played.
    void SetUp() override {
        LoyaltyScreensTest::SetUp();
        recorder = &engine::useAudioRecorder();
        const fs::path res = dataDir() / "resources";
        for (const char* name : {"reward", "noreward", "slide_small2", "loyaltylvlup"}) {
            const fs::path file = res / "assets/sounds/sfx" / (std::string(name) + ".mp3");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << name;
        }
        engine::files().setResourceDir(res);
    }
    void TearDown() override {
        engine::useAudioRecorder();
        LoyaltyScreensTest::TearDown();
    }
    // Compares the bare file name without folder and ending, so "noreward.mp3" does not count as
    // "reward". Each comparison adds 0 or 1.
    std::size_t plays(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& play : recorder->plays()) n += fs::path(play.name).stem().string() == name;
        return n;
    }
    // Takes the level as json, so that tests can hand in text, null or fractions just as a push
    // might carry them.
    std::shared_ptr<LoyaltyStatusUpOverlay> open(const json& level) {
        loyaltyManager->openStateUpOverlay(level);
        engine::runtime().advance(1);
        return screenOf<LoyaltyStatusUpOverlay>(LoyaltyManager::kStatusUpOverlay);
    }
    engine::AudioRecorder* recorder = nullptr;
};

TEST_F(LoyaltyStatusUpTest, ThePlateIsSilverUpToRankThreeGoldAboveAndNoneOutside) {
    struct Case {
        json level;
        const char* plate;
    };
    // Rank 3 is the last silver one and rank 4 the first gold one. The 4 comes as text, which has
    // to be read as a number.
    for (const Case& c : {Case{3, "loyalty/offer_gem_silver_label"}, Case{"4", "loyalty/offer_gem_gold_label"}}) {
        SCOPED_TRACE(c.level.dump());
        auto overlay = open(c.level);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->plateImage(), c.plate);
        ASSERT_EQ(overlay->icons().size(), 7u);
        closeOverlay();
    }
}

// A rank-up to a rank the table does not hold would show a gem, a plate and a
// name that do not exist: such a push opens nothing.
TEST_F(LoyaltyStatusUpTest, APushWithoutARankOfTheTableOpensNothing) {
    // The values miss the table in different ways: 0 and -1 lie below it, 9 just above. 2147483648
    // is one more than a 32-bit signed int holds, and 1e300 is far beyond, so the range has to be
    // checked before any conversion. 2.5 must not be cut down to rank 2.
    for (const json& level : {json(9), json(0), json(1e300), json(-1), json(2147483648.0), json(1e9), json("opal"),
                              json(nullptr), json(2.5)}) {
        SCOPED_TRACE(level.dump());
        EXPECT_FALSE(open(level));
    }
    // The highest rank opens, which shows that the refusals above came from the values and not
    // from the setup.
    EXPECT_TRUE(open(8));
}

TEST_F(LoyaltyStatusUpTest, IconsComeInOnTheirDelaysAndOkSilencesTheRest) {
    auto overlay = open(4);
    ASSERT_TRUE(overlay);
    auto& rt = engine::runtime();
    // Icon 1's sound at 1700 + 50 ms, its slide at 1700 + 350 ms.
    rt.advance(1745);
    // An icon plays one of the two sounds, so their sum counts the icons heard. open() has used 1
    // ms, which puts the clock at 1746, just short of 1750.
    EXPECT_EQ(plays("reward") + plays("noreward"), 0u);
    rt.advance(10);
    EXPECT_EQ(plays("reward") + plays("noreward"), 1u);
    // From 1756 these 705 ms lead to 2461, by which time exactly two icons have sounded.
    rt.advance(2400 - 1755 + 60);
    EXPECT_EQ(plays("reward") + plays("noreward"), 2u);
    rt.advance(500);  // the OK button has come in long since
    ASSERT_TRUE(engine::input::tap(*overlay->okButton()));
    rt.advance(10);
    EXPECT_FALSE(overlay->view());
    // The slide sounds are counted too, since closing has to stop both kinds. Of the seven icons
    // only some have come in by now, so a sound still waiting would raise the sum during the next
    // 6 seconds.
    const auto heard = plays("reward") + plays("noreward") + plays("slide_small2");
    rt.advance(6000);
    EXPECT_EQ(plays("reward") + plays("noreward") + plays("slide_small2"), heard) << "closing silences the rest";
}

TEST_F(LoyaltyStatusUpTest, AHeartbeatFollows200msLaterButNotAfterALogout) {
    const auto before = heartbeats();
    open(5);
    ASSERT_TRUE(waitForRequests("heartbeat", before + 1));
    closeOverlay();

    const auto second = heartbeats();
    open(6);
    // Only half of the 200 ms, so the logout finds the heartbeat still waiting.
    engine::runtime().advance(100);
    loginSession->end("test");
    engine::runtime().advance(500);
    // Leaves time for a stray heartbeat to be answered; running into the limit is expected, so the
    // result is not used.
    waitForAnswers(answers() + 1, 300);
    EXPECT_EQ(heartbeats(), second) << "the logout ends the waiting heartbeat";
}

TEST_F(LoyaltyStatusUpTest, InfoLeavesForTheOverviewWithoutAHideCallback) {
    auto overlay = open(2);
    ASSERT_TRUE(overlay);
    engine::runtime().advance(1500);
    ASSERT_TRUE(engine::input::tap(*overlay->infoButton()));
    engine::runtime().advance(10);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), LoyaltyManager::kOverlay);
    // The list of openings shows that the overview was opened, the UI manager that it is also the
    // current overlay.
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(LoyaltyManager::kOverlay));
}

}  // namespace
