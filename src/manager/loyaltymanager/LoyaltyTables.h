#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The fixed rank and benefit tables the whole app shares. Rank 0 is no rank
// and, like every number outside 1..8, is named "none".
namespace loyalty {

inline constexpr int kRankCount = 8;
inline constexpr int kBenefitCount = 7;
inline constexpr const char* kNoRank = "none";
inline constexpr const char* kNumber = "NUMBER";
inline constexpr const char* kBoolean = "BOOLEAN";

// The benefit ids in table order.
enum Benefit : int {
    kExtraChips = 1,
    kShopBonus,
    kStatePoints,
    kSpecialSlots,
    kSpecialJackpot,
    kMonthlyGift,
    kVipSupport,
};

// A rank number from a number or numeric text; nothing else gives -1.
int rankNumber(const nlohmann::json& value);
std::string rankName(int rank);
// The id of a name (any letter case), 0 for any other name.
int rankIdByName(std::string_view name);
// "silver" or "gold"; "none" outside 1..8.
std::string rankBorder(int rank);
// The six-digit text colour; empty for any other name.
std::string rankColor(std::string_view name);

// "error" for any other id.
std::string benefitName(int id);
// -1 for any other name.
int benefitIdByName(std::string_view name);
// "NUMBER" or "BOOLEAN"; "" for any other id.
std::string benefitValueType(int id);
// The field of a rank row holding the benefit; "" for any other id.
std::string benefitField(int id);
// The key of texts and pictures: "specialjackpot" is written "personaljackpot".
std::string benefitKey(int id);

}  // namespace loyalty
