/*
 * Builds the league value objects from server JSON and merges later changes into the user status.
 * Each fromServer() starts from a default object and goes through the helpers at the top, which
 * add a log line when a key is absent. UserStatusVO::update() calls the field readers directly, so
 * a partial record passes without such lines.
 */
#include "src/data/vo/league/LeagueRecords.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/data/vo/league/LeagueRecordFields.h"
#include "src/manager/datamanager/JsonValues.h"

using nlohmann::json;
namespace lf = leaguefields;

namespace {

// readNumber() returns true for a value that does not convert, having logged it itself, so a bad
// field gives one line and not two.
void number(const json& data, const char* key, double& target, const char* where) {
    if (!lf::readNumber(data, key, target, where)) lf::logMissing(where, key);
}

// Divisions run from 1 (highest) to 11 (lowest); each has its frame and name.
constexpr double kTopDivision = 1, kLowestDivision = 11;

void readDivision(const json& data, double& target, const char* where) {
    if (!lf::readNumberIn(data, "division", target, where, kTopDivision, kLowestDivision)) lf::logMissing(where, "division");
}

void text(const json& data, const char* key, std::string& target, const char* where, const char* logName) {
    if (!lf::readText(data, key, target)) lf::logMissing(where, logName);
}

}  // namespace

UserStatusVO UserStatusVO::fromServer(const json& data) {
    constexpr const char* kWhere = "UserStatusVO";
    UserStatusVO vo;
    // The status is logged under the word the server once used for it.
    text(data, "status", vo.status, kWhere, "state");
    number(data, "score", vo.score, kWhere);
    readDivision(data, vo.division, kWhere);
    number(data, "rank", vo.rank, kWhere);
    return vo;
}

// With a held score of 40 and rank 3, {"rank": 2} changes the rank and leaves the score at 40. A
// number that is sent but does not convert, or a division outside 1 to 11, is still logged and
// keeps the held value.
void UserStatusVO::update(const json& data) {
    constexpr const char* kWhere = "UserStatusVO";
    lf::readText(data, "status", status);
    lf::readNumber(data, "score", score, kWhere);
    lf::readNumberIn(data, "division", division, kWhere, kTopDivision, kLowestDivision);
    lf::readNumber(data, "rank", rank, kWhere);
}

SeasonStatusVO SeasonStatusVO::fromServer(const json& data) {
    constexpr const char* kWhere = "SeasonStatusVO";
    SeasonStatusVO vo;
    text(data, "slug", vo.slug, kWhere, "slug");
    number(data, "started", vo.started, kWhere);
    number(data, "ended", vo.ended, kWhere);
    return vo;
}

LastSeasonStatusVO LastSeasonStatusVO::fromServer(const json& data) {
    constexpr const char* kWhere = "LastSeasonStatusVO";
    LastSeasonStatusVO vo;
    readDivision(data, vo.division, kWhere);
    number(data, "rank", vo.rank, kWhere);
    number(data, "score", vo.score, kWhere);
    text(data, "status", vo.status, kWhere, "status");
    number(data, "reward", vo.reward, kWhere);
    // A null flag counts as absent, so it leaves collected at true and is logged.
    if (lf::present(data, "collected")) {
        vo.collected = jsonvalues::isTruthy(engine::json::field(data, "collected"));
    } else {
        lf::logMissing(kWhere, "collected");
    }
    return vo;
}
