#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Scene.h"
#include "src/manager/uimanager/SceneHooks.h"

namespace engine {
class SceneRegistry;
}

// The main lobby scene. Until the lobby is built it is an empty scene: the
// app background shows through it, and its intro counts as played on the
// next frame, so the casino start goes on to the start-up popups.
class MainLobbyScene : public engine::Scene, public LobbySceneHooks {
public:
    ~MainLobbyScene() override;

    void enableLowProfile() override { lowProfile = true; }
    void disableLowProfile() override { lowProfile = false; }
    // Runs callback on the next frame (once), unless the scene is gone by then.
    void setIntroAnimationEndCallback(std::function<void()> callback) override;

    bool lowProfile = false;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Adds the main lobby under "src.view.scenes.mainLobby" unless a lobby is
// registered there already.
void registerMainLobbyScene(engine::SceneRegistry& registry);
