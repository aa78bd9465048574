#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The gold-rush competition (made while one runs). Until it is built each
// call is recorded and logged, and it is never active.
class GoldrushManager : public RecordedCalls {
public:
    GoldrushManager() : RecordedCalls("goldrush") {}
    bool isActive() const { return active; }
    // Its lobby choice before a game; calls back at once here.
    void startGame(const std::string& slug, std::function<void()> onDone);
    bool hasLobbySelected() const { return lobbySelected; }

    // The stand-in's state (tests set these).
    bool active = false;
    bool lobbySelected = false;
};

extern engine::Global<GoldrushManager> goldrush;
