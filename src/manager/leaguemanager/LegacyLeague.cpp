// The first league generation's data over the live league manager: adaptors
// of the held records and the loads of "league/init" and the rankings.
#include "src/manager/leaguemanager/LegacyLeague.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/league/UnusedLeagueRecords.h"
#include "src/manager/connectionManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/loginSession.h"

using nlohmann::json;

namespace {
constexpr int kRankingLimit = 100;
}

// A copy of the held record, taken at the call; later updates do not reach it, so a screen has to
// ask again.
std::optional<LegacyUserStatus> LeagueManager::getLegacyUserStatus() const {
    if (!userStatus_) return std::nullopt;
    return LegacyUserStatus{.state = userStatus_->status, .division = userStatus_->division,
                            .rank = userStatus_->rank, .score = userStatus_->score};
}

std::optional<LegacySeasonStatus> LeagueManager::getLegacySeasonStatus() const {
    if (!season_) return std::nullopt;
    return LegacySeasonStatus{.startDate = season_->started, .endDate = season_->ended};
}

void LeagueManager::loadInitData(std::function<void(const json&)> onDone) {
    connectionManager->leagueLoadInitData([onDone = std::move(onDone), session = loginSession->token()](
                                              const json& league) {
        // The token was taken when the request went out. An answer that arrives after that session
        // ended is dropped and onDone is not called at all, so a caller must not depend on being
        // answered.
        if (!LoginSession::isLive(session)) return;
        if (!league.is_object()) {
            engine::log::warn("league/init: no first-generation league data");
            if (onDone) onDone(nullptr);
            return;
        }
        auto& self = *leagueManager;
        // A new object replaces the old one, so a pointer from getDivisionConfigVO must not be
        // kept past the next load.
        self.divisionConfig_ =
            std::make_shared<DivisionConfigVO>(DivisionConfigVO::fromServer(engine::json::field(league, "divisions")));
        const json& status = engine::json::field(league, "divisionStatus");
        if (status.is_object()) {
            self.divisionStatus_ = std::make_shared<DivisionStatusVO>(DivisionStatusVO::fromServer(status));
        } else {
            // Without a status in the answer the old one is dropped, so it does not stand beside a
            // newer configuration.
            self.divisionStatus_.reset();
        }
        // Runs after both records are stored, so onDone can already read them through the getters.
        if (onDone) onDone(league);
    });
}

void LeagueManager::loadRanking(bool myRanking, std::function<void(const LeagueRankingVO*)> onDone) {
    auto answer = [onDone = std::move(onDone), session = loginSession->token()](const json& ranking) {
        if (!LoginSession::isLive(session)) return;
        if (!ranking.is_object()) {
            engine::log::warn("league ranking: no answer");
            if (onDone) onDone(nullptr);
            return;
        }
        LeagueRankingVO vo;
        vo.set(ranking);
        // vo lives only as long as this call: onDone has to copy what it wants to keep.
        if (onDone) onDone(&vo);
    };
    if (myRanking) return connectionManager->leagueMyLoadRanking(kRankingLimit, std::move(answer));
    // Division 1 stands in until a standing has arrived.
    const double division = userStatus_ ? userStatus_->division : 1;
    connectionManager->leagueLoadRanking(division, 0, kRankingLimit, std::move(answer));
}
