/*
 * Sends the requests of the event features (journeys, daily challenges, scrapbook, lottery,
 * treasure cards, leagues, wall game) and hands the answers to the caller's callbacks. Most
 * operations are a constant row plus a short method that passes the row and its field values to
 * runOperation. The ones that change the wallet call doRequestService with a success handler of
 * their own, which writes the wallet to dataManager before it calls back. Requests and change
 * events go through self(), the ConnectionManager this object is a base of.
 */
#include "src/manager/connectionmanager/FeatureOperations.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/Operation.h"
#include "src/manager/dataManager.h"
#include "engine/core/Log.h"
#include "src/manager/loginSession.h"

using nlohmann::json;
using F = OnFailure;

namespace {

// The operations that follow the common rule: path, body fields, analytics
// label, how a failure answers, the part of the reply handed on.
const Operation opGetJourneyList{"journey/listAll", {}, "getJourneyList", F::PassThrough};
// Field names pair by position with the values the method passes. Adding, dropping or reordering a
// name means changing the value list in the method that uses the row, since only the order ties
// the two together.
const Operation opGetJourneyStatus{"journey/get", {"configId"}, "getJourneyStatus", F::PassThrough};
const Operation opStartChallenge{"journey/startChallenge", {"journeyConfigId", "configId"}, "startChallenge",
                                 F::PassThrough};
const Operation opCancelChallenge{"journey/cancelChallenge", {"journeyConfigId", "configId"}, "cancelChallenge",
                                  F::PassThrough};
const Operation opCollectStars{"journey/collectStars", {"journeyConfigId", "configId"}, "collectStars",
                               F::PassThrough};
const Operation opGetChallengeProgress{"journey/progress", {}, "getJourneyStatus", F::PassThrough};
const Operation opClaimJackpot{"journey/claimJackpot", {"configId"}, "claimJackpot", F::PassThrough};

// Rows with only a path and fields leave the label, the failure mode and the reply part at the
// defaults of Operation.
const Operation opGetRoadToVegasIndex{"journey2/index", {}};
const Operation opStartRoadToVegas{"journey2/startJourney", {}};
const Operation opGetProgressRoadToVegas{"journey2/getProgress", {}};
const Operation opResetRoadToVegas{"journey2/reset", {}};
const Operation opRestartJourneyByChips{"journey2/buyChipsRestart", {}};
const Operation opStartTaskRoadToVegas{"journey2/startTask", {"taskId"}};
const Operation opForceStartTaskRoadToVegas{"journey2/forceStartTask", {"taskId"}};
const Operation opCancelTaskRoadToVegas{"journey2/cancelTask", {"taskId"}};
const Operation opCollectTasksRoadToVegas{"journey2/collectTasks", {"taskIds"}};
const Operation opCollectStarGoalRoadToVegas{"journey2/collectStarGoal", {"starGoalId"}};
const Operation opCollectRankingRoadToVegas{"journey2/collectRanking", {"cluster", "goal"}};
const Operation opGetTopPlayerRoadToVegas{"journey2/getTopPlayer", {"cluster", "goal", "page", "limit"}};
// One field more than the top player row: season comes first, so a value list copied from there
// would put each value under the wrong name.
const Operation opGetRankingRoadToVegas{"journey2/getRanking", {"season", "cluster", "goal", "page", "limit"}};

// The daily methods take no error handler. With this mode their single callback hears of a failure
// as well, by getting nothing instead of a reply.
const Operation opGetDailyChallenges{"daily/get", {}, "getDailyChallenges", F::CallbackNothing};
const Operation opGetDailyCurrentStatus{"daily/completed", {}, "getDailyCurrentStatus", F::CallbackNothing};
const Operation opGetDailyReward{"daily/reward", {"compilationId"}, "getDailyCurrentReward", F::CallbackNothing};
const Operation opCollectDailyReward{"daily/collect", {"compilationId"}, "getDailyCollectReward",
                                     F::CallbackNothing};
const Operation opBoardgameStatus{"boardgames/status", {}};
const Operation opBoardgameRoll{"boardgames/roll", {}};

const Operation opPlayRiskGame{"scrapbook/runRiskgame", {"choice", "configId"}, "playRiskGame", F::NoCallback};
const Operation opCollectStageReward{"scrapbook/stageReward", {"stageId", "configId"}, "collectStageReward",
                                     F::NoCallback};
const Operation opResetHiddenGroup{"scrapbook/groupResetHidden", {"groupId", "configId"}, "collectGroupReward",
                                   F::NoCallback};
const Operation opCollectGroupReward{"scrapbook/groupReward", {"groupId", "configId"}, "collectGroupReward",
                                     F::NoCallback};
const Operation opOpenScrapbookParts{"scrapbook/openParts", {"configId"}, "openScrapbookParts", F::NoCallback};
// The last value names the part handed on: the callback gets what stands under collection, not the
// whole reply.
const Operation opLoadScapbookCollection{"scrapbook/collection", {"configId"}, "loadScapbookCollection",
                                         F::NoCallback, "collection"};
const Operation opGetScrapbookWinner{"scrapbook/winners", {"configId"}, "getScrapbookWinner", F::CallbackNothing};
// Appended with their leading "/" as they stand.
const Operation opGetEMOfferConfig{"/em16/config", {}};
const Operation opGetEMGames{"/em16/getGames", {}};

// In the four lottery rows the label is the service path itself, so a changed path means changing
// two strings if the two are to stay equal.
const Operation opSetThermometerLocation{"thermometer/saveAddress", {"state", "iso", "city", "zip"},
                                         "thermometer/saveAddress", F::CallbackNothing};
const Operation opLoadFederalStateList{"thermometer/federalStateList", {"zip"}, "thermometer/federalStateList",
                                       F::CallbackNothing};
const Operation opLoadThermometerWinner{"thermometer/getLotteryWinnersByDate", {"date"},
                                        "thermometer/getLotteryWinnersByDate", F::CallbackNothing};
const Operation opLoadThermomenterEvent{"thermometer/get", {}, "thermometer/get", F::CallbackNothing};

const Operation opTreasureCardGetCompilations{"treasure-cards/getCompilations", {}};
const Operation opTreasureCardGetHistoryData{"treasure-cards/getHistory", {}};
const Operation opTreasureCardGetProgress{"treasure-cards/getProgress", {}};
const Operation opTreasureCardCardCollect{"treasure-cards/cardCollect", {}};
const Operation opTreasureCollectCompilation{"treasure-cards/collectCompilation", {"compilationId"}};

const Operation opGetBiggestWinnerDataFromServer{"events/biggestWinner2Data", {}};
// Supplies only the path and the body. leagueSeasonRedeem writes its own failure handler and
// label, so a label or failure mode set here would not reach it.
const Operation opLeagueSeasonRedeem{"league2/season/reward/collect", {}};
// The first league generation: each answers its part, or nothing on failure.
const Operation opLeagueLoadInitData{"league/init", {}, "Request league/init failed", F::CallbackNothing, "league"};
const Operation opLeagueLoadRanking{"league/ranking", {"division", "page", "limit"}, "Request leagueLoadRanking failed",
                                    F::CallbackNothing, "ranking"};
const Operation opLeagueMyLoadRanking{"league/rankingByUser", {"limit"}, "Request rankingByUser failed",
                                      F::CallbackNothing, "ranking"};
const Operation opTheWallGetData{"thewall/data", {}};
const Operation opTheWallPlayNormalMode{"thewall/play", {"positions"}};
const Operation opTheWallRiskBet{"thewall/setRiskBet", {"betStep", "betAmount"}};
const Operation opTheWallPlayRiskMode{"/thewall/playRiskMode", {"positions"}};

// Reads a field inside a field, as path(reply, "user", "wallet") does for the wallet within user.
// The result is a reference, so the handlers use it while their reply is still alive and keep none
// of it.
const json& path(const json& record, std::string_view a, std::string_view b) {
    return engine::json::field(engine::json::field(record, a), b);
}

}  // namespace

