#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/manager/uiManager.h"
#include "tests/src/shell/ShellTest.h"

// The level-up screens against the test servers: level-ups pushed over the
// casino socket of the loopback server, services and the event star from
// the content server, the player's session live.
class LevelUpTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The server configuration: these features on and these fields beside them.
    static void configure(const nlohmann::json& features, const nlohmann::json& fields = nlohmann::json::object());
    // A level-up record with both parts of the changes.
    static nlohmann::json record(int level, const nlohmann::json& more = nlohmann::json::object());
    // Pushes the level-up (target "user", type "payload") and waits until
    // the screen manager opened or queued an overlay for it.
    void push(const nlohmann::json& levelUp);
    template <class T>
    static std::shared_ptr<T> current() {
        return std::dynamic_pointer_cast<T>(uiManager->getCurrentOverlay());
    }
    static double now();
    // Lets answers and their waits come in (1.5 s of wall time).
    static void settle();
    // The back key, as the device sends it.
    static bool pressBack();
    static std::size_t heartbeats() { return server().requests("heartbeat").size(); }
    // The star of the level event, as the content server serves it.
    static const char* const kStarPath;
    static void serveStar(const std::string& path);

    std::string user = "levelup-player";
};
