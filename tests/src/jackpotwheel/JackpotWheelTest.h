#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "tests/src/lobby/GameLaunchTest.h"

// A screen that keeps the parameters of each of its showings.
class CapturingOverlay : public Overlay {
public:
    explicit CapturingOverlay(std::string name) : name_(std::move(name)) {}
    void init(const OverlayParams& params) override { shown[name_].push_back(params); }
    void destroy() override {}
    inline static std::map<std::string, std::vector<OverlayParams>> shown;

private:
    std::string name_;
};

// The jackpot wheel's feature switched on (with the minimum level of the
// bet choice at 5), over the lobby with slots listed; the player is at
// level 42. The wheel and winners screens, which other work builds, are
// capturing stand-ins.
class JackpotWheelTest : public GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        CapturingOverlay::shown.clear();
        for (const char* name : {JackpotWheelManager::kWheelOverlay, JackpotWheelManager::kInfoOverlay}) {
            uiManager->overlays().add(name, [name] { return std::make_shared<CapturingOverlay>(name); });
        }
        configure(true);
        enterLobby();
    }
    void TearDown() override {
        CapturingOverlay::shown.clear();
        GameLaunchTest::TearDown();
    }

    // The server configuration; setting it starts a new games list.
    static void configure(bool featureOn, const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json config = {{"featureEnabled", {{"jackpot_wheel", featureOn}}}, {"jackpotwheel", {{"minLevel", 5}}}};
        config.update(extra);
        dataManager->setConfig({{"config", config}});
        dataManager->setGames({game("slot-a"), game("slot-joker"), game("slot-big")});
    }
    static std::size_t shownCount(const std::string& name) {
        auto it = CapturingOverlay::shown.find(name);
        return it == CapturingOverlay::shown.end() ? 0 : it->second.size();
    }
    // A "play" answer whose session carries these fields.
    static nlohmann::json playReply(const nlohmann::json& fields) {
        nlohmann::json s = {{"id", "session-1"}, {"gameId", 6}, {"url", "https://127.0.0.1/games/demo.html?s=1"}};
        s.update(fields);
        return {{"status", 200}, {"gameSession", s}};
    }
    // A refusal by the server.
    static nlohmann::json failing() {
        return {{"@replies", {{{"body", {{"status", 500}, {"errors", {{{"code", 1}}}}}}}}}};
    }
};
