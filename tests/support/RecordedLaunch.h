#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/manager/gamemanager/GameLaunchLink.h"

// The slot launch as tests link it to gameManager: it records the games it
// is asked to start ("<slug>" or "<slug> from its icon") and starts none.
class RecordedLaunch : public GameLaunchLink {
public:
    void startGame(const std::string& slug, const std::shared_ptr<LobbyItem>& icon) override {
        starts.push_back(slug + (icon ? " from its icon" : ""));
    }
    void requestNewGameURL(UrlReady, std::optional<double>) override {}
    void restartGame() override {}

    std::vector<std::string> starts;
};
