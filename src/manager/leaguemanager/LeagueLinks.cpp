/*
 * Gives seasonRedeem a callable default at construction, answering null within the call, so
 * callers need no check for emptiness.
 */
#include "src/manager/leaguemanager/LeagueLinks.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<LeagueLinks> leagueLinks;

LeagueLinks::LeagueLinks()
    : seasonRedeem([](const std::function<void(const nlohmann::json&)>& onAnswer) {
          engine::log::debug("league link not set: seasonRedeem");
          if (onAnswer) onAnswer(nullptr);
      }) {}