// The downcast holds only because this object is the FeatureOperations base of a
// ConnectionManager. Calling any operation on a FeatureOperations that stands alone would be
// undefined behaviour. The cast also needs the full class definition, hence the include of
// connectionManager.h.
ConnectionManager& FeatureOperations::self() { return static_cast<ConnectionManager&>(*this); }

// --- Road to Vegas, first generation ------------------------------------------------

void FeatureOperations::getJourneyList(ReplyFn cb, ReplyFn err) {
    // The pattern of the plain operations: an empty value list for a row without fields, and both
    // handlers moved on because the method has no further use for them.
    runOperation(self(), opGetJourneyList, {}, std::move(cb), std::move(err));
}
void FeatureOperations::getJourneyStatus(const Value& configId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetJourneyStatus, {configId}, std::move(cb), std::move(err));
}
void FeatureOperations::startChallenge(const Value& journeyConfigId, const Value& configId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opStartChallenge, {journeyConfigId, configId}, std::move(cb), std::move(err));
}
// The values go out in parameter order, under the names of the row: cancelChallenge(7, 12) sends
// journeyConfigId 7 and configId 12. The second parameter thus travels as configId.
void FeatureOperations::cancelChallenge(const Value& configId, const Value& challengeId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opCancelChallenge, {configId, challengeId}, std::move(cb), std::move(err));
}

