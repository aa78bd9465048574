#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/data/vo/league/LeagueRecords.h"
#include "src/manager/leaguemanager/LegacyLeague.h"

struct DivisionConfigVO;
struct DivisionStatusVO;
struct LeagueRankingVO;

// A player named in a league record: what a league banner shows of them.
struct LeagueUserData {
    std::string avatarUrl;
    std::string userName;
};

// The league of the logged-in player: the running season, the player's
// standing and last season's result, refreshed by every heartbeat and by the
// division path; the league screens' opener, the season reward's collect
// and the league pushes' banner. Switched on by the flag "leagueloyalty".
class LeagueManager {
public:
    static constexpr const char* kOverlay = "src.view.league.overlay-v2";
    static constexpr const char* kLockedOverlay = "src.view.league.locked";
    static constexpr const char* kLockedNoDataOverlay = "src.view.league.locked-nodata";
    static constexpr const char* kResultOverlay = "src.view.league.result";
    static constexpr const char* kNotificationView = "src.view.league.components.notification";
    static constexpr const char* kPack = "leaguev2";

    // --- Screens ---------------------------------------------------------------
    // The league overlay with data and from the league's minimum level, else
    // the locked layer.
    void showLeague(std::function<void()> callback = {}, const std::string& startView = {});
    void showOverlay(std::function<void()> callback, const std::string& startView);
    void showLocked(std::function<void()> callback);
    void showLockedNoData(std::function<void()> callback);
    // Shown or queued; callback when it closes, or at once when it cannot open.
    void showResult(std::function<void()> callback = {});

    // --- Queries -----------------------------------------------------------------
    // Nothing before league data arrived, and after `clear`.
    const std::optional<UserStatusVO>& getUserStatusVO() const { return userStatus_; }
    const std::optional<SeasonStatusVO>& getSeasonStatusVO() const { return season_; }
    const std::optional<LastSeasonStatusVO>& getLastDivisionStatusVO() const { return lastSeason_; }
    bool hasData() const { return userStatus_.has_value(); }
    bool hasPriviousSeasonToCollect() const { return lastSeason_ && !lastSeason_->collected; }
    // 1 moved up against last season, -1 down, 0 same or unknown.
    int getProgressState() const;
    // A division's text colour and colour name (1 highest to 11 lowest).
    static std::string getDivisionHexColor(int division);
    static std::string getDivisionColor(int division);
    // The last entry of any division's ranking whose _id is userId; empty
    // texts when there is none.
    static LeagueUserData findUserDataByUserId(const nlohmann::json& leagueData, const std::string& userId);

    // --- Data and actions --------------------------------------------------------
    void setData(const nlohmann::json& league);
    // onDone with the answered record; nothing on failure.
    void loadUserDivisionPath(std::function<void(const nlohmann::json&)> onDone);
    // onDone after a successful collect; onFailure when it failed.
    void seasonRedeem(std::function<void()> onDone = {}, std::function<void()> onFailure = {});
    void handleNotification(const nlohmann::json& message);
    void update(const nlohmann::json& payload);
    void setReady();
    bool isReady() const { return ready_; }
    // Forgets the records and the ready flag; listeners stay.
    void clear();
    // A rank change seen while ready; announces nothing.
    void notifyRankChange(double oldRank, double rank, double division);

    // A present tag is replaced.
    void addUpdateListener(const std::string& tag, std::function<void()> callback);
    void removeUpdateListener(const std::string& tag);
    void notify();

    // --- First-generation data, for the legacy league screens -------------------
    std::optional<LegacyUserStatus> getLegacyUserStatus() const;
    std::optional<LegacySeasonStatus> getLegacySeasonStatus() const;
    LegacyStarsStatus getStarsStatusVO() const { return {}; }
    // Held after loadInitData answered; null before and after `clear`.
    const DivisionConfigVO* getDivisionConfigVO() const { return divisionConfig_.get(); }
    const DivisionStatusVO* getDivisionStatusVO() const { return divisionStatus_.get(); }
    // "league/init": keeps the division configuration and the player's
    // division status; onDone(the answer), null on failure.
    void loadInitData(std::function<void(const nlohmann::json&)> onDone);
    // "league/rankingByUser" when myRanking, else the first page of the
    // player's division; onDone(the ranking), null on failure.
    void loadRanking(bool myRanking, std::function<void(const LeagueRankingVO*)> onDone);

private:
    void applyResultRule();
    void openAfterPack(const std::string& overlay, const nlohmann::json& params, std::function<void()> callback,
                       bool queued);

    std::optional<SeasonStatusVO> season_;
    std::optional<UserStatusVO> userStatus_;
    std::optional<LastSeasonStatusVO> lastSeason_;
    bool ready_ = false;
    std::map<std::string, std::function<void()>> listeners_;
    std::shared_ptr<const DivisionConfigVO> divisionConfig_;
    std::shared_ptr<const DivisionStatusVO> divisionStatus_;
};

extern engine::Global<LeagueManager> leagueManager;
