#include "src/view/scenes/mainLobby.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/uiManager.h"

MainLobbyScene::~MainLobbyScene() = default;

void MainLobbyScene::setIntroAnimationEndCallback(std::function<void()> callback) {
    if (!callback) return;
    std::weak_ptr<int> alive = alive_;
    engine::runtime().performWithDelay(0, [alive, callback = std::move(callback)](const engine::TimerEvent&) {
        if (alive.expired()) return;
        callback();
    });
}

void registerMainLobbyScene(engine::SceneRegistry& registry) {
    if (registry.contains(kMainLobbyScene)) return;
    registry.add(kMainLobbyScene, [] { return std::make_unique<MainLobbyScene>(); });
}
