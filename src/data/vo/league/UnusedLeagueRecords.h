#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// League records the server can describe but no screen builds today; kept so
// that their shape is known in one place.

// A division's promotion and relegation status.
struct DivisionStatusVO {
    static constexpr int PROMOTE_ACTIVE = 1;
    static constexpr int PROMOTE_HIGHEST_LEAGUE = 2;
    static constexpr int RELEGATE_ACTIVE = 1;
    static constexpr int RELEGATE_LOWEST_LEAGUE = 2;
    static constexpr int RELEGATE_TOO_LESS_USERS = 3;

    double promoteStatus = 0, promoteRank = 0, promoteScore = 0;
    double relegateStatus = 0, relegateRank = 0;
    std::optional<double> relegateScore;  // only when sent

    // From {promote {status, rank, score}, relegate {...}}; a missing part is
    // skipped without a log line.
    static DivisionStatusVO fromServer(const nlohmann::json& data);
};

// One page of a division ranking.
struct LeagueRankingVO {
    struct Entry {
        double rank = 1;
        std::string userId;
        double score = 0;
        double state = 0;
        double bonus = 100000000;
        std::string name = "-";
        std::string avatarUrl;
        double level = 1;
        double loyalityLevel = 0;
        nlohmann::json loyalityShow;
    };
    double division = 1, limit = 50, page = 0, max = 0, count = 1;
    std::vector<Entry> rankings;

    // Appends the page's entries; never replaces held ones.
    void set(const nlohmann::json& serverData);
    const std::vector<Entry>& getRanking() const { return rankings; }
};

// The configuration of the ten divisions.
struct DivisionConfigVO {
    struct Division {
        double divisionId = 0;
        double userLimit = 50, promotes = 0, relegates = 20, bonusMax = 1, bonusRank = 10;
        nlohmann::json stars;  // kept as sent
    };
    std::vector<Division> divisions;  // ids 10 down to 1

    static DivisionConfigVO fromServer(const nlohmann::json& serverData);
    const Division* getDivision(double id) const;
    const std::vector<Division>& getDivisions() const { return divisions; }
};
