#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/lobby/LobbyBarsTest.h"

// The magic bonus over the main lobby, logged in, against the test server;
// the server clock stands at kNow. Without registerWheel() the wheel is a
// plain screen that closes only when told.
class MagicBonusTest : public LobbyBarsTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        LobbyBarsTest::SetUp();
        magicBonusManager->clear();
        uiManager->overlays().add(MagicBonusManager::kWheelOverlay, [] { return std::make_shared<PlainOverlay>(); });
        dataManager->setServerTime(kNow);
        connectionManager->setLoginStatus(true);
        enterLobby();
    }
    void TearDown() override {
        magicBonusManager->clear();
        connectionManager->stopHeartbeat();
        LobbyBarsTest::TearDown();
    }

    // A record of 20 fields (field i holds i * 1000, field 7 also 20000),
    // won on field 7, with the given parts and fields.
    static nlohmann::json record(double nextBook, nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json fields = nlohmann::json::object();
        for (int i = 1; i <= 20; ++i) fields[std::to_string(i)] = i * 1000;
        fields["7"] = 20000;
        nlohmann::json r = {{"amount", 26000},
                            {"detail", {{"bonusMagicwheel_amount", 20000}, {"bonusMagicwheel_amount_premium", 4000},
                                        {"bonusMagicwheel_amount_loyalty", 2000}}},
                            {"allFields", fields},
                            {"winnerField", 7},
                            {"nextBook", nextBook},
                            {"bookable", false}};
        r.update(extra);
        return r;
    }
    // "bonus" answered with this chip wallet.
    static void answerBonus(std::int64_t chips) {
        server().setReply("bonus", {{"status", 200}, {"user", {{"wallet", {{"chips", chips}}}}}});
    }
    static void refuseBonus() {
        server().setReply("bonus", {{"@replies", {{{"body", {{"status", 500}, {"errors", {{{"code", 1}}}}}}}}}});
    }
    // An opening and closing leave the scene-change block running.
    static void blockScenes() {
        uiManager->showOverlay(kOverlay);
        uiManager->hideOverlay({.doNotUnblockSceneChange = true});
    }
    // The analytics events of a collect sent so far.
    int collectedEvents() const {
        int n = 0;
        for (const auto& args : plugin->argsOf("trackFirebaseEvent")) n += args.at(0) == MagicBonusManager::kCollectedEvent;
        return n;
    }
    static int heartbeats() { return connectionManager->heartbeatRequests; }
};