// The parameters come in the opposite order to the row's fields, so the value list swaps them:
// collectStars(12, 7) sends journeyConfigId 7 and configId 12. Since cb is needed by the success
// and the failure handler, it is copied into both; only err, used once, is moved.
void FeatureOperations::collectStars(const Value& configId, const Value& journeyConfigId, ReplyFn cb, ReplyFn err) {
    self().doRequestService(
        opCollectStars.path, operationMessage(opCollectStars, {journeyConfigId, configId}),
        forThisLogin(opCollectStars.path, [this, cb](const json& reply) {
            const json& challenge = engine::json::field(reply, "challenge");
            // The wallet must be set before the dispatch, because the change record reads its
            // chips from dataManager. The other way round the listeners would be shown the old
            // balance.
            dataManager->setWallet(engine::json::field(challenge, "balance"));
            // The false marks the change as not coming from a spin; with no argument the record's
            // isSpinUpdate would stay empty.
            self()._dispatchChangeEvent(false);
            // Only the challenge part is handed on, while the error path goes through
            // failureHandler with the same cb.
            if (cb) cb(challenge);
        }),
        failureHandler(opCollectStars, cb, std::move(err)));
}

void FeatureOperations::getChallengeProgress(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetChallengeProgress, {}, std::move(cb), std::move(err));
}

// Works like collectStars, with the new balance taken from the jackpot part, but the callback gets
// the whole reply. The balance replaces the wallet; it is not added to it.
void FeatureOperations::claimJackpot(const Value& configId, ReplyFn cb, ReplyFn err) {
    self().doRequestService(
        opClaimJackpot.path, operationMessage(opClaimJackpot, {configId}),
        forThisLogin(opClaimJackpot.path, [this, cb](const json& reply) {
            dataManager->setWallet(path(reply, "jackpot", "balance"));
            self()._dispatchChangeEvent(false);
            if (cb) cb(reply);
        }),
        failureHandler(opClaimJackpot, cb, std::move(err)));
}

// --- Road to Vegas, second generation ---------------------------------------------------

void FeatureOperations::getRoadToVegasIndex(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetRoadToVegasIndex, {}, std::move(cb), std::move(err));
}
void FeatureOperations::startRoadToVegas(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opStartRoadToVegas, {}, std::move(cb), std::move(err));
}
void FeatureOperations::getProgressRoadToVegas(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetProgressRoadToVegas, {}, std::move(cb), std::move(err));
}
void FeatureOperations::resetRoadToVegas(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opResetRoadToVegas, {}, std::move(cb), std::move(err));
}
void FeatureOperations::restartJourneyByChips(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opRestartJourneyByChips, {}, std::move(cb), std::move(err));
}
void FeatureOperations::startTaskRoadToVegas(const Value& taskId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opStartTaskRoadToVegas, {taskId}, std::move(cb), std::move(err));
}
void FeatureOperations::forceStartTaskRoadToVegas(const Value& taskId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opForceStartTaskRoadToVegas, {taskId}, std::move(cb), std::move(err));
}
void FeatureOperations::cancelTaskRoadToVegas(const Value& taskId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opCancelTaskRoadToVegas, {taskId}, std::move(cb), std::move(err));
}
// One value for the one field, however many ids it holds. The value list must have one entry per
// field name, not one per task.
void FeatureOperations::collectTasksRoadToVegas(const Value& taskIds, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opCollectTasksRoadToVegas, {taskIds}, std::move(cb), std::move(err));
}
void FeatureOperations::collectStarGoalRoadToVegas(const Value& starGoalId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opCollectStarGoalRoadToVegas, {starGoalId}, std::move(cb), std::move(err));
}
void FeatureOperations::collectRankingRoadToVegas(const Value& cluster, const Value& goal, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opCollectRankingRoadToVegas, {cluster, goal}, std::move(cb), std::move(err));
}
// The four values follow the parameter order, which is also the order of the row: cluster, goal,
// page, limit.
void FeatureOperations::getTopPlayerRoadToVegas(const Value& cluster, const Value& goal, const Value& page,
                                                const Value& limit, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetTopPlayerRoadToVegas, {cluster, goal, page, limit}, std::move(cb), std::move(err));
}
void FeatureOperations::getRankingRoadToVegas(const Value& season, const Value& cluster, const Value& goal,
                                              const Value& page, const Value& limit, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetRankingRoadToVegas, {season, cluster, goal, page, limit}, std::move(cb),
                 std::move(err));
}

