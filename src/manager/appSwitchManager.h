#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

class UpdateBlocker;

// Moving players to another installed app of the game. Block mode (the
// server configuration "app_switch::active") shows a blocker after login
// instead of the casino; a tap fetches a transfer token and opens the new
// app with a deep link carrying it. A feature flag starts the older app
// once per installation. The switch layer asks paying players to move.
class AppSwitchManager {
public:
    AppSwitchManager();
    ~AppSwitchManager();
    AppSwitchManager(const AppSwitchManager&) = delete;
    AppSwitchManager& operator=(const AppSwitchManager&) = delete;

    bool isBlockMode() const;
    // False when block mode showed its blocker; the casino then does not start.
    bool checkStatus();
    void checkForOldApps();
    // The hand-off: a transfer token, then the new app with the deep link.
    void openNewApp();
    void showBlocker();
    bool isNewAppAvailable();
    // chips and joker: amounts as numbers or numeric texts, either may be null.
    void showLayer(const nlohmann::json& chips, const nlohmann::json& joker);

    // The deep link for a transfer reply: the app address, "?dl=" and the
    // token, then "&slug=reward&rewardId=" and the id when the reply has
    // one. Empty when the address has no scheme or the reply no token.
    static std::string buildLink(const std::string& appUrl, const nlohmann::json& transferReply);

    // What was asked of it so far (tests read these).
    int layersAsked = 0;
    const std::vector<std::shared_ptr<UpdateBlocker>>& blockers() const { return blockers_; }

private:
    std::vector<std::shared_ptr<UpdateBlocker>> blockers_;
};

extern engine::Global<AppSwitchManager> appSwitchManager;
