#include "src/view/league/components/rankRow.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace leaguev2 {
namespace {

constexpr double kFrameSize = 46;  // the 40-unit picture and its ring
constexpr double kPictureSize = 40, kMaskedSize = 70;
// Places stand right-aligned, their last digits under each other, ending
// this far right of the rank column's middle, so a six-digit place fits.
constexpr double kRankEnd = 24;

constexpr const char* kRankRowContext = "league ranking row";
// A division's ranking makes only its shown rows: a place may run far past
// what a list of made rows could hold.
constexpr engine::json::Range kPlace{0, 100'000'000};

// A place, a level, a reward and points are never below zero nor wider than
// an amount: a broken row shows 0 there (logged once).
double held(const nlohmann::json& user, const char* key, engine::json::Range range) {
    const double value = engine::json::getNumber(user, key, 0, kRankRowContext);
    return engine::json::numberInRange(value, range, std::string("league rank row:") + key).value_or(0);
}

void rowText(engine::Group& parent, const std::string& value, double size, double x, double y,
          const std::string& align = "center", std::optional<double> maxWidth = {}) {
    kit::Utils::createTextOption(&parent, {.text = value, .size = size, .font = UiManager::getBoldFont(), .x = x,
                                           .y = y, .maxWidth = maxWidth, .align = align,
                                           .anchorX = align == "left" ? 0.0 : align == "right" ? 1.0 : 0.5});
}

// Only http(s) addresses are fetched; anything else keeps the placeholder.
std::string avatarUrl(const nlohmann::json& user) {
    const std::string url = engine::json::getString(user, "avatarUrl", {}, kRankRowContext);
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ? url : std::string();
}

}  // namespace

RankRow rankRow(const nlohmann::json& user, const Columns& columns, bool own) {
    auto row = kit::_newGrp();
    row->setName(own ? "league.rankrow.own" : "league.rankrow");
    kit::_newImg(row, "leaguev2/rank_bg")->setName("league.rankrow.bg");
    if (own) kit::_newImg(row, "leaguev2/rank_bg");
    rowText(*row, kit::Utils::formatNumber(held(user, "rank", kPlace)), 12, columns.rank + kRankEnd, 0, "right");

    // The round mask at half scale spans 70 units: the picture is loaded at that
    // size, masked, and only then shrunk to its 40 units, so its corners are cut.
    auto framed = kit::_newGrp(row);
    auto slot = kit::_newGrp(framed);
    slot->setName("league.rankrow.avatar");
    if (engine::setMask(*slot, "assets/masks/player_img_mask.png")) engine::setMaskScale(*slot, 0.5, 0.5);
    slot->setScale(kPictureSize / kMaskedSize, kPictureSize / kMaskedSize);
    // The ring hugs the picture, whatever the frame art's own size, so the
    // avatar stays inside its row.
    auto frame = kit::_newImg(framed, "profile/profile_player");
    if (frame->width() > 0) frame->setScale(kFrameSize / frame->width(), kFrameSize / frame->width());
    framed->setScale(0.7, 0.7);
    framed->setX(columns.player);
    rowText(*row, engine::json::getString(user, "name", {}, kRankRowContext, engine::json::kTextLimit), 11, columns.player + 20, -7, "left", 140);
    kit::_newImg(row, "leaguev2/level_icon")->setPosition(columns.player + 27, 9);
    rowText(*row, kit::Utils::formatNumber(held(user, "level", engine::json::range::kLevel)), 9, columns.player + 38, 9,
         "left");
    rowText(*row, kit::Utils::formatNumber2(held(user, "reward", engine::json::range::kAmount)), 11, columns.bonus, 0);
    // The score ends a small gap before its icon, however long it is.
    auto pointsIcon = kit::_newImg(row, "leaguev2/league_points_icon");
    pointsIcon->setX(columns.points + 14);
    rowText(*row, kit::Utils::formatNumber2(held(user, "score", engine::json::range::kAmount)), 11,
            pointsIcon->x() - pointsIcon->width() / 2 - 4, 0, "right");
    return {row, slot,
            {.url = avatarUrl(user), .placeholder = "common/friends_facebook", .width = kMaskedSize,
             .height = kMaskedSize}};
}

double rankRowHeight(const std::shared_ptr<engine::Group>& row) {
    auto background = row ? row->findByName("league.rankrow.bg") : nullptr;
    return background ? background->height() : 0;
}

}  // namespace leaguev2
