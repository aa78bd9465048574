/*
 * Sets up a logged-in player with a live casino socket and gives the level-up tests their tools.
 * Records are built by patching a default, then pushed over the loopback socket, so they reach the
 * screen manager the way the server's messages do. SetUp has to finish with the socket connected,
 * since a push that reaches no socket sends nothing. Time comes in two kinds: now() reads the
 * engine's timer, while settle() lets real time pass for answers.
 */
#include "tests/src/levelup/LevelUpTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Events.h"
#include "engine/core/Runtime.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/view/levelup/registerLevelUpScreens.h"
#include "tests/src/banners/PushedSocket.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/support/TreePaths.h"

using nlohmann::json;

const char* const LevelUpTest::kStarPath = "app_production/events/level-vezevid-levelupstar/star_en.png";

void LevelUpTest::SetUp() {
    ShellTest::SetUp();
    registerLevelUpOverlays(uiManager->overlays());
    dataManager->setSession({{"id", "sess-1"}});
    dataManager->setUser({{"id", user}, {"isFBUser", true}});
    configure(json::object());
    connectionManager->resumeHeartbeat();
    pushedsocket::start();
    ASSERT_TRUE(pumpIoUntil(pushedsocket::connected));
}

void LevelUpTest::TearDown() {
    casinoSocket->closeWebSocketService();
    ShellTest::TearDown();
}

void LevelUpTest::configure(const json& features, const json& fields) {
    json config = fields;
    // Written after the caller's fields, so these three keys cannot be overridden through them.
    config["revision"] = 1;
    config["languages"] = {"de", "en"};
    config["featureEnabled"] = features;
    dataManager->setConfig({{"config", config}});
}

json LevelUpTest::record(int level, const json& more) {
    json out = {{"newLevel", level},
                {"rewards", {{"coins", 1000}, {"facebookBonus", 500}}},
                {"changes", {{"current", {{"maxBet", 0}, {"wheelBonusIncreaseVal", 0}}},
                             {"next", {{"wheelBonusIncreaseVal", 0}}}}}};
    // A merge patch goes down into nested objects: patching only the current maxBet to 10 keeps
    // its wheelBonusIncreaseVal and the whole next part. A null in the patch removes the key.
    out.merge_patch(more);
    return out;
}

void LevelUpTest::push(const json& levelUp) {
    const json message = {{"target", "user"}, {"type", "payload"}, {"payload", {{"user", {{"levelUp", levelUp}}}}}};
    // After an earlier case (a failed heartbeat, a logout) the casino socket
    // may still be connecting again: the push goes out once it is there (an
    // attempt that reaches no socket sends nothing).
    ASSERT_TRUE(pumpIoUntil([&] { return pushedsocket::server().push(user, "u", message) == 1u; }));
    ASSERT_TRUE(pumpIoUntil([] {
        const auto name = uiManager->getCurrentOverlayName();
        return (name && name->rfind("src.view.levelup.", 0) == 0) || !uiManager->queuedOverlayNames().empty();
    }));
}

double LevelUpTest::now() { return engine::runtime().getTimer(); }

bool LevelUpTest::pressBack() {
    return engine::runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up});
}

// The condition never holds, so the full 1500 ms are always spent.
void LevelUpTest::settle() { engine::runtime().runUntil([] { return false; }, 1500); }

void LevelUpTest::serveStar(const std::string& path) {
    // Any readable picture will do as the star, as the tests only ask whether it loaded.
    std::ifstream in(testpaths::servedArtworkDir() / "app_production/ingamenotification/user/gift_default.png",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    ContentServer::write(path, bytes.str());
}
