#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The channel-socket competition (made while one runs). Until it is built each call is recorded and logged.
class DerbyManager : public RecordedCalls {
public:
    DerbyManager() : RecordedCalls("derby") {}
    void disconnect();
    void showAchievementWon(const nlohmann::json& payload);
    void showMetaAchievementWon(const nlohmann::json& payload);
    // The game start: whether a competition runs, its lobby choice before a
    // game (calls back at once here) and whether a lobby was chosen.
    bool isActive() const { return active; }
    void startGame(const std::string& slug, std::function<void()> onDone);
    bool hasLobbySelected() const { return lobbySelected; }

    // The stand-in's state (tests set these).
    bool active = false;
    bool lobbySelected = false;
};

extern engine::Global<DerbyManager> derby;
