#pragma once

#include <cstdint>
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
    // A one-line message of the competition in a side's colours; timeMs -1:
    // it stays until tapped. One that is not closeable comes straight back
    // after a tap. Nothing while a gold-rush banner is on screen.
    void showNotification(const std::string& side, const std::string& text, std::int64_t timeMs, bool notCloseAble);

    // The stand-in's state (tests set these).
    bool active = false;
    bool lobbySelected = false;
};

extern engine::Global<GoldrushManager> goldrush;