// --- Daily challenges and board game -------------------------------------------------

void FeatureOperations::getDailyChallenges(ReplyFn cb) {
    // No error handler is passed, so runOperation uses its default for it and the row's failure
    // mode decides what cb hears.
    runOperation(self(), opGetDailyChallenges, {}, std::move(cb));
}
void FeatureOperations::getDailyCurrentStatus(ReplyFn cb) {
    runOperation(self(), opGetDailyCurrentStatus, {}, std::move(cb));
}
void FeatureOperations::getDailyReward(const Value& compilationId, ReplyFn cb) {
    runOperation(self(), opGetDailyReward, {compilationId}, std::move(cb));
}
void FeatureOperations::collectDailyReward(const Value& compilationId, ReplyFn cb) {
    runOperation(self(), opCollectDailyReward, {compilationId}, std::move(cb));
}
void FeatureOperations::boardgameStatus(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opBoardgameStatus, {}, std::move(cb), std::move(err));
}
void FeatureOperations::boardgameRoll(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opBoardgameRoll, {}, std::move(cb), std::move(err));
}

// --- Scrapbook events ----------------------------------------------------------------

void FeatureOperations::playRiskGame(const Value& configId, ReplyFn cb) {
    // The choice is fixed at 1 and is not open to the caller: playRiskGame(5, cb) sends choice 1
    // and configId 5.
    runOperation(self(), opPlayRiskGame, {1, configId}, std::move(cb));
}

// Takes configId first but sends stageId first, as the row lists them: collectStageReward(5, 2,
// cb) sends stageId 2 and configId 5.
void FeatureOperations::collectStageReward(const Value& configId, const Value& stageId, ReplyFn cb) {
    self().doRequestService(
        opCollectStageReward.path, operationMessage(opCollectStageReward, {stageId, configId}),
        forThisLogin(opCollectStageReward.path, [cb](const json& reply) {
            const json& balance = path(reply, "stageReward", "balance");
            // The balance is the new total and replaces the wallet. A missing, non-numeric, zero
            // or negative balance leaves the wallet as it is, and the callback still gets the
            // reply.
            if (balance.is_number() && balance.get<double>() > 0) dataManager->setWallet(balance);
            if (cb) cb(reply);
        }),
        failureHandler(opCollectStageReward, cb, {}));
}

// Answers with the group id whether the request succeeds or fails, so the caller can go on with
// that group but cannot tell the two outcomes apart. The reply's content is not used.
void FeatureOperations::resetHiddenGroup(const Value& configId, const Value& groupId, ReplyFn cb) {
    // groupId is captured by value: the parameter is a reference, and the caller's value may be
    // gone by the time the reply arrives.
    auto answer = [cb, groupId](const json&) {
        if (cb) cb(groupId);
    };
    // Built with an empty callback and an empty error handler, so that it has nobody to call;
    // answer below does the calling, once per outcome.
    servicewire::ReplyFn onError = failureHandler(opResetHiddenGroup, {}, {});
    self().doRequestService(opResetHiddenGroup.path, operationMessage(opResetHiddenGroup, {groupId, configId}),
                            answer, [onError, answer](const json& reply) {
                                // The failure handling runs before the caller's callback, so it is
                                // done even if the callback throws.
                                onError(reply);
                                answer(reply);
                            });
}

