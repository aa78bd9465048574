#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

class LobbyItem;

// The lobby's games and starting slot games. Until it is built each call is
// recorded and logged, every game counts as compatible, and the answers are
// the fields below.
class GameManager : public RecordedCalls {
public:
    GameManager() : RecordedCalls("gameManager") {}
    const nlohmann::json& getLastPlayedGame() const { return *lastPlayedGame; }
    // The games the device can run.
    nlohmann::json checkGameListCompatible(const nlohmann::json& games);
    // The support chat, or a mail to the support address.
    void openHelpSupport();
    void unlockGameByPayment(const std::string& slug);
    // The lock rule for the player; the stand-in locks nothing.
    bool isLocked(const std::string& slug);
    // The only way into a slot game: icon is the tapped lobby item or
    // nothing; the third value is accepted and not used.
    void startGame(const std::string& slug, const std::shared_ptr<LobbyItem>& icon = nullptr,
                   bool interstitialAllowed = true);

    // The stand-in's state (tests set and read these).
    JsonBox lastPlayedGame;
    int compatibilityChecks = 0;
    int helpSupportOpenings = 0;
};

extern engine::Global<GameManager> gameManager;
