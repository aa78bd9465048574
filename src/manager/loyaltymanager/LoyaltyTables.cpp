/*
 * Answers rank and benefit lookups from two constant tables. Ids count from 1, so a row sits at id
 * minus one; rankRow and benefitRow check the bounds and give null, which each lookup by id turns
 * into its own fallback. Lookups by name scan the tables in order.
 */
#include "src/manager/loyaltymanager/LoyaltyTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace loyalty {

namespace {

struct RankRow {
    const char* name;
    const char* border;
    const char* color;
};

// The position is the rank number, so moving a row renumbers ranks. Names must stay lower case,
// because rankIdByName lowers only its input.
constexpr std::array<RankRow, kRankCount> kRanks = {{
    {"quartz", "silver", "d2d2cd"},
    {"amber", "silver", "e6b60d"},
    {"opal", "silver", "a68bfd"},
    {"jade", "gold", "00b300"},
    {"sapphire", "gold", "5aa4ff"},
    {"ruby", "gold", "f91d5d"},
    {"emerald", "gold", "69d844"},
    {"diamond", "gold", "ffffff"},
}};

struct BenefitRow {
    const char* name;
    const char* valType;
    const char* field;
};

// Row order must match the Benefit enum: kSpecialJackpot is 5 and reads the fifth row.
constexpr std::array<BenefitRow, kBenefitCount> kBenefits = {{
    {"extrachips", kNumber, "bonus_level_hourly_dlb"},
    {"shopbonus", kNumber, "bonus_purchase"},
    {"statepoints", kNumber, "bonus_loyalty_points"},
    {"specialslots", kBoolean, "special_slots"},
    {"specialjackpot", kNumber, "special_jackpots"},
    {"monthlygift", kBoolean, "monthly_surprise"},
    {"vipsupport", kBoolean, "phone_service"},
}};

const RankRow* rankRow(int rank) { return rank >= 1 && rank <= kRankCount ? &kRanks[rank - 1] : nullptr; }
const BenefitRow* benefitRow(int id) { return id >= 1 && id <= kBenefitCount ? &kBenefits[id - 1] : nullptr; }

std::string lowered(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

int rankNumber(const nlohmann::json& value) {
    const auto number = jsonvalues::toNumber(value);
    // A fraction such as 2.5 gives -1 instead of being rounded to a rank; NaN fails the comparison
    // too.
    if (!number || *number != std::floor(*number)) return -1;
    return static_cast<int>(engine::json::wholeNumber(*number, -1, engine::json::range::kInt, "loyalty:number"));
}

std::string rankName(int rank) {
    const auto* row = rankRow(rank);
    return row ? row->name : kNoRank;
}

int rankIdByName(std::string_view name) {
    const std::string key = lowered(name);
    for (int rank = 1; rank <= kRankCount; ++rank) {
        if (key == kRanks[rank - 1].name) return rank;
    }
    return 0;
}

std::string rankBorder(int rank) {
    const auto* row = rankRow(rank);
    return row ? row->border : kNoRank;
}

std::string rankColor(std::string_view name) {
    // An unknown name becomes id 0, which rankRow rejects, so the colour is empty.
    const auto* row = rankRow(rankIdByName(name));
    return row ? row->color : "";
}

std::string benefitName(int id) {
    const auto* row = benefitRow(id);
    return row ? row->name : "error";
}

int benefitIdByName(std::string_view name) {
    for (int id = 1; id <= kBenefitCount; ++id) {
        // Unlike rank names, benefit names must match in letter case.
        if (name == kBenefits[id - 1].name) return id;
    }
    return -1;
}

std::string benefitValueType(int id) {
    const auto* row = benefitRow(id);
    return row ? row->valType : "";
}

std::string benefitField(int id) {
    const auto* row = benefitRow(id);
    return row ? row->field : "";
}

std::string benefitKey(int id) { return id == kSpecialJackpot ? "personaljackpot" : benefitName(id); }

}  // namespace loyalty
