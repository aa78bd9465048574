/*
 * Parses three league records: a division's promotion and relegation status, a page of the ranking
 * and the table of divisions. The two fromServer() functions build a new object, while
 * LeagueRankingVO::set() works on an existing one, so its entries add up over several calls.
 * Absent fields keep their present value; DivisionStatusVO passes over them silently, the other
 * two name them in the log.
 */
#include "src/data/vo/league/UnusedLeagueRecords.h"

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/league/LeagueRecordFields.h"

using nlohmann::json;
namespace lf = leaguefields;

DivisionStatusVO DivisionStatusVO::fromServer(const json& data) {
    constexpr const char* kWhere = "DivisionStatusVO";
    DivisionStatusVO vo;
    const auto& promote = engine::json::field(data, "promote");
    lf::readNumber(promote, "status", vo.promoteStatus, kWhere);
    lf::readNumber(promote, "rank", vo.promoteRank, kWhere);
    lf::readNumber(promote, "score", vo.promoteScore, kWhere);
    const auto& relegate = engine::json::field(data, "relegate");
    lf::readNumber(relegate, "status", vo.relegateStatus, kWhere);
    lf::readNumber(relegate, "rank", vo.relegateRank, kWhere);
    // readNumber() needs a plain double to write to; its result decides whether the optional is
    // filled, which keeps an absent score distinct from a sent 0.
    double score = 0;
    if (lf::readNumber(relegate, "score", score, kWhere)) vo.relegateScore = score;
    return vo;
}

void LeagueRankingVO::set(const json& serverData) {
    constexpr const char* kWhere = "LeagueRankingVO";
    // Anything but an object leaves earlier numbers and entries untouched.
    if (!serverData.is_object()) {
        lf::logMissing("LeagueRankingVO_mt", "serverdata");
        return;
    }
    if (const auto& view = engine::json::field(serverData, "view"); view.is_object()) {
        // Each key is paired with the member it fills, so one loop reads and logs all five. A
        // missing one is named with its path, such as "view.limit", and keeps its value, which may
        // come from an earlier page.
        for (const auto& [key, target] : {std::pair{"division", &division}, std::pair{"limit", &limit},
                                          std::pair{"page", &page}, std::pair{"max", &max}, std::pair{"count", &count}}) {
            if (!lf::readNumber(view, key, *target, kWhere)) lf::logMissing(kWhere, std::string("view.") + key);
        }
    } else {
        lf::logMissing(kWhere, "view");
    }
    const auto& list = engine::json::field(serverData, "data");
    // The view has been taken over by now, so a page without a list can still change those
    // numbers.
    if (!list.is_array()) {
        lf::logMissing(kWhere, "data");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        const std::string on = " on " + std::to_string(i + 1) + " entry is nil";
        auto missing = [&](const std::string& name) {
            engine::log::error("[VO-ERROR] LeagueRankingVO->data. " + name + on);
        };
        // A fresh entry for each element keeps one player's values from carrying over to the next.
        // It is appended even when fields are missing, with the defaults in their place.
        Entry entry;
        for (const auto& [key, target] : {std::pair{"rank", &entry.rank}, std::pair{"score", &entry.score},
                                          std::pair{"state", &entry.state}, std::pair{"bonus", &entry.bonus},
                                          std::pair{"level", &entry.level}}) {
            if (!lf::readNumber(item, key, *target, kWhere)) missing(key);
        }
        for (const auto& [key, target] : {std::pair{"userId", &entry.userId}, std::pair{"name", &entry.name},
                                          std::pair{"avatarUrl", &entry.avatarUrl}}) {
            if (!lf::readText(item, key, *target)) missing(key);
        }
        const auto& loyalty = engine::json::field(item, "loyalty");
        if (!lf::readNumber(loyalty, "level", entry.loyalityLevel, kWhere)) {
            engine::log::error("[VO-ERROR] LeagueRankingVO->data.loyalty.level" + on);
        }
        if (lf::present(loyalty, "show")) {
            entry.loyalityShow = engine::json::field(loyalty, "show");
        } else {
            engine::log::error("[VO-ERROR] LeagueRankingVO->data.loyalty.show" + on);
        }
        rankings.push_back(std::move(entry));
    }
}

DivisionConfigVO DivisionConfigVO::fromServer(const json& serverData) {
    DivisionConfigVO vo;
    // The ten entries exist before the server data is looked at, so a reply that is no array still
    // returns ten divisions with default limits.
    for (int id = 10; id >= 1; --id) vo.divisions.push_back(Division{.divisionId = static_cast<double>(id)});
    if (!serverData.is_array()) {
        engine::log::error("[VO-ERROR] DivisionConfigVO->division array is nil");
        return vo;
    }
    // The entry at list position k takes the server element whose id is k.
    for (std::size_t k = 1; k <= vo.divisions.size(); ++k) {
        const std::string where = "DivisionConfigVO->division " + std::to_string(k);
        const json* found = nullptr;
        for (const auto& item : serverData) {
            // The fallback -1 lies outside 1 to 10, so an element without an id matches no
            // division. The search does not stop at a hit: of two elements with the same id, the
            // later one is used.
            if (engine::json::getNumber(item, "divisionId", -1) == static_cast<double>(k)) found = &item;
        }
        if (!found) {
            engine::log::error("[VO-ERROR] " + where + " is missing from server");
            continue;
        }
        auto& entry = vo.divisions[k - 1];
        for (const auto& [key, target] :
             {std::pair{"divisionId", &entry.divisionId}, std::pair{"userLimit", &entry.userLimit},
              std::pair{"promotes", &entry.promotes}, std::pair{"relegates", &entry.relegates},
              std::pair{"bonusMax", &entry.bonusMax}, std::pair{"bonusRank", &entry.bonusRank}}) {
            if (!lf::readNumber(*found, key, *target, "DivisionConfigVO")) {
                engine::log::error("[VO-ERROR] " + where + " => " + key + " is nil");
            }
        }
        if (lf::present(*found, "stars")) {
            entry.stars = engine::json::field(*found, "stars");
        } else {
            engine::log::error("[VO-ERROR] " + where + " => stars is nil");
        }
    }
    return vo;
}

// Returns the first exact match, or null for an unknown id, which the caller has to check. The
// pointer refers into divisions, so it holds only while this object lives and the vector is not
// changed.
const DivisionConfigVO::Division* DivisionConfigVO::getDivision(double id) const {
    for (const auto& d : divisions) {
        if (d.divisionId == id) return &d;
    }
    return nullptr;
}
