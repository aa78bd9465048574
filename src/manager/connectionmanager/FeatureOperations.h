#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/connectionmanager/ServiceWire.h"

class ConnectionManager;

// connectionManager's operations that single features call: the road to
// Vegas in both generations, daily challenges and the board game, scrapbook
// events, the temperature lottery, treasure cards, biggest-winner events, the
// league season reward and the ball-drop game. Built as the other service
// operations are. Part of connectionManager.
class FeatureOperations {
public:
    using ReplyFn = servicewire::ReplyFn;
    using Value = nlohmann::json;
    using FlagFn = std::function<void(bool claimed)>;

    // --- Road to Vegas, first generation ---------------------------------------
    // A refusal reaches err(reply) when given, never cb.
    void getJourneyList(ReplyFn cb, ReplyFn err = {});
    void getJourneyStatus(const Value& configId, ReplyFn cb, ReplyFn err = {});
    void startChallenge(const Value& journeyConfigId, const Value& configId, ReplyFn cb, ReplyFn err = {});
    void cancelChallenge(const Value& configId, const Value& challengeId, ReplyFn cb, ReplyFn err = {});
    // Stores the balance and notifies, then cb(the reply's challenge).
    void collectStars(const Value& configId, const Value& journeyConfigId, ReplyFn cb, ReplyFn err = {});
    void getChallengeProgress(ReplyFn cb, ReplyFn err = {});
    void claimJackpot(const Value& configId, ReplyFn cb, ReplyFn err = {});

    // --- Road to Vegas, second generation ------------------------------------------
    void getRoadToVegasIndex(ReplyFn cb, ReplyFn err);
    void startRoadToVegas(ReplyFn cb, ReplyFn err);
    void getProgressRoadToVegas(ReplyFn cb, ReplyFn err);
    void resetRoadToVegas(ReplyFn cb, ReplyFn err);
    void restartJourneyByChips(ReplyFn cb, ReplyFn err);
    void startTaskRoadToVegas(const Value& taskId, ReplyFn cb, ReplyFn err);
    void forceStartTaskRoadToVegas(const Value& taskId, ReplyFn cb, ReplyFn err);
    void cancelTaskRoadToVegas(const Value& taskId, ReplyFn cb, ReplyFn err);
    void collectTasksRoadToVegas(const Value& taskIds, ReplyFn cb, ReplyFn err);
    void collectStarGoalRoadToVegas(const Value& starGoalId, ReplyFn cb, ReplyFn err);
    void collectRankingRoadToVegas(const Value& cluster, const Value& goal, ReplyFn cb, ReplyFn err);
    void getTopPlayerRoadToVegas(const Value& cluster, const Value& goal, const Value& page, const Value& limit,
                                 ReplyFn cb, ReplyFn err);
    void getRankingRoadToVegas(const Value& season, const Value& cluster, const Value& goal, const Value& page,
                               const Value& limit, ReplyFn cb, ReplyFn err);

    // --- Daily challenges and board game -------------------------------------------
    void getDailyChallenges(ReplyFn cb);
    void getDailyCurrentStatus(ReplyFn cb);
    void getDailyReward(const Value& compilationId, ReplyFn cb);
    void collectDailyReward(const Value& compilationId, ReplyFn cb);
    void boardgameStatus(ReplyFn cb, ReplyFn err);
    void boardgameRoll(ReplyFn cb, ReplyFn err);

    // --- Scrapbook events -----------------------------------------------------------
    void playRiskGame(const Value& configId, ReplyFn cb);
    // A positive balance becomes the wallet, without a change notification.
    void collectStageReward(const Value& configId, const Value& stageId, ReplyFn cb);
    // cb(groupId) after success and failure alike.
    void resetHiddenGroup(const Value& configId, const Value& groupId, ReplyFn cb = {});
    // Only a reply with a reward adds its chips and calls back with them.
    void collectGroupReward(const Value& configId, const Value& groupId, ReplyFn cb);
    void openScrapbookParts(const Value& configId, ReplyFn cb);
    void loadScapbookCollection(const Value& configId, ReplyFn cb);
    void getScrapbookWinner(const Value& configId, ReplyFn cb);
    void getEMOfferConfig(ReplyFn cb, ReplyFn err = {});
    void getEMGames(ReplyFn cb, ReplyFn err = {});

    // --- Temperature lottery ----------------------------------------------------------
    void setThermometerLocation(const Value& state, const Value& iso, const Value& city, const Value& zip, ReplyFn cb);
    void loadFederalStateList(const Value& zip, ReplyFn cb);
    void loadThermometerWinner(const Value& date, ReplyFn cb);
    void loadThermomenterEvent(ReplyFn cb);

    // --- Treasure cards ----------------------------------------------------------------
    void treasureCardGetCompilations(ReplyFn cb, ReplyFn err);
    void treasureCardGetHistoryData(ReplyFn cb, ReplyFn err);
    void treasureCardGetProgress(ReplyFn cb, ReplyFn err);
    void treasureCardCardCollect(ReplyFn cb, ReplyFn err);
    void treasureCollectCompilation(const Value& compilationId, ReplyFn cb, ReplyFn err);

    // --- Biggest-winner events, league season and ball-drop game ----------------------
    // cb(true) after a booked win (wallets stored, then cb, then the change
    // notification), cb(false) when the server refused.
    void claimDoubleWin(const Value& winAmount, FlagFn cb);
    void claimBiggestWin(const Value& rewAmount, FlagFn cb = {});
    void getBiggestWinnerDataFromServer(ReplyFn cb, ReplyFn err);
    void leagueSeasonRedeem(ReplyFn cb);
    // The first league generation: cb(the answer's part), cb(null) on failure.
    void leagueLoadInitData(ReplyFn cb);
    void leagueLoadRanking(const Value& division, const Value& page, const Value& limit, ReplyFn cb);
    void leagueMyLoadRanking(const Value& limit, ReplyFn cb);
    void theWallGetData(ReplyFn cb, ReplyFn err);
    void theWallPlayNormalMode(const Value& positions, ReplyFn cb, ReplyFn err);
    void theWallRiskBet(const Value& betStep, const Value& betAmount, ReplyFn cb, ReplyFn err);
    void theWallPlayRiskMode(const Value& positions, ReplyFn cb, ReplyFn err);

private:
    ConnectionManager& self();
    void claimWin(const char* path, const char* field, const Value& amount, FlagFn cb);
};
