#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/scenes/mainLobby.h"
#include "src/view/ui/linkLobbyBars.h"
#include "tests/src/shell/ShellTest.h"

// A plain screen over the lobby.
class PlainOverlay : public BaseOverlay {};

// The lobby's bars made and linked as the casino start makes them, over the
// main lobby, with the app's artwork, the test server's texts and a player
// holding 12,345 chips at level 42. "test.overlay" is a plain screen.
class LobbyBarsTest : public ShellTest {
protected:
    static constexpr const char* kOverlay = "test.overlay";

    void SetUp() override {
        ShellTest::SetUp();
        registerMainLobbyScene(engine::scenes().registry());
        uiManager->overlays().add(kOverlay, [] { return std::make_shared<PlainOverlay>(); });
        dataManager->setWallet(12345);
        dataManager->setUserField("level", 42);
        linkLobbyBars();
    }

    // The main lobby current with nothing over it, no block running.
    static void enterLobby() {
        uiManager->start();
        settle();
        uiManager->unblockSceneChanges();
    }
    static void settle(std::int64_t ms = 0) {
        engine::runtime().advance(ms);
        engine::runtime().stepFrame();
        engine::runtime().stepFrame();
    }
    static void changeWallet(std::int64_t chips) {
        dataManager->setWallet(chips);
        connectionManager->_dispatchChangeEvent();
    }
    // How many objects under root carry the name.
    static int count(const std::shared_ptr<engine::DisplayObject>& root, const std::string& name) {
        if (!root) return 0;
        int n = root->name() == name ? 1 : 0;
        if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
            for (const auto& child : group->children()) n += count(child, name);
        }
        return n;
    }
};
