#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The league manager's call into the service operations built above the
// service layer. Wired at start-up (linkLeague); until then the collect is
// logged and reported as failed, so nothing counts as collected.
struct LeagueLinks {
    LeagueLinks();

    // "league2/season/reward/collect": the answer, or null on failure.
    std::function<void(std::function<void(const nlohmann::json&)> onAnswer)> seasonRedeem;
};

extern engine::Global<LeagueLinks> leagueLinks;
