#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The league: season, the player's status and rewards. Until it is built the
// heartbeat's league record and the league pushes are recorded and logged;
// `clear` has nothing to forget yet. The player's status is what tests set,
// and `showLeague` opens the league screen through the screen manager.
// The player's place in the league.
struct LeagueUserStatus {
    int division = 1;  // 1 highest to 11 lowest
    std::optional<int> rank;
};

class LeagueManager {
public:
    static constexpr const char* kOverlay = "src.view.league.overlay";
    // Nothing before the league data has arrived.
    const std::optional<LeagueUserStatus>& getUserStatusVO() const { return userStatus; }
    // Opens the league on startView; the league screen itself shows the
    // lock below the league's minimum level.
    void showLeague(std::function<void()> callback, const std::string& startView);

    void clear();
    void setData(const nlohmann::json& league);
    void handleNotification(const nlohmann::json& message);
    void setReady();
    bool hasPriviousSeasonToCollect() const { return seasonToCollect; }
    // Until the result screen is built, it is opened through the screen
    // manager (a test registers one; with none the callback runs at once).
    void showResult(std::function<void()> callback);
    static constexpr const char* kResultOverlay = "src.view.league.result";
    // A division's text colour and colour name (1 highest to 11 lowest).
    static std::string getDivisionHexColor(int division);
    static std::string getDivisionColor(int division);

    // What was asked of it so far (tests set and read these).
    int clears = 0;
    std::vector<std::string> dataSet;        // as JSON text
    std::vector<std::string> notifications;  // as JSON text
    bool ready = false;
    bool seasonToCollect = false;
    int resultsShown = 0;
    std::optional<LeagueUserStatus> userStatus;
    std::vector<std::string> leaguesShown;  // the start views
};

extern engine::Global<LeagueManager> leagueManager;