// The reply names the chips won, not a new balance, so the amount is added to the local wallet.
// With 1000 in the wallet and a reward of 250 chips the wallet becomes 1250, and the callback gets
// 250 rather than the total.
void FeatureOperations::collectGroupReward(const Value& configId, const Value& groupId, ReplyFn cb) {
    self().doRequestService(
        opCollectGroupReward.path, operationMessage(opCollectGroupReward, {groupId, configId}),
        forThisLogin(opCollectGroupReward.path, [cb](const json& reply) {
            const json& reward = path(reply, "groupReward", "reward");
            // Without a reward the handler ends here: the wallet stays and cb is not called.
            if (reward.is_null()) return;
            const json& chips = engine::json::field(reward, "chips");
            // A reward whose chips are no number adds 0 and still reaches the callback, which then
            // gets the chips value as it came and has to check its type.
            double added = chips.is_number() ? chips.get<double>() : 0;
            dataManager->setWallet(static_cast<double>(dataManager->getWallet()) + added);
            if (cb) cb(chips);
        }),
        failureHandler(opCollectGroupReward, cb, {}));
}

void FeatureOperations::openScrapbookParts(const Value& configId, ReplyFn cb) {
    runOperation(self(), opOpenScrapbookParts, {configId}, std::move(cb));
}
void FeatureOperations::loadScapbookCollection(const Value& configId, ReplyFn cb) {
    runOperation(self(), opLoadScapbookCollection, {configId}, std::move(cb));
}
void FeatureOperations::getScrapbookWinner(const Value& configId, ReplyFn cb) {
    runOperation(self(), opGetScrapbookWinner, {configId}, std::move(cb));
}
void FeatureOperations::getEMOfferConfig(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetEMOfferConfig, {}, std::move(cb), std::move(err));
}
void FeatureOperations::getEMGames(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetEMGames, {}, std::move(cb), std::move(err));
}

// --- Temperature lottery ---------------------------------------------------------------

void FeatureOperations::setThermometerLocation(const Value& state, const Value& iso, const Value& city,
                                               const Value& zip, ReplyFn cb) {
    runOperation(self(), opSetThermometerLocation, {state, iso, city, zip}, std::move(cb));
}
void FeatureOperations::loadFederalStateList(const Value& zip, ReplyFn cb) {
    runOperation(self(), opLoadFederalStateList, {zip}, std::move(cb));
}
void FeatureOperations::loadThermometerWinner(const Value& date, ReplyFn cb) {
    runOperation(self(), opLoadThermometerWinner, {date}, std::move(cb));
}
void FeatureOperations::loadThermomenterEvent(ReplyFn cb) {
    runOperation(self(), opLoadThermomenterEvent, {}, std::move(cb));
}

// --- Treasure cards ------------------------------------------------------------------------

void FeatureOperations::treasureCardGetCompilations(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTreasureCardGetCompilations, {}, std::move(cb), std::move(err));
}
void FeatureOperations::treasureCardGetHistoryData(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTreasureCardGetHistoryData, {}, std::move(cb), std::move(err));
}
void FeatureOperations::treasureCardGetProgress(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTreasureCardGetProgress, {}, std::move(cb), std::move(err));
}
// Takes no card id: the row has no fields, so the caller has nothing to choose here.
void FeatureOperations::treasureCardCardCollect(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTreasureCardCardCollect, {}, std::move(cb), std::move(err));
}
void FeatureOperations::treasureCollectCompilation(const Value& compilationId, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTreasureCollectCompilation, {compilationId}, std::move(cb), std::move(err));
}

// --- Biggest-winner events, league season and ball-drop game ------------------------------

void FeatureOperations::claimDoubleWin(const Value& winAmount, FlagFn cb) {
    // The two claims differ in path and in field name, and each pair must stay together: this one
    // sends winAmount to claimBiggestWin, the next sends rewardAmount to claimBiggestWin2.
    claimWin("events/claimBiggestWin", "winAmount", winAmount, std::move(cb));
}

void FeatureOperations::claimBiggestWin(const Value& rewAmount, FlagFn cb) {
    claimWin("events/claimBiggestWin2", "rewardAmount", rewAmount, std::move(cb));
}

