/*
 * Answers three lookups by scenario name from fixed JSON tables: whether the name is known, its
 * settings, and whether it may open a given overlay. The settings come from laying the scenario's
 * sparse entry over a full table of defaults, so a key has to exist in the defaults to be present
 * for every scenario. Names are matched exactly, case included, and an unknown name yields plain
 * defaults and no overlays.
 */
#include "src/view/events-v2/rivozadiravi2/scenario-config.h"

#include <algorithm>
#include <iterator>

using nlohmann::json;

namespace competition {
namespace {

// Built on the first call and shared afterwards; callers that change values work on a copy, as
// scenarioConfig() does.
const json& defaults() {
    static const json table = {{"RESET_ON_QUALIFING", false},
                               {"SHOW_PENDING_REWARD_OVERLAY", false},
                               {"MAX_PLAYERS", 1},
                               {"ROUNDS", 0},
                               {"FORCE_WAITSTATE_BEFORE_GAMESTART", false},
                               {"COUNTDOWN_DELAY", 0},
                               {"AUTO_REROUND", false},
                               {"ASSET_PACK_LOADER", false},
                               {"ASSET_PACK", ""},
                               {"CURRENCY_NAME", ""},
                               {"LOKAKEY", ""},
                               {"INGAME_TOP_PADDING", 0},
                               {"INGAME_LEFT_PADDING", 0},
                               {"INGAME_RIGHT_PADDING", 0},
                               {"INGAME_BOTTOM_ALIGNED", false},
                               {"FLAG_EVENT_DISPLAY", false}};
    return table;
}

// Only the keys a scenario sets.
const json& scenarios() {
    static const json table = {
        {"DERBY",
         {{"RESET_ON_QUALIFING", false}, {"SHOW_PENDING_REWARD_OVERLAY", true}, {"MAX_PLAYERS", 4}, {"ROUNDS", 1},
          {"FORCE_WAITSTATE_BEFORE_GAMESTART", true}, {"COUNTDOWN_DELAY", 2000}, {"AUTO_REROUND", false},
          {"ASSET_PACK_LOADER", true}, {"ASSET_PACK", "derby2019"}, {"LOKAKEY", "derby2019"},
          {"INGAME_TOP_PADDING", 37}, {"INGAME_LEFT_PADDING", 15}, {"INGAME_RIGHT_PADDING", 50},
          {"INGAME_BOTTOM_ALIGNED", true}}},
        {"PAC-MAN",
         {{"RESET_ON_QUALIFING", true}, {"MAX_PLAYERS", 6}, {"COUNTDOWN_DELAY", 0}, {"AUTO_REROUND", false},
          {"ASSET_PACK_LOADER", true}, {"ASSET_PACK", "pacman"}, {"LOKAKEY", "pacman"}, {"INGAME_TOP_PADDING", 37},
          {"INGAME_LEFT_PADDING", 15}, {"INGAME_RIGHT_PADDING", 50}, {"INGAME_BOTTOM_ALIGNED", true},
          {"FLAG_EVENT_DISPLAY", true}}},
        {"SLOT-RACE",
         {{"RESET_ON_QUALIFING", true}, {"COUNTDOWN_DELAY", 4000}, {"AUTO_REROUND", true},
          {"ASSET_PACK_LOADER", true}, {"ASSET_PACK", "slotrace2019"}, {"CURRENCY_NAME", "slot-race"},
          {"LOKAKEY", "slotrace"}, {"INGAME_TOP_PADDING", 32}, {"INGAME_LEFT_PADDING", 20},
          {"INGAME_RIGHT_PADDING", 50}, {"INGAME_BOTTOM_ALIGNED", true}}},
        {"SPIN-CUP",
         {{"RESET_ON_QUALIFING", true}, {"SHOW_PENDING_REWARD_OVERLAY", true}, {"ASSET_PACK_LOADER", true},
          {"ASSET_PACK", "spincup"}, {"LOKAKEY", "spincup"}, {"INGAME_RIGHT_PADDING", 60}}}};
    return table;
}

}  // namespace

// Compares text, not pointers, because one side is a std::string. The list is separate from the
// keys of scenarios(): a name added only there would get its settings and still be unknown here.
bool isKnownScenario(const std::string& scenario) {
    return std::find(std::begin(kScenarios), std::end(kScenarios), scenario) != std::end(kScenarios);
}

json scenarioConfig(const std::string& scenario) {
    json config = defaults();
    const auto it = scenarios().find(scenario);
    // update() replaces top-level keys and keeps the rest. For SPIN-CUP, INGAME_RIGHT_PADDING
    // becomes 60, while MAX_PLAYERS stays 1 and INGAME_TOP_PADDING stays 0, since its entry sets
    // neither.
    if (it != scenarios().end()) config.update(*it);
    return config;
}

bool isScenarioOverlay(const std::string& scenario, const std::string& name) {
    // Even a single name in braces becomes a JSON array here, so the search below can walk every
    // entry alike. PAC-MAN has no entry, so each overlay name is refused for it.
    static const json names = {{"DERBY", {"overlays.win-overlay"}},
                               {"SPIN-CUP", {"overlays.win-overlay", "overlays.help-overlay", "overlays.shop-info-overlay"}},
                               {"SLOT-RACE", {"win-ladder-overlay"}}};
    const auto it = names.find(scenario);
    return it != names.end() && std::find(it->begin(), it->end(), name) != it->end();
}

}  // namespace competition
