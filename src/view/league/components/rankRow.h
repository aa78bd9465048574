#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/kit/RemoteSourceImage.h"

// One ranking row of the league overlay in its four columns (rank, player
// with avatar, name and level, bonus, points); the player's own row lays
// its background twice. The group's origin is its centre.
namespace leaguev2 {

struct Columns {
    double rank = -190, player = -120, bonus = 70, points = 160;
};

// The row, and the avatar's place in it with the picture that goes there
// (asked for by the list, only while the row is shown).
struct RankRow {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::Group> avatarSlot;
    kit::RemoteSourceImage::Params avatar;
};

RankRow rankRow(const nlohmann::json& user, const Columns& columns, bool own);
double rankRowHeight(const std::shared_ptr<engine::Group>& row);

}  // namespace leaguev2