// Shared body of the two claims. The session token is taken when the request is made and checked
// when the answer comes, so the answer counts only within the login that asked for it. After a
// logout neither outcome calls cb.
void FeatureOperations::claimWin(const char* servicePath, const char* field, const Value& amount, FlagFn cb) {
    json message = servicewire::idsMessage();
    // A null amount leaves the field out of the message altogether instead of sending it as null.
    if (!amount.is_null()) message[field] = amount;
    self().doRequestService(
        servicePath, message,
        [this, cb, session = loginSession->token()](const json& reply) {
            // The ended login's wallet is not the next player's.
            if (!LoginSession::isLive(session)) {
                // Leaves before the wallet, the callback and the dispatch are reached; the log
                // line is the only trace of such an answer.
                return engine::log::debug("a claim answer of an ended login is dropped");
            }
            const json& wallet = path(reply, "user", "wallet");
            // A reply without a wallet object still counts as a successful claim: the stored
            // amounts stay, cb gets true and the change event goes out.
            if (wallet.is_object()) {
                dataManager->setWallet(engine::json::field(wallet, "chips"));
                dataManager->setRealWallet(engine::json::field(wallet, "real"));
            }
            if (cb) cb(true);
            // Here the callback runs before the dispatch, the reverse of collectStars, so
            // listeners redraw after the caller has dealt with the claim. Without an argument the
            // record does not say whether a spin caused the change.
            self()._dispatchChangeEvent();
        },
        [cb, session = loginSession->token()](const json&) {
            // The same session check as on success, so a late failure does not report to a caller
            // of the ended login.
            if (cb && LoginSession::isLive(session)) cb(false);
        });
}

void FeatureOperations::getBiggestWinnerDataFromServer(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opGetBiggestWinnerDataFromServer, {}, std::move(cb), std::move(err));
}

// Writes both handlers itself and checks no login session in either: cb gets an answer whenever
// one of them runs, even after a logout. It sets no wallet and dispatches no change event, which
// leaves both to the caller.
void FeatureOperations::leagueSeasonRedeem(ReplyFn cb) {
    self().doRequestService(
        opLeagueSeasonRedeem.path, operationMessage(opLeagueSeasonRedeem, {}),
        [cb](const json& reply) {
            if (cb) cb(reply);
        },
        [cb](const json& reply) {
            // The nullptr turns into a JSON null, which is how the caller recognises a failure.
            // The callback runs before the error is tracked, so an exception thrown by it would
            // skip the tracking.
            if (cb) cb(nullptr);
            trackOperationError("Request leagueSeasonRedeem failed", reply);
        });
}

void FeatureOperations::leagueLoadInitData(ReplyFn cb) { runOperation(self(), opLeagueLoadInitData, {}, std::move(cb)); }

// The page parameter has no name because it is not used: leagueLoadRanking(3, 5, 20, cb) sends
// division 3, page 0 and limit 20. Paging has to happen within the limit.
void FeatureOperations::leagueLoadRanking(const Value& division, const Value&, const Value& limit, ReplyFn cb) {
    // The first page whatever page is asked for: the server pages no further.
    runOperation(self(), opLeagueLoadRanking, {division, 0, limit}, std::move(cb));
}

// Sends only the limit; neither a division nor a user is passed from here. As with
// leagueLoadRanking, the callback gets the ranking part of the reply.
void FeatureOperations::leagueMyLoadRanking(const Value& limit, ReplyFn cb) {
    runOperation(self(), opLeagueMyLoadRanking, {limit}, std::move(cb));
}

void FeatureOperations::theWallGetData(ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTheWallGetData, {}, std::move(cb), std::move(err));
}
void FeatureOperations::theWallPlayNormalMode(const Value& positions, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTheWallPlayNormalMode, {positions}, std::move(cb), std::move(err));
}
// Sends the step and the amount as two separate values. Nothing here checks that they fit
// together, so the caller has to pass a matching pair.
void FeatureOperations::theWallRiskBet(const Value& betStep, const Value& betAmount, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTheWallRiskBet, {betStep, betAmount}, std::move(cb), std::move(err));
}
// Sends the same positions field as the normal mode, so the path alone tells the modes apart. The
// bet is not in this message; theWallRiskBet sends it in a request of its own.
void FeatureOperations::theWallPlayRiskMode(const Value& positions, ReplyFn cb, ReplyFn err) {
    runOperation(self(), opTheWallPlayRiskMode, {positions}, std::move(cb), std::move(err));
}
