#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "engine/json/JsonRead.h"
#include "utils/kit/RemoteSourceImage.h"

// One row of a player ranking, shared by the event leaderboard and the
// legacy leaderboard: rank, masked avatar in its ring (tinted with a badge
// for premium players), the cut name with its title, the level star, the
// score and the reward coin. An entry without a name stands at half
// opacity as the unknown player. The caller places and inserts the group.
namespace kit {
class TextObject;
}

namespace ranking {

struct RowLook {
    double width = 0;
    double height = 38;
    // The score column's text; the formatted `scores` when not given.
    std::optional<std::string> score = {};
    // Runs on a tap on the avatar ring; no tap when empty.
    std::function<void()> onRingTap = {};
    // When given, the avatar's place (masked and scaled, empty) goes here
    // for the list to fill once the row is in sight (avatarPicture), and the
    // row asks for nothing itself.
    std::shared_ptr<engine::Group>* avatarSlot = nullptr;
};

// At most 10 characters, never a split one.
std::string shownName(const std::string& name);
// An avatar address without a scheme gets "https:"; none: the default avatar.
std::string avatarAddress(const nlohmann::json& row);
// Ids come as numbers or texts.
std::string idText(const nlohmann::json& id);
bool isUnknownPlayer(const nlohmann::json& row);
// The rows of the board shown last (at most `limit` named rows), by player
// id: a row's ring opens the player's profile with the id alone, and the
// profile shows the player as the board did. Empty (null) for a player it
// did not list.
void rememberNames(const nlohmann::json& rows, std::size_t limit);
const nlohmann::json& rememberedRow(const std::string& userId);
std::string rememberedName(const std::string& userId);

// A text of the ranking screens in the regular or bold font, aligned at x.
std::shared_ptr<kit::TextObject> label(engine::Group* parent, const std::string& text, double size, double x, double y,
                                       const std::string& align = "center", bool bold = false);

std::shared_ptr<engine::Group> makeRow(const nlohmann::json& row, bool own, const RowLook& look);
// The picture a row's avatar slot takes.
kit::RemoteSourceImage::Params avatarPicture(const nlohmann::json& row);

// A level, score or reward of a row held to `range`: outside it a broken row
// (logged once) shows 0 there, never "-999T+".
double heldNumber(const nlohmann::json& record, const char* key, engine::json::Range range);

}  // namespace ranking
