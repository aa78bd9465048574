#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/league/components/divisionRanking.h"

// The blocks of the league overlay's division list, each centred on its
// origin: the player's division in full (rewards, promotion and relegation
// rules, captions and the ranking with its zone markers) and any other
// division compactly (badge, name and rewards). The ranking's pieces are
// the list's to make as they come into view (into `rankingLayer`).
namespace leaguev2 {

struct Block {
    std::shared_ptr<engine::Group> view;
    double height = 0;
    // From the block's top edge to the centre of the player's row; none
    // when the player has no row in it.
    std::optional<double> playerOffset;
    // The player's division only: its ranking, the group its pieces go in
    // and that group's distance from the block's top edge.
    std::shared_ptr<DivisionRanking> ranking;
    std::shared_ptr<engine::Group> rankingLayer;
    double rankingTop = 0;
    // A division too long for its frame's middle to be one picture: the
    // group its pieces go in (origin at the block's top edge) and the span
    // they cover, from `frameTop` for `frameHeight`; empty otherwise.
    std::shared_ptr<engine::Group> frameLayer;
    double frameTop = 0, frameHeight = 0;
};

Block currentDivision(const nlohmann::json& division);
Block otherDivision(const nlohmann::json& division);

}  // namespace leaguev2
