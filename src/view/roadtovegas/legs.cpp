/*
 * Turns a stage number into its leg of five stages, and the leg into a tint or a design key.
 */
#include "src/view/roadtovegas/legs.h"

#include <algorithm>
#include <array>

#include "src/manager/dataManager.h"

namespace {
constexpr std::array<const char*, 6> kLegTints{"ff009b", "7e00ff", "0064ff", "00d2c8", "50d200", "ff8c00"};
// The keys overlap at their ends: stages 6 to 10 read "5_10".
constexpr std::array<const char*, 6> kLegKeys{"1_5", "5_10", "10_15", "15_20", "20_25", "25_30"};

// Stages 1 to 5 give 0, 6 gives 1 and 30 gives 29 / 5 = 5. Numbers outside 1 to 30 are clamped
// first, so the index fits both six-entry tables.
std::size_t legOf(int stage) { return static_cast<std::size_t>(std::clamp(stage - 1, 0, 29) / 5); }
const char* stateOf(bool open) { return open ? "enabled" : "disabled"; }
}  // namespace

std::string roadToVegasLegTint(int stage) {
    if (dataManager->getBundleName() == "pelisso") return "d9aa2d";
    return kLegTints[legOf(stage)];
}

std::string roadToVegasShadowKey(int stage, bool open) {
    return std::string("journey_field_text_shadow_") + stateOf(open) + "_" + kLegKeys[legOf(stage)];
}

std::string roadToVegasShadowAlphaKey(bool open) {
    return std::string("journey_field_text_shadow_") + stateOf(open) + "_alpha";
}
