// Level-ups through the app's own start against the in-process test server:
// with the server configuration's own level-up flags (read once, with init),
// a pushed level-up deals its cards over the lobby, and at the maximum level
// the max-level screen shows its reward cards.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/uiManager.h"
#include "src/view/levelup/overlay.h"
#include "src/view/levelup/overlayMaxLevel.h"
#include "tests/src/appstart/InProcessAppTest.h"

namespace {

using nlohmann::json;

// The push is addressed to this player id, so it has to match the guest the server logs in.
constexpr const char* kPlayer = "testserver-guest-1";

// Each test follows the same order: initWith, startToLobby, a settling pause, pushLevelUp, then a
// wait for the overlay.
class LevelUpAppTest : public InProcessAppTest {
protected:
    // The scenario's init answer with these level-up flags and fields.
    static void initWith(const json& features, const json& fields) {
        // Has to run before startToLobby, since the flags are read just once, with the init
        // answer. A missing or malformed file parses to a non-object and fails the assertion.
        std::ifstream in(testserver::Server::defaultScenarioDir() / "init.json");
        json init = json::parse(in, nullptr, false);
        ASSERT_TRUE(init.is_object());
        // merge_patch replaces the named keys and keeps the rest of the scenario's configuration;
        // a null value would delete its key.
        init["config"]["featureEnabled"].merge_patch(features);
        init["config"].merge_patch(fields);
        server().setReply("init", init);
    }
    static void pushLevelUp(const json& levelUp) {
        const json message = {{"target", "user"}, {"type", "payload"},
                              {"payload", {{"user", {{"levelUp", levelUp}, {"wallet", {{"chips", 250000}}}}}}}};
        // Sends again until push returns 1, since the app's socket may connect some time after the
        // lobby appears.
        ASSERT_TRUE(runUntil([&] { return server().push(testserver::SocketTarget(kPlayer, "/socket.io/"), "u", message) == 1; }));
    }
    static bool screenshot(const std::string& file) {
        engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
        // Steps a frame first so the picture shows the current state of the stage. A renderer
        // without a frame gives false instead of a null dereference.
        engine::runtime().stepFrame();
        renderer.render(*engine::stage().root());
        return renderer.frame() && engine::writePicture(*renderer.frame(), file);
    }
    // One payload serves both screens. The ordinary overlay shows four cards, from the two
    // rewards, the wheel bonus going from 500 to 750 and the max bet; the maximum-level screen
    // shows three, as many as newCards has entries.
    static json levelUp(int level) {
        return {{"newLevel", level},
                {"rewards", {{"coins", 50000}, {"facebookBonus", 10000}}},
                {"changes", {{"current", {{"maxBet", 10}, {"wheelBonusIncreaseVal", 500}}},
                             {"next", {{"wheelBonusIncreaseVal", 750}}}}},
                {"cards", {{"newCards", json::array({{{"type", "reward"}, {"slug", "chips"}, {"amount", 500000}},
                                                     {{"type", "reward"}, {"slug", "maxbet"}, {"amount", 2000000}},
                                                     {{"type", "feature"}, {"slug", "league"}}})}}}};
    }
};

TEST_F(LevelUpAppTest, APushedLevelUpDealsItsCardsOverTheLobby) {
    initWith({{"new-user-journey", false}, {"max-level-layer", false}}, json::object());
    ASSERT_TRUE(startToLobby()) << "the casino start did not end in the lobby";
    engine::runtime().advance(1500);
    pushLevelUp(levelUp(12));
    // Waits for the overlay by name before fetching it; the cast below gives null, and fails the
    // test, if another overlay type sits under that name.
    ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlayName() == std::optional<std::string>(levelup::kOverlay); }));
    auto overlay = std::dynamic_pointer_cast<LevelUpOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    // The phases are timed: 4000 after the overlay appears the cards are dealt and Phase2 holds,
    // and 3000 later the sequence has finished. The screenshot must be taken between the two.
    engine::runtime().advance(4000);
    EXPECT_EQ(overlay->phase(), LevelUpOverlay::Phase::Phase2);
    EXPECT_EQ(overlay->cards().size(), 4u) << "level bonus, Facebook bonus, magic bonus, max bet";
    EXPECT_TRUE(screenshot("levelup-cards.png"));
    engine::runtime().advance(3000);
    EXPECT_EQ(overlay->phase(), LevelUpOverlay::Phase::Finished);
}

TEST_F(LevelUpAppTest, TheMaximumLevelShowsItsRewardCards) {
    // Takes both the flag and a maxLevel equal to the level pushed below, 300, to get the
    // maximum-level overlay instead of the ordinary one.
    initWith({{"new-user-journey", true}, {"max-level-layer", true}}, {{"maxLevel", 300}});
    ASSERT_TRUE(startToLobby()) << "the casino start did not end in the lobby";
    engine::runtime().advance(1500);
    pushLevelUp(levelUp(300));
    ASSERT_TRUE(runUntil(
        [] { return uiManager->getCurrentOverlayName() == std::optional<std::string>(levelup::kOverlayMaxLevel); }));
    auto overlay = std::dynamic_pointer_cast<LevelUpOverlayMaxLevel>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    engine::runtime().advance(2600);
    EXPECT_EQ(overlay->cards().size(), 3u);
    EXPECT_TRUE(screenshot("levelup-maxlevel.png"));
}

}  // namespace
